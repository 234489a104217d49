/*
 * Checks Combinatorics::Combinations, Permutations and Factorial, each returning an Outcome with a
 * value and an Error, against exact values. Each value may sit an allowed number of units in the
 * last place away from the double nearest the exact result. All three data slots share one column
 * layout from addColumns. check compares the error, and it compares the value only when no error
 * is expected. The last test passes a progress callback that receives (done, total) for each
 * factor and returns whether to continue.
 */
#include "stats/Combinatorics.h"

#include <QtTest>
#include <cmath>

using Combinatorics::Error;
Q_DECLARE_METATYPE(Combinatorics::Error)

// n!, C(n,k) and P(n,k): exact values, the errors and the steps of a long combination.
class TestCombinatorics : public QObject {
    Q_OBJECT

    // Units in the last place between two finite doubles of the same sign.
    static qint64 ulpsBetween(double a, double b)
    {
        // memcpy copies the bit patterns without aliasing problems; for finite doubles of one sign
        // the integer order follows the value order, so the difference counts the representable
        // doubles between them, e.g. 1.0 and the next double up give 1.
        qint64 ia = 0;
        qint64 ib = 0;
        std::memcpy(&ia, &a, sizeof a);
        std::memcpy(&ib, &b, sizeof b);
        return std::llabs(ia - ib);
    }

    static void addColumns()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("ulps");  // allowed distance from the double nearest the exact value
        QTest::addColumn<Error>("error");
    }
    static void check(const Combinatorics::Outcome& outcome)
    {
        QFETCH(double, expected);
        QFETCH(int, ulps);
        QFETCH(Error, error);
        QCOMPARE(outcome.error, error);
        // Rows expecting an error carry a value of 0 that is not compared.
        if (error == Error::None)
            QVERIFY2(ulpsBetween(outcome.value, expected) <= ulps,
                     QByteArray::number(outcome.value, 'g', 17) + " vs " + QByteArray::number(expected, 'g', 17));
    }

