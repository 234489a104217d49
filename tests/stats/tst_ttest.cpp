/*
 * Checks the t-test's numbers and texts. TTest::Compute turns two samples into F and degrees of
 * freedom; FDistribution::Probability gives p for that F on (1, df); ResultText and TapeLines
 * print t = √F with p, halved for one tail, or NAN when no p comes out. Two further tests move
 * every value by a common offset or scale it by each power of ten, and check that F and the text
 * do not change, against Boost's F distribution. The last test feeds TTest::Select ten check boxes
 * and expects the two chosen samples and the first user error.
 */
#include "stats/FDistribution.h"
#include "stats/TTest.h"

#include <boost/math/distributions/fisher_f.hpp>

#include <QtTest>
#include <cmath>

using TTest::Error;
// Lets Error be a column type in the QTest data tables below.
Q_DECLARE_METATYPE(TTest::Error)

// The t-test from two samples to its label text and tape lines, and the
// choice of samples with its user errors.
class TestTTest : public QObject {
    Q_OBJECT

    static StatsSamples samplesOf(const QList<QPair<int, QList<double>>>& filled)
    {
        // Only the samples named get values; every other sample stays empty.
        StatsSamples samples;
        for (const auto& [c, values] : filled)
            for (double x : values)
                samples.Append(c, x);
        return samples;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void samplesGiveTheLabelAndTapeLines_data()
    {
        QTest::addColumn<QList<double>>("a");
        QTest::addColumn<QList<double>>("b");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<bool>("oneTailed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tape");
        // Means 2 and 5, each variance 1, so the standard error is √(1/3 + 1/3) ≈ 0.8165 and t = 3
        // / 0.8165 ≈ 3.674 on 3 + 3 - 2 = 4 degrees of freedom.
        QTest::newRow("unpaired 1 2 3 against 4 5 6")
            << QList<double>{1, 2, 3} << QList<double>{4, 5, 6} << false << false << "t (4) = 3.674, p = 0.0213"
            << " t(4)=3.674\r    p=0.0213\r";
        QTest::newRow("unpaired one-tailed halves p")
            << QList<double>{1, 2, 3} << QList<double>{4, 5, 6} << false << true << "t (4) = 3.674, p = 0.0107"
            << " t(4)=3.674\r    p=0.0107\r";
        QTest::newRow("unpaired unequal sizes: pooled-variance t")
            << QList<double>{1, 2, 3, 4} << QList<double>{2, 4, 6, 9, 12} << false << false
            << "t (7) = 1.958, p = 0.0911" << " t(7)=1.958\r    p=0.0911\r";
        // Differences 1, 2, 2, 3: mean 2, standard deviation √(2/3) ≈ 0.8165, standard error
        // 0.408, t ≈ 4.899 on 4 - 1 = 3 degrees of freedom.
        QTest::newRow("paired 1 2 3 4 against 2 4 5 7")
            << QList<double>{1, 2, 3, 4} << QList<double>{2, 4, 5, 7} << true << false << "t (3) = 4.899, p = 0.0163"
            << " t(3)=4.899\r    p=0.0163\r";
        QTest::newRow("paired one-tailed")
            << QList<double>{1, 2, 3, 4} << QList<double>{2, 4, 5, 7} << true << true << "t (3) = 4.899, p = 0.0081"
            << " t(3)=4.899\r    p=0.0081\r";
        QTest::newRow("paired 12 pairs: every pair counts")
            << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
            << QList<double>{2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14} << true << false << "t (11) = 9.950, p = 0.0000"
            << " t(11)=9.950\r    p=0.0000\r";
        // The same differences as the paired row above, on values from 2^24 up, so t must still be
        // 4.899.
        QTest::newRow("paired, large values with small differences")
            << QList<double>{16777216, 16777217, 16777218, 16777219}
            << QList<double>{16777217, 16777219, 16777220, 16777222} << true << false << "t (3) = 4.899, p = 0.0163"
            << " t(3)=4.899\r    p=0.0163\r";
        // 1 + 1 - 2 = 0 degrees of freedom: F cannot be formed, and both numbers print as NAN.
        QTest::newRow("one value each: df 0, no p")
            << QList<double>{1} << QList<double>{2} << false << false << "t (0) = NAN, p = NAN"
            << " t(0)=NAN\r    p=NAN\r";
        // Every difference is 1, so their spread is zero and t is infinite; the probability call
        // fails, p stays empty and prints NAN.
        QTest::newRow("equal pair differences: t infinite, no p claimed")
            << QList<double>{1, 2, 3} << QList<double>{2, 3, 4} << true << false << "t (2) = INF, p = NAN"
            << " t(2)=INF\r    p=NAN\r";
        QTest::newRow("no spread within the samples: t infinite, no p claimed")
            << QList<double>{1, 1} << QList<double>{2, 2} << false << false << "t (2) = INF, p = NAN"
            << " t(2)=INF\r    p=NAN\r";
        // Zero difference over zero spread is 0/0, so t itself is NAN.
        QTest::newRow("equal values everywhere: no t, no p")
            << QList<double>{1, 1} << QList<double>{1, 1} << false << false << "t (2) = NAN, p = NAN"
            << " t(2)=NAN\r    p=NAN\r";
    }
    void samplesGiveTheLabelAndTapeLines()
    {
        QFETCH(QList<double>, a);
        QFETCH(QList<double>, b);
        QFETCH(bool, paired);
        QFETCH(bool, oneTailed);
        const TTest::Statistic s = TTest::Compute(std::span(a.constData(), a.size()), std::span(b.constData(), b.size()), paired);
        // t squared on df degrees of freedom is F on (1, df), so the two-tailed p is the upper
        // tail of F; fabs keeps a negative F out of the call.
        const FDistribution::Outcome probability = FDistribution::Probability(1, s.df, std::fabs(s.F));
        std::optional<double> p;
        if (probability.ok())
            p = oneTailed ? probability.value / 2 : probability.value;
        // t is taken as √F, so it is never negative: 3.674 shows even though the second sample is
        // the larger.
        const double t = std::sqrt(s.F);
        QTEST(TTest::ResultText(s.df, t, p), "label");
        QTEST(TTest::TapeLines(s.df, t, p, "\r"), "tape");
    }

    // The same samples near zero and far from it, offset by a billion times
    // their spread and more: F does not move.
    void aCommonOffsetChangesNothing_data()
    {
        QTest::addColumn<bool>("paired");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("spread");
        QTest::newRow("unpaired near 1e12 by tenths") << false << 1e12 << 0.1;
        QTest::newRow("paired near 1e12 by tenths") << true << 1e12 << 0.1;
    }
    void aCommonOffsetChangesNothing()
    {
        QFETCH(bool, paired);
        QFETCH(double, offset);
        QFETCH(double, spread);
        std::vector<double> far[2];
        std::vector<double> near[2];
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 10; ++i) {
                // Spreads i = 0..9 over the residues mod 11, and 0.5 × s keeps the second sample
                // apart from the first; for i = 1, s = 1: (7 + 3) % 11 = 10, plus 0.5, times 0.1
                // gives offset + 1.05.
                const double x = offset + spread * (((i * 7 + s * 3) % 11) + 0.5 * s);
                far[s].push_back(x);
                near[s].push_back(x - offset);  // exact: x and the offset lie within a factor of two
            }
        const double nearF = TTest::Compute(near[0], near[1], paired).F;
        const double farF = TTest::Compute(far[0], far[1], paired).F;
        QVERIFY(nearF > 0);
        // The two F values may differ by at most a millionth of the near one.
        QVERIFY2(std::abs(farF - nearF) <= 1e-6 * nearF,
                 qPrintable(QString("%1 near zero, %2 far from it").arg(nearF, 0, 'g', 10).arg(farF, 0, 'g', 10)));
    }

