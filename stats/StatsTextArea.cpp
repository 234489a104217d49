#include "stats/StatsTextArea.h"

#include "platform/FocusFrame.h"

void StatsTextArea::paintEvent(QPaintEvent* event)
{
    PasteSafeTextEdit::paintEvent(event);
    FocusFrame::Paint(this);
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
