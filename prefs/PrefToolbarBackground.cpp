/*
 * Fills every pixel white on each paint, which lets the widget declare itself opaque so Qt skips
 * clearing it first, and draws the grey line on row H - 1 so it lies inside the widget.
 */
#include "prefs/PrefToolbarBackground.h"

#include <QPainter>

PrefToolbarBackground::PrefToolbarBackground(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PrefToolbarBackground::paintEvent(QPaintEvent*)
{
    QPainter gr(this);
    const int W = width();
    const int H = height();
    gr.fillRect(QRect(0, 0, W, H), QColor(255, 255, 255));
    gr.setPen(QColor::fromHsvF(0, 0, 0.58));
    gr.drawLine(0, H - 1, W, H - 1);
}
