#include "platform/PasteSafeLineEdit.h"

#include "platform/ClipboardText.h"
#include "platform/PasteRules.h"
#include "platform/Platform.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

bool PasteSafeLineEdit::Takes(const QString& inserted, qsizetype replaced) const
{
    return !PasteRules::HoldsNul(inserted) && text().size() - replaced + inserted.size() <= maxLength();
}

void PasteSafeLineEdit::Paste(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString pasted = ClipboardText::PlainText(QGuiApplication::clipboard()->mimeData(mode));
    // As the toolkit: an empty clipboard still takes the selection away.
    if (pasted.isEmpty() && !hasSelectedText())
        return;
    if (!Takes(pasted, selectionLength())) {
        platform().beep();
        return;
    }
    insert(pasted);
}

void PasteSafeLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        // Under X11 Ctrl+Shift+Insert pastes the selection, as in the toolkit's field.
        const bool selection = QGuiApplication::clipboard()->supportsSelection() && event->key() == Qt::Key_Insert
                               && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PasteSafeLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        // The press has put the insertion point where the button was pressed.
        deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void PasteSafeLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste is the one action tied to the toolkit's paste, which
    // cuts the text; Qt 6.4 ties it by the slot's name.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { Paste(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool PasteSafeLineEdit::OffersText(const QDropEvent* event) const
{
    const QMimeData* data = event->mimeData();
    // The toolkit's field takes a drag that offers plain text.
    return !isReadOnly() && data && data->hasFormat(QStringLiteral("text/plain"))
           && !PasteRules::OffersOnlyLocalFiles(data);
}

bool PasteSafeLineEdit::TakesDrop(const QDropEvent* event)
{
    if (!OffersText(event) || !PasteRules::CanAnswerTaken(this, event))
        return false;
    if (!dragged)
        dragged = event->mimeData()->text();
    // A drop goes in at its place, beside the whole text.
    return Takes(*dragged, 0);
}

void PasteSafeLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    dragged.reset();
    // Its text is read and judged as the drag moves: a drag refused here
    // would be entered again, and its text read again from the program it
    // comes from, at every move of the pointer.
    if (OffersText(event) && PasteRules::CanAnswerTaken(this, event))
        PasteRules::AnswerTaken(this, event);
    else
        event->ignore();
}

void PasteSafeLineEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (!TakesDrop(event)) {
        event->ignore();
        return;
    }
    // Shows where the text would go, and accepts the drag as it proposes.
    QLineEdit::dragMoveEvent(event);
    if (event->isAccepted())
        PasteRules::AnswerTaken(this, event);
}

void PasteSafeLineEdit::dragLeaveEvent(QDragLeaveEvent* event)
{
    dragged.reset();
    QLineEdit::dragLeaveEvent(event);
}

void PasteSafeLineEdit::dropEvent(QDropEvent* event)
{
    // Judged again at the drop, which may come although the drag was refused.
    if (!TakesDrop(event)) {
        if (OffersText(event))
            platform().beep();
        event->ignore();
    } else {
        // The toolkit's drop reads the drag's text again: it is handed the text judged.
        QMimeData judged;
        judged.setText(*dragged);
        QDropEvent drop(event->position(), event->possibleActions(), &judged, event->buttons(), event->modifiers());
        drop.setDropAction(event->dropAction());
        drop.setAccepted(false);
        QLineEdit::dropEvent(&drop);
        if (drop.isAccepted())
            PasteRules::AnswerTaken(this, event);
        else
            event->ignore();
    }
    dragged.reset();
}
