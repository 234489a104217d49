/*
 * Drives the Anova interface through Qt Test's data-driven slots: each _data slot declares columns
 * and rows, and the slot of the same name fetches one row at a time and checks it. Analyse,
 * BetweenGroups and RepeatedMeasures are checked for dfn, dfd and F against sums of squares worked
 * by hand. They are also checked for F staying put when every value is offset by a constant or
 * scaled by a power of ten. InputError is checked for which message wins, and ResultText and
 * TapeLines for their formatting. The p values fed to the texts come either from Boost's F
 * distribution or from FDistribution::Probability.
 */
#include "stats/Anova.h"
#include "stats/FDistribution.h"

#include <boost/math/distributions/fisher_f.hpp>

#include <QtTest>
#include <cmath>
#include <limits>

using Samples = std::vector<std::vector<double>>;
// Both metatypes must be declared before addColumn and QFETCH can carry the nested vectors and the
// design enum.
Q_DECLARE_METATYPE(Samples)
Q_DECLARE_METATYPE(Anova::Design)

// The analysis of variance: F and its degrees of freedom for both designs,
// the input errors in their order, and the label and tape texts.
class TestAnova : public QObject {
    Q_OBJECT

private slots:
    // Runs before any test; with the C locale as the default, any QLocale-based formatting in the
    // texts checked below uses a point as decimal separator whatever the machine's setting.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void fAndDegreesOfFreedom_data()
    {
        // dfn is fetched as an int and dfd as a double, the types the Result fields are compared
        // with.
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<Anova::Design>("design");
        QTest::addColumn<int>("dfn");
        QTest::addColumn<double>("dfd");
        QTest::addColumn<double>("F");
        const auto between = Anova::Design::BetweenGroups;
        const auto repeated = Anova::Design::RepeatedMeasures;
        // Means 2, 5, 8 around 5: SSb = 3 x (9 + 0 + 9) = 54, over 2 gives 27; each group adds 2
        // to SSw = 6, over 6 gives 1, so F = 27.
        QTest::newRow("between, equal sizes") << Samples{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}} << between << 2 << 6.0
                                              << 27.0;
        // Means 3, 5, 9 around 17/3, harmonic size 36/13: SSb = 672/13, SSw = 30.
        QTest::newRow("between, unequal sizes (unweighted means)")
            << Samples{{2, 4}, {3, 5, 7}, {6, 8, 10, 12}} << between << 2 << 6.0 << (672.0 / 13 / 2) / 5;
        // The README's example. Means 5, 7, 12 around 8, harmonic size 360/59:
        // SSb = 9360/59, SSw = 84, F = 15.109; weighted by the sizes, the
        // usual analysis would give 14.546.
        QTest::newRow("between, unequal sizes (the README's example)")
            << Samples{{2, 4, 4, 4, 5, 5, 7, 9}, {3, 5, 6, 8, 9, 11}, {10, 12, 11, 14, 13}} << between << 2 << 16.0
            << (9360.0 / 59 / 2) / (84.0 / 16);
        // Between groups the order inside a group does not matter. Means 7/3, 5, 8 around 46/9
        // give SSb = 434/9 over 2; SSw = 14/3 + 2 + 2 = 26/3 over 9 - 3 = 6. The next row reads
        // the same values as three subjects paired by position, with dfd = (3 - 1) x (3 - 1) = 4.
        QTest::newRow("between, mixed order") << Samples{{1, 2, 4}, {4, 5, 6}, {7, 9, 8}} << between << 2 << 6.0
                                              << (217.0 / 9) / ((26.0 / 3) / 6);
        // SSc = 434/9, SSe = 22/9.
        QTest::newRow("repeated, three subjects") << Samples{{1, 2, 4}, {4, 5, 6}, {7, 9, 8}} << repeated << 2
                                                  << 4.0 << (217.0 / 9) / (22.0 / 36);
    }
    void fAndDegreesOfFreedom()
    {
        QFETCH(Samples, samples);
        QFETCH(Anova::Design, design);
        QFETCH(double, F);
        const Anova::Result result = Anova::Analyse(samples, design);
        QTEST(result.dfn, "dfn");
        QTEST(result.dfd, "dfd");
        // The tolerance is relative, 1e-12 of the expected F; on failure the message shows the
        // computed F to 17 digits.
        QVERIFY2(std::abs(result.F - F) < 1e-12 * F, qPrintable(QString::number(result.F, 'g', 17)));
    }

    // Ten subjects under three conditions, values near 1000 apart by tenths:
    // raw sums of squares cancel here; residuals do not.
    void repeatedMeasuresErrorSumNeverCancels()
    {
        // Sample j is condition j, and the i-th entry of every sample belongs to subject i, so
        // each condition gets exactly ten values.
        Samples samples(3);
        for (int i = 0; i < 10; ++i) {
            samples[0].push_back(1000.1 + i * 0.1);
            samples[1].push_back(1000.3 + i * 0.1 + (i % 2) * 0.1);
            samples[2].push_back(1000.2 + i * 0.1 - (i % 3) * 0.1);
        }
        const Anova::Result result = Anova::RepeatedMeasures(samples);
        // dfd = (3 conditions - 1) x (10 subjects - 1) = 18.
        QCOMPARE(result.dfd, 18.0);
        QVERIFY(result.F > 0);
        // A positive, finite F shows the error sum stayed above zero rather than cancelling to
        // zero or below.
        QVERIFY(std::isfinite(result.F));

        // Shifting every value leaves the analysis unchanged.
        Samples shifted = samples;
        for (auto& sample : shifted)
            for (double& x : sample)
                x -= 1000;
        // The looser 1e-6 bound allows for the rounding in subtracting 1000 from values such as
        // 1000.1, which are not exact in binary.
        QVERIFY(std::abs(Anova::RepeatedMeasures(shifted).F - result.F) < 1e-6 * result.F);
    }

    // The same data near zero and far from it, offset by a billion times their
    // spread and more: F does not move.
    void aCommonOffsetChangesNothing_data()
    {
        QTest::addColumn<Anova::Design>("design");
        QTest::addColumn<int>("conditions");
        QTest::addColumn<int>("subjects");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("spread");
        const auto between = Anova::Design::BetweenGroups;
        const auto repeated = Anova::Design::RepeatedMeasures;
        // Spread 0.1 against offset 1e12 is the billion-fold gap of the comment above; the 4 x 255
        // rows use 255 subjects per condition.
        QTest::newRow("between, 3 x 10 near 1e12 by tenths") << between << 3 << 10 << 1e12 << 0.1;
        QTest::newRow("repeated, 3 x 10 near 1e12 by tenths") << repeated << 3 << 10 << 1e12 << 0.1;
        QTest::newRow("between, 4 x 255 near 1e6 by thousandths") << between << 4 << 255 << 1e6 << 1e-3;
        QTest::newRow("repeated, 4 x 255 near 1e6 by thousandths") << repeated << 4 << 255 << 1e6 << 1e-3;
        QTest::newRow("repeated, 4 x 255 near 1e9 by thousandths") << repeated << 4 << 255 << 1e9 << 1e-3;
    }
    void aCommonOffsetChangesNothing()
    {
        QFETCH(Anova::Design, design);
        QFETCH(int, conditions);
        QFETCH(int, subjects);
        QFETCH(double, offset);
        QFETCH(double, spread);
        Samples far(conditions);
        Samples near(conditions);
        for (int j = 0; j < conditions; ++j)
            for (int i = 0; i < subjects; ++i) {
                // (i*7 + j*3) % 11 runs over 0..10 as subject and condition change, 0.5 j shifts
                // each condition and 0.1 (i % 3) each subject; for example i = 1, j = 2 gives (7 +
                // 6) % 11 + 1 + 0.1 = 3.1 spreads above the offset.
                const double x = offset + spread * (((i * 7 + j * 3) % 11) + 0.5 * j + 0.1 * (i % 3));
                far[j].push_back(x);
                near[j].push_back(x - offset);  // exact: x and the offset lie within a factor of two
            }
        const double nearF = Anova::Analyse(near, design).F;
        const double farF = Anova::Analyse(far, design).F;
        // A positive F near zero keeps the relative comparison below meaningful.
        QVERIFY(nearF > 0);
        QVERIFY2(std::abs(farF - nearF) <= 1e-6 * nearF,
                 qPrintable(QString("%1 near zero, %2 far from it").arg(nearF, 0, 'g', 10).arg(farF, 0, 'g', 10)));
    }

    // Samples {1, 2, 3, 2.5}, {4, 5, 6, 4.5} and {2, 4, 3, 3.5} times every
    // power of ten that keeps them finite and normal: the F and p of the
    // unscaled samples, from their exact F and the reference distribution.
    void aCommonPowerOfTenChangesNothing_data()
    {
        QTest::addColumn<Anova::Design>("design");
        QTest::addColumn<double>("dfd");
        QTest::addColumn<double>("exactF");
        // Twelve values in three groups leave dfd = 12 - 3 = 9; read as four subjects under three
        // conditions they leave (3 - 1) x (4 - 1) = 6.
        QTest::newRow("between groups") << Anova::Design::BetweenGroups << 9.0 << 372.0 / 35;
        QTest::newRow("repeated measures") << Anova::Design::RepeatedMeasures << 6.0 << 279.0 / 11;
    }
    void aCommonPowerOfTenChangesNothing()
    {
        QFETCH(Anova::Design, design);
        QFETCH(double, dfd);
        QFETCH(double, exactF);
        // complement gives the upper tail, the p an F test reports.
        const double p =
            boost::math::cdf(boost::math::complement(boost::math::fisher_f_distribution<double>(2, dfd), exactF));
        // The expected text comes from the exact F and the reference p, so every scaled run must
        // print the same digits.
        const QString expected = Anova::ResultText({2, dfd, exactF}, p);
        const char* const digits[3][4] = {{"1", "2", "3", "2.5"}, {"4", "5", "6", "4.5"}, {"2", "4", "3", "3.5"}};
        for (int power = -307; power <= 302; ++power) {
            Samples samples(3);
            for (int j = 0; j < 3; ++j)
                for (const char* x : digits[j])
                    samples[j].push_back(QByteArray(x).append('e').append(QByteArray::number(power)).toDouble());
            const Anova::Result result = Anova::Analyse(samples, design);
            const FDistribution::Outcome probability =
                FDistribution::Probability(result.dfn, result.dfd, std::fabs(result.F));
            const QString text = Anova::ResultText(
                result, probability.ok() ? probability.value : std::numeric_limits<double>::quiet_NaN());
            // Both F and the whole text are checked at every power, and the message names the
            // power that failed.
            QVERIFY2(std::fabs(result.F - exactF) <= 1e-12 * exactF && text == expected,
                     qPrintable(QString("times 1e%1: F = %2, %3").arg(power).arg(result.F, 0, 'g', 17).arg(text)));
        }
    }

    void degenerateInputFollowsTheArithmetic()
    {
        // One value per group leaves dfd = 3 - 3 = 0, so the within mean square divides by zero
        // and F is not finite; the label still starts with the degrees of freedom.
        const Anova::Result oneEach = Anova::BetweenGroups({{1}, {2}, {3}});
        QCOMPARE(oneEach.dfd, 0.0);
        QVERIFY(!std::isfinite(oneEach.F));
        QCOMPARE(Anova::ResultText(oneEach, std::numeric_limits<double>::quiet_NaN()).left(9), "F (2,0) =");

        // Every group is constant, so SSw = 0 while the means differ, and F is infinite.
        const Anova::Result noSpread = Anova::BetweenGroups({{1, 1}, {2, 2}, {3, 3}});
        QVERIFY(std::isinf(noSpread.F));
    }

    void inputErrors_data()
    {
        // Only sample sizes go in; an empty message means the input is accepted.
        QTest::addColumn<std::vector<int>>("sizes");
        QTest::addColumn<Anova::Design>("design");
        QTest::addColumn<QString>("message");
        const auto between = Anova::Design::BetweenGroups;
        const auto repeated = Anova::Design::RepeatedMeasures;
        QTest::newRow("three filled") << std::vector<int>{3, 3, 4} << between << QString();
        QTest::newRow("two filled") << std::vector<int>{3, 3} << between << Anova::TooFewSamplesMessage;
        QTest::newRow("none ticked") << std::vector<int>{} << between << Anova::TooFewSamplesMessage;
        // With both an empty sample and too few samples, the empty-sample message wins.
        QTest::newRow("two, one empty: emptiness first")
            << std::vector<int>{3, 0} << between << Anova::EmptySampleMessage;
        QTest::newRow("empty among three, repeated")
            << std::vector<int>{0, 3, 4} << repeated << Anova::EmptySampleMessage;
        // Repeated measures need the same size in every sample; the same sizes pass between groups
        // in the first row.
        QTest::newRow("repeated, sizes 3 3 4") << std::vector<int>{3, 3, 4} << repeated << Anova::UnequalSizesMessage;
        QTest::newRow("repeated, equal sizes") << std::vector<int>{255, 255, 255, 255} << repeated << QString();
    }
    void inputErrors()
    {
        QFETCH(std::vector<int>, sizes);
        QFETCH(Anova::Design, design);
        QTEST(Anova::InputError(sizes, design), "message");
    }

    void labelAndTapeTexts_data()
    {
        QTest::addColumn<int>("dfn");
        QTest::addColumn<double>("dfd");
        QTest::addColumn<double>("F");
        QTest::addColumn<double>("p");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tape");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The label rounds F to three decimals and p to four; the tape puts F and p on separate
        // lines, each ended by a carriage return, with p indented six spaces.
        QTest::newRow("ordinary") << 2 << 6.0 << 27.0 << 0.001 << "F (2,6) = 27.000, p = 0.0010"
                                  << " F(2,6)=27.000\r      p=0.0010\r";
        // 39.4545454 rounds up to 39.455, and 0.00234 rounds down to 0.0023.
        QTest::newRow("rounded") << 2 << 4.0 << 39.4545454 << 0.00234 << "F (2,4) = 39.455, p = 0.0023"
                                 << " F(2,4)=39.455\r      p=0.0023\r";
        // A NaN p prints as NAN in both texts.
        QTest::newRow("no p") << 9 << 2286.0 << 1.5 << nan << "F (9,2286) = 1.500, p = NAN"
                              << " F(9,2286)=1.500\r      p=NAN\r";
        const double inf = std::numeric_limits<double>::infinity();
        // With F infinite or NaN, the p passed in, here 0, is printed as NAN instead.
        QTest::newRow("infinite F: no p claimed") << 2 << 3.0 << inf << 0.0 << "F (2,3) = INF, p = NAN"
                                                  << " F(2,3)=INF\r      p=NAN\r";
        QTest::newRow("F not a number: no p claimed") << 2 << 0.0 << nan << 0.0 << "F (2,0) = NAN, p = NAN"
                                                      << " F(2,0)=NAN\r      p=NAN\r";
    }
    void labelAndTapeTexts()
    {
        QFETCH(int, dfn);
        QFETCH(double, dfd);
        QFETCH(double, F);
        QFETCH(double, p);
        // Result is built directly, in the order dfn, dfd, F.
        const Anova::Result result{dfn, dfd, F};
        QTEST(Anova::ResultText(result, p), "label");
        QTEST(Anova::TapeLines(result, p), "tape");
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication; the moc include supplies the
// Q_OBJECT code for a class defined in this .cpp.
QTEST_GUILESS_MAIN(TestAnova)
#include "tst_anova.moc"
