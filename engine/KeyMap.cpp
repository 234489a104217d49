#include "engine/KeyMap.h"

#include <QList>

namespace KeyMap {

namespace {

enum class When { Always, ControlUp, ControlDown, NotAborted, Aborted, EscForClear };

struct TextRow {
    const char16_t* text;
    When when;
    Effect effect;
    const char* control;
};

struct CodeRow {
    char32_t code;
    When when;
    Effect effect;
    const char* control;
};

constexpr Effect Push = Effect::PushKey;
constexpr Effect Press = Effect::PressButton;

// Compared ignoring the case of A to Z, in this order; the first row whose
// text and condition both hold acts. The texts are lower case.
const TextRow kTextTable[] = {
    {u"0", When::Always, Push, "Button0"},
    {u"1", When::ControlUp, Push, "Button1"},
    {u"1", When::ControlDown, Push, "ButtonOneOverX"},
    {u"2", When::ControlUp, Push, "Button2"},
    {u"2", When::ControlDown, Push, "ButtonSquared"},
    {u"3", When::ControlUp, Push, "Button3"},
    {u"3", When::ControlDown, Push, "ButtonCubed"},
    {u"4", When::Always, Push, "Button4"},
    {u"5", When::ControlUp, Push, "Button5"},
    {u"5", When::ControlDown, Push, "CombinationsButton"},
    {u"6", When::ControlUp, Push, "Button6"},
    {u"6", When::ControlDown, Push, "PermutationsButton"},
    {u"7", When::Always, Push, "Button7"},
    {u"8", When::Always, Push, "Button8"},
    {u"9", When::Always, Push, "Button9"},
    {u"+", When::Always, Push, "ButtonPlus"},
    {u"*", When::Always, Push, "ButtonTimes"},
    {u"x", When::Always, Push, "ButtonTimes"},
    {u"/", When::Always, Push, "ButtonDivide"},
    {u"-", When::Always, Push, "ButtonMinus"},
    {u"=", When::Always, Push, "ButtonEqual"},
    {u",", When::Always, Push, "ButtonDecimal"},
    {u".", When::NotAborted, Push, "ButtonDecimal"},
    // The period of the Control-period that stopped a long computation arrives
    // after the computation has ended; it must not enter a decimal point.
    {u".", When::Aborted, Effect::ClearAbortFlag, ""},
    {u"c", When::Always, Push, "ButtonClear"},
    {u"±", When::Always, Push, "ButtonChangeSign"},
    {u"e", When::Always, Push, "ButtonExp"},
    {u"p", When::Always, Push, "ButtonPercent"},
    {u"n", When::Always, Push, "ButtonFactorial"},
    {u"l", When::Always, Push, "Buttonln"},
    {u"d", When::Always, Press, "ButtonStatsDel"},
    {u"r", When::Always, Push, "ButtonRound"},
    {u"i", When::Always, Push, "ButtonTenToTheX"},
    {u"!", When::Always, Press, "ButtonStatsInput"},
    {u" ", When::Always, Push, "ShowAdvancedFeaturesButton"},
    {u"s", When::Always, Push, "ButtonSciNotation"},
};

// Compared by the code point of the key text's first character, in this
// order. The function characters come only from KeyText's reading of an Alt
// key.
const CodeRow kCodeTable[] = {
    {3, When::Always, Push, "ButtonEqual"},            // keypad Enter
    {13, When::Always, Push, "ButtonEqual"},           // Return
    {27, When::EscForClear, Push, "ButtonClear"},      // Escape, keypad clear
    {31, When::Always, Push, "ButtonChangeSign"},      // Control-minus
    {16, When::Always, Push, "Buttonpi"},              // Control-P
    {18, When::Always, Push, "ButtonSquareRoot"},      // Control-R
    {12, When::Always, Push, "ButtonLog"},             // Control-L
    {1, When::Always, Push, "ButtonRandom"},           // Control-A
    {U'π', When::Always, Push, "ButtonDeltaPercent"},  // Alt-P
    {U'™', When::Always, Push, "ButtonSquareRoot"},    // Alt-2
    {U'£', When::Always, Push, "ButtonCubeRoot"},      // Alt-3
    {25, When::Always, Push, "ButtonXtotheY"},         // Control-Y
    {U'¥', When::Always, Push, "ButtonNthRoot"},       // Alt-Y
    {5, When::Always, Push, "ButtoneToTheX"},          // Control-E
    {14, When::Always, Push, "ButtonLogBasen"},        // Control-N
    {U'ß', When::Always, Push, "ButtonSine"},          // Alt-S
    {U'ç', When::Always, Push, "ButtonCosine"},        // Alt-C
    {U'†', When::Always, Push, "ButtonTangent"},       // Alt-T
    {U'Í', When::Always, Push, "ButtonArcSine"},       // Alt-Shift-S
    {U'Ç', When::Always, Push, "ButtonArcCosine"},     // Alt-Shift-C
    {U'ˇ', When::Always, Push, "ButtonArcTangent"},    // Alt-Shift-T
    // ∂, Alt-D: the Delete button with Alt held empties the whole sample.
    // One press is enough; a second run would repeat its sound and speech.
    {U'∂', When::Always, Press, "ButtonStatsDel"},
    {8, When::Always, Push, "ButtonClearEntry"},       // Backspace
    {21, When::Always, Push, "ButtonRoundUp"},         // Control-U
    {4, When::Always, Push, "ButtonRoundDown"},        // Control-D
};

bool Holds(When when, const State& state)
{
    switch (when) {
    case When::Always: return true;
    case When::ControlUp: return !state.controlDown;
    case When::ControlDown: return state.controlDown;
    case When::NotAborted: return !state.longCalculationAborted;
    case When::Aborted: return state.longCalculationAborted;
    case When::EscForClear: return state.useEscForClear;
    }
    return false;
}

struct AltKey {
    char16_t letter;    // the letter or digit of the key, as key() gives it
    quint32 scanCode;   // the key's place on the U.S. layout: its X keycode
    char16_t plain;     // with Alt
    char16_t shifted;   // with Alt and Shift; 0 for none in the map
};

// The map's characters for Alt with the keys it uses: those the Option key
// gives on the U.S. layout of the program's own platform. The scan codes are
// X keycodes, the evdev codes plus 8, which Wayland compositors pass on too.
// Shift does not change the 2 and 3 keys: some layouts need it for the digits
// (French). D stays without, so that Shift never empties a sample.
const AltKey kAltKeys[] = {
    {u'S', 39, u'ß', u'Í'},
    {u'C', 54, u'ç', u'Ç'},
    {u'T', 28, u'†', u'ˇ'},
    {u'P', 33, u'π', 0},
    {u'2', 11, u'™', u'™'},
    {u'3', 12, u'£', u'£'},
    {u'Y', 29, u'¥', 0},
    {u'D', 40, u'∂', 0},
};

bool IsLatinLetterOrDigit(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

// The row of an Alt key: by the letter or digit the user's layout gives it, or,
// where the key gives none (Cyrillic, Greek, the French digit row), by its
// place. A layout with letters elsewhere (German Y, Dvorak) is read by its labels.
const AltKey* FindAltKey(int key, quint32 scanCode)
{
    for (const AltKey& row : kAltKeys) {
        if (IsLatinLetterOrDigit(key) ? row.letter == key : (scanCode != 0 && row.scanCode == scanCode))
            return &row;
    }
    return nullptr;
}

bool IsAltCharacter(QChar c)
{
    for (const AltKey& row : kAltKeys) {
        if (c == QChar(row.plain) || (row.shifted && c == QChar(row.shifted)))
            return true;
    }
    return false;
}

// Letter case of A to Z only: Unicode's case folding also takes the long s
// for "s", so a layout's own letter would act as a key of the map.
bool SameKeyText(const QString& key, const char16_t* text)
{
    const QStringView row(text);
    if (key.size() != row.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key.at(i).unicode();
        if ((c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c) != row.at(i).unicode())
            return false;
    }
    return true;
}

}  // namespace

bool Lookup(const QString& key, const State& state, Match& match)
{
    for (const TextRow& row : kTextTable) {
        if (SameKeyText(key, row.text) && Holds(row.when, state)) {
            match = {row.effect, row.control};
            return true;
        }
    }
    const QList<uint> ucs4 = key.toUcs4();
    if (ucs4.isEmpty())
        return false;
    const char32_t code = ucs4.first();
    for (const CodeRow& row : kCodeTable) {
        if (row.code == code && Holds(row.when, state)) {
            match = {row.effect, row.control};
            return true;
        }
    }
    return false;
}

QString KeyText(int key, Qt::KeyboardModifiers modifiers, const QString& text, quint32 scanCode)
{
    switch (key) {
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Escape:
    case Qt::Key_Clear: return QString(QChar(27));
    case Qt::Key_Backspace: return QString(QChar(8));
    default: break;
    }

    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (modifiers.testFlag(Qt::AltModifier) && !keypad) {
        const AltKey* row = FindAltKey(key, scanCode);
        const char16_t c = !row ? 0 : modifiers.testFlag(Qt::ShiftModifier) ? row->shifted : row->plain;
        // Alt with any other key stands for no calculator key.
        return c ? QString(QChar(c)) : QString();
    }

    if (modifiers.testFlag(Qt::ControlModifier) && !keypad) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QString(QChar(key - Qt::Key_A + 1));
        if (key == Qt::Key_Minus || key == Qt::Key_Underscore)
            return QString(QChar(31));
        // Control with a digit, the period and the other printable keys gives
        // the key's own character; the desktop may have left the text empty.
        if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
            return QString(QChar(key));
    }

    if (!text.isEmpty() && text.at(0).isPrint()) {
        // The layout's own ß, £, ç and the like are no keys of the map: its
        // function characters come from Alt keys only.
        QString kept = text;
        kept.removeIf(IsAltCharacter);
        return kept;
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QString(QChar(key)).toLower();
    return {};
}

}
