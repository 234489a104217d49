#include "engine/KeyMap.h"

#include <QtTest>

// "push:X" a calculator key, "press:X" a push button, "clear-abort", or "none".
static QString Describe(const QString& key, bool control, bool aborted, bool esc)
{
    KeyMap::State state;
    state.controlDown = control;
    state.longCalculationAborted = aborted;
    state.useEscForClear = esc;
    KeyMap::Match match{};
    if (!KeyMap::Lookup(key, state, match))
        return QStringLiteral("none");
    switch (match.effect) {
    case KeyMap::Effect::PushKey: return QStringLiteral("push:") + QLatin1String(match.control);
    case KeyMap::Effect::PressButton: return QStringLiteral("press:") + QLatin1String(match.control);
    case KeyMap::Effect::ClearAbortFlag: return QStringLiteral("clear-abort");
    }
    return QStringLiteral("?");
}

static QString Ch(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

class TestKeyMap : public QObject {
    Q_OBJECT
private slots:
    void typedKeyActsOnItsKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("aborted");
        QTest::addColumn<bool>("esc");
        QTest::addColumn<QString>("expected");

        // Digits, and the digits that Control turns into functions.
        QTest::newRow("0") << "0" << false << false << true << "push:Button0";
        QTest::newRow("0 with Control") << "0" << true << false << true << "push:Button0";
        QTest::newRow("1") << "1" << false << false << true << "push:Button1";
        QTest::newRow("Control-1 is 1/x") << "1" << true << false << true << "push:ButtonOneOverX";
        QTest::newRow("Control-2 squares") << "2" << true << false << true << "push:ButtonSquared";
        QTest::newRow("Control-3 cubes") << "3" << true << false << true << "push:ButtonCubed";
        QTest::newRow("4 with Control") << "4" << true << false << true << "push:Button4";
        QTest::newRow("5") << "5" << false << false << true << "push:Button5";
        QTest::newRow("Control-5 combinations") << "5" << true << false << true << "push:CombinationsButton";
        QTest::newRow("6") << "6" << false << false << true << "push:Button6";
        QTest::newRow("Control-6 permutations") << "6" << true << false << true << "push:PermutationsButton";
        QTest::newRow("9 with Control") << "9" << true << false << true << "push:Button9";

        // Operators and letters, either case.
        QTest::newRow("+") << "+" << false << false << true << "push:ButtonPlus";
        QTest::newRow("*") << "*" << false << false << true << "push:ButtonTimes";
        QTest::newRow("x") << "x" << false << false << true << "push:ButtonTimes";
        QTest::newRow("X") << "X" << false << false << true << "push:ButtonTimes";
        QTest::newRow("/") << "/" << false << false << true << "push:ButtonDivide";
        QTest::newRow("-") << "-" << false << false << true << "push:ButtonMinus";
        QTest::newRow("=") << "=" << false << false << true << "push:ButtonEqual";
        QTest::newRow("c") << "c" << false << false << true << "push:ButtonClear";
        QTest::newRow("C") << "C" << false << false << true << "push:ButtonClear";
        QTest::newRow("±") << "±" << false << false << true << "push:ButtonChangeSign";
        QTest::newRow("E exponent") << "E" << false << false << true << "push:ButtonExp";
        QTest::newRow("P percent") << "P" << false << false << true << "push:ButtonPercent";
        QTest::newRow("N factorial") << "N" << false << false << true << "push:ButtonFactorial";
        QTest::newRow("L ln") << "L" << false << false << true << "push:Buttonln";
        QTest::newRow("R round") << "R" << false << false << true << "push:ButtonRound";
        QTest::newRow("I ten to the x") << "I" << false << false << true << "push:ButtonTenToTheX";
        QTest::newRow("S sci") << "S" << false << false << true << "push:ButtonSciNotation";
        QTest::newRow("space MORE/LESS") << " " << false << false << true << "push:ShowAdvancedFeaturesButton";
        QTest::newRow("d presses Delete") << "d" << false << false << true << "press:ButtonStatsDel";
        QTest::newRow("D presses Delete") << "D" << false << false << true << "press:ButtonStatsDel";
        QTest::newRow("! presses Input") << "!" << false << false << true << "press:ButtonStatsInput";
        QTest::newRow("accented é is not e") << "é" << false << false << true << "none";
        // Only the capitals A to Z stand for their letters: Unicode's case
        // folding would take more than case.
        QTest::newRow("long s ſ is not s") << Ch(0x17F) << false << false << true << "none";
        QTest::newRow("dotless ı is not i") << Ch(0x131) << false << false << true << "none";
        QTest::newRow("dotted capital İ is not i") << Ch(0x130) << false << false << true << "none";

        // The decimal point and the period of a stopped computation.
        QTest::newRow(".") << "." << false << false << true << "push:ButtonDecimal";
        QTest::newRow(". after a stop") << "." << false << true << true << "clear-abort";
        QTest::newRow(", after a stop") << "," << false << true << true << "push:ButtonDecimal";

        // Control characters and special keys.
        QTest::newRow("Return") << Ch(13) << false << false << true << "push:ButtonEqual";
        QTest::newRow("keypad Enter") << Ch(3) << false << false << true << "push:ButtonEqual";
        QTest::newRow("Escape clears") << Ch(27) << false << false << true << "push:ButtonClear";
        QTest::newRow("Escape without ESC-for-clear") << Ch(27) << false << false << false << "none";
        QTest::newRow("Backspace") << Ch(8) << false << false << true << "push:ButtonClearEntry";
        QTest::newRow("Control-minus") << Ch(31) << false << false << true << "push:ButtonChangeSign";
        QTest::newRow("Control-P") << Ch(16) << false << false << true << "push:Buttonpi";
        QTest::newRow("Control-R") << Ch(18) << false << false << true << "push:ButtonSquareRoot";
        QTest::newRow("Control-L") << Ch(12) << false << false << true << "push:ButtonLog";
        QTest::newRow("Control-A") << Ch(1) << false << false << true << "push:ButtonRandom";
        QTest::newRow("Control-Y") << Ch(25) << false << false << true << "push:ButtonXtotheY";
        QTest::newRow("Control-E") << Ch(5) << false << false << true << "push:ButtoneToTheX";
        QTest::newRow("Control-N") << Ch(14) << false << false << true << "push:ButtonLogBasen";
        QTest::newRow("Control-U") << Ch(21) << false << false << true << "push:ButtonRoundUp";
        QTest::newRow("Control-D") << Ch(4) << false << false << true << "push:ButtonRoundDown";
        QTest::newRow("Control-B maps nothing") << Ch(2) << false << false << true << "none";

        // The function characters, as KeyText gives them for Alt keys.
        QTest::newRow("π") << Ch(960) << false << false << true << "push:ButtonDeltaPercent";
        QTest::newRow("™") << Ch(8482) << false << false << true << "push:ButtonSquareRoot";
        QTest::newRow("£") << Ch(163) << false << false << true << "push:ButtonCubeRoot";
        QTest::newRow("¥") << Ch(165) << false << false << true << "push:ButtonNthRoot";
        QTest::newRow("ß") << Ch(223) << false << false << true << "push:ButtonSine";
        QTest::newRow("ç") << Ch(231) << false << false << true << "push:ButtonCosine";
        QTest::newRow("†") << Ch(8224) << false << false << true << "push:ButtonTangent";
        QTest::newRow("Í") << Ch(205) << false << false << true << "push:ButtonArcSine";
        QTest::newRow("Ç") << Ch(199) << false << false << true << "push:ButtonArcCosine";
        QTest::newRow("ˇ") << Ch(711) << false << false << true << "push:ButtonArcTangent";
        QTest::newRow("∂") << Ch(8706) << false << false << true << "press:ButtonStatsDel";

        // Key texts are Unicode: the bytes of another character set stand for
        // nothing, whatever character they are in Unicode.
        QTest::newRow("§ (a byte of ß)") << Ch(167) << false << false << true << "none";
        QTest::newRow("¶ (a byte of ∂)") << Ch(182) << false << false << true << "none";
        QTest::newRow("ê (a byte of Í)") << Ch(234) << false << false << true << "none";
        QTest::newRow("ÿ (a byte of ˇ)") << Ch(255) << false << false << true << "none";
        QTest::newRow("ª (a byte of ™)") << Ch(170) << false << false << true << "none";
        QTest::newRow("¹ (a byte of π)") << Ch(185) << false << false << true << "none";
        QTest::newRow("´ (a byte of ¥)") << Ch(180) << false << false << true << "none";
        QTest::newRow("no-break space (a byte of †)") << Ch(160) << false << false << true << "none";
        QTest::newRow("U+008D (a byte of ç)") << Ch(141) << false << false << true << "none";
        QTest::newRow("U+0082 (a byte of Ç)") << Ch(130) << false << false << true << "none";

        // Keys without a calculator key.
        QTest::newRow("q") << "q" << false << false << true << "none";
        QTest::newRow("empty") << "" << false << false << true << "none";
        QTest::newRow("Tab") << Ch(9) << false << false << true << "none";
    }
    void typedKeyActsOnItsKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, control);
        QFETCH(bool, aborted);
        QFETCH(bool, esc);
        QFETCH(QString, expected);
        QCOMPARE(Describe(key, control, aborted, esc), expected);
    }

    void keyEventBecomesKeyText_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        const int shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;

        QTest::newRow("7") << int(Qt::Key_7) << none << "7" << "7";
        QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << "7" << "7";
        QTest::newRow("Shift-X") << int(Qt::Key_X) << shift << "X" << "X";
        QTest::newRow("Shift-1 on this layout") << int(Qt::Key_Exclam) << shift << "!" << "!";
        QTest::newRow("± from the layout") << int(Qt::Key_plusminus) << none << "±" << "±";
        QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << Ch(13);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "\r" << Ch(3);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << Ch(27) << Ch(27);
        QTest::newRow("keypad clear") << int(Qt::Key_Clear) << keypad << "" << Ch(27);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << Ch(8) << Ch(8);
        QTest::newRow("Alt-Backspace stays Backspace") << int(Qt::Key_Backspace) << alt << "" << Ch(8);

        QTest::newRow("Ctrl-1 keeps the digit") << int(Qt::Key_1) << ctrl << "" << "1";
        QTest::newRow("Ctrl-5 keeps the digit") << int(Qt::Key_5) << ctrl << "5" << "5";
        QTest::newRow("Ctrl-A") << int(Qt::Key_A) << ctrl << "" << Ch(1);
        QTest::newRow("Ctrl-P with text from the desktop") << int(Qt::Key_P) << ctrl << Ch(16) << Ch(16);
        QTest::newRow("Ctrl-U") << int(Qt::Key_U) << ctrl << "" << Ch(21);
        QTest::newRow("Ctrl-D") << int(Qt::Key_D) << ctrl << "" << Ch(4);
        QTest::newRow("Ctrl-minus") << int(Qt::Key_Minus) << ctrl << "" << Ch(31);
        QTest::newRow("Ctrl-period") << int(Qt::Key_Period) << ctrl << "" << ".";

        QTest::newRow("Alt-S") << int(Qt::Key_S) << alt << "s" << "ß";
        QTest::newRow("Alt-C") << int(Qt::Key_C) << alt << "" << "ç";
        QTest::newRow("Alt-T") << int(Qt::Key_T) << alt << "t" << "†";
        QTest::newRow("Alt-P") << int(Qt::Key_P) << alt << "p" << "π";
        QTest::newRow("Alt-2") << int(Qt::Key_2) << alt << "2" << "™";
        QTest::newRow("Alt-3") << int(Qt::Key_3) << alt << "3" << "£";
        QTest::newRow("Alt-Y") << int(Qt::Key_Y) << alt << "y" << "¥";
        QTest::newRow("Alt-D") << int(Qt::Key_D) << alt << "d" << "∂";
        QTest::newRow("Alt-Shift-S") << int(Qt::Key_S) << (alt | shift) << "S" << "Í";
        QTest::newRow("Alt-Shift-C") << int(Qt::Key_C) << (alt | shift) << "C" << "Ç";
        QTest::newRow("Alt-Shift-T") << int(Qt::Key_T) << (alt | shift) << "T" << "ˇ";
        QTest::newRow("Alt-Shift-P gives nothing") << int(Qt::Key_P) << (alt | shift) << "P" << "";
        QTest::newRow("Alt-Q gives nothing") << int(Qt::Key_Q) << alt << "q" << "";
        QTest::newRow("Alt-7 gives nothing") << int(Qt::Key_7) << alt << "7" << "";
        QTest::newRow("Alt with the layout's own character") << int(Qt::Key_S) << alt << "ś" << "ß";

        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << "" << "";
        QTest::newRow("F1") << int(Qt::Key_F1) << none << "" << "";
    }
    void keyEventBecomesKeyText()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(KeyMap::KeyText(key, Qt::KeyboardModifiers(modifiers), text, 0), expected);
    }

    // The translated Option keys must land on the keys their help texts name.
    void optionKeysReachTheirCalculatorKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Alt-S sine") << int(Qt::Key_S) << false << "push:ButtonSine";
        QTest::newRow("Alt-C cosine") << int(Qt::Key_C) << false << "push:ButtonCosine";
        QTest::newRow("Alt-T tangent") << int(Qt::Key_T) << false << "push:ButtonTangent";
        QTest::newRow("Alt-Shift-S arc sine") << int(Qt::Key_S) << true << "push:ButtonArcSine";
        QTest::newRow("Alt-Shift-C arc cosine") << int(Qt::Key_C) << true << "push:ButtonArcCosine";
        QTest::newRow("Alt-Shift-T arc tangent") << int(Qt::Key_T) << true << "push:ButtonArcTangent";
        QTest::newRow("Alt-P delta percent") << int(Qt::Key_P) << false << "push:ButtonDeltaPercent";
        QTest::newRow("Alt-2 square root") << int(Qt::Key_2) << false << "push:ButtonSquareRoot";
        QTest::newRow("Alt-3 cube root") << int(Qt::Key_3) << false << "push:ButtonCubeRoot";
        QTest::newRow("Alt-Y nth root") << int(Qt::Key_Y) << false << "push:ButtonNthRoot";
        QTest::newRow("Alt-D empties the sample") << int(Qt::Key_D) << false << "press:ButtonStatsDel";
    }
    void optionKeysReachTheirCalculatorKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QString, expected);
        const Qt::KeyboardModifiers mods = shift ? (Qt::AltModifier | Qt::ShiftModifier) : Qt::AltModifier;
        QCOMPARE(Describe(KeyMap::KeyText(key, mods, QString(), 0), false, false, true), expected);
    }

    // Key events as other layouts give them, with the key's X keycode: Alt
    // reads the key by its label, or by its U.S. place where the label has no
    // Latin letter or digit; the layout's own function characters do nothing.
    void keysOfOtherLayoutsActByTheirLabels_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("scanCode");
        QTest::addColumn<QString>("expected");

        const int none = Qt::NoModifier;
        const int alt = Qt::AltModifier;
        const int shift = Qt::ShiftModifier;
        // The layouts' letters in Qt's key codes: the capital's code point.
        const int cyrillicYeru = 0x42B, cyrillicVe = 0x412, greekSigma = 0x3A3, greekPi = 0x3A0;

        QTest::newRow("us Alt+S") << int(Qt::Key_S) << alt << "s" << 39u << "push:ButtonSine";
        QTest::newRow("us Alt+Shift+2 is Alt+2") << int(Qt::Key_At) << (alt | shift) << "@" << 11u
                                                << "push:ButtonSquareRoot";
        QTest::newRow("us Alt+Shift+D is nothing") << int(Qt::Key_D) << (alt | shift) << "D" << 40u << "none";
        QTest::newRow("fr Alt+2 (the é key)") << int(Qt::Key_Eacute) << alt << "é" << 11u << "push:ButtonSquareRoot";
        QTest::newRow("fr Alt+3 (the \" key)") << int(Qt::Key_QuoteDbl) << alt << "\"" << 12u
                                              << "push:ButtonCubeRoot";
        QTest::newRow("fr Alt+Shift+3") << int(Qt::Key_3) << (alt | shift) << "3" << 12u << "push:ButtonCubeRoot";
        QTest::newRow("fr Alt+Shift+2") << int(Qt::Key_2) << (alt | shift) << "2" << 11u << "push:ButtonSquareRoot";
        QTest::newRow("fr Alt+& (the 1 key)") << int(Qt::Key_Ampersand) << alt << "&" << 10u << "none";
        QTest::newRow("de Alt+Y, at the U.S. Z") << int(Qt::Key_Y) << alt << "y" << 52u << "push:ButtonNthRoot";
        QTest::newRow("de Alt+Z, at the U.S. Y") << int(Qt::Key_Z) << alt << "z" << 29u << "none";
        QTest::newRow("de Alt+ß") << int(Qt::Key_ssharp) << alt << "ß" << 20u << "none";
        QTest::newRow("Dvorak Alt+E, at the U.S. D") << int(Qt::Key_E) << alt << "e" << 40u << "none";
        QTest::newRow("Dvorak Alt+C, at the U.S. I") << int(Qt::Key_C) << alt << "c" << 31u << "push:ButtonCosine";
        QTest::newRow("ru Alt+S") << cyrillicYeru << alt << "ы" << 39u << "push:ButtonSine";
        QTest::newRow("ru Alt+Shift+S") << cyrillicYeru << (alt | shift) << "Ы" << 39u << "push:ButtonArcSine";
        QTest::newRow("ru Alt+D") << cyrillicVe << alt << "в" << 40u << "press:ButtonStatsDel";
        QTest::newRow("el Alt+S") << greekSigma << alt << "σ" << 39u << "push:ButtonSine";
        QTest::newRow("el Alt+P") << greekPi << alt << "π" << 33u << "push:ButtonDeltaPercent";
        QTest::newRow("ru Alt+S without a scan code") << cyrillicYeru << alt << "ы" << 0u << "none";
        QTest::newRow("us Alt+S without a scan code") << int(Qt::Key_S) << alt << "s" << 0u << "push:ButtonSine";

        QTest::newRow("de ß typed") << int(Qt::Key_ssharp) << none << "ß" << 20u << "none";
        QTest::newRow("fr § typed (Shift+!)") << int(Qt::Key_section) << shift << "§" << 61u << "none";
        QTest::newRow("fr ç typed") << int(Qt::Key_Ccedilla) << none << "ç" << 18u << "none";
        QTest::newRow("gb £ typed (Shift+3)") << int(Qt::Key_sterling) << shift << "£" << 12u << "none";
        QTest::newRow("de ¶ typed (AltGr+R)") << int(Qt::Key_paragraph) << none << "¶" << 27u << "none";
        QTest::newRow("fr ê typed") << int(Qt::Key_Ecircumflex) << none << "ê" << 26u << "none";
        QTest::newRow("el π typed") << greekPi << none << "π" << 33u << "none";
        QTest::newRow("no-break space typed") << int(Qt::Key_nobreakspace) << none << Ch(0xA0) << 65u << "none";
        QTest::newRow("† typed") << int(Qt::Key_unknown) << none << Ch(0x2020) << 0u << "none";
        QTest::newRow("∂ typed") << int(Qt::Key_unknown) << none << Ch(0x2202) << 0u << "none";
        // Capitals of layouts' own letters, equal to the map's Alt+Shift characters.
        QTest::newRow("hu Í typed (Shift+í)") << int(Qt::Key_Iacute) << shift << "Í" << 94u << "none";
        QTest::newRow("pt Ç typed (Shift+ç)") << int(Qt::Key_Ccedilla) << shift << "Ç" << 47u << "none";
        QTest::newRow("tr Ç typed (Shift+ç)") << int(Qt::Key_Ccedilla) << shift << "Ç" << 60u << "none";
        QTest::newRow("hu ˇ typed (AltGr+Shift+2)") << 0x2C7 << shift << "ˇ" << 11u << "none";
        QTest::newRow("± typed stays change-sign") << int(Qt::Key_plusminus) << none << "±" << 0u
                                                  << "push:ButtonChangeSign";
        QTest::newRow("de s typed stays Sci") << int(Qt::Key_S) << none << "s" << 39u << "push:ButtonSciNotation";
    }
    void keysOfOtherLayoutsActByTheirLabels()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(uint, scanCode);
        QFETCH(QString, expected);
        const QString keyText = KeyMap::KeyText(key, Qt::KeyboardModifiers(modifiers), text, scanCode);
        QCOMPARE(Describe(keyText, false, false, true), expected);
    }
};

QTEST_GUILESS_MAIN(TestKeyMap)
#include "tst_keymap.moc"
