#include "mainwindow/BevelButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

BevelButton::BevelButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setDefault(false);
}

void BevelButton::setBevel(int style)
{
    bevelStyle = style;
    update();
}

void BevelButton::setFaceColor(const QColor& color)
{
    face = color;
    update();
}

void BevelButton::setCaptionColor(const QColor& color)
{
    caption = color;
    update();
}

void BevelButton::setPicture(const QImage& image, PicturePlacement where, int dx, int dy)
{
    pictureImage = image;
    placement = where;
    pictureDx = dx;
    pictureDy = dy;
    update();
}

QPoint BevelButton::picturePosition() const
{
    if (placement == PictureTopRight)
        return {width() - pictureImage.width() - pictureDx, pictureDy};
    return {(width() - pictureImage.width()) / 2 + pictureDx, (height() - pictureImage.height()) / 2 + pictureDy};
}

void BevelButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor base = hasFaceColor() ? face : palette().color(QPalette::Button);
    const bool pressed = isDown() || isChecked();
    const bool enabled = isEnabled();

    qreal radius = 2;
    if (bevelStyle == NormalBevel)
        radius = 4;
    else if (bevelStyle == RoundedBevel)
        radius = 7;
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);

    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    if (pressed) {
        gradient.setColorAt(0, base.darker(135));
        gradient.setColorAt(1, base.darker(115));
    } else {
        gradient.setColorAt(0, base.lighter(112));
        gradient.setColorAt(1, base.darker(108));
    }
    p.fillPath(path, gradient);
    p.setPen(QPen(enabled ? base.darker(170) : base.darker(130), 1));
    p.drawPath(path);

    if (!enabled)
        p.setOpacity(0.4);
    if (!pictureImage.isNull())
        p.drawImage(picturePosition(), pictureImage);
    if (!text().isEmpty()) {
        p.setPen(caption);
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
    if (hasFocus()) {
        p.setOpacity(1);
        QStyleOptionFocusRect focusFrame;
        focusFrame.initFrom(this);
        focusFrame.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focusFrame, &p, this);
    }
}
