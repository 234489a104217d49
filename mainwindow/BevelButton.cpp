#include "mainwindow/BevelButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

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

QColor BevelButton::captionInk() const
{
    if (caption.isValid())
        return caption;
    // A disabled key dims its caption itself; the palette's disabled text
    // would dim it twice.
    return palette().color(isEnabled() ? palette().currentColorGroup() : QPalette::Active, QPalette::ButtonText);
}

void BevelButton::setPicture(const QImage& image, PicturePlacement where, int dx, int dy)
{
    pictureImage = image;
    devicePicture = QImage();
    placement = where;
    pictureDx = dx;
    pictureDy = dy;
    update();
}

QRect BevelButton::pictureRect() const
{
    const QSize size = pictureImage.deviceIndependentSize().toSize();
    if (placement == PictureTopRight)
        return {QPoint(width() - size.width() - pictureDx, pictureDy), size};
    return {QPoint((width() - size.width()) / 2 + pictureDx, (height() - size.height()) / 2 + pictureDy), size};
}

QRect BevelButton::captionRect() const
{
    QRect area = rect();
    if (pictureImage.isNull() || placement != PictureTopRight || text().isEmpty())
        return area;
    // A superscript or subscript follows its caption with a pixel of space.
    // An italic caption leans past its advance (the more so where the font
    // has no italic of its own and one is slanted from the upright); its ink
    // is what must stay clear.
    const QFontMetrics metrics = fontMetrics();
    const int advance = metrics.horizontalAdvance(text());
    const int inkRight = std::max(advance, metrics.tightBoundingRect(text()).right() + 1);
    const int captionRight = (width() - advance) / 2 + inkRight;
    const int overlap = captionRight + 1 - pictureRect().left();
    if (overlap > 0)
        area.translate(-overlap, 0);
    return area;
}

const QImage& BevelButton::pictureFor(qreal scale, const QColor& ink) const
{
    // Scaled once per screen scale from the image, which holds more pixels
    // than the face shows at the usual scales: enlarging the face's own
    // pixels would draw blocks.
    const QSize deviceSize = (QSizeF(pictureRect().size()) * scale).toSize();
    if (devicePicture.size() != deviceSize || devicePicture.devicePixelRatio() != scale || devicePictureInk != ink) {
        devicePicture = pictureImage.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Every pixel keeps its coverage and takes the ink: black ink stays
        // as it was drawn.
        QPainter tint(&devicePicture);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(devicePicture.rect(), ink);
        tint.end();
        devicePicture.setDevicePixelRatio(scale);
        devicePictureInk = ink;
    }
    return devicePicture;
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
    const QColor ink = captionInk();
    if (!pictureImage.isNull()) {
        // The device's pixels per pixel of the face: the screen's scale, or
        // that of an image the key is rendered into.
        const qreal scale = p.deviceTransform().m11();
        p.drawImage(pictureRect(), pictureFor(scale, ink));
    }
    if (!text().isEmpty() && !(placement == PictureAsCaption && !pictureImage.isNull())) {
        p.setPen(ink);
        p.setFont(font());
        // A caption is a formula ("1/x", "M+", "n!"): its characters keep
        // their order in a right-to-left layout too.
        p.setLayoutDirection(Qt::LeftToRight);
        p.drawText(captionRect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
    if (hasFocus()) {
        p.setOpacity(1);
        QStyleOptionFocusRect focusFrame;
        focusFrame.initFrom(this);
        focusFrame.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focusFrame, &p, this);
    }
}
