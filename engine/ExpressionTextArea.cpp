#include "engine/ExpressionTextArea.h"

#include "platform/Platform.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

bool ExpressionTextArea::Takes(const QString& inserted) const
{
    const QTextCursor cursor = textCursor();
    QString text = toPlainText();
    text.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), inserted);
    return text.toUtf8().size() <= MaxTextBytes;
}

void ExpressionTextArea::insertFromMimeData(const QMimeData* source)
{
    // A text area of plain text inserts the data's text.
    if (source && !Takes(source->text())) {
        platform().beep();
        return;
    }
    PasteSafePlainTextEdit::insertFromMimeData(source);
}

void ExpressionTextArea::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool typesText = !typed.isEmpty()
        && (typed.front().isPrint() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    if (typesText && !Takes(typed)) {
        platform().beep();
        return;
    }
    PasteSafePlainTextEdit::keyPressEvent(event);
}
