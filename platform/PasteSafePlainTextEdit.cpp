#include "platform/PasteSafePlainTextEdit.h"

#include "platform/PasteKeys.h"

#include <QMimeData>

bool PasteSafePlainTextEdit::event(QEvent* event)
{
    const bool handled = QPlainTextEdit::event(event);
    ClaimPasteKeys(event, isReadOnly());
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
