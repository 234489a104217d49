#pragma once

#include <QPlainTextEdit>

#include <optional>

class QTextCursor;

// A plain-text field that inserts only data that holds something. Debian's
// Qt 6.4 crashes when a multi-line text field is handed data without a single
// format, which is what the X clipboard and primary selection give while
// nothing owns them: Ctrl+V, Shift+Insert, the context menu's Paste, a drop
// and a middle click all end here, so every multi-line field of the program
// that the user can paste into is one of these (or a QTextEdit of the same
// kind). Data that holds text is pasted as usual, but read once: the text
// that the field judges is the text it inserts, and the toolkit is never
// handed data whose owner may be gone by the time it reads it.
//
// Unless a field has a rule of its own, a paste or a drop larger than
// MaxPasteLength, or one that would leave a line longer than MaxLineLength,
// is refused with a beep: the text area lays out a long line slowly enough to
// hold the window for seconds, and every key after it as long, and a large
// text however short its lines. Every field refuses a text that holds a NUL.
//
// The program a drag comes from acts on the answer that the field gives while
// the drag moves over it, and deletes its text after a move: a drop that the
// field would refuse is refused already then, and a drop from outside that it
// takes is answered as a copy. Only the field's own selection, moved inside
// it, stays a move. A drag that offers only local files is refused, without a
// beep: the field takes no files, and would otherwise insert their addresses,
// which a file manager offers as text too, while a file manager may move away
// a file that it was told was taken. A field that takes files judges such a
// drag itself.
//
// The field draws the style's focus frame while it has the focus, which the
// style itself shows only as a blinking insertion point.
class PasteSafePlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

    // The longest line, in UTF-16 code units, that a paste or a drop may leave.
    static constexpr qsizetype MaxLineLength = 10000;
    // The most UTF-16 code units that one paste or drop may bring: the window
    // answers a paste of this size in lines of 80, and the next key, in about
    // a tenth of a second (bench/longlines.sh).
    static constexpr qsizetype MaxPasteLength = 2000000;

    // Whether every line stays within MaxLineLength once `inserted` replaces
    // the selection of `at`: its first line joins the text before the
    // selection, its last line the text after it.
    static bool LinesFit(const QTextCursor& at, const QString& inserted);

    // Whether `inserted` is within MaxPasteLength and its lines fit in place
    // of the selection of `at`.
    static bool PasteFits(const QTextCursor& at, const QString& inserted);

    // The text that a paste of `source` inserts into a plain-text field: the
    // field reads Markdown rather than the plain text when the data offers it
    // first, and joins a paragraph's lines into one.
    static QString InsertedText(const QMimeData* source);

protected:
    // Whether the field takes `inserted` in place of the selection of `at`;
    // here, whether the paste fits.
    virtual bool TakesPasted(const QTextCursor& at, const QString& inserted) const;

    // Whether the drag is the field's own selection dragged inside it.
    bool DragsWithin(const QDropEvent* event) const;
    // Whether a drop that the field takes can be answered as it must be: a
    // drag from outside must offer a copy.
    bool CanAnswerTaken(const QDropEvent* event) const;
    // Answers a drag or a drop that the field takes: as the drag proposed
    // inside the field, else as a copy.
    void AnswerTaken(QDropEvent* event) const;

    bool event(QEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Whether the field takes the drag's text where the drag is now.
    bool TakesDrop(const QDropEvent* event);

    // The text of the drag over the field, read once: the drag's data is read
    // from the program it comes from.
    std::optional<QString> dragged;
    // While the text area inserts a drop that was taken.
    bool dropping = false;
};
