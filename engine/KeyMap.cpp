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
    // Where a character has two codes, the first is its Mac Roman byte and the
    // second its Unicode code point; both are tried so that a key text from
    // either encoding acts.
    char32_t codes[2];
    When when;
    Effect effect;
    const char* control;
};

constexpr Effect Push = Effect::PushKey;
constexpr Effect Press = Effect::PressButton;

// Compared ignoring letter case, in this order; the first row whose text and
// condition both hold acts.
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

// Compared by the code of the key text's first character, in this order.
const CodeRow kCodeTable[] = {
    {{3, 13}, When::Always, Push, "ButtonEqual"},          // keypad Enter, Return
    {{27, 27}, When::EscForClear, Push, "ButtonClear"},    // Escape, keypad clear
    {{31, 31}, When::Always, Push, "ButtonChangeSign"},    // Control-minus
    {{16, 16}, When::Always, Push, "Buttonpi"},            // Control-P
    {{18, 18}, When::Always, Push, "ButtonSquareRoot"},    // Control-R
    {{12, 12}, When::Always, Push, "ButtonLog"},           // Control-L
    {{1, 1}, When::Always, Push, "ButtonRandom"},          // Control-A
    {{185, 960}, When::Always, Push, "ButtonDeltaPercent"},  // π, Option-P
    {{170, 8482}, When::Always, Push, "ButtonSquareRoot"},   // ™, Option-2
    {{163, 163}, When::Always, Push, "ButtonCubeRoot"},      // £, Option-3
    {{25, 25}, When::Always, Push, "ButtonXtotheY"},       // Control-Y
    {{180, 165}, When::Always, Push, "ButtonNthRoot"},     // ¥, Option-Y
    {{5, 5}, When::Always, Push, "ButtoneToTheX"},         // Control-E
    {{14, 14}, When::Always, Push, "ButtonLogBasen"},      // Control-N
    {{167, 223}, When::Always, Push, "ButtonSine"},        // ß, Option-S
    {{141, 231}, When::Always, Push, "ButtonCosine"},      // ç, Option-C
    {{160, 8224}, When::Always, Push, "ButtonTangent"},    // †, Option-T
    {{234, 205}, When::Always, Push, "ButtonArcSine"},     // Í, Option-Shift-S
    {{130, 199}, When::Always, Push, "ButtonArcCosine"},   // Ç, Option-Shift-C
    {{255, 711}, When::Always, Push, "ButtonArcTangent"},  // ˇ, Option-Shift-T
    // ∂, Option-D: the Delete button with Option held empties the whole sample.
    // One press is enough; a second run would repeat its sound and speech.
    {{182, 8706}, When::Always, Press, "ButtonStatsDel"},
    {{8, 8}, When::Always, Push, "ButtonClearEntry"},      // Backspace
    {{21, 21}, When::Always, Push, "ButtonRoundUp"},       // Control-U
    {{4, 4}, When::Always, Push, "ButtonRoundDown"},       // Control-D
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

struct OptionKey {
    int key;
    char16_t plain;    // with Option
    char16_t shifted;  // with Option and Shift; 0 for none in the map
};

// The characters the Option key gives on the U.S. layout of the program's own
// platform, for the keys the map uses.
const OptionKey kOptionKeys[] = {
    {Qt::Key_S, u'ß', u'Í'},
    {Qt::Key_C, u'ç', u'Ç'},
    {Qt::Key_T, u'†', u'ˇ'},
    {Qt::Key_P, u'π', 0},
    {Qt::Key_2, u'™', 0},
    {Qt::Key_3, u'£', 0},
    {Qt::Key_Y, u'¥', 0},
    {Qt::Key_D, u'∂', 0},
};

}  // namespace

bool Lookup(const QString& key, const State& state, Match& match)
{
    for (const TextRow& row : kTextTable) {
        if (key.compare(QString::fromUtf16(row.text), Qt::CaseInsensitive) == 0 && Holds(row.when, state)) {
            match = {row.effect, row.control};
            return true;
        }
    }
    const QList<uint> ucs4 = key.toUcs4();
    if (ucs4.isEmpty())
        return false;
    const char32_t code = ucs4.first();
    for (const CodeRow& row : kCodeTable) {
        if ((row.codes[0] == code || row.codes[1] == code) && Holds(row.when, state)) {
            match = {row.effect, row.control};
            return true;
        }
    }
    return false;
}

QString KeyText(int key, Qt::KeyboardModifiers modifiers, const QString& text)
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
        const bool shift = modifiers.testFlag(Qt::ShiftModifier);
        for (const OptionKey& option : kOptionKeys) {
            if (option.key != key)
                continue;
            const char16_t c = shift ? option.shifted : option.plain;
            return c ? QString(QChar(c)) : QString();
        }
        // The Option characters of other keys stand for no calculator key.
        return {};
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

    if (!text.isEmpty() && text.at(0).isPrint())
        return text;
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QString(QChar(key)).toLower();
    return {};
}

}
