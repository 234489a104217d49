#include "stats/StatsTextArea.h"

#include "platform/FocusFrame.h"

#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTextCursor>

StatsTextArea::StatsTextArea(QWidget* parent)
    : PasteSafeTextEdit(parent)
{
    hideSelectionWithoutFocus();
}

void StatsTextArea::Deselect()
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    // Setting the cursor scrolls to it, and after Ctrl+A it sits at the end.
    const int left = horizontalScrollBar()->value();
    const int top = verticalScrollBar()->value();
    cursor.clearSelection();
    setTextCursor(cursor);
    horizontalScrollBar()->setValue(left);
    verticalScrollBar()->setValue(top);
}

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
        // Read-only, the field scrolls on these keys and leaves its cursor,
        // and with it the selection, where it was.
        Deselect();
        PasteSafeTextEdit::keyPressEvent(event);
        return;
    default:
        // Space would page through the values and Ctrl+A select them: both
        // are calculator keys.
        event->ignore();
        return;
    }
}

void StatsTextArea::changeEvent(QEvent* event)
{
    PasteSafeTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        hideSelectionWithoutFocus();
}

void StatsTextArea::hideSelectionWithoutFocus()
{
    // The text control draws the selection in the palette's inactive colours
    // while the field lacks the focus: there they show the plain text.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    colours.setBrush(QPalette::Inactive, QPalette::HighlightedText, colours.brush(QPalette::Inactive, QPalette::Text));
    setPalette(colours);
}
