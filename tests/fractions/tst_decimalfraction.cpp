/*
 * Checks the two conversions behind the Fractions tab's conversion pages as plain functions, with
 * no window. ToDecimal takes the fraction-to-decimal page's four texts (whole part, numerator,
 * denominator, previous answer) and returns the texts the page should hold afterwards and the
 * messages to show. ToFraction does the same for the decimal-to-fraction page's four texts. Each
 * data row names a locale, which is made the default before the call because the conversions read
 * and write numbers in it. cleanup puts the C locale back after each row, so a comma-locale row
 * never leaks into the next.
 */
#include "fractions/DecimalFraction.h"

#include <QLocale>
#include <QtTest>

namespace {
// The expected message texts; rows compare whole message lists for equality, so a changed wording
// or an extra message fails the row.
const QString WholeDenominator = QStringLiteral("Each denominator must be a whole number.");
const QString Overflow = QStringLiteral("Error: Overflow.");
const QString NotANumber = QStringLiteral("Each field must hold a number.");
const QString SignRule = QStringLiteral("There can only be one negative value for each mixed number.");
const QString WholeNumerator = QStringLiteral("Each whole part and numerator must be a whole number.");
}  // namespace

// The two conversion pages: their fields' texts in; the texts they write and
// the message boxes out.
class TestDecimalFraction : public QObject {
    Q_OBJECT
private slots:
    // Runs after every row of every data-driven test here, undoing the QLocale::setDefault made in
    // the test functions.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void mixedNumberBecomesItsDecimal_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("mixedNumber");  // main, topper, bottomer
        QTest::addColumn<QString>("answerd");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("afterwards");  // main, topper, bottomer
        // Most rows expect the three input fields to come back exactly as typed, so the same list
        // is passed as input and as expected result; rows default to no messages and the C locale.
        auto row = [](const char* name, const QStringList& mixedNumber, const QString& answer,
                      const QStringList& messages = {}, const QString& locale = "C") {
            QTest::newRow(name) << locale << mixedNumber << answer << messages << mixedNumber;
        };
        // Minuses in more than one field: the first in the order whole part,
        // numerator, denominator stays, the others are taken out.
        auto signs = [](const char* name, const QStringList& mixedNumber, const QStringList& afterwards,
                        const QString& answer, const QStringList& messages) {
            // Unlike row, the fields afterwards differ from the typed ones, because the surplus
            // minuses are removed; these rows all run in the C locale.
            QTest::newRow(name) << QString("C") << mixedNumber << answer << messages << afterwards;
        };
        // An empty denominator reads as zero, so the result is "Undefined" rather than a message;
        // an empty numerator with it still gives the same answer.
        row("3 over nothing", {"3", "", ""}, "Undefined");
        row("3/4", {"", "3", "4"}, "0.75");
        // The expected text is compared exactly, so every digit up to the sixteenth three counts.
        row("1/3", {"", "1", "3"}, "0.3333333333333333");
        row("-2 1/4", {"-2", "1", "4"}, "-2.25");
        // The numerator may exceed the denominator: 2 + 5/4 = 3.25, with no message about an
        // improper fraction.
        row("2 5/4 adds the improper numerator", {"2", "5", "4"}, "3.25");
        row("8/4 is whole", {"", "8", "4"}, "2");
        // A zero denominator gives "Undefined" even with a whole part, which is not added on its
        // own.
        row("7 5/0", {"7", "5", "0"}, "Undefined");
        row("-7 5/nothing", {"-7", "5", ""}, "Undefined");
        // One sign, in whichever field, makes the mixed number negative.
        row("-3/4", {"", "-3", "4"}, "-0.75");
        row("1 over -4", {"", "1", "-4"}, "-0.25");
        // The sign applies to the whole mixed number: 3 -1/4 reads as -(3 + 1/4) = -3.25, not 3 -
        // 0.25 = 2.75.
        row("3 -1/4", {"3", "-1", "4"}, "-3.25");
        row("2 1 over -4", {"2", "1", "-4"}, "-2.25");
        row("-1 1/2", {"-1", "1", "2"}, "-1.5");
        row("3 0/4", {"3", "0", "4"}, "3");
        // An empty numerator counts as zero, leaving just the whole part.
        row("3, no numerator, over 4", {"3", "", "4"}, "3");
        row("0/4", {"", "0", "4"}, "0");
        row("-3 0/4", {"-3", "0", "4"}, "-3");
        // A zero result shows no sign even though a minus was typed.
        row("-0/4", {"", "-0", "4"}, "0");
        // A minus before a zero whole part or numerator still signs the rest.
        row("-0 1/4", {"-0", "1", "4"}, "-0.25");
        row("-0.0 1/4", {"-0.0", "1", "4"}, "-0.25");
        row("-0 5/4", {"-0", "5", "4"}, "-1.25");
        // The minus on a zero numerator still negates the whole part: 2 -0/4 = -(2 + 0) = -2.
        row("2 -0/4", {"2", "-0", "4"}, "-2");
        // The sign is kept for the rest of the number, but a value that is zero overall prints as
        // plain 0.
        row("-0 0/4 shows no sign", {"-0", "0", "4"}, "0");
        // In de_DE the whole part's comma is a decimal separator and the answer is written with a
        // comma too.
        row("comma locale: -0,0 1/4", {"-0,0", "1", "4"}, "-0,25", {}, "de_DE");
        // Two minuses: the whole part's comes first, so the numerator's is removed from its field
        // and the message is shown once, with the value still negative.
        signs("-0 -1/4", {"-0", "-1", "4"}, {"-0", "1", "4"}, "-0.25", {SignRule});
        signs("-0 -0/4", {"-0", "-0", "4"}, {"-0", "0", "4"}, "0", {SignRule});
        row("2 0 over -4", {"2", "0", "-4"}, "-2");
        // A sign in more than one field: the calculator page's message, and
        // the mixed number read as that page reads it, negative.
        signs("-1 -1/2", {"-1", "-1", "2"}, {"-1", "1", "2"}, "-1.5", {SignRule});
        signs("-1 1 over -2", {"-1", "1", "-2"}, {"-1", "1", "2"}, "-1.5", {SignRule});
        // With no whole part the numerator's minus comes first, so the denominator's minus is the
        // one removed; the value stays -1/4, not +1/4.
        signs("-1 over -4", {"", "-1", "-4"}, {"", "-1", "4"}, "-0.25", {SignRule});
        signs("-1 -1 over -2", {"-1", "-1", "-2"}, {"-1", "1", "2"}, "-1.5", {SignRule});
        // The sign message and the "Undefined" answer come together: the sign check runs before
        // the zero denominator is looked at.
        signs("-1 -1 over 0", {"-1", "-1", "0"}, {"-1", "1", "0"}, "Undefined", {SignRule});
        // Both messages are shown in this order, the minuses are still removed, and no answer is
        // written because the denominator is not whole.
        signs("-1 -1 over 2.5", {"-1", "-1", "2.5"}, {"-1", "1", "2.5"}, "", {SignRule, WholeDenominator});
        signs("-1 1 over -2.5", {"-1", "1", "-2.5"}, {"-1", "1", "2.5"}, "", {SignRule, WholeDenominator});
        // A zero denominator stands for none: it has no sign.
        row("-1 1 over -0", {"-1", "1", "-0"}, "Undefined");
        // A text that is not a number stops the conversion before the sign check, so only that
        // message is shown and no minus is removed.
        row("-1 -1 over x: no sign message before it", {"-1", "-1", "x"}, "", {NotANumber});
        // Whole parts and numerators are whole numbers, however written.
        row("whole part 1.5", {"1.5", "1", "4"}, "", {WholeNumerator});
        row("whole part -2.5", {"-2.5", "1", "4"}, "", {WholeNumerator});
        row("whole part -0.5", {"-0.5", "1", "4"}, "", {WholeNumerator});
        // A whole part written with a decimal point is accepted when its value is whole.
        row("whole part 2.0", {"2.0", "1", "4"}, "2.25");
        row("whole part -2.0", {"-2.0", "1", "4"}, "-2.25");
        // Exponent notation is read too; 1e0 counts as the whole number 1.
        row("whole part 1e0", {"1e0", "1", "4"}, "1.25");
        row("numerator 1.5", {"", "1.5", "4"}, "", {WholeNumerator});
        row("numerator -2.5", {"3", "-2.5", "4"}, "", {WholeNumerator});
        row("numerator 2.0", {"3", "2.0", "4"}, "3.5");
        row("numerator 1e0", {"", "1e0", "4"}, "0.25");
        row("whole part -1e0, numerator 1e0", {"-1e0", "1e0", "4"}, "-1.25");
        row("numerator 1.5 over 0", {"", "1.5", "0"}, "", {WholeNumerator});
        row("numerator 1.5 over 2.5", {"", "1.5", "2.5"}, "", {WholeNumerator});
        // 0.5e1 is 5, so 5/4 = 1.25 with no message.
        row("numerator 0.5e1 is whole", {"", "0.5e1", "4"}, "1.25");
        // The non-whole numerator's message replaces the sign message and the fields stay as
        // typed.
        row("two signs and a numerator -1.5", {"-1", "-1.5", "2"}, "", {WholeNumerator});
        row("comma locale: whole part 1,5", {"1,5", "1", "4"}, "", {WholeNumerator}, "de_DE");
        row("comma locale: whole part 2,0", {"2,0", "1", "4"}, "2,25", {}, "de_DE");
        row("comma locale writes a comma", {"2", "1", "4"}, "2,25", {}, "de_DE");
        row("comma locale reads a comma", {"", "1", "2,0"}, "0,5", {}, "de_DE");
        // The expected digits are 2^63 - 1 exactly, which a double cannot hold, so
        // 9223372036854775806 + 2/2 must be summed as a 64-bit integer.
        row("largest 64-bit whole result", {"9223372036854775806", "2", "2"}, "9223372036854775807");
        // The double nearest the fraction: Python's float(Fraction(n, d)),
        // which rounds correctly.
        row("5/3", {"", "5", "3"}, "1.6666666666666667");
        row("1 2/3", {"1", "2", "3"}, "1.6666666666666667");
        row("1 5/6", {"1", "5", "6"}, "1.8333333333333333");
        row("-2 4/7", {"-2", "4", "7"}, "-2.5714285714285716");
        row("3 8/11", {"3", "8", "11"}, "3.727272727272727");
        row("22/7", {"", "22", "7"}, "3.142857142857143");
        row("5 130449776298051/235124973568814", {"5", "130449776298051", "235124973568814"}, "5.554810381551717");
        // Only a whole denominator is accepted; 2.5 gives its own message and no answer.
        row("denominator 2.5", {"", "1", "2.5"}, "", {WholeDenominator});
        row("denominator 0.5", {"4", "1", "0.5"}, "", {WholeDenominator});
        // 9223372036854775807 + 2/1 exceeds the 64-bit range, which must be reported rather than
        // wrapped.
        row("whole part + quotient overflows", {"9223372036854775807", "2", "1"}, "", {Overflow});
        // A numerator too long for 64 bits gives the overflow message, not the not-a-number one.
        row("numerator beyond 64 bits", {"", "99999999999999999999", "3"}, "", {Overflow});
        // In the C locale a comma is not a decimal separator, so 1,5 is not a number.
        row("1,5 in a point locale", {"1,5", "1", "2"}, "", {NotANumber});
        row("letters", {"", "x", "2"}, "", {NotANumber});
        // A minus is accepted only in front of a number; one in the middle makes the text not a
        // number.
        row("2-3", {"", "1", "2-3"}, "", {NotANumber});
        // Group separators are refused in de_DE, where the point would otherwise group thousands.
        row("comma locale: a group separator", {"1.234,5", "1", "2"}, "", {NotANumber}, "de_DE");
        // Blanks around a number are ignored when reading, and the fields keep them afterwards.
        row("blanks around a number", {" 1", "1 ", " 4 "}, "1.25");
    }
    void mixedNumberBecomesItsDecimal()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, mixedNumber);
        QLocale::setDefault(QLocale(locale));
        const DecimalFraction::DecimalOutcome outcome =
            DecimalFraction::ToDecimal({mixedNumber[0], mixedNumber[1], mixedNumber[2], "earlier answer"});
        QTEST(outcome.fields.answerd, "answerd");
        QTEST(outcome.messages, "messages");
        // Compares the three input fields after the call, which is where removed minuses show.
        QTEST(QStringList({outcome.fields.main, outcome.fields.topper, outcome.fields.bottomer}), "afterwards");
    }

    void decimalBecomesAReducedMixedNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dec");
        QTest::addColumn<QStringList>("fraction");  // main2, topnum, bnum
        QTest::addColumn<QStringList>("messages");
        auto row = [](const char* name, const QString& dec, const QStringList& fraction,
                      const QStringList& messages = {}, const QString& locale = "C") {
            QTest::newRow(name) << locale << dec << fraction << messages;
        };
        // Decimals become a mixed number in lowest terms: 2.75 gives 2 and 75/100, reduced to 3/4.
        row("2.75", "2.75", {"2", "3", "4"});
        row("0.5", "0.5", {"0", "1", "2"});
        row("-1.25", "-1.25", {"-1", "1", "4"});
        row("0.125", "0.125", {"0", "1", "8"});
        // Only five decimal places are kept: 0.333333 gives 33333/100000, which shares no factor
        // and so stays unreduced.
        row("one third to six places", "0.333333", {"0", "33333", "100000"});
        row("3", "3", {"3", "0", "1"});
        // A fractional part below half of 1/100000 makes no fraction; the whole part field then
        // gets the decimal text as it was typed, with 0/1.
        row("3.000004 keeps its text", "3.000004", {"3.000004", "0", "1"});
        // Exactly half a part in 100000 still makes no fraction, while 0.000015 in the next row
        // becomes 2/100000 = 1/50000.
        row("half a part in 100000 forms no fraction", "0.000005", {"0.000005", "0", "1"});
        row("0.000015 rounds up", "0.000015", {"0", "1", "50000"});
        // 0.999996 rounds up to 100000/100000, which is reduced to 1/1 but not carried into the
        // whole part, which stays 2.
        row("2.999996 is not carried", "2.999996", {"2", "1", "1"});
        row("-2.999996", "-2.999996", {"-2", "1", "1"});
        // With a zero whole part the sign moves to the numerator; with a non-zero one, as in
        // -1.25, it stays on the whole part.
        row("-0.5 puts the sign on the numerator", "-0.5", {"0", "-1", "2"});
        row("-3.000004 keeps its text", "-3.000004", {"-3.000004", "0", "1"});
        // A negative zero keeps its minus in the whole part field.
        row("-0", "-0", {"-0", "0", "1"});
        // The whole part has more digits than a double holds exactly, so it is taken from the
        // text, not from a parsed double.
        row("beyond double precision", "12345678901234567.5", {"12345678901234567", "1", "2"});
        row("comma locale: 0,5", "0,5", {"0", "1", "2"}, {}, "de_DE");
        // In de_DE a point is still read as the decimal separator when the text has no comma.
        row("comma locale: 0.125", "0.125", {"0", "1", "8"}, {}, "de_DE");
        row("comma locale: -1,25", "-1,25", {"-1", "1", "4"}, {}, "de_DE");
        // On an error all three result fields are emptied, although they held 9s before the call.
        row("2,5 in a point locale", "2,5", {"", "", ""}, {NotANumber});
        row("letters", "1.5a", {"", "", ""}, {NotANumber});
        row("comma locale: a group separator", "1.234,5", {"", "", ""}, {NotANumber}, "de_DE");
        row("blanks around a number", " 0.5 ", {"0", "1", "2"});
        // A whole part beyond 64 bits gives the overflow message and empties the result fields.
        row("whole part beyond 64 bits", "99999999999999999999.5", {"", "", ""}, {Overflow});
    }
    void decimalBecomesAReducedMixedNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, dec);
        QLocale::setDefault(QLocale(locale));
        // The result fields start as 9s, so each row shows which of them the conversion
        // overwrites.
        const DecimalFraction::FractionOutcome outcome = DecimalFraction::ToFraction({dec, "9", "9", "9"});
        QTEST(QStringList({outcome.fields.main2, outcome.fields.topnum, outcome.fields.bnum}), "fraction");
        QTEST(outcome.messages, "messages");
        // The decimal field itself is never changed, blanks included.
        QCOMPARE(outcome.fields.dec, dec);
    }

    void emptyDecimalLeavesThePageAsItIs()
    {
        // With no decimal typed the result fields keep their texts and no message is given.
        const DecimalFraction::FractionOutcome outcome = DecimalFraction::ToFraction({"", "2", "3", "4"});
        QCOMPARE(QStringList({outcome.fields.main2, outcome.fields.topnum, outcome.fields.bnum}),
                 QStringList({"2", "3", "4"}));
        QVERIFY(outcome.messages.isEmpty());
    }
};

QTEST_MAIN(TestDecimalFraction)
#include "tst_decimalfraction.moc"
