#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <optional>

// A one-line text field that takes a pasted or dropped text only whole. The
// toolkit's own field cuts a text at its length limit without a word, and
// answers a drag that brings text with the action the drag proposes: a move,
// from an editable field of another program, which then deletes its text,
// all of it where the field kept only a part.
//
// Here a paste or a drop that would take the field past maxLength(), or a text
// that holds a NUL, is refused with a beep and the field stays as it was. A
// drag is judged while it moves over the field, and a drop from outside that
// the field takes is answered as a copy; only the field's own drag keeps the
// action it proposed. A drag that offers only local files is refused: the
// field takes no files, and a file manager may move a file away that it was
// told was taken. The text judged is read once and is the text inserted: a
// clipboard's owner or a drag's source is asked again at each read, and may
// answer differently or be gone.
//
// Every one-line field that the user can type into is one of these.
class PasteSafeLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Whether `inserted` goes in whole in place of `replaced` characters of the text.
    bool Takes(const QString& inserted, qsizetype replaced) const;

    // Pastes the clipboard's text in place of the selection, whole or not at
    // all; Ctrl+V, Shift+Insert, the context menu and the middle button come here.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Whether the drag brings text that the field would take in its place.
    bool OffersText(const QDropEvent* event) const;
    // Whether the field takes the drag's text.
    bool TakesDrop(const QDropEvent* event);

    // The text of the drag over the field, read once.
    std::optional<QString> dragged;
};
