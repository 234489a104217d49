#pragma once

#include "mainwindow/BevelButton.h"

#include <QString>
#include <functional>

// A calculator key. It chooses its bevel by its name when it opens, and Push
// shows it pressed for 7 ticks before its action runs; what arrives during
// that look waits its turn (InputHold).
class CalcBevelButton : public BevelButton {
    Q_OBJECT
public:
    explicit CalcBevelButton(QWidget* parent = nullptr);

    // The Open event: bevel by name, normal for the two clear keys and the four
    // Stats-tab keys, rounded for every other key. Run once after the layout's
    // settings are applied.
    void Event_Open();

    // Shows the key pressed for 7 ticks, or until other input arrives, then
    // released, and then runs `action` (unless the key has been deleted
    // meanwhile). Fires none of the button's signals. It waits in the event
    // loop, where anything may happen, the closing of the key's window too: a
    // caller that goes on afterwards checks its objects first.
    void Push(const std::function<void()>& action = {});
};
