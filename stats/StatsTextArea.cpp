#include "stats/StatsTextArea.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

void StatsTextArea::paintEvent(QPaintEvent* event)
{
    PasteSafeTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect focusFrame;
    focusFrame.initFrom(this);
    focusFrame.rect = viewport()->rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focusFrame, &painter, this);
}

void StatsTextArea::focusInEvent(QFocusEvent* event)
{
    PasteSafeTextEdit::focusInEvent(event);
    viewport()->update();
}

void StatsTextArea::focusOutEvent(QFocusEvent* event)
{
    PasteSafeTextEdit::focusOutEvent(event);
    viewport()->update();
}
