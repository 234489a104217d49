#include "stats/StatsTextArea.h"

#include "platform/FocusFrame.h"

#include <QKeyEvent>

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

void StatsTextArea::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        PasteSafeTextEdit::keyPressEvent(event);
        return;
    default:
        // Space would page through the values and Ctrl+A select them: both
        // are calculator keys.
        event->ignore();
        return;
    }
}
