#pragma once

#include "platform/PasteSafeTextEdit.h"

// The Stats tab's values field. Read-only, it shows no insertion point, the
// one sign of the focus that the style gives a text area; so it draws the
// style's focus frame around its text while it has the focus.
//
// It keeps only the keys that move through the values (the arrows, Page Up
// and Down, Home and End; Tab moves on as everywhere): every other key goes
// on to its window, as if no control had the focus.
//
// A selection (Ctrl+A) shows only while the field has the focus, and lasts
// until a key that moves through the values or a click ends it.
class StatsTextArea : public PasteSafeTextEdit {
    Q_OBJECT
public:
    explicit StatsTextArea(QWidget* parent = nullptr);

    // Ends the selection, leaving the values scrolled where they are.
    void Deselect();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void hideSelectionWithoutFocus();
};
