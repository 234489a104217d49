#pragma once

#include <QPlainTextEdit>

// A plain-text field that inserts only data that holds something. Debian's
// Qt 6.4 crashes when a multi-line text field is handed data without a single
// format, which is what the X clipboard and primary selection give while
// nothing owns them: Ctrl+V, Shift+Insert, the context menu's Paste, a drop
// and a middle click all end here, so every multi-line field of the program
// that the user can paste into is one of these (or a QTextEdit of the same
// kind). Data that holds text is pasted as usual.
class PasteSafePlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    // While the text area inserts a drop.
    bool dropping = false;
};
