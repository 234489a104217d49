#include "platform/PasteSafePlainTextEdit.h"

#include "platform/ClipboardText.h"
#include "platform/FocusFrame.h"
#include "platform/PasteKeys.h"
#include "platform/PasteRules.h"
#include "platform/Platform.h"

#include <QDropEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {

// The characters that end a block of the text area: a line feed, a carriage
// return (a pair of them ends one block) and the paragraph separator. The
// line separator breaks a line inside its block, which is laid out as one.
bool EndsBlock(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

}

bool PasteSafePlainTextEdit::LinesFit(const QTextCursor& at, const QString& inserted)
{
    QTextCursor start(at);
    start.setPosition(at.selectionStart());
    QTextCursor end(at);
    end.setPosition(at.selectionEnd());
    // A block's length counts the separator after it.
    const qsizetype after = end.block().length() - 1 - end.positionInBlock();

    qsizetype line = start.positionInBlock();
    for (const QChar c : inserted) {
        if (!EndsBlock(c)) {
            ++line;
        } else {
            if (line > MaxLineLength)
                return false;
            line = 0;
        }
    }
    return line + after <= MaxLineLength;
}

QString PasteSafePlainTextEdit::InsertedText(const QMimeData* source)
{
    static const QString markdown = QStringLiteral("text/markdown");
    if (!source)
        return {};
    const QStringList formats = source->formats();
    if (formats.isEmpty())
        return {};
    if (formats.first() == markdown)
        return QTextDocumentFragment::fromMarkdown(QString::fromUtf8(source->data(markdown))).toPlainText();
    return source->text();
}

bool PasteSafePlainTextEdit::PasteFits(const QTextCursor& at, const QString& inserted)
{
    return inserted.size() <= MaxPasteLength && LinesFit(at, inserted);
}

bool PasteSafePlainTextEdit::TakesPasted(const QTextCursor& at, const QString& inserted) const
{
    return PasteFits(at, inserted);
}

bool PasteSafePlainTextEdit::event(QEvent* event)
{
    const bool handled = QPlainTextEdit::event(event);
    ClaimPasteKeys(event, isReadOnly());
    return handled;
}

bool PasteSafePlainTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    // Whether the data offers text, asked without reading the text as the
    // toolkit does: it asks on every move of a drag, and a drag's data comes
    // from the program it is dragged from each time it is read.
    return ClipboardText::OffersText(source);
}

void PasteSafePlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly())
        return;
    if (dropping) {
        // The drop was judged at its place already; a move inside the field
        // has taken its text out by now and must put it back. Qt 6.4 inserts
        // a drop inside an edit block, while the layout of the line still
        // holds the line as it was, and its own insertion then shows the
        // insertion point by reading a line of that layout that is not there,
        // which crashes. The text goes in without that; the drop shows the
        // insertion point once the block is closed.
        textCursor().insertText(dragged ? *dragged : InsertedText(source));
        return;
    }
    // The clipboard's owner may change its text, or end, between two reads
    // of it, and the toolkit's own insertion reads it again and crashes on
    // data whose owner has gone: the text is read once, and the text judged
    // is the text inserted.
    const QString text = InsertedText(source);
    if (text.isEmpty())
        return;
    // Refused before the text is laid out, which is what takes the time.
    if (PasteRules::HoldsNul(text) || !TakesPasted(textCursor(), text)) {
        platform().beep();
        return;
    }
    insertPlainText(text);
    ensureCursorVisible();
}

bool PasteSafePlainTextEdit::DragsWithin(const QDropEvent* event) const
{
    // The text area drags its selection with a drag of its viewport.
    return PasteRules::DragsWithin(viewport(), event);
}

bool PasteSafePlainTextEdit::CanAnswerTaken(const QDropEvent* event) const
{
    return PasteRules::CanAnswerTaken(viewport(), event);
}

void PasteSafePlainTextEdit::AnswerTaken(QDropEvent* event) const
{
    PasteRules::AnswerTaken(viewport(), event);
}

bool PasteSafePlainTextEdit::TakesDrop(const QDropEvent* event)
{
    if (!dragged)
        dragged = InsertedText(event->mimeData());
    return CanAnswerTaken(event) && !PasteRules::HoldsNul(*dragged)
           && TakesPasted(cursorForPosition(event->position().toPoint()), *dragged);
}

void PasteSafePlainTextEdit::dragEnterEvent(QDragEnterEvent* event)
{
    dragged.reset();
    // The one place to refuse files: the toolkit sends the moves and the drop
    // only to a widget that took the drag as it entered.
    if (PasteRules::OffersOnlyLocalFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
    // The toolkit accepts the proposed action of every drag that brings text.
    // Where the text would go is judged as the drag moves: a drag refused
    // here is not shown the field at all, and could not drop where it fits.
    if (!event->isAccepted())
        return;
    if (CanAnswerTaken(event))
        AnswerTaken(event);
    else
        event->ignore();
}

void PasteSafePlainTextEdit::dragMoveEvent(QDragMoveEvent* event)
{
    QPlainTextEdit::dragMoveEvent(event);
    if (!event->isAccepted())
        return;
    if (TakesDrop(event))
        AnswerTaken(event);
    else
        event->ignore();
}

void PasteSafePlainTextEdit::dragLeaveEvent(QDragLeaveEvent* event)
{
    dragged.reset();
    QPlainTextEdit::dragLeaveEvent(event);
}

void PasteSafePlainTextEdit::dropEvent(QDropEvent* event)
{
    // Judged again at the drop, which may come although the drag was refused.
    if (canInsertFromMimeData(event->mimeData()) && !TakesDrop(event)) {
        platform().beep();
        event->ignore();
    } else {
        const QScopedValueRollback<bool> inDrop(dropping, true);
        QPlainTextEdit::dropEvent(event);
        // The toolkit answers with the proposed action.
        if (event->isAccepted())
            AnswerTaken(event);
    }
    dragged.reset();
}

void PasteSafePlainTextEdit::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    FocusFrame::Paint(this);
}

void PasteSafePlainTextEdit::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void PasteSafePlainTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}
