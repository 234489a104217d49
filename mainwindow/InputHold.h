#pragma once

#include <QKeyCombination>
#include <functional>

class QAbstractButton;

// The program's hold on the user's input, so that what is typed or clicked
// acts in the order given and on the state it was given for.
//
// A calculator key's pressed look holds no input back. A key press that
// arrives during the look (typed, or a menu's shortcut) is held; the look ends
// at once, its action runs, and then the held keys are handed on in the order
// typed, from the event loop. A click or a turn of the wheel anywhere in the
// program first ends the look and runs its action (and hands on any held
// keys), then goes where it was going. A key typed alone keeps its whole look.
//
// Something that lets events run but must end before any input acts (an
// animated resize, a long computation) takes a Wait.
namespace InputHold {

// Shows `key` pressed for `ticks` ticks, or until other input arrives, then
// released, and then runs `action` (unless the key has been deleted
// meanwhile). It waits in the event loop, where anything may happen, the
// closing of the key's window too.
void PressedLook(QAbstractButton& key, int ticks, const std::function<void()>& action);

// While the program quits, input given behind the quit is dropped: the input
// held so far, a look under way (it ends at once, without its action), and
// every look asked for from then on (no look, no action). A main window that
// opens takes input again.
void SetQuitting(bool quitting);

// While one lives, the held input waits: none is handed on by any event loop
// that runs meanwhile. Every key, click, wheel turn and pointer move that the
// window system brings meanwhile is held behind it, except a window's close
// and the key `passes` (the one that stops what waits), which act at once,
// also from among the input already held. Once the last Wait has ended, the
// held input goes on from the event loop in the order given.
class Wait {
public:
    explicit Wait(QKeyCombination passes = {});
    ~Wait();
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

private:
    QKeyCombination passes;
};

}
