#include "platform/PasteSafeTextEdit.h"

#include "platform/PasteKeys.h"
#include "platform/PasteRules.h"
#include "platform/Platform.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {

// The text that a paste of `source` brings, read once: Markdown when the data
// offers it first, else HTML when the field takes styled text, else the plain
// text, the order in which the toolkit itself chooses.
QTextDocumentFragment PastedFragment(const QMimeData* source, bool styled)
{
    const QStringList formats = source->formats();
    if (formats.isEmpty())
        return {};
    if (formats.first() == QLatin1String("text/markdown"))
        return QTextDocumentFragment::fromMarkdown(QString::fromUtf8(source->data(formats.first())));
    if (styled && formats.contains(QLatin1String("text/html")))
        return QTextDocumentFragment::fromHtml(source->html());
    return QTextDocumentFragment::fromPlainText(source->text());
}

}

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
    if (isReadOnly() || !source)
        return;
    const QTextDocumentFragment fragment = PastedFragment(source, acceptRichText());
    if (fragment.isEmpty())
        return;
    if (PasteRules::HoldsNul(fragment.toPlainText())) {
        platform().beep();
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.insertFragment(fragment);
    setTextCursor(cursor);
    ensureCursorVisible();
}
