/*
 * Checks the static helpers of ProbabilityFields with data-driven Qt tests. Read turns a field's
 * text into an optional number under the default locale, and Usable and CanCalculate decide from
 * three field texts whether calculating may go ahead. EpsilonAccepted bounds epsilon, OutputText
 * formats p, and KeyRefused filters typed keys. Each locale-dependent row sets the default locale
 * first, and cleanup puts it back to C after every row.
 */
#include "stats/ProbabilityFields.h"

#include <QtTest>
#include <limits>

// The F-probability calculator's texts: reading the fields in either locale,
// the calculate test, the epsilon range, the p texts and the key filter.
class TestProbabilityFields : public QObject {
    Q_OBJECT

private slots:
    // Runs after every data row, so a de_DE or en_US row never leaves its locale behind for the
    // next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Rows pair a locale with a field text. When isNumber is false, Read must return no value and
    // the value column is unused. Empty and blank-only texts read as 0, surrounding whitespace is
    // ignored, and group separators are refused in both locales.
    void fieldsReadInEitherLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("C: point") << "C" << "3.125" << true << 3.125;
        QTest::newRow("C: empty") << "C" << "" << true << 0.0;
        QTest::newRow("C: blanks only") << "C" << "  " << true << 0.0;
        QTest::newRow("C: blanks around") << "C" << " 2.5\t" << true << 2.5;
        QTest::newRow("C: trailing zeros") << "C" << "2.50" << true << 2.5;
        QTest::newRow("C: exponent") << "C" << "1e-3" << true << 1e-3;
        QTest::newRow("en_US: comma is no decimal separator") << "en_US" << "3,5" << false << 0.0;
        QTest::newRow("en_US: grouped") << "en_US" << "1,234.5" << false << 0.0;
        QTest::newRow("C: trailing letter") << "C" << "2x" << false << 0.0;
        QTest::newRow("C: letters") << "C" << "abc" << false << 0.0;
        QTest::newRow("C: point alone") << "C" << "." << false << 0.0;
        QTest::newRow("C: two numbers") << "C" << "1 2" << false << 0.0;
        // In de_DE the comma is the decimal separator, yet a point is still read as one too. So
        // 1.234 reads as 1.234, not 1234, and a text holding both, as 1.234,5, is no number.
        QTest::newRow("de: comma") << "de_DE" << "0,5" << true << 0.5;
        QTest::newRow("de: point is never a group separator") << "de_DE" << "3.125" << true << 3.125;
        QTest::newRow("de: 1.234 stays small") << "de_DE" << "1.234" << true << 1.234;
        QTest::newRow("de: two commas") << "de_DE" << "1,2,3" << false << 0.0;
        QTest::newRow("de: grouped") << "de_DE" << "1.234,5" << false << 0.0;
        QTest::newRow("de: empty") << "de_DE" << "" << true << 0.0;
    }
    void fieldsReadInEitherLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        // Read follows the default locale, so the locale must be set before reading.
        QLocale::setDefault(QLocale(locale));
        const std::optional<double> read = ProbabilityFields::Read(text);
        QCOMPARE(read.has_value(), isNumber);
        if (!isNumber)
            return;
        QCOMPARE(*read, value);
        // The rewritten text reads back as the same value.
        QCOMPARE(ProbabilityFields::Read(ProbabilityFields::Plain(value)), value);
    }

    // Calculate is on exactly when the press can use the three fields as it
    // reads them: a text that is no number in the locale keeps it off, as an
    // empty or zero degrees of freedom field does.
    void calculateIsOnWhenThePressTakesTheFields_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("dfn");
        QTest::addColumn<QString>("dfd");
        QTest::addColumn<bool>("enabled");
        // F may be 0, which an empty F reads as, but not negative. A degrees of freedom field must
        // be above 0 and may be fractional: 0.5 and .5 pass, while empty, 0 and de_DE's 0,0 fail.
        QTest::newRow("C: all filled") << "C" << "27" << "2" << "6" << true;
        QTest::newRow("C: empty F reads 0") << "C" << "" << "2" << "6" << true;
        QTest::newRow("C: empty dfn") << "C" << "27" << "" << "6" << false;
        QTest::newRow("C: zero dfd") << "C" << "27" << "2" << "0" << false;
        QTest::newRow("C: negative F") << "C" << "-1" << "2" << "6" << false;
        QTest::newRow("C: fractional df") << "C" << "1" << "0.5" << ".5" << true;
        QTest::newRow("C: blanks around") << "C" << " 27\t" << "2" << "6" << true;
        QTest::newRow("C: F no number") << "C" << "3,5" << "2" << "6" << false;
        QTest::newRow("C: dfd no number") << "C" << "27" << "2" << "6x" << false;
        QTest::newRow("C: F no number, empty dfn") << "C" << "3,5" << "" << "6" << false;
        // What the key filter leaves of "1a-2 +3e,4".
        QTest::newRow("C: filtered typing 123,4") << "C" << "123,4" << "2" << "6" << false;
        QTest::newRow("en_US: grouped dfd") << "en_US" << "27" << "2" << "1,234.5" << false;
        // The same filtered text as the C row: in de_DE, 123,4 reads as 123.4, so Calculate turns
        // on, while in C the comma makes it no number.
        QTest::newRow("de_DE: filtered typing 123,4") << "de_DE" << "123,4" << "2" << "6" << true;
        QTest::newRow("de_DE: comma in dfn") << "de_DE" << "27" << "0,5" << "6" << true;
        QTest::newRow("de_DE: point in dfd") << "de_DE" << "27" << "2" << "3.125" << true;
        QTest::newRow("de_DE: two commas in F") << "de_DE" << "1,2,3" << "2" << "6" << false;
        QTest::newRow("de_DE: grouped dfn") << "de_DE" << "27" << "1.234,5" << "6" << false;
        QTest::newRow("de_DE: zero dfn with a comma") << "de_DE" << "27" << "0,0" << "6" << false;
    }
    void calculateIsOnWhenThePressTakesTheFields()
    {
        QFETCH(QString, locale);
        QFETCH(QString, f);
        QFETCH(QString, dfn);
        QFETCH(QString, dfd);
        QFETCH(bool, enabled);
        QLocale::setDefault(QLocale(locale));
        // Both must agree: Usable yields the values the press would use, and CanCalculate is on
        // exactly when they exist.
        QCOMPARE(ProbabilityFields::Usable(f, dfn, dfd).has_value(), enabled);
        QCOMPARE(ProbabilityFields::CanCalculate(f, dfn, dfd), enabled);
    }

    void epsilonRange_data()
    {
        QTest::addColumn<double>("epsilon");
        QTest::addColumn<bool>("accepted");
        // Accepted epsilons run from 1e-15 to 1 inclusive. Rows sit on each bound and just past
        // it: 9.9e-16 and 1.0000001 are refused, while 1e-15 and 1 pass.
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("1e-15") << 1e-15 << true;
        QTest::newRow("just below 1e-15") << 9.9e-16 << false;
        QTest::newRow("0.5") << 0.5 << true;
        QTest::newRow("1") << 1.0 << true;
        QTest::newRow("above 1") << 1.0000001 << false;
    }
    void epsilonRange()
    {
        QFETCH(double, epsilon);
        QTEST(ProbabilityFields::EpsilonAccepted(epsilon), "accepted");
    }

    void probabilityTexts_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<QString>("text");
        // p shows with eight decimals. A p of 1e-8 or below, 0 included, shows as p < 0.00000001,
        // while 1.00001e-8 rounds to the bound and shows with an equals sign. NaN shows as p =
        // NAN.
        QTest::newRow("one") << 1.0 << "p = 1.00000000";
        QTest::newRow("eight decimals") << 0.0138468312 << "p = 0.01384683";
        QTest::newRow("exactly the bound") << 0.00000001 << "p < 0.00000001";
        QTest::newRow("just above rounds to the bound") << 0.0000000100001 << "p = 0.00000001";
        QTest::newRow("zero") << 0.0 << "p < 0.00000001";
        QTest::newRow("not available") << std::numeric_limits<double>::quiet_NaN() << "p = NAN";
    }
    void probabilityTexts()
    {
        QFETCH(double, p);
        QTEST(ProbabilityFields::OutputText(p), "text");
    }

    void keyFilter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        // Digits, both separators, Backspace, Tab and keys without text such as arrows pass.
        // Letters, space, minus and plus are refused, and so is forward Delete whether or not its
        // event carries its code.
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << false;
        QTest::newRow("comma") << int(Qt::Key_Comma) << "," << false;
        QTest::newRow("point") << int(Qt::Key_Period) << "." << false;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << false;
        QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << false;
        QTest::newRow("left arrow") << int(Qt::Key_Left) << "" << false;
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
        QTest::newRow("space") << int(Qt::Key_Space) << " " << true;
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << true;
        QTest::newRow("plus") << int(Qt::Key_Plus) << "+" << true;
        QTest::newRow("forward delete without text") << int(Qt::Key_Delete) << "" << true;
        QTest::newRow("forward delete with its code") << int(Qt::Key_Delete) << "\x7f" << true;
    }
    void keyFilter()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QTEST(ProbabilityFields::KeyRefused(key, text), "refused");
    }
};

// The helpers under test need only a QCoreApplication. The moc include that follows supplies the
// Q_OBJECT code for this class, which is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestProbabilityFields)
#include "tst_probabilityfields.moc"
