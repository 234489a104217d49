#include "platform/PasteSafePlainTextEdit.h"

#include <QDropEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextCursor>

bool PasteSafePlainTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source && !source->formats().isEmpty() && QPlainTextEdit::canInsertFromMimeData(source);
}

void PasteSafePlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || source->formats().isEmpty())
        return;
    if (dropping) {
        // Qt 6.4 inserts a drop inside an edit block, while the layout of the
        // line still holds the line as it was, and its own insertion then
        // shows the insertion point by reading a line of that layout that is
        // not there, which crashes. The text goes in without that; the drop
        // shows the insertion point once the block is closed.
        textCursor().insertText(source->text());
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void PasteSafePlainTextEdit::dropEvent(QDropEvent* event)
{
    const QScopedValueRollback<bool> inDrop(dropping, true);
    QPlainTextEdit::dropEvent(event);
}
