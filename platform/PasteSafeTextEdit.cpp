#include "platform/PasteSafeTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>

bool PasteSafeTextEdit::event(QEvent* event)
{
    const bool handled = QTextEdit::event(event);
    // The toolkit's text fields claim Ctrl+V before the menu's shortcuts but
    // not Shift+Insert, which the Edit menu's Paste would then take away from
    // the field.
    if (event->type() == QEvent::ShortcutOverride && !isReadOnly()
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        event->accept();
    return handled;
}

bool PasteSafeTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source && !source->formats().isEmpty() && QTextEdit::canInsertFromMimeData(source);
}

void PasteSafeTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && !source->formats().isEmpty())
        QTextEdit::insertFromMimeData(source);
}
