#include "engine/ExpressionTextArea.h"

#include "platform/Platform.h"

#include <QKeyEvent>
#include <QTextCursor>

bool ExpressionTextArea::Takes(const QString& inserted) const
{
    return TakesPasted(textCursor(), inserted);
}

bool ExpressionTextArea::TakesPasted(const QTextCursor& at, const QString& inserted) const
{
    // The library's limit, not the line length of the other text areas: an
    // expression is one line, and one that the library takes is laid out in
    // well under a second.
    QString text = toPlainText();
    text.replace(at.selectionStart(), at.selectionEnd() - at.selectionStart(), inserted);
    return text.toUtf8().size() <= MaxTextBytes;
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
