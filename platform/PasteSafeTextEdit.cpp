#include "platform/PasteSafeTextEdit.h"

#include "platform/PasteKeys.h"

#include <QMimeData>

bool PasteSafeTextEdit::event(QEvent* event)
{
    const bool handled = QTextEdit::event(event);
    ClaimPasteKeys(event, isReadOnly());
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
