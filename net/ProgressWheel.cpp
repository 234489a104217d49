/*
 * Draws an eight-spoke busy indicator whose brightest spoke moves one place on each 100 ms timer
 * tick, a full turn every 800 ms. showEvent starts and hideEvent stops the timer, so the wheel
 * repaints only while visible.
 */
#include "net/ProgressWheel.h"

#include <QPainter>
#include <QtMath>

ProgressWheel::ProgressWheel(QWidget* parent)
    : QWidget(parent)
{
    timer.setInterval(100);
    connect(&timer, &QTimer::timeout, this, [this] {
        step = (step + 1) % Spokes;
        update();
    });
}

void ProgressWheel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const qreal outer = qMin(width(), height()) / 2.0 - 1;
    const qreal inner = outer / 2.0;
    const QColor ink = palette().color(QPalette::WindowText);
    for (int i = 0; i < Spokes; ++i) {
        // The spokes behind the bright one fade, so the wheel seems to turn.
        const int age = (step - i + Spokes) % Spokes;
        QColor colour = ink;
        // Alpha falls linearly from 1.0 for the bright spoke (age 0) to 0.2 for the oldest (age
        // 7).
        colour.setAlphaF(1.0 - 0.8 * age / (Spokes - 1));
        painter.setPen(QPen(colour, qMax<qreal>(1.5, outer / 4), Qt::SolidLine, Qt::RoundCap));
        // Spoke 0 points up at -π/2; with screen y growing downward, rising i goes clockwise.
        const qreal angle = 2 * M_PI * i / Spokes - M_PI / 2;
        const QPointF direction(qCos(angle), qSin(angle));
        painter.drawLine(centre + direction * inner, centre + direction * outer);
    }
}

void ProgressWheel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    timer.start();
}

void ProgressWheel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    timer.stop();
}
