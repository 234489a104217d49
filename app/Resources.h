#pragma once

#include <QImage>
#include <QString>

// A playable key sound: the file it was opened from. Playing goes through the
// platform so that tests can observe it.
class Sound {
public:
    explicit Sound(QString filePath) : path(std::move(filePath)) {}
    const QString& filePath() const { return path; }
    void Play() const;

private:
    QString path;
};

// A bitmap picture; transparencyMode 1 means white pixels are not drawn.
struct Picture {
    QImage image;
    int transparencyMode = 0;
};

// Reads a picture in the format its file name's suffix names, so that a PNG
// needs no image-format plugin and another format loads only its own; null
// when the file is missing or not in that format.
QImage ReadPicture(const QString& path);

// Sets transparency mode 1: the picture's white pixels are not drawn.
void MakeWhiteTransparent(Picture& picture);

// Folder holding the sound and picture files, found from the executable; empty
// when there is none. Looked up on every load attempt.
QString ResourcesFolder();
// Overrides the executable-relative lookup (tests).
void SetResourcesFolderOverride(const QString& folder);

// Sound accessors: each file is tried once per process; nil (nullptr) when missing.
const Sound* Basso();
const Sound* Boop();
const Sound* Click();
const Sound* Clickclack();
const Sound* Kachick();
const Sound* Keybrd();
const Sound* Pop();
const Sound* Thump();
const Sound* Tick();
const Sound* Type();
const Sound* Typetty();

// Picture accessors: tried again on each call until a load succeeds.
const Picture* PayPalDonate();
const Picture* logo2011_150px();
const Picture* icon_n();
const Picture* icon_y();
const Picture* icon_x();
const Picture* icon_3();
const Picture* icon_2();
const Picture* icon_yth_root();
const Picture* icon_square_root();
const Picture* icon_cube_root();
const Picture* icon_pi();
const Picture* Tallymoor48x48icon();
