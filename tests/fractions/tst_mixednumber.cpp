#include "fractions/MixedNumber.h"

#include <QLocale>
#include <QtTest>

namespace {

const QString Plus = QStringLiteral("+");
const QString Minus = QStringLiteral("\u2013");
const QString Times = QStringLiteral("x");
const QString Divide = QStringLiteral("\u00F7");

const QString SignRule = QStringLiteral("There can only be one negative value for each mixed number.");
const QString DivisionByZero = QStringLiteral("Division by zero is undefined.");
const QString WholeDenominator = QStringLiteral("Each denominator must be a whole number.");
const QString Overflow = QStringLiteral("Error: Overflow.");
const QString NotANumber = QStringLiteral("Each field must hold a number.");

// whole1, numtop1, numbottom1, whole2, numtop2, numbottom2
MixedNumber::Fields inputs(const QStringList& six)
{
    MixedNumber::Fields fields;
    fields.whole1 = six.value(0);
    fields.numtop1 = six.value(1);
    fields.numbottom1 = six.value(2);
    fields.whole2 = six.value(3);
    fields.numtop2 = six.value(4);
    fields.numbottom2 = six.value(5);
    // Texts of an earlier result, which every click replaces.
    fields.ResultWhole = "9";
    fields.ResultNumTop = "9";
    fields.ResultNumBottom = "9";
    return fields;
}

}  // namespace

