#pragma once

#include "mainwindow/BevelButton.h"

#include <QString>
#include <functional>

// A calculator key. It chooses its bevel by its name when it opens, and Push
// shows it pressed for 7 ticks before its action runs.
//
// The pressed look holds no input back. A key press that arrives during the
// look (typed, or a menu's shortcut) is held; the look ends at once, its
// action runs, and then the held keys are handed on in the order typed, from
// the event loop: so a key whose action computes for long, letting events
// run, gets the keys typed behind it inside that computation (an animated
// resize holds them to its end: HeldKeysWait). A click or a turn of the wheel
// anywhere in the program first ends the look and runs its action (and hands
// on any held keys), then goes where it was going. A key typed alone keeps
// its whole look.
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

    // While the program quits, keys typed behind the quit are dropped: the
    // keys held so far, a look under way (it ends at once, without its
    // action), and every key pushed from then on (no look, no action). A main
    // window that opens takes keys again.
    static void SetQuitting(bool quitting);

    // While one lives, the held keys wait: none is handed on by any event
    // loop that runs meanwhile, and they go on from the event loop once the
    // last has ended. For a wait that lets events run but must end before a
    // key acts, as an animated resize, whose window has its final size only
    // at its end.
    class HeldKeysWait {
    public:
        HeldKeysWait();
        ~HeldKeysWait();
        HeldKeysWait(const HeldKeysWait&) = delete;
        HeldKeysWait& operator=(const HeldKeysWait&) = delete;
    };
};