    // A = {1, 2, 3, 2.5} and B = {4, 5, 6, 4.5} times every power of ten that
    // keeps them finite and normal: the t and p of the unscaled samples, from
    // their exact F (726/35 unpaired on 6 degrees of freedom, 121 paired on 3)
    // and the reference distribution.
    void aCommonPowerOfTenChangesNothing_data()
    {
        QTest::addColumn<bool>("paired");
        QTest::addColumn<double>("df");
        QTest::addColumn<double>("exactF");
        QTest::newRow("unpaired") << false << 6.0 << 726.0 / 35;
        QTest::newRow("paired") << true << 3.0 << 121.0;
    }
    void aCommonPowerOfTenChangesNothing()
    {
        QFETCH(bool, paired);
        QFETCH(double, df);
        QFETCH(double, exactF);
        // The reference p: Boost's upper tail of F(1, df) at the exact F, which every scaled run
        // must reproduce in text.
        const double p = boost::math::cdf(boost::math::complement(boost::math::fisher_f_distribution<double>(1, df), exactF));
        const QString expected = TTest::ResultText(df, std::sqrt(exactF), p);
        // From 1e-307, still a normal double, up to 6e302, still finite.
        for (int power = -307; power <= 302; ++power) {
            const auto times = [power](std::initializer_list<const char*> digits) {
                std::vector<double> values;
                for (const char* x : digits)
                    values.push_back(QByteArray(x).append('e').append(QByteArray::number(power)).toDouble());
                return values;
            };
            const std::vector<double> a = times({"1", "2", "3", "2.5"});
            const std::vector<double> b = times({"4", "5", "6", "4.5"});
            const TTest::Statistic s = TTest::Compute(a, b, paired);
            const FDistribution::Outcome probability = FDistribution::Probability(1, s.df, std::fabs(s.F));
            const QString text = TTest::ResultText(s.df, std::sqrt(s.F),
                                                   probability.ok() ? std::optional(probability.value) : std::nullopt);
            // F within a relative 1e-12 of the exact value, and the printed text equal to the
            // reference one.
            QVERIFY2(std::fabs(s.F - exactF) <= 1e-12 * exactF && text == expected,
                     qPrintable(QString("times 1e%1: F = %2, %3").arg(power).arg(s.F, 0, 'g', 17).arg(text)));
        }
    }

