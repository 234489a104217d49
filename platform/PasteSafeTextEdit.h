#pragma once

#include <QTextEdit>

// The styled-text counterpart of PasteSafePlainTextEdit: it inserts only
// pasted or dropped data that holds something, which keeps Debian's Qt 6.4
// from crashing on the empty data of an X clipboard or selection that nothing
// owns, and it reads the data once, as the plain-text field does, so that
// what it inserts cannot change or vanish while it inserts it. A text that
// holds a NUL is refused with a beep.
class PasteSafeTextEdit : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    bool event(QEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
