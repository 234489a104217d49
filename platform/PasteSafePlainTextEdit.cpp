#include "platform/PasteSafePlainTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>

bool PasteSafePlainTextEdit::event(QEvent* event)
{
    const bool handled = QPlainTextEdit::event(event);
    // The toolkit's text fields claim Ctrl+V before the menu's shortcuts but
    // not Shift+Insert, which the Edit menu's Paste would then take away from
    // the field.
    if (event->type() == QEvent::ShortcutOverride && !isReadOnly()
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        event->accept();
    return handled;
}

bool PasteSafePlainTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source && !source->formats().isEmpty() && QPlainTextEdit::canInsertFromMimeData(source);
}

void PasteSafePlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && !source->formats().isEmpty())
        QPlainTextEdit::insertFromMimeData(source);
}
