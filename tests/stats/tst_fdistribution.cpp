/*
 * Checks FDistribution::Probability, which returns an Outcome holding either the upper-tail
 * probability of F for the given degrees of freedom or a Failure; ok() is true only when there is
 * no failure. Values within Boost.Math's range are compared with its fisher_f_distribution to
 * 1e-9. Beyond 1e10 degrees of freedom they are compared with limiting chi-square tails or must
 * fail with NoConvergence. Further tests bound every result to [0, 1] and check fixed values, the
 * failure kinds with their Message texts, and the gammln log-gamma helper.
 */
#include "stats/FDistribution.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <QtTest>
#include <cmath>

using FDistribution::Failure;
Q_DECLARE_METATYPE(FDistribution::Failure)

// Upper-tail F probabilities against Boost.Math's F distribution and, beyond
// its reach, the distribution's limits; and the failures that leave no value.
class TestFDistribution : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheReference_data()
    {
        QTest::addColumn<double>("dfn");
        QTest::addColumn<double>("dfd");
        // Sixteen values each way give 256 rows, from half a degree of freedom to ten billion,
        // each named by its values.
        const double dfs[] = {0.5, 1, 2, 3, 7.5, 10, 30, 120, 1000, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
        for (double dfn : dfs)
            for (double dfd : dfs)
                QTest::addRow("dfn %g, dfd %g", dfn, dfd) << dfn << dfd;
    }
    void agreesWithTheReference()
    {
        QFETCH(double, dfn);
        QFETCH(double, dfd);
        const boost::math::fisher_f_distribution<double> reference(dfn, dfd);
        // F = 1, where large degrees of freedom crowd the whole distribution,
        // and F values spread over the whole range of p, from the reference's
        // own quantiles.
        QList<double> Fs{1};
        // For each p from 0.9999 to 1e-12, quantile of the complement returns the F whose upper
        // tail is p.
        for (double p : {0.9999, 0.99, 0.9, 0.5, 0.1, 0.05, 0.01, 1e-4, 1e-8, 1e-12}) {
            try {
                // A quantile that throws is skipped, which leaves that row fewer F values but
                // always F = 1.
                Fs << boost::math::quantile(boost::math::complement(reference, p));
            } catch (const std::exception&) {
                // the reference cannot invert this corner itself
            }
        }
        for (double F : Fs) {
            // The reference upper tail at each F is what Probability must match, to an absolute
            // 1e-9.
            const double expected = boost::math::cdf(boost::math::complement(reference, F));
            const FDistribution::Outcome actual = FDistribution::Probability(dfn, dfd, F);
            QVERIFY2(actual.ok(), qPrintable(QString("F = %1").arg(F)));
            QVERIFY2(std::fabs(actual.value - expected) <= 1e-9,
                     qPrintable(QString("F = %1: %2 vs %3").arg(F).arg(actual.value, 0, 'g', 17).arg(expected, 0, 'g', 17)));
        }
    }

    // Beyond 1e10 degrees of freedom a probability is either right or a
    // failure, never a wrong number. The references are the limits of the
    // distribution: dfn F tends to chi-square with dfn degrees of freedom as
    // dfd grows, dfd / F to chi-square with dfd as dfn grows; with equal
    // degrees of freedom F = 1 is the median.
    void beyondTenBillionRightOrAFailure_data()
    {
        using boost::math::gamma_p;
        using boost::math::gamma_q;
        QTest::addColumn<double>("dfn");
        QTest::addColumn<double>("dfd");
        QTest::addColumn<double>("F");
        QTest::addColumn<double>("expected");
        // dfn F tends to chi-square with dfn degrees of freedom, so the tail is gamma_q(dfn / 2,
        // dfn F / 2): here gamma_q(0.5, 1.92).
        QTest::newRow("1, 1e15 at 3.84") << 1.0 << 1e15 << 3.84 << gamma_q(0.5, 3.84 / 2);
        QTest::newRow("1, 1e15 at 1") << 1.0 << 1e15 << 1.0 << gamma_q(0.5, 0.5);
        // dfd / F tends to chi-square with dfd degrees of freedom, and F above f means dfd / F
        // below dfd / f, so the tail is gamma_p(dfd / 2, dfd / (2 f)) = gamma_p(0.5, 0.5).
        QTest::newRow("1e15, 1 at 1") << 1e15 << 1.0 << 1.0 << gamma_p(0.5, 0.5);
        QTest::newRow("1, 1e300 at 3.84") << 1.0 << 1e300 << 3.84 << gamma_q(0.5, 3.84 / 2);
        QTest::newRow("1e300, 1 at 1") << 1e300 << 1.0 << 1.0 << gamma_p(0.5, 0.5);
        // dfn = 1e5 with a far larger dfd: gamma_q(1e5 / 2, 1e5 x 1.01 / 2).
        QTest::newRow("1e5, 1e20 at 1.01") << 1e5 << 1e20 << 1.01 << gamma_q(5e4, 1e5 * 1.01 / 2);
        QTest::newRow("1e12 each at 1") << 1e12 << 1e12 << 1.0 << 0.5;
        QTest::newRow("1e15 each at 1") << 1e15 << 1e15 << 1.0 << 0.5;
        QTest::newRow("1e300 each at 1") << 1e300 << 1e300 << 1.0 << 0.5;
        // At 1e300 each, the distribution crowds onto 1, so an F just above it leaves no upper
        // tail to 1e-9.
        QTest::newRow("1e300 each just above 1") << 1e300 << 1e300 << 1.0000001 << 0.0;
        QTest::newRow("1e308 each at 3") << 1e308 << 1e308 << 3.0 << 0.0;
    }
    void beyondTenBillionRightOrAFailure()
    {
        QFETCH(double, dfn);
        QFETCH(double, dfd);
        QFETCH(double, F);
        QFETCH(double, expected);
        const FDistribution::Outcome actual = FDistribution::Probability(dfn, dfd, F);
        // A failure passes only if it is NoConvergence; a BadX or BadArguments failure here fails
        // the test.
        if (!actual.ok()) {
            QCOMPARE(actual.failure, Failure::NoConvergence);
            return;
        }
        QVERIFY2(std::fabs(actual.value - expected) <= 1e-9, QByteArray::number(actual.value, 'g', 17));
    }

    void neverOutsideZeroToOne()
    {
        // Degrees of freedom from 1e-300 to 1.7e308, near the largest double, in every pairing
        // with ten F values: 1210 calls.
        const double dfs[] = {1e-300, 1e-15, 0.5, 1, 7, 1e5, 1e10, 1e15, 1e100, 1e300, 1.7e308};
        const double Fs[] = {1e-300, 1e-10, 0.5, 1, 1 + 1e-12, 3.84, 1e10, 1e100, 1e300, 1.7e308};
        for (double dfn : dfs)
            for (double dfd : dfs)
                for (double F : Fs) {
                    const FDistribution::Outcome p = FDistribution::Probability(dfn, dfd, F);
                    // Failures are allowed, but any value returned must lie in [0, 1].
                    QVERIFY2(!p.ok() || (p.value >= 0 && p.value <= 1),
                             qPrintable(QString("(%1, %2, %3) gives %4").arg(dfn).arg(dfd).arg(F).arg(p.value)));
                }
    }

    void knownValues_data()
    {
        QTest::addColumn<double>("dfn");
        QTest::addColumn<double>("dfd");
        QTest::addColumn<double>("F");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("tolerance");
        // Zero tolerance: F = 0 must give exactly 1, and an infinite F exactly 0.
        QTest::newRow("F = 0 gives exactly 1") << 3.0 << 7.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("an infinite F gives 0") << 3.0 << 7.0 << qInf() << 0.0 << 0.0;
        QTest::newRow("a huge F gives 0") << 3.0 << 7.0 << 1e308 << 0.0 << 1e-300;
        // With equal degrees of freedom F = 1 is the median, so p = 0.5.
        QTest::newRow("(5, 5, 1)") << 5.0 << 5.0 << 1.0 << 0.5 << 1e-15;
        QTest::newRow("(1, 1, 1)") << 1.0 << 1.0 << 1.0 << 0.5 << 1e-15;
        QTest::newRow("(1, 10, 4.96) to eight decimals") << 1.0 << 10.0 << 4.96 << 0.05008765 << 0.5e-8;
        QTest::newRow("(2, 20, 3.49) about 0.05") << 2.0 << 20.0 << 3.49 << 0.05 << 1e-3;
        QTest::newRow("(4, 30, 2.69) about 0.05") << 4.0 << 30.0 << 2.69 << 0.05 << 1e-3;
        QTest::newRow("(100000, 100000, 1)") << 1e5 << 1e5 << 1.0 << 0.5 << 1e-9;
        QTest::newRow("(1e7, 1e7, 1)") << 1e7 << 1e7 << 1.0 << 0.5 << 1e-10;
        // F with dfn = 1 is the square of t with dfd degrees of freedom, so this is the two-sided
        // p of t = sqrt(13.5) on 4 degrees of freedom.
        QTest::newRow("t-test (1, 4, 13.5)") << 1.0 << 4.0 << 13.5 << 0.021311641128756 << 1e-12;
    }
    void knownValues()
    {
        QFETCH(double, dfn);
        QFETCH(double, dfd);
        QFETCH(double, F);
        QFETCH(double, p);
        QFETCH(double, tolerance);
        const FDistribution::Outcome actual = FDistribution::Probability(dfn, dfd, F);
        QCOMPARE(actual.failure, Failure::None);
        QVERIFY2(std::fabs(actual.value - p) <= tolerance, QByteArray::number(actual.value, 'g', 17));
    }

    void failuresLeaveNoValue_data()
    {
        QTest::addColumn<double>("dfn");
        QTest::addColumn<double>("dfd");
        QTest::addColumn<double>("F");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("message");
        // These are the texts Message returns for the two numerical failures; BadArguments gives
        // an empty message in the rows below.
        const QString badX = "BetaI Error:  bad x parameter";
        const QString noConvergence = "BETACF Error: imax is too small or a & b are too large";
        QTest::newRow("negative F") << 3.0 << 7.0 << -1.0 << Failure::BadX << badX;
        // Any negative F, including -dfd / dfn and minus infinity, reports BadX.
        QTest::newRow("F = -dfd/dfn") << 2.0 << 4.0 << -2.0 << Failure::BadX << badX;
        QTest::newRow("F = -infinity") << 2.0 << 4.0 << -qInf() << Failure::BadX << badX;
        // Equal degrees of freedom of 1e14 must report NoConvergence here, whereas the 1e15 row
        // above may either pass or fail.
        QTest::newRow("degrees of freedom too large to settle") << 1e14 << 1e14 << 1.0 << Failure::NoConvergence
                                                                 << noConvergence;
        // NaN in any argument, a zero dfd (even with F = 0) and a negative dfn all report
        // BadArguments.
        QTest::newRow("F not a number") << 1.0 << 4.0 << qQNaN() << Failure::BadArguments << "";
        QTest::newRow("dfd not a number") << 1.0 << qQNaN() << 1.0 << Failure::BadArguments << "";
        QTest::newRow("dfd 0") << 1.0 << 0.0 << 1.0 << Failure::BadArguments << "";
        QTest::newRow("dfd 0 and F 0") << 1.0 << 0.0 << 0.0 << Failure::BadArguments << "";
        QTest::newRow("dfn negative") << -1.0 << 5.0 << 1.0 << Failure::BadArguments << "";
    }
    void failuresLeaveNoValue()
    {
        QFETCH(double, dfn);
        QFETCH(double, dfd);
        QFETCH(double, F);
        QFETCH(Failure, failure);
        const FDistribution::Outcome actual = FDistribution::Probability(dfn, dfd, F);
        QCOMPARE(actual.failure, failure);
        // ok() must agree with the failure: none of these rows leaves a usable value.
        QVERIFY(!actual.ok());
        QTEST(FDistribution::Message(actual.failure), "message");
    }

    void logGamma_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        // ln Γ(1) = ln Γ(2) = 0, Γ(3) = 2 and Γ(0.5) = √π.
        QTest::newRow("1") << 1.0 << 0.0;
        QTest::newRow("2") << 2.0 << 0.0;
        QTest::newRow("3") << 3.0 << std::log(2.0);
        QTest::newRow("0.5") << 0.5 << std::log(std::sqrt(M_PI));
        QTest::newRow("0.25") << 0.25 << 1.2880225246980774;
        // Stirling's series, far beyond its own error at this size.
        const double x = 5e5;
        QTest::newRow("500000") << x
                                << (x - 0.5) * std::log(x) - x + 0.5 * std::log(2 * M_PI) + 1 / (12 * x)
                                       - 1 / (360 * x * x * x);
    }
    void logGamma()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        // The bound is relative to the expected value but never below an absolute 1e-14, so the
        // rows expecting 0 still have a usable tolerance.
        QVERIFY2(std::fabs(FDistribution::gammln(x) - expected) <= 1e-14 * std::max(1.0, std::fabs(expected)),
                 QByteArray::number(FDistribution::gammln(x), 'g', 17));
    }
};

// QTEST_GUILESS_MAIN needs no GUI; the moc include supplies the Q_OBJECT code for a class defined
// in this .cpp.
QTEST_GUILESS_MAIN(TestFDistribution)
#include "tst_fdistribution.moc"
