#pragma once

#include <QString>
#include <Qt>

// The calculator's keyboard map: which typed character stands for which key.
// Two tables are tried in turn for every key: the key text against the text
// table (ignoring the case of A to Z), then the Unicode code point of its first
// character against the code table. The window does the pushing and calling; this only decides.
namespace KeyMap {

enum class Effect {
    PushKey,         // show the calculator key pressed, then call its key method
    PressButton,     // press the push button, which runs its own Action handler
    ClearAbortFlag,  // swallow the key that stopped a long computation
};

// What the map needs to know about the window at the moment of the key.
struct State {
    bool controlDown = false;
    bool longCalculationAborted = false;
    bool useEscForClear = false;
};

struct Match {
    Effect effect;
    const char* control;  // objectName of the key or button; empty for ClearAbortFlag
};

// The row the key acts on, or false when it matches neither table.
bool Lookup(const QString& key, const State& state, Match& match);

// Turns a key event of this desktop into the one-character text the map expects,
// the way the keyboard of the program's own platform delivers it: Return 13,
// keypad Enter 3, Escape and the keypad's clear key 27, Backspace 8, Control with
// a letter the control character (1 to 26), Control-minus 31, and Alt (the
// Option key) with S, C, T, P, 2, 3, Y, D (Shift with S, C, T, 2, 3) the
// map's function characters. Alt reads the key by the letter or digit the
// layout gives it, or, where it gives none, by its U.S. place from
// `scanCode` (the X keycode; 0 when the event has none). The same characters
// typed from the layout are dropped. Empty when the event stands for no
// character.
QString KeyText(int key, Qt::KeyboardModifiers modifiers, const QString& text, quint32 scanCode);

}
