/*
 * Drives the calculator engine with key sequences and checks what it shows, computes, writes to
 * the tape, sounds and speaks, plus how speech markup becomes plain words. Recorder implements
 * CalcMachineOutput: it stores everything the machine pushes and answers the machine's queries
 * with fixed values, so every run is repeatable. Press turns a space-separated key text into calls
 * on a CalcMachine. Each test slot pairs with a _data slot whose rows are replayed on a fresh
 * Recorder and CalcMachine. initTestCase sets the C locale first; commaSeparatedLocale switches to
 * a German locale only while its keys are pressed.
 */
#include "engine/CalcMachine.h"
#include "engine/SpeechText.h"
#include "engine/TapeLine.h"

#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace {

// Records what the machine shows, writes, sounds and speaks, as the main
// window would present it.
class Recorder : public CalcMachineOutput {
public:
    // Returned unchanged, so a test can set fields of masks before pressing keys
    // (masksAreReadForEveryValue does) and the machine sees them on its next read; otherwise it
    // gets a default-constructed DisplayMasks.
    DisplayMasks displayMasks() override { return masks; }
    // Together with exponentText, this hands back the last pair passed to setDisplay, starting
    // from "0." and an empty exponent.
    QString displayText() override { return display; }
    QString exponentText() override { return exponent; }
    // Both fields are replaced on every call, so a call with an empty exponent part clears the
    // label; the display and exponent columns of keySequences are compared against these two
    // fields.
    void setDisplay(const QString& text, const QString& exponentPart) override
    {
        display = text;
        exponent = exponentPart;
    }
    // The message is kept only when the error state turns on, so turning it off leaves the last
    // text in place; keySequences compares message only when a row expects one. The "error:" or
    // "error off" entry lets keysReportInTheirOrder see where the error state falls among sounds
    // and tape lines.
    void showErrorState(bool isError, const QString& text) override
    {
        errorShown = isError;
        if (isError)
            message = text;
        events << (isError ? "error:" + text : QStringLiteral("error off"));
    }
    // One call may carry several tape lines, each ending in TapeLine::LineEnd, so splitting leaves
    // one empty piece at the end, which the check requires and which is then dropped. Example: "a"
    // LineEnd "b" LineEnd splits into "a", "b", "" and adds two lines. The tape keeps lines
    // untrimmed for exact comparison, while events get trimmed text such as "tape:7     +" without
    // the leading padding.
    void writeToTape(const QString& lines) override
    {
        QStringList split = lines.split(TapeLine::LineEnd);
        // QVERIFY2 returns from writeToTape on failure, so a block without the trailing line end
        // is recorded as a failure and is not added to the tape.
        QVERIFY2(split.last().isEmpty(), "tape lines end with the line end");
        split.removeLast();
        tape += split;
        for (const QString& line : split)
            events << "tape:" + line.trimmed();
    }
    void playSound(KeySound sound) override
    {
        // The names are indexed by int(sound), so their order must follow the KeySound enumerator
        // values and every enumerator needs an entry here.
        static const char* const names[] = {"Number", "Calculation", "Result", "Clear", "Error"};
        sounds << QString::fromLatin1(names[int(sound)]);
        events << "sound:" + sounds.last();
    }
    void speakButton(const QString& text) override
    {
        // Key names go to spokenKeys with a "speak:" event, while speakTotal records the spoken
        // result with a "total:" event, so rows can tell the two apart.
        spokenKeys << text;
        events << "speak:" + text;
    }
    void speakTotal(const QString& text) override
    {
        spokenTotals << text;
        events << "total:" + text;
    }
    // A fixed random value makes rand deterministic; rows expect 0.25 after rand.
    double randomNumber() override { return 0.25; }
    // Returns 10 whatever the operands are; the C(n,k) row expects 10 from 5 and 2, which is also
    // 5 choose 2, and permutations answer a fixed 20.
    std::optional<double> computeCombinations() override { return 10; }
    std::optional<double> computePermutations() override { return 20; }

    DisplayMasks masks;
    // Starts as "0." so the display reads as a fresh machine would before its first setDisplay.
    QString display = QStringLiteral("0.");
    QString exponent;
    bool errorShown = false;
    QString message;
    QStringList tape;
    QStringList sounds;
    QStringList spokenKeys;
    QStringList spokenTotals;
    // A single log of every output in call order, each entry prefixed by its kind;
    // keysReportInTheirOrder clears it before the last key and compares the rest.
    QStringList events;
};

// Presses the keys named in a space-separated text on the machine.
void Press(CalcMachine& m, const QString& keys)
{
    using Key = std::function<void(CalcMachine&)>;
    // Built once on first use. Digits are not listed here because Press sends them to DigitKey.
    // Rad and Deg set the Radians flag directly instead of pressing a key, and "C(n,k)" writes
    // Stored2, ClearDisplay and Calculation2 itself to leave a pending combinations operation that
    // "=" completes. The hyperbolic names call the same actions as the circular ones, with true.
    static const std::map<QString, Key> table = {
        {"+", [](CalcMachine& c) { c.ButtonPlusAction(); }},
        {"-", [](CalcMachine& c) { c.ButtonMinusAction(); }},
        {"x", [](CalcMachine& c) { c.ButtonTimesAction(); }},
        {"÷", [](CalcMachine& c) { c.ButtonDivideAction(); }},
        {"=", [](CalcMachine& c) { c.ButtonEqualAction(); }},
        {"%", [](CalcMachine& c) { c.ButtonPercentAction(); }},
        {"±", [](CalcMachine& c) { c.ButtonChangeSignAction(); }},
        {".", [](CalcMachine& c) { c.ButtonDecimalAction(); }},
        {"CE", [](CalcMachine& c) { c.ButtonClearEntryAction(false); }},
        {"Option-CE", [](CalcMachine& c) { c.ButtonClearEntryAction(true); }},
        {"C", [](CalcMachine& c) { c.ButtonClearAction(); }},
        {"√", [](CalcMachine& c) { c.ButtonSquareRootAction(); }},
        {"∛", [](CalcMachine& c) { c.ButtonCubeRootAction(); }},
        {"x²", [](CalcMachine& c) { c.ButtonSquaredAction(); }},
        {"x³", [](CalcMachine& c) { c.ButtonCubedAction(); }},
        {"1/x", [](CalcMachine& c) { c.ButtonOneOverXAction(); }},
        {"ln", [](CalcMachine& c) { c.ButtonlnAction(); }},
        {"log", [](CalcMachine& c) { c.ButtonLogAction(); }},
        {"10^x", [](CalcMachine& c) { c.ButtonTenToTheXAction(); }},
        {"e^x", [](CalcMachine& c) { c.ButtoneToTheXAction(); }},
        {"round", [](CalcMachine& c) { c.ButtonRoundAction(); }},
        {"down", [](CalcMachine& c) { c.ButtonRoundDownAction(); }},
        {"up", [](CalcMachine& c) { c.ButtonRoundUpAction(); }},
        {"π", [](CalcMachine& c) { c.ButtonpiAction(); }},
        {"rand", [](CalcMachine& c) { c.ButtonRandomAction(); }},
        {"y√x", [](CalcMachine& c) { c.ButtonNthRootAction(); }},
        {"x^y", [](CalcMachine& c) { c.ButtonXtotheYAction(); }},
        {"logn", [](CalcMachine& c) { c.ButtonLogBasenAction(); }},
        {"∆%", [](CalcMachine& c) { c.ButtonDeltaPercentAction(); }},
        {"Exp", [](CalcMachine& c) { c.ButtonExpAction(); }},
        {"Sci", [](CalcMachine& c) { c.ButtonSciNotationAction(); }},
        {"Rad", [](CalcMachine& c) { c.Radians = true; }},
        {"Deg", [](CalcMachine& c) { c.Radians = false; }},
        {"sin", [](CalcMachine& c) { c.ButtonSineAction(false); }},
        {"cos", [](CalcMachine& c) { c.ButtonCosineAction(false); }},
        {"tan", [](CalcMachine& c) { c.ButtonTangentAction(false); }},
        {"asin", [](CalcMachine& c) { c.ButtonArcSineAction(false); }},
        {"acos", [](CalcMachine& c) { c.ButtonArcCosineAction(false); }},
        {"atan", [](CalcMachine& c) { c.ButtonArcTangentAction(false); }},
        {"sinh", [](CalcMachine& c) { c.ButtonSineAction(true); }},
        {"cosh", [](CalcMachine& c) { c.ButtonCosineAction(true); }},
        {"tanh", [](CalcMachine& c) { c.ButtonTangentAction(true); }},
        {"asinh", [](CalcMachine& c) { c.ButtonArcSineAction(true); }},
        {"acosh", [](CalcMachine& c) { c.ButtonArcCosineAction(true); }},
        {"atanh", [](CalcMachine& c) { c.ButtonArcTangentAction(true); }},
        {"C(n,k)", [](CalcMachine& c) { c.Stored2 = c.Result; c.ClearDisplay = true; c.Calculation2 = "Cnk"; }},
    };
    // Empty parts are skipped, so extra spaces do no harm. Each digit must be its own key: "1 2"
    // types twelve, while "12" is looked up in the table and fails as unknown.
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Only a one-character key is taken as a digit, so single-letter keys such as "x" and "C"
        // still fall through to the table.
        if (key.size() == 1 && key[0].isDigit()) {
            m.DigitKey(key[0].digitValue());
            continue;
        }
        const auto found = table.find(key);
        // On an unknown key QVERIFY2 returns from Press, so the remaining keys are not pressed and
        // the test is marked failed.
        QVERIFY2(found != table.end(), qPrintable("unknown key " + key));
        found->second(m);
    }
}

