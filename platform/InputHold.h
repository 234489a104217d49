#pragma once

#include <QKeyCombination>
#include <QList>
#include <functional>

class QAbstractButton;
class QKeyEvent;

// The program's hold on the user's input, so that what is typed or clicked
// acts in the order given and on the state it was given for, as the same
// input would act given at rest.
//
// Input is held while a key's pressed look is under way, while a Wait lives,
// and while input held before it still waits. Every key, click, wheel turn and
// pointer move that the window system brings then, and every key that code
// sends to a widget, joins one queue in the order given. The queue goes on
// from the event loop one input at a time, each once the one before has
// acted: the events it posted have run, and a window it showed is shown and
// active, a menu it opened is open, the window that had the keyboard has it
// again, and the keyboard has stayed in one window a moment (or 250 ms have
// passed in all). A key goes to the window that has the keyboard when it goes
// on, as a key typed then would; a key sent by code to the widget it was sent
// to; a click or wheel turn to the window it was given on, when that still
// shows.
//
// A calculator key's pressed look holds the input given during it and ends as
// soon as a press (of a key or a button) or a wheel turn is next in turn: its
// action runs, and then the held input goes on. A key typed alone keeps its
// whole look.
namespace InputHold {

// Shows `key` pressed for `ticks` ticks, or until other input arrives, then
// released, and then runs `action` (unless the key has been deleted
// meanwhile). It waits in the event loop, where anything may happen, the
// closing of the key's window too.
void PressedLook(QAbstractButton& key, int ticks, const std::function<void()>& action);

// While the program quits, input given behind the quit is dropped: the input
// held so far, a look under way (it ends at once, without its action), and
// every look asked for from then on (no look, no action); what a Wait waits
// for is stopped. A main window that opens takes input again.
void SetQuitting(bool quitting);

// Something that lets events run but must end before any input acts (an
// animated resize, a long computation). While one lives, the held input waits;
// once the last one has ended, it goes on. A window's close acts at once, also
// on a window that a sheet shown meanwhile blocks.
class Wait {
public:
    Wait();
    // `stop` runs at once when `stopKey` is pressed (matched as a shortcut
    // matches it on the keyboard's layout), also when it was pressed before
    // this Wait began and is held, and when the program quits. That key
    // press goes no further.
    Wait(QKeyCombination stopKey, std::function<void()> stop);
    ~Wait();
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    QKeyCombination stopKey;
    std::function<void()> stop;
};

// The key combinations that a key press stands for on the keyboard's layout,
// as shortcuts are matched (by default, the toolkit's key mapper). A test
// stands in for a layout here.
using PossibleKeys = std::function<QList<QKeyCombination>(const QKeyEvent&)>;
void SetPossibleKeys(PossibleKeys possibleKeys);

}
