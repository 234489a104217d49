#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>

// A key drawn as a bevelled face with an optional colour, caption colour and
// picture. The window's memory keys are plain bevel buttons; the calculator
// keys derive from it (CalcBevelButton).
class BevelButton : public QPushButton {
    Q_OBJECT
public:
    // The bevel styles by their numbers.
    enum Bevel { SmallBevel = 0, NormalBevel = 1, RoundedBevel = 3 };
    // Where a picture sits on the face.
    enum PicturePlacement {
        PictureCentred,   // in the middle of the face
        PictureTopRight,  // offset from the face's right and top edges
    };

    explicit BevelButton(QWidget* parent = nullptr);

    int bevel() const { return bevelStyle; }
    void setBevel(int style);

    // Face colour; without one the key shows the standard face.
    void setFaceColor(const QColor& color);
    bool hasFaceColor() const { return face.isValid(); }
    QColor faceColor() const { return face; }
    void setCaptionColor(const QColor& color);
    QColor captionColor() const { return caption; }

    // A null image draws no picture.
    void setPicture(const QImage& image, PicturePlacement placement, int dx = 0, int dy = 0);
    const QImage& picture() const { return pictureImage; }
    PicturePlacement picturePlacement() const { return placement; }
    QPoint pictureOffset() const { return {pictureDx, pictureDy}; }
    // Top-left corner of the picture on the face.
    QPoint picturePosition() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int bevelStyle = SmallBevel;
    QColor face;
    QColor caption{Qt::black};
    QImage pictureImage;
    PicturePlacement placement = PictureCentred;
    int pictureDx = 0;
    int pictureDy = 0;
};