    void choosingTheSamples_data()
    {
        QTest::addColumn<QList<int>>("boxes");  // indexes of the checked boxes
        QTest::addColumn<bool>("paired");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<Error>("error");
        QTest::newRow("samples 1 and 2") << QList<int>{0, 1} << false << 1 << 2 << Error::None;
        // Box indexes count from 0 and samples from 1; the lower box becomes a whatever the order
        // of the list.
        QTest::newRow("box order, not order of checking") << QList<int>{6, 2} << false << 3 << 7 << Error::None;
        QTest::newRow("no box") << QList<int>{} << false << 0 << 0 << Error::NotTwoSamples;
        // An unchosen side reads 0.
        QTest::newRow("one box") << QList<int>{1} << false << 2 << 0 << Error::NotTwoSamples;
        // With too many boxes the first two are still reported beside the error.
        QTest::newRow("three boxes") << QList<int>{0, 1, 2} << false << 1 << 2 << Error::NotTwoSamples;
        QTest::newRow("sample 4 empty") << QList<int>{0, 3} << false << 1 << 4 << Error::EmptySample;
        // Sample 4 is empty and its size also differs from sample 2's, but the empty sample is the
        // error reported.
        QTest::newRow("empty before unequal, paired") << QList<int>{3, 1} << true << 2 << 4 << Error::EmptySample;
        QTest::newRow("paired with 3 and 4 values") << QList<int>{0, 2} << true << 1 << 3 << Error::UnequalSizes;
        // Unequal sizes are an error only when paired.
        QTest::newRow("unpaired with 3 and 4 values") << QList<int>{0, 2} << false << 1 << 3 << Error::None;
    }
    void choosingTheSamples()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(bool, paired);
        // Samples 1 and 2 hold 3 values, sample 3 four, sample 4 none.
        const StatsSamples samples = samplesOf({{1, {1, 2, 3}}, {2, {4, 5, 6}}, {3, {1, 2, 3, 4}}, {7, {9}}});
        // Value-initialised, so every box starts unchecked.
        std::array<bool, 10> checked{};
        for (int i : boxes)
            checked[i] = true;
        const TTest::Selection chosen = TTest::Select(checked, samples, paired);
        QTEST(chosen.error, "error");
        QTEST(chosen.a, "a");
        QTEST(chosen.b, "b");
    }
};

QTEST_GUILESS_MAIN(TestTTest)
#include "tst_ttest.moc"
