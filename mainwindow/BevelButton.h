#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QRect>

// A key drawn as a bevelled face with an optional colour, caption colour and
// picture. The window's memory keys are plain bevel buttons; the calculator
// keys derive from it (CalcBevelButton).
//
// The pictures are black ink on a transparent ground, part of the caption:
// they are drawn in the caption's colour.
class BevelButton : public QPushButton {
    Q_OBJECT
public:
    // The bevel styles by their numbers.
    enum Bevel { SmallBevel = 0, NormalBevel = 1, RoundedBevel = 3 };
    // Where a picture sits on the face.
    enum PicturePlacement {
        PictureCentred,   // in the middle of the face
        PictureTopRight,  // offset from the face's right and top edges
        // In the middle of the face in place of the caption, which stays the
        // key's name and shows only while there is no picture.
        PictureAsCaption,
    };

    explicit BevelButton(QWidget* parent = nullptr);

    int bevel() const { return bevelStyle; }
    void setBevel(int style);

    // Face colour; without one the key shows the standard face.
    void setFaceColor(const QColor& color);
    bool hasFaceColor() const { return face.isValid(); }
    QColor faceColor() const { return face; }
    // Caption colour; without one (an invalid colour) the caption takes the
    // palette's button text, as the standard face takes its button colour.
    void setCaptionColor(const QColor& color);
    QColor captionColor() const { return caption; }
    // The colour the caption and the picture are drawn in.
    QColor captionInk() const;

    // A null image draws no picture. The picture takes the image's size
    // divided by its device pixel ratio: an image drawn at several times that
    // size stays sharp on a scaled screen.
    void setPicture(const QImage& image, PicturePlacement placement, int dx = 0, int dy = 0);
    const QImage& picture() const { return pictureImage; }
    PicturePlacement picturePlacement() const { return placement; }
    QPoint pictureOffset() const { return {pictureDx, pictureDy}; }
    // The picture's place on the face.
    QRect pictureRect() const;
    QPoint picturePosition() const { return pictureRect().topLeft(); }
    // The area in which the caption is centred: the face, moved left where a
    // picture at the top right would otherwise run into the caption.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& pictureFor(qreal scale, const QColor& ink) const;

    int bevelStyle = SmallBevel;
    QColor face;
    QColor caption;
    QImage pictureImage;
    // The picture scaled to the device pixels of the last paint, in its ink.
    mutable QImage devicePicture;
    mutable QColor devicePictureInk;
    PicturePlacement placement = PictureCentred;
    int pictureDx = 0;
    int pictureDy = 0;
};