private slots:
    void combinations_data()
    {
        addColumns();
        QTest::newRow("C(10,3)") << 10.0 << 3.0 << 120.0 << 0 << Error::None;
        QTest::newRow("C(n,n)") << 37.0 << 37.0 << 1.0 << 0 << Error::None;
        QTest::newRow("C(n,0)") << 37.0 << 0.0 << 1.0 << 0 << Error::None;
        QTest::newRow("C(0,0)") << 0.0 << 0.0 << 1.0 << 0 << Error::None;
        QTest::newRow("C(1000,3)") << 1000.0 << 3.0 << 166167000.0 << 0 << Error::None;
        // The 30-digit exact value is parsed, so the expected double is its nearest; 0 ulps
        // demands correct rounding.
        QTest::newRow("C(100,50) exact") << 100.0 << 50.0 << QByteArray("100891344545564193334812497256").toDouble()
                                         << 0 << Error::None;
        // 2^60 (2^60 - 1) / 2 is about 2^119, still below 2^128; past that, as in the next rows,
        // one ulp is allowed.
        QTest::newRow("C(2^60,2) within 128 bits") << std::ldexp(1.0, 60) << 2.0 << 6.64613997892458e+35 << 0
                                                   << Error::None;
        QTest::newRow("C(200,100) beyond 128 bits") << 200.0 << 100.0 << 9.054851465610328e+58 << 1 << Error::None;
        QTest::newRow("C(1e15,3) beyond 128 bits") << 1e15 << 3.0 << 1.6666666666666617e+44 << 1 << Error::None;
        QTest::newRow("C(1000,500)") << 1000.0 << 500.0 << 2.7028824094543655e+299 << 1 << Error::None;
        // About 1.43e308 lies just under the largest double, about 1.8e308; the next row exceeds
        // it.
        QTest::newRow("C(1029,514) near the top") << 1029.0 << 514.0 << 1.429820686498904e+308 << 1 << Error::None;
        QTest::newRow("C(1030,515) overflows") << 1030.0 << 515.0 << 0.0 << 0 << Error::Overflow;
        QTest::newRow("C(1e300,2) overflows") << 1e300 << 2.0 << 0.0 << 0 << Error::Overflow;
        // k above n is no error: there are zero ways, so the value is 0.
        QTest::newRow("C(3,5): k above n") << 3.0 << 5.0 << 0.0 << 0 << Error::None;
        QTest::newRow("C(5,2.5)") << 5.0 << 2.5 << 0.0 << 0 << Error::NotAPositiveInteger;
        QTest::newRow("C(5,-1)") << 5.0 << -1.0 << 0.0 << 0 << Error::NotAPositiveInteger;
        QTest::newRow("C(5,-2)") << 5.0 << -2.0 << 0.0 << 0 << Error::NotAPositiveInteger;
        QTest::newRow("C(-5,2)") << -5.0 << 2.0 << 0.0 << 0 << Error::NotAPositiveInteger;
        QTest::newRow("C(5.5,2)") << 5.5 << 2.0 << 0.0 << 0 << Error::NotAPositiveInteger;
        // NaN, non-integers and negatives in either argument all report NotAPositiveInteger, while
        // 0 is accepted, as C(0,0) shows.
        QTest::newRow("C(nan,2)") << std::nan("") << 2.0 << 0.0 << 0 << Error::NotAPositiveInteger;
    }
    void combinations()
    {
        QFETCH(double, n);
        QFETCH(double, k);
        check(Combinatorics::Combinations(n, k));
    }

    void permutations_data()
    {
        addColumns();
        QTest::newRow("P(10,3)") << 10.0 << 3.0 << 720.0 << 0 << Error::None;
        QTest::newRow("P(n,0)") << 9.0 << 0.0 << 1.0 << 0 << Error::None;
        // Compare 170! below. There the expected value is the product rounded at every step,
        // ending in ...994, and must match exactly. Here it is the double nearest the exact value,
        // ending in ...999, within one ulp.
        QTest::newRow("P(170,170) is 170!") << 170.0 << 170.0 << 7.257415615307999e+306 << 1 << Error::None;
        QTest::newRow("P(100,50)") << 100.0 << 50.0 << 3.068518756254966e+93 << 1 << Error::None;
        // 2^64 (2^64 - 1)(2^64 - 2) is just under 2^192, about 6.277e57.
        QTest::newRow("P(2^64,3)") << std::ldexp(1.0, 64) << 3.0 << 6.277101735386681e+57 << 1 << Error::None;
        QTest::newRow("P(1000,100)") << 1000.0 << 100.0 << 5.958926632240478e+297 << 1 << Error::None;
        QTest::newRow("P(5,6): k above n") << 5.0 << 6.0 << 0.0 << 0 << Error::None;
        QTest::newRow("P(3,5): k above n") << 3.0 << 5.0 << 0.0 << 0 << Error::None;
        // 171 factors from 200 down to 30 go past the largest double.
        QTest::newRow("P(200,171) overflows") << 200.0 << 171.0 << 0.0 << 0 << Error::Overflow;
        QTest::newRow("P(1000,150) overflows") << 1000.0 << 150.0 << 0.0 << 0 << Error::Overflow;
        QTest::newRow("P(5,2.5)") << 5.0 << 2.5 << 0.0 << 0 << Error::NotAPositiveInteger;
        QTest::newRow("P(-3,2)") << -3.0 << 2.0 << 0.0 << 0 << Error::NotAPositiveInteger;
    }
    void permutations()
    {
        QFETCH(double, n);
        QFETCH(double, k);
        check(Combinatorics::Permutations(n, k));
    }

    void factorial_data()
    {
        addColumns();
        // Factorial ignores k, so these rows carry 0 in the shared column.
        QTest::newRow("5!") << 5.0 << 0.0 << 120.0 << 0 << Error::None;
        QTest::newRow("0!") << 0.0 << 0.0 << 1.0 << 0 << Error::None;
        QTest::newRow("20!") << 20.0 << 0.0 << 2432902008176640000.0 << 0 << Error::None;
        // The product of doubles, 1 x 2 x ... x 170, rounded at each step.
        QTest::newRow("170!") << 170.0 << 0.0 << 7.257415615307994e+306 << 0 << Error::None;
        // 170! is the last factorial below the double limit, so 171! overflows.
        QTest::newRow("171! overflows") << 171.0 << 0.0 << 0.0 << 0 << Error::Overflow;
        QTest::newRow("2.5!") << 2.5 << 0.0 << 0.0 << 0 << Error::NotAPositiveInteger;
        QTest::newRow("-3!") << -3.0 << 0.0 << 0.0 << 0 << Error::NotAPositiveInteger;
    }
    void factorial()
    {
        QFETCH(double, n);
        check(Combinatorics::Factorial(n));
    }

    void aCombinationReportsEachFactorAndCanBeStopped()
    {
        QList<QPair<int, int>> steps;
        // The callback is called once per factor of the product, with total equal to k.
        const auto all = Combinatorics::Combinations(61, 10, [&steps](int done, int total) {
            steps.append({done, total});
            return true;
        });
        // C(61,10) = 90177170226, and the reported steps run from 1 of 10 to 10 of 10.
        QCOMPARE(all.value, 90177170226.0);
        QCOMPARE(steps.size(), 10);
        QCOMPARE(steps.first(), qMakePair(1, 10));
        QCOMPARE(steps.last(), qMakePair(10, 10));

        int calls = 0;
        // Returning false on the third call stops the product there: no fourth call is made and
        // the outcome is Aborted.
        const auto stopped = Combinatorics::Combinations(1000, 400, [&calls](int done, int) {
            ++calls;
            return done < 3;
        });
        QCOMPARE(stopped.error, Error::Aborted);
        QCOMPARE(calls, 3);
    }
};

QTEST_GUILESS_MAIN(TestCombinatorics)
#include "tst_combinatorics.moc"
