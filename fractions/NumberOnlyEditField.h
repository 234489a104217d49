#pragma once

#include "platform/PasteSafeLineEdit.h"

#include <QString>

// Single-line field that accepts only the characters of a number: digits,
// ",", "." and "-". Control keys (character codes below 32, and keys that
// type no character such as the arrows) pass, so editing and Tab still work;
// forward Delete does not. Pasted text is taken as it is, when it fits whole.
class NumberOnlyEditField : public PasteSafeLineEdit {
    Q_OBJECT
public:
    explicit NumberOnlyEditField(QWidget* parent = nullptr);

    // True when the key is consumed (not typed into the field).
    static bool KeyDown(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
