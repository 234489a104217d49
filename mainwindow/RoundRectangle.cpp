#include "mainwindow/RoundRectangle.h"

#include <QPainter>

RoundRectangle::RoundRectangle(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void RoundRectangle::setFillColor(const QColor& color)
{
    fill = color;
    update();
}

void RoundRectangle::setBorderColor(const QColor& color)
{
    border = color;
    update();
}

void RoundRectangle::setCornerOval(int size)
{
    oval = size;
    update();
}

void RoundRectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    // The pen is centred on the line half a pixel inside the edge, so the
    // corner ovals' outer edge keeps the full size.
    const qreal radius = oval / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), qMax<qreal>(radius - 0.5, 0),
                            qMax<qreal>(radius - 0.5, 0));
}
