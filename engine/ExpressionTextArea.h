#pragma once

#include "platform/PasteSafePlainTextEdit.h"

// The expression tab's text area. It holds no more text than the expression
// library evaluates: a paste, a drop or a typed key that would take the text
// past that is refused with a beep. The refusal comes before the text is laid
// out, which for a long paste holds the window for seconds, and every key
// after it, for a text the library would refuse anyway.
class ExpressionTextArea : public PasteSafePlainTextEdit {
    Q_OBJECT
public:
    using PasteSafePlainTextEdit::PasteSafePlainTextEdit;

    // The most bytes of UTF-8 text the expression library accepts.
    static constexpr qsizetype MaxTextBytes = 19999;

    // Whether the text stays within MaxTextBytes with `inserted` in place of the selection.
    bool Takes(const QString& inserted) const;

protected:
    bool TakesPasted(const QTextCursor& at, const QString& inserted) const override;
    void keyPressEvent(QKeyEvent* event) override;
};