// One tape line: the value text right-aligned in 14 characters and the marker.
QString L(const QString& value, const QString& marker)
{
    // Pads on the left only and never truncates, so a value of 14 or more characters passes
    // through unpadded. Example: L("12", "     +") is twelve spaces, "12", then the marker;
    // L("1.6666666666666667", Res) is the 18-character value followed directly by Res.
    return value.rightJustified(14, QLatin1Char(' ')) + marker;
}

// The result marker, five spaces and a lozenge, six characters wide like the operator markers used
// in the rows.
const QString Res = QStringLiteral("     \u25CA");
// Expected results for overflow rows; the sign matters, as in the ln 0 and tan rows that expect
// -Inf.
const double Inf = std::numeric_limits<double>::infinity();
// Used for rows that expect "Not a number"; keySequences checks it with std::isnan because NaN
// never compares equal.
const double NaN = std::numeric_limits<double>::quiet_NaN();
// A one-element "*" list used as a sentinel: keySequences skips the tape comparison for it, while
// an empty QStringList{} demands that nothing was written.
const QStringList AnyTape{QStringLiteral("*")};

}

class TestCalcMachine : public QObject {
    Q_OBJECT
private slots:
    // The C locale gives "." as the separator for QString and QLocale formatting, so display and
    // tape texts do not depend on the machine running the tests.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Key presses in; display, exponent, Result, message and tape out.
    void keySequences_data()
    {
        // Rows must stream values in column order: keys, display, exponent, result, tolerance,
        // message, tape. The result and tolerance columns are double, so rows write 15.0 and 0.0;
        // an int literal would not match the column type and QTest rejects the row.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<double>("result");
        QTest::addColumn<double>("tolerance");  // 0: exactly
        QTest::addColumn<QString>("message");   // shown in the error state, else ""
        QTest::addColumn<QStringList>("tape");  // AnyTape: not looked at

        // Entry and the pending operations
        QTest::newRow("12 + 3 =") << "1 2 + 3 =" << "15." << "" << 15.0 << 0.0 << ""
                                  << QStringList{L("12", "     +"), L("3", "     ="), L("15", Res)};
        // Operators apply in the order typed: 2 + 3 gives 5 when x is pressed, then 5 x 4 gives
        // 20, not 14.
        QTest::newRow("no precedence: 2 + 3 x 4 =") << "2 + 3 x 4 =" << "20." << "" << 20.0 << 0.0 << "" << AnyTape;
        // The power is worked out first, writing 2^3 = 8 with a result marker, and "=" then adds
        // it to 5 and writes 13 with a second result marker.
        QTest::newRow("power binds tighter: 5 + 2 x^y 3 =")
            << "5 + 2 x^y 3 =" << "13." << "" << 13.0 << 0.0 << ""
            << QStringList{L("5", "     +"), L("2", "   x^y"), L("3", "     ="), L("8", Res), L("13", Res)};
        // Even with nothing else pending, "=" after x^y writes the power's result line and then
        // the final result line, both 8.
        QTest::newRow("2 x^y 3 = writes two result lines")
            << "2 x^y 3 =" << "8." << "" << 8.0 << 0.0 << ""
            << QStringList{L("2", "   x^y"), L("3", "     ="), L("8", Res), L("8", Res)};
        // The percentage key turns 10 into 10% of 200 = 20 and writes it as a result; "=" then
        // writes 20 as the operand and 220 as the sum.
        QTest::newRow("200 + 10 % =")
            << "2 0 0 + 1 0 % =" << "220." << "" << 220.0 << 0.0 << ""
            << QStringList{L("200", "     +"), L("10", "     %"), L("20", Res), L("20", "     ="), L("220", Res)};
        QTest::newRow("200 + 10 % shows the percentage") << "2 0 0 + 1 0 %" << "20." << "" << 20.0 << 0.0 << ""
                                                        << AnyTape;
        // After C the stored value is 0, so 50% of it is 0; the tape begins with the blank line
        // and "0 C" line that C writes.
        QTest::newRow("% after C takes Stored 0")
            << "C 5 0 %" << "0." << "" << 0.0 << 0.0 << ""
            << QStringList{"", L("0", "     C"), L("50", "     %"), L("0", Res)};
        // 200 + 10 = 210 leaves 210 as the base, so 50 % gives 105.
        QTest::newRow("% takes Stored of the last result") << "2 0 0 + 1 0 = 5 0 %" << "105." << "" << 105.0 << 0.0
                                                          << "" << AnyTape;
        // After 100 =, the % key replaces the pending power instead of completing it: 3% of 100 is
        // 3.
        QTest::newRow("% replaces a pending power") << "1 0 0 = 2 x^y 3 %" << "3." << "" << 3.0 << 0.0 << ""
                                                   << AnyTape;
        // x replaces + as the pending operator, so 7 x 2 = 14.
        QTest::newRow("second operator replaces the first") << "7 + x 2 =" << "14." << "" << 14.0 << 0.0 << ""
                                                           << AnyTape;
        // A second "=" with nothing pending keeps 15 but still writes an operand line and a result
        // line.
        QTest::newRow("= = repeats nothing")
            << "1 2 + 3 = =" << "15." << "" << 15.0 << 0.0 << ""
            << QStringList{L("12", "     +"), L("3", "     ="), L("15", Res), L("15", "     ="), L("15", Res)};
        // Result holds the double sum 0.30000000000000004 exactly, while both display and tape
        // show 0.3.
        QTest::newRow(".1 + .2 = writes the sum without binary noise")
            << ". 1 + . 2 =" << "0.3" << "" << 0.1 + 0.2 << 0.0 << ""
            << QStringList{L("0.1", "     +"), L("0.2", "     ="), L("0.3", Res)};
        // The display keeps eight decimals, rounded, while the tape line carries the 17
        // significant digits of the double.
        QTest::newRow("5 ÷ 3 = writes every real digit")
            << "5 ÷ 3 =" << "1.66666667" << "" << 5.0 / 3 << 0.0 << ""
            << QStringList{L("5", "     \u00F7"), L("3", "     ="), L("1.6666666666666667", Res)};
        // The display shows "Error." and the tape spells the infinite result as "INF".
        QTest::newRow("1 ÷ 0 = overflows") << "1 ÷ 0 =" << "Error." << "" << Inf << 0.0 << "Error: Overflow."
                                          << QStringList{L("1", "     \u00F7"), L("0", "     ="), L("INF", Res)};
        QTest::newRow("0 ÷ 0 = is not a number") << "0 ÷ 0 =" << "Error." << "" << NaN << 0.0
                                                << "Error: Not a number." << AnyTape;
        // C writes its blank line and "0 C" after the INF line and leaves the error state.
        QTest::newRow("C leaves the error state")
            << "1 ÷ 0 = C" << "0." << "" << 0.0 << 0.0 << ""
            << QStringList{L("1", "     \u00F7"), L("0", "     ="), L("INF", Res), "", L("0", "     C")};
        QTest::newRow("C after an error clears the registers") << "1 ÷ 0 = C 2 + 3 =" << "5." << "" << 5.0 << 0.0
                                                               << "" << AnyTape;
        // Entry stops at twelve digits, so the thirteenth is ignored; no operation has run, so the
        // tape is empty and the display carries no trailing separator.
        QTest::newRow("thirteenth digit is dropped") << "1 2 3 4 5 6 7 8 9 0 1 2 3" << "123456789012" << ""
                                                    << 123456789012.0 << 0.0 << "" << QStringList{};
        // The separator is still accepted after twelve digits and shown as a thirteenth character.
        QTest::newRow("separator may be the 13th character")
            << "1 2 3 4 5 6 7 8 9 0 1 2 . 3" << "123456789012." << "" << 123456789012.0 << 0.0 << "" << AnyTape;
        QTest::newRow("12.5 typed") << "1 2 . 5" << "12.5" << "" << 12.5 << 0.0 << "" << AnyTape;
        QTest::newRow("second separator refused") << "1 2 . . 5" << "12.5" << "" << 12.5 << 0.0 << "" << AnyTape;
        // A typed entry is shown as typed, so ".5" keeps no leading zero.
        QTest::newRow("C . 5 has no leading zero") << "C . 5" << ".5" << "" << 0.5 << 0.0 << "" << AnyTape;
        QTest::newRow("CE on an empty entry") << "CE" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        QTest::newRow("5 + . 5 =") << "5 + . 5 =" << "5.5" << "" << 5.5 << 0.0 << "" << AnyTape;
        // A bare separator adds no digits, so "=" takes the 5 still shown: 5 + 5 = 10.
        QTest::newRow("5 + . = adds the shown 5") << "5 + . =" << "10." << "" << 10.0 << 0.0 << "" << AnyTape;
        QTest::newRow("12 ±") << "1 2 ±" << "-12." << "" << -12.0 << 0.0 << "" << AnyTape;
        // ± during entry negates the entry and later digits extend it: -12 then 3 gives -123.
        QTest::newRow("typing keeps the sign: 12 ± 3") << "1 2 ± 3" << "-123" << "" << -123.0 << 0.0 << ""
                                                      << AnyTape;
        QTest::newRow("sign kept through the separator") << "1 ± . 5 =" << "-1.5" << "" << -1.5 << 0.0 << ""
                                                        << AnyTape;
        // CE removes the last typed digit, leaving -1 with its sign.
        QTest::newRow("CE keeps the sign") << "1 2 ± CE" << "-1." << "" << -1.0 << 0.0 << "" << AnyTape;
        QTest::newRow("new entry after ± starts positive") << "1 ± + 3 =" << "2." << "" << 2.0 << 0.0 << ""
                                                          << AnyTape;
        // Negating zero shows "0.", not a minus sign before zero.
        QTest::newRow("0 ± is no negative zero") << "0 ±" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        QTest::newRow("± before the first digit: . ± 5") << ". ± 5" << "-.5" << "" << -0.5 << 0.0 << "" << AnyTape;
        // The typed leading zero stays in the text, so the display reads "-05" while the value is
        // -5.
        QTest::newRow("± before the first digit: 0 ± 5") << "0 ± 5" << "-05" << "" << -5.0 << 0.0 << "" << AnyTape;
        QTest::newRow("± on an empty entry: ± 5") << "C ± 5" << "-5" << "" << -5.0 << 0.0 << "" << AnyTape;
        // Two presses of ± cancel before any nonzero digit is typed.
        QTest::newRow("± twice before the first digit") << "0 ± ± 5" << "05" << "" << 5.0 << 0.0 << "" << AnyTape;
        // 1 - 1 = 0; ± on that zero result does not carry over, so the next entry 5 is positive.
        QTest::newRow("± on a zero result is not the next entry's") << "1 - 1 = ± 5" << "5" << "" << 5.0 << 0.0
                                                                   << "" << AnyTape;
        // 5 ± gives -5 as the left operand; after ".", ± negates the new entry, so -5 + -0.2 =
        // -5.2.
        QTest::newRow("± after . takes the entry's sign, not the result's: 5 ± + . ± 2 =")
            << "5 ± + . ± 2 =" << "-5.2" << "" << -5.2 << 0.0 << "" << AnyTape;
        // "- 9 =" subtracts from the starting 0, giving -9; ". ± 3" then builds a new entry of
        // -.3.
        QTest::newRow("± after . on a negative result: - 9 = . ± 3") << "- 9 = . ± 3" << "-.3" << "" << -0.3 << 0.0
                                                                     << "" << AnyTape;
        // After "." the display returns to the new entry's zero rather than the -9 result.
        QTest::newRow("± after . shows the entry's zero") << "- 9 = . ±" << "0." << "" << 0.0 << 0.0 << ""
                                                          << AnyTape;
        // Two signs cancel on the new entry, so 5 + .5 = 5.5.
        QTest::newRow("± after . then ± again: 5 + . ± ± 5 =") << "5 + . ± ± 5 =" << "5.5" << "" << 5.5 << 0.0 << ""
                                                               << AnyTape;
        QTest::newRow("± on the empty entry after = and C: 2 + 3 = C ± 5")
            << "2 + 3 = C ± 5" << "-5" << "" << -5.0 << 0.0 << "" << AnyTape;
        // After %, a digit replaces the percentage instead of appending to "20".
        QTest::newRow("a digit after % starts a new entry: 200 + 10 % 5")
            << "2 0 0 + 1 0 % 5" << "5" << "" << 5.0 << 0.0 << "" << AnyTape;
        // The new entry 5, not the percentage 20, is added to 200.
        QTest::newRow("the new entry after % is the operand: 200 + 10 % 5 =")
            << "2 0 0 + 1 0 % 5 =" << "205." << "" << 205.0 << 0.0 << "" << AnyTape;
        QTest::newRow("the decimal key after % starts a new entry: 200 + 10 % . 5 =")
            << "2 0 0 + 1 0 % . 5 =" << "200.5" << "" << 200.5 << 0.0 << "" << AnyTape;
        // ± turns the percentage 20 into -20, so 200 + -20 = 180.
        QTest::newRow("± after % negates the percentage: 200 + 10 % ± =")
            << "2 0 0 + 1 0 % ± =" << "180." << "" << 180.0 << 0.0 << "" << AnyTape;
        // A new typed entry after an exponent result shows without the old "+20" label.
        QTest::newRow("typed entry drops the old exponent: 1 Exp 20 = . 5")
            << "1 Exp 2 0 = . 5" << ".5" << "" << 0.5 << 0.0 << "" << AnyTape;
        QTest::newRow("typed entry drops the old exponent: 1 ÷ 300000000 = . 2 5")
            << "1 ÷ 3 0 0 0 0 0 0 0 0 = . 2 5" << ".25" << "" << 0.25 << 0.0 << "" << AnyTape;
        QTest::newRow("typed entry drops the old exponent: 123456789012 ± 3")
            << "1 2 3 4 5 6 7 8 9 0 1 2 ± 3" << "-123456789012" << "" << -123456789012.0 << 0.0 << "" << AnyTape;
        // During exponent entry ± negates the exponent, not the mantissa: 2 × 10^-5, compared
        // within 1e-20.
        QTest::newRow("the entry's own exponent stays: 2 Exp 5 ±") << "2 Exp 5 ±" << "2" << "-5" << 2e-5 << 1e-20
                                                                  << "" << AnyTape;
        // The exponent takes three digits at most, so the fourth digit 4 is ignored.
        QTest::newRow("exponent keeps three digits") << "2 Exp 1 2 3 4" << "2" << "+123" << 2e123 << 1e110 << ""
                                                    << QStringList{};
        QTest::newRow("± turns the exponent negative") << "2 Exp 1 2 3 4 ±" << "2" << "-123" << 2e-123 << 1e-136
                                                      << "" << AnyTape;
        // The row expects 3e5 and a "+5" label: a ± pressed before any exponent digit does not
        // survive the digit that follows.
        QTest::newRow("a digit after ± shows plus again") << "3 Exp ± 5" << "3" << "+5" << 3e5 << 0.0 << ""
                                                         << AnyTape;
        // A typed exponent makes the number its digits write, rounded once.
        QTest::newRow("4.35 Exp 2 - 435 =") << "4 . 3 5 Exp 2 - 4 3 5 =" << "0." << "" << 0.0 << 0.0 << ""
                                           << AnyTape;
        // Same check with the sign applied before Exp: -435 + 435 must be exactly 0.
        QTest::newRow("-4.35 Exp 2 + 435 =") << "4 . 3 5 ± Exp 2 + 4 3 5 =" << "0." << "" << 0.0 << 0.0 << ""
                                            << AnyTape;
        // The difference is 0 only if 3 Exp -1 yields the same double as a typed .3.
        QTest::newRow("3 Exp -1 - .3 =") << "3 Exp 1 ± - . 3 =" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        // 1.1 × 100 in doubles is 110.00000000000001, so exactly 110 follows only from reading
        // "1.1e2" as one number.
        QTest::newRow("1.1 Exp 2 is 110") << "1 . 1 Exp 2" << "1.1" << "+2" << 110.0 << 0.0 << "" << QStringList{};
        // A zero mantissa with a huge exponent gives 0, not an error.
        QTest::newRow("0 Exp 999 is 0") << "0 Exp 9 9 9 =" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        // 9e999 is beyond the double range, so Result is +infinity, the display shows "Error." and
        // the "+999" label stays.
        QTest::newRow("9 Exp 999 overflows") << "9 Exp 9 9 9 =" << "Error." << "+999" << Inf << 0.0
                                            << "Error: Overflow." << AnyTape;
        // 1e-999 is below the smallest double and quietly becomes 0 with no error.
        QTest::newRow("1 Exp -999 is 0") << "1 Exp 9 9 9 ± =" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        // 5e-324 rounds to the smallest subnormal double and is still shown as "5." with "-324".
        QTest::newRow("5 Exp -324 is the smallest double") << "5 Exp 3 2 4 ± =" << "5." << "-324"
                                                          << std::numeric_limits<double>::denorm_min() << 0.0 << ""
                                                          << AnyTape;
        // Exp scales the number held, not the display's masked text: a typed
        // entry by its own text (whatever ±, ".", CE or Exp did to the display
        // before), a value that was not typed whole; a value shown with an
        // exponent keeps it, and the label shows the sum. Values: Python float
        // of the text the keys write, or of the exact value times the power of ten.
        QTest::newRow("123456789012 ± Exp 2") << "1 2 3 4 5 6 7 8 9 0 1 2 ± Exp 2" << "-123456789012" << "+2"
                                             << -12345678901200.0 << 0.0 << "" << AnyTape;
        // The sign pressed after the digits applies to the whole typed text: -1.2e-5.
        QTest::newRow(".000000012 ± Exp 3") << ". 0 0 0 0 0 0 0 1 2 ± Exp 3" << "-.000000012" << "+3" << -1.2e-05
                                           << 0.0 << "" << AnyTape;
        // The refused second separator leaves the text 1.123456789, which Exp 2 scales to
        // 112.3456789.
        QTest::newRow("1.123456789 . Exp 2") << "1 . 1 2 3 4 5 6 7 8 9 . Exp 2" << "1.123456789" << "+2"
                                            << 112.3456789 << 0.0 << "" << AnyTape;
        // CE removed the final 5 of "1.1234567895", so the scaled text is again 1.123456789.
        QTest::newRow("1.1234567895 CE Exp 2") << "1 . 1 2 3 4 5 6 7 8 9 5 CE Exp 2" << "1.123456789" << "+2"
                                              << 112.3456789 << 0.0 << "" << AnyTape;
        // ± before any digit and a separator in thirteenth place still give -3.8000023039 × 10^18
        // from the text.
        QTest::newRow("± 380000230390 . Exp 7") << "± 3 8 0 0 0 0 2 3 0 3 9 0 . Exp 7" << "-380000230390." << "+7"
                                               << -3.8000023039e18 << 0.0 << "" << AnyTape;
        // √2 was not typed, so Exp scales the held double 1.4142135623730951, not the
        // eight-decimal display, to 141.4213562373095.
        QTest::newRow("2 √ Exp 2") << "2 √ Exp 2" << "1.41421356" << "+2" << 141.4213562373095 << 0.0 << ""
                                  << AnyTape;
        // A second Exp restarts the exponent, so the label shows "+3" and the root is scaled by
        // 10^3 from its own value.
        QTest::newRow("2 √ Exp 2 Exp 3 keeps the root") << "2 √ Exp 2 Exp 3" << "1.41421356" << "+3"
                                                       << 1414.213562373095 << 0.0 << "" << AnyTape;
        QTest::newRow("π Exp 5 ±") << "π Exp 5 ±" << "3.14159265" << "-5" << 3.141592653589793e-05 << 0.0 << ""
                                  << AnyTape;
        // Sci leaves 5 with a "+0" label; Exp 3 then gives 5000.
        QTest::newRow("5 Sci Exp 3") << "5 Sci Exp 3" << "5." << "+3" << 5000.0 << 0.0 << "" << AnyTape;
        // √1e40 is 1e20, shown as "1." with "+20"; Exp 2 adds 2 to that exponent, so the label
        // shows "+22" and Result is 1e22.
        QTest::newRow("1e20 from √ Exp 2") << "1 Exp 4 0 √ Exp 2" << "1." << "+22" << 1e22 << 0.0 << ""
                                          << AnyTape;
        // √1e-20 is 1e-10, shown with "-10"; Exp 3 makes the label "-7" and scales the double by
        // 10^3 with one rounding, giving 1.0000000000000001e-07.
        QTest::newRow("1e-10 from √ Exp 3") << "1 Exp 2 0 ± √ Exp 3" << "1." << "-7" << 1.0000000000000001e-07
                                           << 0.0 << "" << AnyTape;
        // ± negates only the typed exponent part 3, so -10 + -3 = -13 and Result is 1e-13.
        QTest::newRow("1e-10 from √ Exp 3 ±") << "1 Exp 2 0 ± √ Exp 3 ±" << "1." << "-13" << 1e-13 << 0.0 << ""
                                             << AnyTape;
        // The infinite result of 1/0 stays, and Exp only changes the label.
        QTest::newRow("an error stays: 0 1/x Exp 2") << "0 1/x Exp 2" << "Error." << "+2" << Inf << 0.0
                                                    << "Error: Overflow." << AnyTape;
        // With nothing typed after "=", CE leaves the result 46 shown.
        QTest::newRow("CE after = keeps the result") << "1 2 + 3 4 = CE" << "46." << "" << 46.0 << 0.0 << ""
                                                    << AnyTape;
        // CE right after + keeps 12 as the left operand, so 12 + 3 = 15.
        QTest::newRow("CE after an operator keeps the value") << "1 2 + CE 3 =" << "15." << "" << 15.0 << 0.0 << ""
                                                             << AnyTape;
        // The option form of CE, which passes true, clears a result to 0 where plain CE would keep
        // it.
        QTest::newRow("Option-CE after = gives 0") << "1 2 + 3 4 = Option-CE" << "0." << "" << 0.0 << 0.0 << ""
                                                  << AnyTape;
        QTest::newRow("CE shortens the typed entry") << "1 2 3 CE" << "12." << "" << 12.0 << 0.0 << "" << AnyTape;
        // CE after a function key clears the function's result to 0 instead of shortening it.
        QTest::newRow("CE after √ clears: 9 √ CE") << "9 √ CE" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        QTest::newRow("CE after √ clears: 12 √ CE") << "1 2 √ CE" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        // 9 √ gives 3, CE clears it, and the pending 5 + then takes 2: 7.
        QTest::newRow("CE after √ keeps the pending addition") << "5 + 9 √ CE 2 =" << "7." << "" << 7.0 << 0.0 << ""
                                                              << AnyTape;
        QTest::newRow("CE after ± on a result clears") << "1 6 = ± CE" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        QTest::newRow("CE after π clears") << "5 + π CE =" << "5." << "" << 5.0 << 0.0 << "" << AnyTape;
        QTest::newRow("CE after rand clears") << "rand CE" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        QTest::newRow("CE after sin clears") << "1 sin CE" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        QTest::newRow("CE after Sci clears") << "1 2 Sci CE" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        // √9 = 3 becomes the base once x^y is pressed, CE only clears the exponent entry, and 3^2
        // = 9.
        QTest::newRow("CE after √ and x^y keeps the operand") << "9 √ x^y CE 2 =" << "9." << "" << 9.0 << 0.0 << ""
                                                             << AnyTape;
        // √9 = 3 is kept as the left operand through CE, so 3 + 1 = 4.
        QTest::newRow("CE after √ and + keeps the value") << "9 √ + CE 1 =" << "4." << "" << 4.0 << 0.0 << ""
                                                         << AnyTape;
        // C writes a blank line and then "0 C".
        QTest::newRow("C with the tape") << "5 C" << "0." << "" << 0.0 << 0.0 << ""
                                         << QStringList{"", L("0", "     C")};

        // The display's masks and limits
        QTest::newRow("inside the band: exponent form") << "5 Exp 8 ± =" << "5." << "-8" << 5e-8 << 1e-22 << ""
                                                       << AnyTape;
        QTest::newRow("on the bound: plain form") << "1 Exp 7 ± =" << "0.0000001" << "" << 1e-7 << 1e-22 << ""
                                                 << AnyTape;
        // Twelve digits plus the separator still fit the plain form.
        QTest::newRow("twelve digits fit") << "1 2 3 4 5 6 7 8 9 0 1 2 =" << "123456789012." << ""
                                           << 123456789012.0 << 0.0 << "" << AnyTape;
        // 1234567890120 has thirteen digits, so the display switches to a mantissa and "+12".
        QTest::newRow("thirteen digits take the exponent") << "1 2 3 4 5 6 7 8 9 0 1 2 x 1 0 =" << "1.23456789"
                                                          << "+12" << 1234567890120.0 << 0.0 << "" << AnyTape;
        // The minus sign makes thirteen characters, so -123456789012 is shown with "+11".
        QTest::newRow("negative twelve digits take the exponent")
            << "1 2 3 4 5 6 7 8 9 0 1 2 ± =" << "-1.23456789" << "+11" << -123456789012.0 << 0.0 << "" << AnyTape;
        // 1e300 × 1e300 overflows; the "+300" label of the last entry remains beside "Error.".
        QTest::newRow("error keeps the exponent label") << "1 Exp 3 0 0 x 1 Exp 3 0 0 =" << "Error." << "+300"
                                                       << Inf << 0.0 << "Error: Overflow." << AnyTape;

        // Function keys
        QTest::newRow("3 √ 4 starts a new entry") << "3 √ 4" << "4" << "" << 4.0 << 0.0 << "" << AnyTape;
        QTest::newRow("3 x² 4 starts a new entry") << "3 x² 4" << "4" << "" << 4.0 << 0.0 << "" << AnyTape;
        QTest::newRow("3 log 4 starts a new entry") << "3 log 4" << "4" << "" << 4.0 << 0.0 << "" << AnyTape;
        QTest::newRow("5 π 3 starts a new entry") << "5 π 3" << "3" << "" << 3.0 << 0.0 << "" << AnyTape;
        QTest::newRow("5 rand 3 starts a new entry") << "5 rand 3" << "3" << "" << 3.0 << 0.0 << "" << AnyTape;
        // 1/x acts only on the current entry 4, so the pending addition gives 2 + 0.25 = 2.25.
        QTest::newRow("2 + 4 1/x = keeps the addition") << "2 + 4 1/x =" << "2.25" << "" << 2.25 << 0.0 << ""
                                                       << AnyTape;
        // √4 = 2, so 2 + 2 = 4.
        QTest::newRow("2 + 4 √ =") << "2 + 4 √ =" << "4." << "" << 4.0 << 0.0 << "" << AnyTape;
        QTest::newRow("2 + 2 10^x = keeps the addition") << "2 + 2 10^x =" << "102." << "" << 102.0 << 0.0 << ""
                                                        << AnyTape;
        QTest::newRow("1 + 0 e^x = keeps the addition") << "1 + 0 e^x =" << "2." << "" << 2.0 << 0.0 << ""
                                                       << AnyTape;
        QTest::newRow("1 + 3 x³ = keeps the addition") << "1 + 3 x³ =" << "28." << "" << 28.0 << 0.0 << ""
                                                      << AnyTape;
        // y√x replaces the pending x^y, so the result is the 4th root of 2, 1.3160740129524924,
        // within 1e-15.
        QTest::newRow("y-th root replaces a pending power") << "2 x^y 3 y√x 4 =" << "1.31607401" << ""
                                                           << 1.3160740129524924 << 1e-15 << "" << AnyTape;
        QTest::newRow("2 + 3 x^y 2 =") << "2 + 3 x^y 2 =" << "11." << "" << 11.0 << 0.0 << "" << AnyTape;
        // The logarithm of 8 to base 2 is 3, checked within 1e-15.
        QTest::newRow("log base n: 8 logn 2 =") << "8 logn 2 =" << "3." << "" << 3.0 << 1e-15 << "" << AnyTape;
        // The row expects 10 from 110 and 100, the percentage change (110 - 100) / 100 × 100,
        // checked within 1e-12.
        QTest::newRow("∆%: 1 1 0 ∆% 1 0 0 =") << "1 1 0 ∆% 1 0 0 =" << "10." << "" << 10.0 << 1e-12 << ""
                                            << AnyTape;
        // Press sets up the operation without writing anything, so the tape starts at "2 =" and
        // then has two result lines, 10 and 10.
        QTest::newRow("C(n,k) is completed by =") << "5 C(n,k) 2 =" << "10." << "" << 10.0 << 0.0 << ""
                                                << QStringList{L("2", "     ="), L("10", Res), L("10", Res)};
        // The √ marker "√x" is padded to six characters like the other markers.
        QTest::newRow("√ writes its lines") << "9 √" << "3." << "" << 3.0 << 0.0 << ""
                                            << QStringList{L("9", "    \u221Ax"), L("3", Res)};
        QTest::newRow("√ of -4") << "4 ± √" << "Error." << "" << NaN << 0.0 << "Error: Not a number." << AnyTape;
        // A negative operand gives a negative cube root instead of the "Not a number" error that √
        // of -4 gives.
        QTest::newRow("∛ of -8 is -2") << "8 ± ∛" << "-2." << "" << -2.0 << 0.0 << ""
                                      << QStringList{L("-8", "   3\u221Ax"), L("-2", Res)};
        QTest::newRow("∛ of 27 is 3") << "2 7 ∛" << "3." << "" << 3.0 << 0.0 << "" << AnyTape;
        QTest::newRow("∛ of -27 is -3") << "2 7 ± ∛" << "-3." << "" << -3.0 << 0.0 << "" << AnyTape;
        QTest::newRow("∛ of 2") << "2 ∛" << "1.25992105" << "" << 1.2599210498948732 << 1e-15 << "" << AnyTape;
        // Tolerance 0 requires exactly 4; pow(64, 1.0/3) in doubles yields 3.9999999999999996.
        QTest::newRow("∛ of 64 is exactly 4") << "6 4 ∛" << "4." << "" << 4.0 << 0.0 << ""
                                             << QStringList{L("64", "   3\u221Ax"), L("4", Res)};
        // Exactly 3 is required, so "down" afterwards stays at 3 instead of dropping to 2.
        QTest::newRow("log of 1000 is exactly 3") << "1 0 0 0 log" << "3." << "" << 3.0 << 0.0 << ""
                                                 << QStringList{L("1000", "   log"), L("3", Res)};
        QTest::newRow("log 1000 then down stays 3") << "1 0 0 0 log down" << "3." << "" << 3.0 << 0.0 << ""
                                                   << AnyTape;
        // 1/x of 0 gives +infinity and the overflow message.
        QTest::newRow("1/x of 0") << "0 1/x" << "Error." << "" << Inf << 0.0 << "Error: Overflow." << AnyTape;
        // ln 0 gives -infinity, which is also reported as overflow.
        QTest::newRow("ln of 0") << "0 ln" << "Error." << "" << -Inf << 0.0 << "Error: Overflow." << AnyTape;
        // e^710 exceeds the largest double, about 1.8e308.
        QTest::newRow("e^x of 710") << "7 1 0 e^x" << "Error." << "" << Inf << 0.0 << "Error: Overflow." << AnyTape;
        QTest::newRow("ln of -1") << "1 ± ln" << "Error." << "" << NaN << 0.0 << "Error: Not a number." << AnyTape;
        // 10^-400 underflows to 0 without an error.
        QTest::newRow("10^x of -400 is 0") << "4 0 0 ± 10^x" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        // (2e154)^2 = 4e308 exceeds the largest double, so it overflows while the "+154" label
        // stays.
        QTest::newRow("x² of 2e154 overflows") << "2 Exp 1 5 4 x²" << "Error." << "+154" << Inf << 0.0
                                              << "Error: Overflow." << AnyTape;
        // 2.5 rounds up to 3; the marker texts "roun", "dow" and "up" are right-aligned in six
        // characters.
        QTest::newRow("round, down, up") << "2 . 5 round" << "3." << "" << 3.0 << 0.0 << ""
                                         << QStringList{L("2.5", "  roun"), L("3", Res)};
        // down goes toward negative infinity, so -2.5 becomes -3.
        QTest::newRow("down of -2.5") << "2 . 5 ± down" << "-3." << "" << -3.0 << 0.0 << ""
                                      << QStringList{L("-2.5", "   dow"), L("-3", Res)};
        QTest::newRow("up of 2.1") << "2 . 1 up" << "3." << "" << 3.0 << 0.0 << ""
                                   << QStringList{L("2.1", "    up"), L("3", Res)};
        // π writes a single line, the full 17-digit value followed directly by its marker, with no
        // result line.
        QTest::newRow("π enters the full double") << "π" << "3.14159265" << "" << 3.141592653589793 << 0.0 << ""
                                                 << QStringList{"3.141592653589793     \u03C0"};
        QTest::newRow("5 + π = adds π") << "5 + π =" << "8.14159265" << "" << 8.141592653589793 << 0.0 << ""
                                       << AnyTape;
        // rand writes the value it replaces, then the new value 0.25 from the Recorder as a
        // result.
        QTest::newRow("rand writes the old and the new value") << "5 rand" << "0.25" << "" << 0.25 << 0.0 << ""
                                                               << QStringList{L("5", "   rnd"), L("0.25", Res)};
        // The display keeps the mantissa text "12" and the label "+3", Result is 12000, and
        // nothing is written to the tape.
        QTest::newRow("12 Exp 3") << "1 2 Exp 3" << "12" << "+3" << 12000.0 << 0.0 << "" << QStringList{};
        // Exp with no typed entry starts from a mantissa of 1, so 5 + 1e3 = 1005.
        QTest::newRow("Exp after an operator starts at 1") << "5 + Exp 3 =" << "1005." << "" << 1005.0 << 0.0 << ""
                                                          << AnyTape;
        QTest::newRow("Exp after = starts at 1") << "2 + 3 = Exp 2" << "1" << "+2" << 100.0 << 0.0 << ""
                                                << AnyTape;
        // √16 = 4 is kept as the mantissa, so Exp 1 gives 40 with a "+1" label.
        QTest::newRow("Exp after = and √ takes the root: 16 = √ Exp 1") << "1 6 = √ Exp 1" << "4." << "+1" << 40.0
                                                                    << 0.0 << "" << AnyTape;
        // Exp with no digits yet keeps the "+20" of the value 1e20.
        QTest::newRow("Exp after a result with exponent keeps it")
            << "1 Exp 4 0 √ Exp" << "1." << "+20" << 1e20 << 0.0 << "" << AnyTape;
        // Sci toggles the exponent form: 5 is shown as "5." with "+0"; the next row toggles back
        // to plain.
        QTest::newRow("Sci shows the exponent form") << "5 Sci" << "5." << "+0" << 5.0 << 0.0 << "" << QStringList{};
        QTest::newRow("Sci twice shows the plain form") << "5 ± Sci Sci" << "-5." << "" << -5.0 << 0.0 << ""
                                                       << AnyTape;
        // 1e15 has more digits than the plain form allows, so Sci leaves it in exponent form.
        QTest::newRow("Sci leaves a large exponent form") << "1 Exp 1 5 = Sci" << "1." << "+15" << 1e15 << 0.0
                                                         << "" << AnyTape;
        // The rows expect a mantissa of 12000 and an exponent of 34 after Sci, so Result is 12000
        // × 10^34 = 1.2e38, checked within 1e24.
        QTest::newRow("Sci during exponent entry") << "1 2 Exp 3 Sci 4" << "12000." << "+34" << 1.2e38 << 1e24
                                                  << "" << AnyTape;
        // Sci changes only the form, so the pending 2 + still adds 3.
        QTest::newRow("Sci keeps the pending addition") << "2 + 3 Sci =" << "5." << "" << 5.0 << 0.0 << ""
                                                       << AnyTape;
        QTest::newRow("Sci then a digit starts a new entry") << "5 Sci 3" << "3" << "" << 3.0 << 0.0 << ""
                                                            << AnyTape;

        // Trigonometric keys
        QTest::newRow("deg: sin 30 is 0.5") << "Deg 3 0 sin" << "0.5" << "" << 0.5 << 0.0 << ""
                                           << QStringList{L("30", "   sin"), L("0.5", Res)};
        // Exactly 0 in degrees, while the radian row below shows sin π as 1.22e-16.
        QTest::newRow("deg: sin 180 is 0") << "Deg 1 8 0 sin" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        QTest::newRow("deg: sin -90 is -1") << "Deg 9 0 ± sin" << "-1." << "" << -1.0 << 0.0 << "" << AnyTape;
        QTest::newRow("deg: sin 450 is 1") << "Deg 4 5 0 sin" << "1." << "" << 1.0 << 0.0 << "" << AnyTape;
        // Exactly 0, written as "0" on the tape.
        QTest::newRow("deg: cos 90 is 0") << "Deg 9 0 cos" << "0." << "" << 0.0 << 0.0 << ""
                                         << QStringList{L("90", "   cos"), L("0", Res)};
        QTest::newRow("deg: cos 180 is -1") << "Deg 1 8 0 cos" << "-1." << "" << -1.0 << 0.0 << "" << AnyTape;
        QTest::newRow("deg: tan 45 is 1") << "Deg 4 5 tan" << "1." << "" << 1.0 << 0.0 << "" << AnyTape;
        QTest::newRow("deg: tan 135 is -1") << "Deg 1 3 5 tan" << "-1." << "" << -1.0 << 0.0 << "" << AnyTape;
        QTest::newRow("deg: tan 180 is 0") << "Deg 1 8 0 tan" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        // The rows expect an overflow error with an infinite result, -infinity for 90 and 270 and
        // +infinity for -90, and the tape writes "-INF".
        QTest::newRow("deg: tan 90 overflows") << "Deg 9 0 tan" << "Error." << "" << -Inf << 0.0
                                              << "Error: Overflow." << QStringList{L("90", "   tan"), L("-INF", Res)};
        QTest::newRow("deg: tan 270 overflows") << "Deg 2 7 0 tan" << "Error." << "" << -Inf << 0.0
                                               << "Error: Overflow." << AnyTape;
        QTest::newRow("deg: tan -90 overflows") << "Deg 9 0 ± tan" << "Error." << "" << Inf << 0.0
                                               << "Error: Overflow." << AnyTape;
        // tan 60 is √3 within 1e-15.
        QTest::newRow("deg: tan 60") << "Deg 6 0 tan" << "1.73205081" << "" << std::sqrt(3.0) << 1e-15 << ""
                                    << AnyTape;
        // Inverse functions return degrees in Deg mode: asin 1 is exactly 90.
        QTest::newRow("deg: asin 1 is 90") << "Deg 1 asin" << "90." << "" << 90.0 << 0.0 << ""
                                          << QStringList{L("1", "  asin"), L("90", Res)};
        QTest::newRow("deg: atan 1 is 45") << "Deg 1 atan" << "45." << "" << 45.0 << 0.0 << "" << AnyTape;
        QTest::newRow("deg: acos -1 is 180") << "Deg 1 ± acos" << "180." << "" << 180.0 << 0.0 << "" << AnyTape;
        // Inverse results are not rounded to whole degrees: Result is one ulp above 30, although
        // the display shows "30.".
        QTest::newRow("deg: asin 0.5 is an ulp above 30") << "Deg . 5 asin" << "30." << "" << 30.000000000000004
                                                         << 0.0 << "" << AnyTape;
        QTest::newRow("deg: acos 0.5 is an ulp above 60") << "Deg . 5 acos" << "60." << "" << 60.00000000000001
                                                         << 0.0 << "" << AnyTape;
        QTest::newRow("deg: asin 2") << "Deg 2 asin" << "Error." << "" << NaN << 0.0 << "Error: Not a number."
                                     << AnyTape;
        QTest::newRow("rad: asin 2") << "Rad 2 asin" << "Error." << "" << NaN << 0.0 << "Error: Not a number."
                                     << AnyTape;
        // In radians sin π is the small double 1.2246467991473532e-16; the mantissa text
        // "1.2246468" is shorter than eight decimals.
        QTest::newRow("rad: sin π") << "Rad π sin" << "1.2246468" << "-16" << 1.2246467991473532e-16 << 1e-30 << ""
                                    << AnyTape;
        // π ÷ 2 is not exactly the right angle, so tan gives a finite 1.633e16, checked within
        // 1e3.
        QTest::newRow("rad: tan of the right angle is finite")
            << "Rad π ÷ 2 = tan" << "1.63312394" << "+16" << 1.633123935319537e16 << 1e3 << "" << AnyTape;
        // The full 17-digit result is written on the tape with no padding.
        QTest::newRow("sinh 1 in radians") << "Rad 1 sinh" << "1.17520119" << "" << 1.1752011936438014 << 1e-15 << ""
                                           << QStringList{L("1", "  sinh"), "1.1752011936438014" + Res};
        // Hyperbolic keys ignore Deg: sinh 1 is the same as in Rad mode.
        QTest::newRow("sinh 1 ignores degrees") << "Deg 1 sinh" << "1.17520119" << "" << 1.1752011936438014
                                                << 1e-15 << "" << AnyTape;
        QTest::newRow("cosh 0") << "0 cosh" << "1." << "" << 1.0 << 0.0 << ""
                                << QStringList{L("0", "  cosh"), L("1", Res)};
        // sinh 711 exceeds the largest double and reports overflow.
        QTest::newRow("sinh 711 overflows") << "7 1 1 sinh" << "Error." << "" << Inf << 0.0 << "Error: Overflow."
                                            << AnyTape;
        // tanh of large values gives exactly ±1 with no error.
        QTest::newRow("tanh 710 is 1") << "7 1 0 tanh" << "1." << "" << 1.0 << 0.0 << "" << AnyTape;
        QTest::newRow("tanh -710 is -1") << "7 1 0 ± tanh" << "-1." << "" << -1.0 << 0.0 << "" << AnyTape;
        QTest::newRow("tanh 709 is 1") << "7 0 9 tanh" << "1." << "" << 1.0 << 0.0 << "" << AnyTape;
        // asinh of large negative values must keep its precision, within 1e-13.
        QTest::newRow("asinh -1e7") << "1 0 0 0 0 0 0 0 ± asinh" << "-16.81124283" << "" << -16.811242831518264
                                    << 1e-13 << "" << AnyTape;
        QTest::newRow("asinh -1e8") << "1 0 0 0 0 0 0 0 0 ± asinh" << "-19.11382792" << "" << -19.113827924512311
                                    << 1e-13 << "" << AnyTape;
        QTest::newRow("acosh 1 is 0") << "1 acosh" << "0." << "" << 0.0 << 0.0 << "" << AnyTape;
        // acosh below 1 is "Not a number"; atanh at ±1 overflows to ±infinity; atanh beyond 1 is
        // "Not a number".
        QTest::newRow("acosh 0.5") << ". 5 acosh" << "Error." << "" << NaN << 0.0 << "Error: Not a number."
                                   << AnyTape;
        QTest::newRow("atanh 1") << "1 atanh" << "Error." << "" << Inf << 0.0 << "Error: Overflow." << AnyTape;
        QTest::newRow("atanh -1") << "1 ± atanh" << "Error." << "" << -Inf << 0.0 << "Error: Overflow." << AnyTape;
        QTest::newRow("atanh 1.5") << "1 . 5 atanh" << "Error." << "" << NaN << 0.0 << "Error: Not a number."
                                   << AnyTape;
        // sin 90 = 1 acts only on the entry, so 1 + 1 = 2.
        QTest::newRow("trig keeps the pending addition") << "Deg 1 + 9 0 sin =" << "2." << "" << 2.0 << 0.0 << ""
                                                        << AnyTape;
        // A digit after a trig key starts a new entry.
        QTest::newRow("a digit after a trig key starts anew") << "Deg 3 0 sin 7" << "7" << "" << 7.0 << 0.0 << ""
                                                             << AnyTape;
    }

