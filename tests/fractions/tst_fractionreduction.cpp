/*
 * Checks FractionReduction::Reduce, which takes a numerator and a denominator as texts and returns
 * both in lowest terms as texts, with any sign moved onto the numerator. A zero denominator leaves
 * the pair as it is, a zero numerator gives 0/1, empty fields come back as 0 and 0, and a text too
 * long for 64 bits is returned untouched.
 */
#include "fractions/FractionReduction.h"

#include <QtTest>

// A fraction's two field texts brought to lowest terms.
class TestFractionReduction : public QObject {
    Q_OBJECT
private slots:
    void fractionEndsInLowestTermsWithTheSignOnTheNumerator_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("reducedNumerator");
        QTest::addColumn<QString>("reducedDenominator");
        // 6/8 share the factor 2, giving 3/4.
        QTest::newRow("6/8") << "6" << "8" << "3" << "4";
        QTest::newRow("50000/100000") << "50000" << "100000" << "1" << "2";
        QTest::newRow("12500/100000") << "12500" << "100000" << "1" << "8";
        // 12 and 100000 share only 4, giving 3/25000.
        QTest::newRow("12/100000") << "12" << "100000" << "3" << "25000";
        QTest::newRow("33333/100000 shares no factor") << "33333" << "100000" << "33333" << "100000";
        QTest::newRow("4/4") << "4" << "4" << "1" << "1";
        QTest::newRow("9/9") << "9" << "9" << "1" << "1";
        // A prime denominator that divides the numerator is divided out too.
        QTest::newRow("2/2") << "2" << "2" << "1" << "1";
        QTest::newRow("4/2") << "4" << "2" << "2" << "1";
        QTest::newRow("7/7") << "7" << "7" << "1" << "1";
        QTest::newRow("21/7") << "21" << "7" << "3" << "1";
        QTest::newRow("0/12") << "0" << "12" << "0" << "1";
        QTest::newRow("0/3") << "0" << "3" << "0" << "1";
        QTest::newRow("-2/8") << "-2" << "8" << "-1" << "4";
        QTest::newRow("2/-8") << "2" << "-8" << "-1" << "4";
        // Two minuses cancel, leaving a positive numerator.
        QTest::newRow("-2/-8") << "-2" << "-8" << "1" << "4";
        // A zero numerator takes no sign from the denominator, and the denominator becomes 1.
        QTest::newRow("0/-3 has no sign") << "0" << "-3" << "0" << "1";
        QTest::newRow("5/1") << "5" << "1" << "5" << "1";
        QTest::newRow("5/-1") << "5" << "-1" << "-5" << "1";
        // A zero denominator stops reduction, so 5/0 is not turned into 1/0.
        QTest::newRow("5/0 stays") << "5" << "0" << "5" << "0";
        QTest::newRow("-5/0 stays") << "-5" << "0" << "-5" << "0";
        // Empty texts are read as zero and written back as "0"; with a zero denominator nothing is
        // divided.
        QTest::newRow("empty fields") << "" << "" << "0" << "0";
        // The largest 64-bit value over itself must reduce to 1/1 without overflowing along the
        // way.
        QTest::newRow("largest 64-bit over itself") << "9223372036854775807" << "9223372036854775807" << "1" << "1";
        QTest::newRow("large even numerator over 4")
            << "9223372036854775806" << "4" << "4611686018427387903" << "2";
        // 2305843009213693951 is prime and the denominator is exactly twice it, so the common
        // factor is the numerator itself.
        QTest::newRow("prime 2^61-1 over twice itself")
            << "2305843009213693951" << "4611686018427387902" << "1" << "2";
        // A numerator that does not fit in 64 bits is returned unchanged, not as an error text.
        QTest::newRow("beyond 64 bits stays as it is") << "99999999999999999999" << "5" << "99999999999999999999"
                                                       << "5";
    }
    void fractionEndsInLowestTermsWithTheSignOnTheNumerator()
    {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        const FractionReduction::Texts reduced = FractionReduction::Reduce({numerator, denominator});
        QTEST(reduced.numerator, "reducedNumerator");
        QTEST(reduced.denominator, "reducedDenominator");
    }
};

QTEST_MAIN(TestFractionReduction)
#include "tst_fractionreduction.moc"
