#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

// Where the keyboard focus goes when a window, a page or a tab comes into view,
// and when the style shows it.
namespace KeyboardFocus {

// Whether `control` is a text field (or spin box), typed into or only read.
bool IsTextField(const QWidget* control);
// Whether `control` is a text field that takes typing: one that is not
// read-only. A read-only one, such as the Stats tab's values, is only read.
bool TakesTyping(const QWidget* control);

// The first control inside `container` that Tab reaches: the first, in its
// window's tab order, that is shown, enabled and takes the focus by Tab.
// nullptr when there is none.
QWidget* FirstControl(const QWidget* container);

// Puts the focus on `control` (nothing when it is null). A window opened or
// changed from the keyboard shows the focus frame at once, as the window the
// user was typing into does.
void GiveTo(QWidget* control);

// From a window's first key press on, the style draws the focus frame of its
// controls; it would wait for the first Tab otherwise. Installed once, for the
// whole program.
void ShowFrameFromFirstKeyPress();

// In `window`, Return and Enter press the push button that has the focus, as
// Space does. With the focus elsewhere they go on to the window: a dialog
// presses its default button, if it has one.
void ReturnPressesFocusedButton(QWidget* window);

// In `field`, a text field that takes the focus, Ctrl+A selects the field's
// text and Ctrl+C copies the selection; without a selection Ctrl+C is left to
// the window's own shortcut, also in a field that takes typing, whose own copy
// would copy nothing. The keys `toWindow` names go on to the window as if no
// control had the focus; the field keeps the others (the arrows, Home, End,
// and what is typed into it).
void SelectAndCopyKeys(QWidget* field, std::function<bool(const QKeyEvent* key)> toWindow = nullptr);

// The keys that show the next tab or page of `window` (Ctrl+Tab, Ctrl+PageDown:
// `show(+1)`) and the previous one (Ctrl+Shift+Tab, Ctrl+PageUp: `show(-1)`),
// wherever the focus is in the window, even in a text field.
void PageKeys(QWidget* window, const std::function<void(int step)>& show);

}