    // Each row gets a fresh Recorder and CalcMachine, so no state leaks between rows.
    void keySequences()
    {
        QFETCH(QString, keys);
        Recorder out;
        CalcMachine m(out);
        Press(m, keys);

        // QTEST fetches the named column and compares it; display and exponent are the last texts
        // passed to setDisplay.
        QTEST(out.display, "display");
        QTEST(out.exponent, "exponent");
        QFETCH(double, result);
        QFETCH(double, tolerance);
        // NaN is checked first because NaN is never equal to itself; tolerance 0 requires exact
        // double equality. Each failure prints Result with 17 significant digits so the exact
        // double shows.
        if (std::isnan(result))
            QVERIFY2(std::isnan(m.Result), qPrintable(QString::number(m.Result, 'g', 17)));
        else if (tolerance == 0)
            QVERIFY2(m.Result == result, qPrintable(QString::number(m.Result, 'g', 17)));
        else
            QVERIFY2(std::fabs(m.Result - result) <= tolerance, qPrintable(QString::number(m.Result, 'g', 17)));

        // An empty message means no error: both the Recorder's state and the machine's ErrorShown
        // must agree with that, and the text is compared only when a message is expected.
        QFETCH(QString, message);
        QCOMPARE(out.errorShown, !message.isEmpty());
        QCOMPARE(m.ErrorShown, !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(out.message, message);

        // The AnyTape sentinel skips the tape; any other list, including an empty one, must match
        // exactly.
        QFETCH(QStringList, tape);
        if (tape != AnyTape)
            QCOMPARE(out.tape, tape);
    }

    // A value that a key put on the display (a function of the value shown,
    // ± on a result, Sci) is taken whole by the exponent key, after "=" as
    // after an operator, and scaled with one rounding. Values: Python
    // float(Fraction(v) * 10**d), v the double the key gives, and a plus that
    // in the "+" form.
    void expScalesTheValueAKeyPutOnTheDisplay_data()
    {
        // Each test row is the key text and the exact Result expected.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("result");
        // a is the keys before the function key, key is the function key, d is the exponent digit
        // count typed after Exp, and the two doubles are the results for "=" and "+" between a and
        // key.
        struct Row {
            const char* a;
            const char* key;
            int d;
            double afterEqual;  // a = key Exp d =
            double afterPlus;   // a + key Exp d =
        };
        // Example: {"1 6", "√", 1, 40, 56}: 16 = √ gives 4 and Exp 1 makes 40; 16 + √ gives 4, Exp
        // 1 makes 40, and = gives 16 + 40 = 56. For "3 Exp 9" 1/x with d 2, the plus form is 3e9 +
        // 3.3e-8, which rounds to 3000000000.
        static const Row rows[] = {
            {"2", "√", 1, 14.142135623730951, 16.14213562373095},
            {"1 6", "√", 1, 40.0, 56.0},
            {"2", "∛", 2, 125.99210498948734, 127.99210498948734},
            {"2 . 5", "x²", 1, 62.5, 65.0},
            {"1 Exp 1 5", "x²", 2, 1e+32, 1e+32},
            {"1 . 1", "x³", 2, 133.10000000000005, 134.20000000000005},
            {"3", "1/x", 1, 3.333333333333333, 6.333333333333333},
            {"3 Exp 9", "1/x", 2, 3.3333333333333334e-08, 3000000000.0},
            {"2", "ln", 1, 6.931471805599453, 8.931471805599454},
            {"2", "log", 3, 301.0299956639812, 303.0299956639812},
            {". 5", "10^x", 1, 31.622776601683796, 32.122776601683796},
            {"1", "e^x", 2, 271.8281828459045, 272.8281828459045},
            {"2 . 5", "round", 1, 30.0, 32.5},
            {"2 . 5", "down", 1, 20.0, 22.5},
            {"2 . 1", "up", 1, 30.0, 32.1},
            {"1 6", "±", 1, -160.0, -144.0},
            {"1 6", "Sci", 1, 160.0, 176.0},
            {"Rad 1", "sin", 1, 8.414709848078965, 9.414709848078965},
            {"Rad 1", "cos", 1, 5.403023058681398, 6.403023058681398},
            {"Rad 1", "tan", 1, 15.574077246549024, 16.574077246549024},
            {"Rad . 5", "asin", 1, 5.23598775598299, 5.73598775598299},
            {"Rad . 5", "acos", 1, 10.47197551196598, 10.97197551196598},
            {"Rad 1", "atan", 1, 7.853981633974483, 8.853981633974483},
            {"Deg 1 0", "sin", 1, 1.7364817766693035, 11.736481776669304},
            {"Deg 1 0", "cos", 1, 9.84807753012208, 19.84807753012208},
            {"Deg 1 0", "tan", 1, 1.76326980708465, 11.76326980708465},
            {"Deg . 5", "asin", 1, 300.00000000000006, 300.50000000000006},
            {"Deg . 5", "acos", 1, 600.0000000000001, 600.5000000000001},
            {"Deg 1", "atan", 1, 450.0, 451.0},
            {"1", "sinh", 1, 11.752011936438013, 12.752011936438013},
            {"1", "cosh", 1, 15.430806348152437, 16.430806348152437},
            {". 5", "tanh", 1, 4.6211715726000975, 5.1211715726000975},
            {"1", "asinh", 1, 8.81373587019543, 9.81373587019543},
            {"2", "acosh", 1, 13.169578969248166, 15.169578969248166},
            {". 5", "atanh", 1, 5.493061443340547, 5.993061443340547},
        };
        // Each row yields two test rows, for example "1 6 = √ Exp 1 =" and "1 6 + √ Exp 1 =". The
        // mode keys Rad and Deg sit inside a and are pressed like any other key.
        for (const Row& row : rows) {
            for (const char* between : {"=", "+"}) {
                const QString keys = QStringLiteral("%1 %2 %3 Exp %4 =")
                                         .arg(QString::fromUtf8(row.a), QLatin1String(between),
                                              QString::fromUtf8(row.key), QString::number(row.d));
                // The key text doubles as the row name, and the expected result is chosen by
                // whether between is "=" or "+".
                QTest::newRow(qPrintable(keys)) << keys << (*between == '=' ? row.afterEqual : row.afterPlus);
            }
        }
    }
    // Only Result and the absence of an error are checked here; display and tape are left to
    // keySequences.
    void expScalesTheValueAKeyPutOnTheDisplay()
    {
        QFETCH(QString, keys);
        QFETCH(double, result);
        Recorder out;
        CalcMachine m(out);
        Press(m, keys);
        QVERIFY2(m.Result == result, qPrintable(QString::number(m.Result, 'g', 17)));
        QVERIFY(!out.errorShown);
    }

    // The order of a key's steps shows: what is spoken first, which sound.
    void keysReportInTheirOrder_data()
    {
        // Events are compared as one ordered list, so any change in the order of a key's tape,
        // sound, speech or error calls fails its row.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("events");  // of the last key only

        QTest::newRow("digit") << "7" << QStringList{"speak:7", "sound:Number"};
        // + writes the tape line and sounds before it speaks, while - and ÷ below speak first;
        // each key's own order is pinned.
        QTest::newRow("+ speaks last") << "7 +" << QStringList{"tape:7     +", "sound:Calculation", "speak:Plus"};
        QTest::newRow("- speaks first") << "7 -"
                                        << QStringList{"speak:Minus", "tape:7     -", "sound:Calculation"};
        QTest::newRow("÷ speaks first") << "7 ÷"
                                        << QStringList{"speak:Divided by", "tape:7     \u00F7", "sound:Calculation"};
        // "=" speaks, writes the operand and result lines, sounds, then speaks the total as the
        // display text "14.".
        QTest::newRow("=") << "7 x 2 ="
                           << QStringList{"speak:Equals", "tape:2     =", "tape:14     \u25CA", "sound:Result",
                                          "total:14."};
        // Both tape lines use the "1e+20" form, while the spoken total joins display and label as
        // "1.e+20".
        QTest::newRow("= speaks the exponent") << "1 Exp 2 0 ="
                                               << QStringList{"speak:Equals", "tape:1e+20     =",
                                                              "tape:1e+20     \u25CA", "sound:Result", "total:1.e+20"};
        // The error sound and error state come before the INF result line, and the spoken total is
        // the display text "Error.".
        QTest::newRow("error sound before the result sound")
            << "1 ÷ 0 ="
            << QStringList{"speak:Equals", "tape:0     =", "sound:Error", "error:Error: Overflow.", "tape:INF     \u25CA",
                           "sound:Result", "total:Error."};
        // The decimal key plays both the Number and the Calculation sound before it speaks.
        QTest::newRow("decimal key sounds twice") << "1 ."
                                                  << QStringList{"sound:Number", "sound:Calculation", "speak:Point"};
        QTest::newRow("±") << "1 ±" << QStringList{"sound:Number", "speak:Change sign"};
        // % writes the entry 5 with its marker and the percentage 5 (5% of 100) as a result before
        // sounding and speaking.
        QTest::newRow("%") << "1 0 0 + 5 %"
                           << QStringList{"tape:5     %", "tape:5     \u25CA", "sound:Calculation", "speak:Percent"};
        // CE sounds and speaks its markup text even after "="; SpeechText::Plain turns that text
        // into words.
        QTest::newRow("CE") << "1 2 CE"
                            << QStringList{"sound:Clear", "speak:[[inpt PHON]]klIYr=1\\EHn=trIY[[inpt TEXT]]."};
        QTest::newRow("CE after = still sounds and speaks")
            << "1 + 2 = CE" << QStringList{"sound:Clear", "speak:[[inpt PHON]]klIYr=1\\EHn=trIY[[inpt TEXT]]."};
        // C writes its blank and "0 C" lines, then turns the error display off, sounds, and
        // speaks.
        QTest::newRow("C") << "5 C"
                           << QStringList{"tape:", "tape:0     C", "error off", "sound:Clear",
                                          "speak:[[inpt PHON]]\\klIYr[[inpt TEXT]]"};
        QTest::newRow("one-operand key") << "9 √"
                                         << QStringList{"tape:9    \u221Ax", "tape:3     \u25CA", "sound:Calculation",
                                                        "speak:Square root"};
        // π writes one line only, as in keySequences.
        QTest::newRow("π") << "π" << QStringList{"tape:3.141592653589793     \u03C0", "sound:Calculation", "speak:Pi"};
        QTest::newRow("two-operand key") << "9 x^y"
                                         << QStringList{"tape:9   x^y", "sound:Calculation", "speak:X to the why"};
        QTest::newRow("Exp") << "9 Exp" << QStringList{"sound:Calculation", "speak:Exponent"};
        QTest::newRow("Sci") << "9 Sci" << QStringList{"sound:Calculation", "speak:Scientific Notation"};
        // The trig keys differ: sin and asin sound before the result line, cos writes the result
        // line before its sound.
        QTest::newRow("sin: display, sound, tape")
            << "0 sin" << QStringList{"tape:0   sin", "speak:Sine", "sound:Calculation", "tape:0     \u25CA"};
        QTest::newRow("cos: display, tape, sound")
            << "0 cos" << QStringList{"tape:0   cos", "speak:Cosine", "tape:1     \u25CA", "sound:Calculation"};
        QTest::newRow("asin: sound, display, tape")
            << "0 asin" << QStringList{"tape:0  asin", "speak:Arc sine", "sound:Calculation", "tape:0     \u25CA"};
        QTest::newRow("atanh") << "0 atanh"
                               << QStringList{"tape:0 atanh", "speak:Hyperbolic arc tangent", "sound:Calculation",
                                              "tape:0     \u25CA"};
        // On an error the error sound and state come before the key's Calculation sound and the
        // -INF result line.
        QTest::newRow("tan error: error sound, then the key's sound")
            << "Deg 9 0 tan"
            << QStringList{"tape:90   tan", "speak:Tangent", "sound:Error", "error:Error: Overflow.",
                           "sound:Calculation", "tape:-INF     \u25CA"};
    }

    // The keys before the last space are pressed first and their events cleared, so only the last
    // key's events remain. With no space, lastIndexOf gives -1, so left(0) presses nothing and
    // mid(0) presses the whole text; for "7 x 2 =" the prefix is "7 x 2" and the last key "=".
    void keysReportInTheirOrder()
    {
        QFETCH(QString, keys);
        Recorder out;
        CalcMachine m(out);
        const qsizetype lastKey = keys.lastIndexOf(QLatin1Char(' '));
        Press(m, keys.left(lastKey < 0 ? 0 : lastKey));
        out.events.clear();
        Press(m, keys.mid(lastKey + 1));
        QTEST(out.events, "events");
    }

    // Masks are set after the machine is built, so the expected texts follow only if the masks are
    // read again for each value. 2 ÷ 3 with "-#.##" shows "0.67"; 1 ÷ 300 is about 0.00333, under
    // the 0.01 bound, and is expected in the exponent mask as "3.33" with "-3".
    void masksAreReadForEveryValue()
    {
        Recorder out;
        CalcMachine m(out);
        out.masks.noExponentFormat = "-#.##";
        out.masks.exponentFormat = "-#.##e+";
        out.masks.smallPositiveNumber = "0.01";
        out.masks.smallNegativeNumber = "-0.01";
        Press(m, "2 ÷ 3 =");
        QCOMPARE(out.display, "0.67");
        Press(m, "1 ÷ 3 0 0 =");
        QCOMPARE(out.display, "3.33");
        QCOMPARE(out.exponent, "-3");
    }

    // With a comma separator, display and tape write "," while the result is unchanged;
    // firstTapeLine is the first tape line or "" when nothing is written.
    void commaSeparatedLocale_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<double>("result");
        QTest::addColumn<QString>("firstTapeLine");  // "" when nothing is written
        QTest::newRow("12,5 + 1 =") << "1 2 . 5 + 1 =" << "13,5" << 13.5 << L("12,5", "     +");
        // 4,35 Exp 2 must still be exactly 435, so the typed text is scaled correctly with a comma
        // separator.
        QTest::newRow("4,35 Exp 2") << "4 . 3 5 Exp 2" << "4,35" << 435.0 << "";
        QTest::newRow("2 √ Exp 2") << "2 √ Exp 2" << "1,41421356" << 141.4213562373095 << L("2", "    \u221Ax");
    }
    void commaSeparatedLocale()
    {
        QFETCH(QString, keys);
        // The default locale is changed before the machine is built and restored right after the
        // keys; Press's checks return only from Press, so the restore runs even when a key fails.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Recorder out;
        CalcMachine m(out);
        // The machine's separator is set directly after construction, before any key.
        m.DecimalCharacter = ",";
        Press(m, keys);
        QLocale::setDefault(QLocale::c());
        QFETCH(double, result);
        QVERIFY2(m.Result == result, qPrintable(QString::number(m.Result, 'g', 17)));
        QTEST(out.display, "display");
        // tape.value(0) gives an empty string when nothing was written, which matches the "" rows.
        QTEST(out.tape.value(0), "firstTapeLine");
    }

