#include "app/Resources.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <memory>

namespace {
QString resourcesOverride;

std::unique_ptr<Sound> openSound(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    if (file.read(4) != "RIFF")
        return nullptr;
    return std::make_unique<Sound>(path);
}

struct SoundSlot {
    std::unique_ptr<Sound> permaSound;
    bool loaded = false;
};

const Sound* loadSound(SoundSlot& slot, const char* fileName)
{
    if (!slot.loaded) {
        // Marked first: a sound is tried once per process, whatever the outcome.
        slot.loaded = true;
        const QString folder = ResourcesFolder();
        if (!folder.isEmpty())
            slot.permaSound = openSound(QDir(folder).filePath(QString::fromLatin1(fileName)));
    }
    return slot.permaSound.get();
}

// The key icons are drawn at four times the size they show at, so that a key
// can draw them sharp on a scaled screen.
constexpr int KeyIconScale = 4;

const Picture* loadPicture(std::unique_ptr<Picture>& pic, const char* fileName, bool keyIcon)
{
    if (!pic) {
        const QString folder = ResourcesFolder();
        if (folder.isEmpty())
            return nullptr;
        QImage image = ReadPicture(QDir(folder).filePath(QString::fromLatin1(fileName)));
        if (image.isNull())
            return nullptr;
        pic = std::make_unique<Picture>();
        pic->image = image;
        if (keyIcon) {
            // The key face shows through the icon's white.
            MakeWhiteTransparent(*pic);
            pic->image.setDevicePixelRatio(KeyIconScale);
        }
    }
    return pic.get();
}
}

QImage ReadPicture(const QString& path)
{
    // Left to find the format by itself, Qt first loads every image-format
    // plugin to ask each one; named, a PNG is read by Qt's own reader and any
    // other format by the one plugin that reads it.
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void MakeWhiteTransparent(Picture& picture)
{
    // Done on the pixels themselves, so every painter that draws the image honours it.
    QImage image = picture.image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00ffffff) == 0x00ffffff)
                line[x] = 0;
    }
    picture.image = image;
    picture.transparencyMode = 1;
}

void Sound::Play() const
{
    platform().playSound(path);
}

void SetResourcesFolderOverride(const QString& folder)
{
    resourcesOverride = folder;
}

QString ResourcesFolder()
{
    if (!resourcesOverride.isEmpty())
        return QFileInfo(resourcesOverride).isDir() ? resourcesOverride : QString();
    // The executable's folder, then its parent: "Resources" beside the bin folder
    // in the build tree, share/tallymoor/Resources when installed.
    QDir dir(QCoreApplication::applicationDirPath());
    if (!dir.cdUp())
        return {};
    for (const char* entry : {"Resources", "share/tallymoor/Resources"}) {
        const QFileInfo info(dir.filePath(QString::fromLatin1(entry)));
        if (info.isDir())
            return info.absoluteFilePath();
    }
    return {};
}

#define TM_SOUND(name, file)                  \
    const Sound* name()                       \
    {                                         \
        static SoundSlot slot;                \
        return loadSound(slot, file);         \
    }
TM_SOUND(Basso, "Basso.snd")
TM_SOUND(Boop, "Boop.snd")
TM_SOUND(Click, "Click.snd")
TM_SOUND(Clickclack, "Clickclack.snd")
TM_SOUND(Kachick, "Kachick.snd")
TM_SOUND(Keybrd, "Keybrd.snd")
TM_SOUND(Pop, "Pop.snd")
TM_SOUND(Thump, "Thump.snd")
TM_SOUND(Tick, "Tick.snd")
TM_SOUND(Type, "Type.snd")
TM_SOUND(Typetty, "Typetty.snd")
#undef TM_SOUND

#define TM_PICTURE(name, file, keyIcon)                  \
    const Picture* name()                                \
    {                                                    \
        static std::unique_ptr<Picture> pic;             \
        return loadPicture(pic, file, keyIcon);          \
    }
TM_PICTURE(PayPalDonate, "PayPal_Donate.gif", false)
TM_PICTURE(logo2011_150px, "logo2011_150px.png", false)
TM_PICTURE(icon_n, "n_icon.png", true)
TM_PICTURE(icon_y, "y_icon.png", true)
TM_PICTURE(icon_x, "x_icon.png", true)
TM_PICTURE(icon_3, "3_icon.png", true)
TM_PICTURE(icon_2, "2_icon.png", true)
TM_PICTURE(icon_yth_root, "yth_root_icon.png", true)
TM_PICTURE(icon_square_root, "square_root_icon.png", true)
TM_PICTURE(icon_cube_root, "cube_root_icon.png", true)
TM_PICTURE(icon_pi, "pi_icon.png", true)
TM_PICTURE(Tallymoor48x48icon, "Tallymoor_48x48_icon.png", false)
#undef TM_PICTURE