// The calculator page: the fields' texts and the operation in; the texts of
// all nine fields, the message boxes and the result sound out.
class TestMixedNumber : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void resultIsAMixedNumberInLowestTerms_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("operands");  // whole1, numtop1, numbottom1, whole2, numtop2, numbottom2
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("result");    // ResultWhole, ResultNumTop, ResultNumBottom
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("resultSound");
        auto row = [](const char* name, const QStringList& operands, const QString& operation,
                      const QStringList& result, const QStringList& messages = {}, const QString& locale = "C") {
            QTest::newRow(name) << locale << operands << operation << result << messages << true;
        };
        auto failing = [](const char* name, const QStringList& operands, const QString& operation,
                          const QStringList& messages, const QString& locale = "C") {
            QTest::newRow(name) << locale << operands << operation << QStringList{"", "", ""} << messages << false;
        };
        row("1/2 + 1/3", {"", "1", "2", "", "1", "3"}, Plus, {"", "5", "6"});
        row("1 1/2 + 2 1/3", {"1", "1", "2", "2", "1", "3"}, Plus, {"3", "5", "6"});
        row("1/2 - 3/4", {"", "1", "2", "", "3", "4"}, Minus, {"", "-1", "4"});
        row("-1 1/2 + 1/4", {"-1", "1", "2", "", "1", "4"}, Plus, {"-1", "1", "4"});
        row("1 -1/2 + 1/4 (minus on the numerator negates all)", {"1", "-1", "2", "", "1", "4"}, Plus,
            {"-1", "1", "4"});
        row("-1 -1/2 + 1/4 (sign rule)", {"-1", "-1", "2", "", "1", "4"}, Plus, {"-1", "1", "4"}, {SignRule});
        row("1/4 - -1 1/2", {"", "1", "4", "-1", "1", "2"}, Minus, {"1", "3", "4"});
        row("-1/2 - -1/4", {"", "-1", "2", "", "-1", "4"}, Minus, {"", "-1", "4"});
        row("3 - 5", {"3", "", "", "5", "", ""}, Minus, {"-2", "", ""});
        row("2/3 x 3/4", {"", "2", "3", "", "3", "4"}, Times, {"", "1", "2"});
        row("-1/2 x 1/3", {"", "-1", "2", "", "1", "3"}, Times, {"", "-1", "6"});
        row("-1/2 x -1/3", {"", "-1", "2", "", "-1", "3"}, Times, {"", "1", "6"});
        row("-2 x 3", {"-2", "", "", "3", "", ""}, Times, {"-6", "", ""});
        row("1 1/2 x -1 1/3", {"1", "1", "2", "-1", "1", "3"}, Times, {"-2", "", ""});
        row("1/2 ÷ 1/4", {"", "1", "2", "", "1", "4"}, Divide, {"2", "", ""});
        row("1/2 ÷ -3/4", {"", "1", "2", "", "-3", "4"}, Divide, {"", "-2", "3"});
        row("-2 1/2 ÷ 2", {"-2", "1", "2", "2", "", ""}, Divide, {"-1", "1", "4"});
        row("1/2 + 1/2 is whole", {"", "1", "2", "", "1", "2"}, Plus, {"1", "", ""});
        row("2 x 1/2 is whole", {"2", "", "", "", "1", "2"}, Times, {"1", "", ""});
        row("3/3 + nothing is whole", {"", "3", "3", "", "", ""}, Plus, {"1", "", ""});
        row("1/2 - 1/2 is zero", {"", "1", "2", "", "1", "2"}, Minus, {"", "", ""});
        row("0 x 1/2 is zero", {"0", "", "", "", "1", "2"}, Times, {"", "", ""});
        row("nothing + nothing", {"", "", "", "", "", ""}, Plus, {"", "", ""});
        row("denominator -4 counts as 4", {"", "1", "-4", "", "1", "4"}, Plus, {"", "1", "2"});
        row("whole part 2.5 counts as 2", {"2.5", "1", "2", "", "", ""}, Plus, {"2", "1", "2"});
        row("denominator 4.0 is whole", {"", "1", "4.0", "", "1", "4"}, Plus, {"", "1", "2"});
        row("comma locale: whole part 1,5 counts as 1", {"1,5", "1", "2", "", "", ""}, Plus, {"1", "1", "2"},
            {}, "de_DE");
        row("50000 1/2 x 50000 1/3 beyond 32 bits", {"50000", "1", "2", "50000", "1", "3"}, Times,
            {"2500041666", "5", "6"});
        row("3037000499 squared fits 64 bits", {"3037000499", "", "", "3037000499", "", ""}, Times,
            {"9223372030926249001", "", ""});
        row("largest 64-bit whole part", {"9223372036854775807", "", "", "", "", ""}, Plus,
            {"9223372036854775807", "", ""});
        // Sums and differences whose reduced result fits in 64 bits, though the
        // product of the denominators or an improper numerator does not; the
        // results are Python's fractions.Fraction arithmetic.
        row("1/2^40 + 1/2^40", {"", "1", "1099511627776", "", "1", "1099511627776"}, Plus, {"", "1", "549755813888"});
        row("-1/2^40 - 1/2^40", {"", "-1", "1099511627776", "", "1", "1099511627776"}, Minus,
            {"", "-1", "549755813888"});
        row("1/2^32 + 1/2^32", {"", "1", "4294967296", "", "1", "4294967296"}, Plus, {"", "1", "2147483648"});
        row("3 1/2^40 - 1 1/2^41", {"3", "1", "1099511627776", "1", "1", "2199023255552"}, Minus,
            {"2", "1", "2199023255552"});
        row("2^62 1/4 - 2^62", {"4611686018427387904", "1", "4", "4611686018427387904", "", ""}, Minus, {"", "1", "4"});
        row("(2^63 - 2) 1/2 + 1/2", {"9223372036854775806", "1", "2", "", "1", "2"}, Plus,
            {"9223372036854775807", "", ""});
        row("1/6 + 1/10", {"", "1", "6", "", "1", "10"}, Plus, {"", "4", "15"});
        row("two sign-rule boxes", {"-1", "-1", "2", "-1", "-1", "3"}, Plus, {"-2", "5", "6"}, {SignRule, SignRule});

        failing("1/2 ÷ nothing", {"", "1", "2", "", "", ""}, Divide, {DivisionByZero});
        failing("1/2 ÷ 0/5", {"", "1", "2", "0", "0", "5"}, Divide, {DivisionByZero});
        failing("sign rule, then division by zero", {"-1", "-1", "2", "", "", ""}, Divide, {SignRule, DivisionByZero});
        failing("denominator 0.5", {"", "1", "0.5", "", "1", "2"}, Plus, {WholeDenominator});
        failing("denominator 2.5", {"", "1", "2.5", "", "1", "2"}, Plus, {WholeDenominator});
        failing("second denominator 2.5 with division", {"", "1", "2", "", "1", "2.5"}, Divide, {WholeDenominator});
        failing("comma locale: denominator 2,5", {"", "1", "2,5", "", "1", "2"}, Plus, {WholeDenominator}, "de_DE");
        failing("comma locale: denominator 0.5", {"", "1", "0.5", "", "1", "2"}, Plus, {WholeDenominator}, "de_DE");
        failing("3037000500 squared overflows", {"3037000500", "", "", "3037000500", "", ""}, Times, {Overflow});
        failing("largest 64-bit + 1 overflows", {"9223372036854775807", "", "", "1", "", ""}, Plus, {Overflow});
        failing("whole part beyond 64 bits", {"9223372036854775808", "", "", "", "", ""}, Plus, {Overflow});
        failing("difference of -2^63 has no written magnitude", {"-9223372036854775807", "", "", "1", "", ""}, Minus,
                {Overflow});
        failing("(2^63 - 1) 1/2 + 1/2 overflows", {"9223372036854775807", "1", "2", "", "1", "2"}, Plus, {Overflow});
        failing("reduced denominator beyond 64 bits", {"", "1", "4294967296", "", "1", "4294967295"}, Plus, {Overflow});
        failing("improper numerator overflows", {"4294967296", "1", "4294967296", "", "1", "2"}, Times, {Overflow});

        // A text that is not one number from end to end; blanks at its ends are read.
        failing("1,5 in a point locale", {"1,5", "", "", "", "1", "2"}, Plus, {NotANumber});
        failing("letters", {"", "1", "2", "", "abc", "3"}, Plus, {NotANumber});
        failing("2-3", {"", "1", "2-3", "", "1", "3"}, Times, {NotANumber});
        failing("1e without exponent digits", {"", "1", "2", "1e", "", ""}, Minus, {NotANumber});
        failing("a sign alone", {"-", "1", "2", "", "", ""}, Plus, {NotANumber});
        failing("two points", {"", "1", "2", "1.2.3", "", ""}, Divide, {NotANumber});
        failing("no sign-rule box before it", {"-1", "-1", "2", "", "x", ""}, Plus, {NotANumber});
        failing("comma locale: a group separator", {"1.234,5", "", "", "", "1", "2"}, Plus, {NotANumber}, "de_DE");
        row("blanks around a number", {" 1 ", "1 ", " 2", "", "1", "\t3\t"}, Plus, {"1", "5", "6"});
    }
    void resultIsAMixedNumberInLowestTerms()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, operands);
        QFETCH(QString, operation);
        QLocale::setDefault(QLocale(locale));
        const MixedNumber::Outcome outcome = MixedNumber::Calculate(inputs(operands), operation);
        const MixedNumber::Fields& f = outcome.fields;
        QTEST(QStringList({f.ResultWhole, f.ResultNumTop, f.ResultNumBottom}), "result");
        QTEST(outcome.messages, "messages");
        QTEST(outcome.playResultSound, "resultSound");
    }

    void inputFieldsAreTidied_data()
    {
        QTest::addColumn<QStringList>("operands");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("afterwards");
        QTest::newRow("empty numerators and denominators")
            << QStringList{"", "", "", "", "", ""} << Plus << QStringList{"", "0", "1", "", "", "1"};
        QTest::newRow("zero denominators") << QStringList{"1", "1", "0", "1", "1", "0.0"} << Plus
                                           << QStringList{"1", "1", "1", "1", "1", "1"};
        QTest::newRow("first numerator made positive by the sign rule")
            << QStringList{"-1", "-1", "2", "", "1", "4"} << Plus << QStringList{"-1", "1", "2", "", "1", "4"};
        QTest::newRow("second numerator made positive by the sign rule")
            << QStringList{"", "1", "2", "-3", "-1.7", "4"} << Times << QStringList{"", "1", "2", "-3", "1", "4"};
        QTest::newRow("numerator -0 reads 0") << QStringList{"", "-0", "2", "", "1", "2"} << Plus
                                              << QStringList{"", "0", "2", "", "1", "2"};
        QTest::newRow("denominator -4 keeps its text") << QStringList{"", "1", "-4", "", "1", "-4"} << Plus
                                                       << QStringList{"", "1", "-4", "", "1", "-4"};
        QTest::newRow("tidied after an input error") << QStringList{"", "", "0.5", "", "", ""} << Plus
                                                     << QStringList{"", "0", "0.5", "", "", "1"};
        QTest::newRow("left as typed when a field is not a number")
            << QStringList{"-1", "-1", "", "", "1,5", ""} << Plus << QStringList{"-1", "-1", "", "", "1,5", ""};
        QTest::newRow("tidied after division by zero") << QStringList{"", "", "", "", "", ""} << Divide
                                                       << QStringList{"", "0", "1", "", "", "1"};
    }
    void inputFieldsAreTidied()
    {
        QFETCH(QStringList, operands);
        QFETCH(QString, operation);
        const MixedNumber::Fields f = MixedNumber::Calculate(inputs(operands), operation).fields;
        QTEST(QStringList({f.whole1, f.numtop1, f.numbottom1, f.whole2, f.numtop2, f.numbottom2}), "afterwards");
    }
};

QTEST_MAIN(TestMixedNumber)
#include "tst_mixednumber.moc"