    // Rows cover plain text kept as is, phoneme passages replaced by known words or left out when
    // unknown, other [[...]] commands dropped, and an unterminated command cut off to the end of
    // the text.
    void speechTextsBecomeWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("plain word") << "Plus" << "Plus";
        QTest::newRow("clear") << "[[inpt PHON]]\\klIYr[[inpt TEXT]]" << "Clear";
        QTest::newRow("clear entry") << "[[inpt PHON]]klIYr=1\\EHn=trIY[[inpt TEXT]]." << "Clear entry.";
        QTest::newRow("memory clear all") << "Memory [[inpt PHON]]klIYr=1[[inpt TEXT]]all." << "Memory clear all.";
        QTest::newRow("unknown phonemes are left out") << "A [[inpt PHON]]xyz[[inpt TEXT]]b" << "A b";
        QTest::newRow("other commands are dropped") << "[[rate 200]]Sine" << "Sine";
        QTest::newRow("unterminated command") << "Sine [[inpt" << "Sine ";
    }

    void speechTextsBecomeWords()
    {
        QFETCH(QString, text);
        QTEST(SpeechText::Plain(text), "spoken");
    }
};

// Runs the tests with a QCoreApplication and no GUI; the moc file is included because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCalcMachine)
#include "tst_calcmachine.moc"
