/*
 * Tests StatsSamples, which keeps numbered samples of doubles, and SampleMeasures, whose static
 * functions read one sample from it. SampleMeasures gives the mean, sum, variance, min, max and
 * median, and a Spread of variance, SD and SEM. Each test fills one sample through Append and
 * compares every measure bit for bit, including the sign of zero and NaN, against values worked
 * out exactly and rounded once. Rows probe cancellation, overflow, underflow and ties to even. The
 * last tests cover the list text, the capacity limit and removing values.
 */
#include "stats/SampleMeasures.h"
#include "stats/StatsSamples.h"

#include <QtTest>
#include <cmath>
#include <limits>

// The samples and their measures, in double precision.
class TestSampleMeasures : public QObject {
    Q_OBJECT

    static bool same(double actual, double expected)
    {
        // NaN never equals itself, so an expected NaN matches any NaN. Otherwise equality must be
        // exact and the sign bit must agree, so 0.0 and -0.0 count as different.
        if (std::isnan(expected))
            return std::isnan(actual);
        return actual == expected && std::signbit(actual) == std::signbit(expected);
    }
    // Seventeen significant digits tell any two doubles apart, so a failure message shows the
    // exact value produced.
    static QByteArray text(double x) { return QByteArray::number(x, 'g', 17); }

private slots:
    // Restores the C locale that listShowsTheValuesInOrder changes in its de_DE row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void measuresOfASample_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("sum");
        QTest::addColumn<double>("variance");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("median");
        // Worked: the mean is 40/8 = 5. The squared deviations 9, 1, 1, 1, 0, 0, 4, 16 add to 32,
        // and over n-1 = 7 they give 32/7. The median of this even count lies halfway between 4
        // and 5.
        QTest::newRow("2 4 4 4 5 5 7 9")
            << QList<double>{2, 4, 4, 4, 5, 5, 7, 9} << 5.0 << 40.0 << 32.0 / 7 << 2.0 << 9.0 << 4.5;
        // 2^24 + 1 is exact in double. The deviations are ±8388607.5, each squaring to
        // 70368735789056.25, and two of them over n-1 = 1 give the variance.
        QTest::newRow("no value dropped from a large sum")
            << QList<double>{16777216, 1} << 8388608.5 << 16777217.0 << 140737471578112.5 << 1.0 << 16777216.0
            << 8388608.5;
        QTest::newRow("even count: median halfway")
            << QList<double>{4, 1, 3, 2} << 2.5 << 10.0 << 5.0 / 3 << 1.0 << 4.0 << 2.5;
        QTest::newRow("odd count: middle value") << QList<double>{5, 1, 3} << 3.0 << 9.0 << 4.0 << 1.0 << 5.0 << 3.0;
        // Deviations of -6, -3, 3 and 6 give 36 + 9 + 9 + 36 = 90, and over 3 that is 30. The
        // shared 1e9 must not swamp them.
        QTest::newRow("deviations from a far mean")
            << QList<double>{1e9 + 4, 1e9 + 7, 1e9 + 13, 1e9 + 16} << 1e9 + 10 << 4e9 + 40 << 30.0 << 1e9 + 4
            << 1e9 + 16 << 1e9 + 10;
        const double inf = std::numeric_limits<double>::infinity();
        // The sum overflows to infinity, yet the expected mean is 1e308 and the variance 0, so
        // neither may be taken from the overflowed sum.
        QTest::newRow("two values whose sum overflows")
            << QList<double>{1e308, 1e308} << 1e308 << inf << 0.0 << 1e308 << 1e308 << 1e308;
        // Adding in order overflows after two values, though the true sum is 1e308. The squared
        // deviations then exceed the range, so the variance is infinite. Sorted, the middle of the
        // three values, 1e308, is the median.
        QTest::newRow("a partial sum overflows, the sum does not")
            << QList<double>{1e308, 1e308, -1e308} << 1e308 / 3 << 1e308 << inf << -1e308 << 1e308 << 1e308;
        // With one value, n-1 is 0, so the variance is 0/0.
        QTest::newRow("one value: variance not a number")
            << QList<double>{-2.5} << -2.5 << -2.5 << nan << -2.5 << -2.5 << -2.5;
        // The empty sample pins each result exactly: a NaN mean, a zero sum, a variance of
        // negative zero, and zeros for min, max and median.
        QTest::newRow("empty sample") << QList<double>{} << nan << 0.0 << -0.0 << 0.0 << 0.0 << 0.0;
    }
    void measuresOfASample()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, mean);
        QFETCH(double, sum);
        QFETCH(double, variance);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, median);
        // Sample 7 beside a filled sample 6: each measure reads the sample it is given.
        StatsSamples samples;
        for (double x : values)
            QVERIFY(samples.Append(7, x));
        samples.Append(6, 1000);
        QVERIFY2(same(SampleMeasures::Mean(samples, 7), mean), text(SampleMeasures::Mean(samples, 7)));
        QVERIFY2(same(SampleMeasures::Sum(samples, 7), sum), text(SampleMeasures::Sum(samples, 7)));
        QVERIFY2(same(SampleMeasures::Variance(samples, 7), variance), text(SampleMeasures::Variance(samples, 7)));
        // Min, max and median come back together from one call.
        const SampleMeasures::MinMaxMed m = SampleMeasures::CalculateMinMaxMed(samples, 7);
        QCOMPARE(m.Min, min);
        QCOMPARE(m.Max, max);
        QCOMPARE(m.Med, median);
    }

    // The spread against its exact value (Python's fractions on the values the
    // sample holds), rounded once: close values far from zero, and samples
    // whose squares lie beyond the double range.
    void spreadIsTheExactOneRounded_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("variance");
        QTest::addColumn<double>("sd");
        QTest::addColumn<double>("sem");
        QTest::newRow("a trillion less nine, eight, five, ten and nine")
            << QList<double>{999999999991, 999999999992, 999999999995, 999999999990, 999999999991} << 3.7
            << 1.9235384061671346 << 0.8602325267042626;
        QTest::newRow("the same a thousand times farther")
            << QList<double>{999999999999991, 999999999999992, 999999999999995, 999999999999990, 999999999999991}
            << 3.7 << 1.9235384061671346 << 0.8602325267042626;
        QTest::newRow("halves beyond 1e15") << QList<double>{1000000000000000.5, 1000000000000001, 1000000000000003.5}
                                            << 2.5833333333333335 << 1.6072751268321592 << 0.927960727138337;
        QTest::newRow("tenths") << QList<double>{0.1, 0.2, 0.3, 0.4} << 0.016666666666666666 << 0.12909944487358058
                                << 0.06454972243679029;
        QTest::newRow("differences from the first value that round")
            << QList<double>{3, 0.1, 0.7} << 2.3433333333333333 << 1.5307950004273378 << 0.8838049055708568;
        QTest::newRow("a far first value") << QList<double>{0.5, 1000000000000000.25, 3} << 3.333333333333323e+29
                                           << 577350269189624.9 << 333333333333332.8;
        QTest::newRow("16777216 and 1") << QList<double>{16777216, 1} << 140737471578112.5 << 11863282.495924663
                                        << 8388607.5;
        // The deviation of 5e299 squared overflows, so the variance is infinite. Yet SD, 5e299
        // times the square root of 2, and SEM, SD over the square root of 2 = 5e299, stay finite,
        // so SD is not expected to be the square root of the returned variance.
        QTest::newRow("1e300 and 2e300: only the variance overflows")
            << QList<double>{1e300, 2e300} << inf << 7.071067811865476e+299 << 5e+299;
        // Half the difference of these two doubles lies halfway between two
        // doubles; the even one is not 1e-300.
        QTest::newRow("1e-300 and 3e-300: only the variance underflows")
            << QList<double>{1e-300, 3e-300} << 0.0 << 1.4142135623730952e-300 << 1.0000000000000002e-300;
        // The difference 2e308 is beyond the double range, but the expected SD, the square root of
        // 2 times 1e308, and the SEM of 1e308 are finite.
        QTest::newRow("-1e308 and 1e308: their difference overflows")
            << QList<double>{-1e308, 1e308} << inf << 1.4142135623730951e+308 << 1e+308;
    }
    void spreadIsTheExactOneRounded()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, variance);
        QFETCH(double, sd);
        QFETCH(double, sem);
        StatsSamples samples;
        for (double x : values)
            QVERIFY(samples.Append(5, x));
        const SampleMeasures::Spread spread = SampleMeasures::SpreadOf(samples, 5);
        QVERIFY2(same(spread.Variance, variance), text(spread.Variance));
        QVERIFY2(same(spread.SD, sd), text(spread.SD));
        QVERIFY2(same(spread.SEM, sem), text(spread.SEM));
        // The standalone Variance must give exactly the variance inside the Spread.
        QVERIFY2(same(SampleMeasures::Variance(samples, 5), variance), text(SampleMeasures::Variance(samples, 5)));
    }

    // Sum against Python's math.fsum and Mean against its fractions (the
    // exact sum divided by n), each rounded once: a running sum, a
    // compensated one, or the rounded sum divided by n each miss some.
    void sumAndMeanAreTheExactOnesRounded_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        const double largest = std::numeric_limits<double>::max();
        const double tiniest = std::numeric_limits<double>::denorm_min();
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("sum");
        QTest::addColumn<double>("mean");
        QTest::newRow("a hundred trillion and some tenths")
            << QList<double>{100000000000007.9, 100000000000006.2, 100000000000004.1, 100000000000003.6,
                             100000000000005.1}
            << 500000000000026.9 << 100000000000005.38;
        // Worked: the exact total 1 + 2^-53 + a tiny amount lies just above halfway between 1 and
        // 1 + 2^-52, so it rounds up to 1.0000000000000002. Adding one value at a time would first
        // tie 1 + 2^-53 down to 1 and then lose the rest.
        QTest::newRow("1, half an ulp of it and a little more")
            << QList<double>{1, 1.1102230246251565e-16, 7.703719777548943e-34} << 1.0000000000000002
            << 0.33333333333333337;
        // Ten copies of 0.1 added one after another come to 0.9999999999999999, while their exact
        // total rounds to 1.
        QTest::newRow("ten tenths") << QList<double>(10, 0.1) << 1.0 << 0.1;
        QTest::newRow("decimals near 1") << QList<double>{1.32, 0.77842, 1.4865, 1.384193, 0.65, 0.65} << 6.269113
                                         << 1.0448521666666666;
        QTest::newRow("more decimals near 1") << QList<double>{0.64, 1.22519, 0.56176, 1.018349} << 3.445299
                                              << 0.86132475;
        QTest::newRow("near a trillion")
            << QList<double>{999999999388.5631, 1000000002492.2429, 999999993531.0, 1000000009014.9,
                             1000000002362.3927, 999999993787.4926}
            << 6000000000576.592 << 1000000000096.0985;
        QTest::newRow("more near a trillion")
            << QList<double>{1000000001547.49, 1000000001452.85, 999999998023.6, 1000000006241.686, 1000000000023.7,
                             1000000009454.2}
            << 6000000016743.525 << 1000000002790.5876;
        QTest::newRow("mixed signs near 1e308")
            << QList<double>{-1.6976674815331267e+308, -1.0948159677774532e+308, 1.6708583480985698e+308,
                             -5.675678728203258e+307}
            << -1.689192974032336e+308 << -4.22298243508084e+307;
        // The sum exceeds the largest double and is infinite, but the mean, the exact total over
        // 5, is finite.
        QTest::newRow("mixed signs near 1e308, the sum beyond the range")
            << QList<double>{1.5059675644469332e+308, 5.681801630408596e+307, 6.293373460410763e+307,
                             -1.4359723386776615e+308, 1.2968725600687626e+308}
            << inf << 5.128770589839941e+307;
        // Three times the largest double overflows, yet the mean is the largest itself.
        QTest::newRow("three times the largest") << QList<double>(3, largest) << inf << largest;
        // The largest double's step is 2^971, so adding 2^970 lands exactly halfway. Ties go to
        // the even neighbour, 2^1024, which is beyond the range, so the sum is infinite while the
        // mean stays finite.
        QTest::newRow("the largest and half its last step: even is beyond")
            << QList<double>{largest, 0x1p970} << inf << 8.98846567431158e+307;
        QTest::newRow("the largest and a little less than half its step")
            << QList<double>{largest, 0x1.fffffffffffffp969} << largest << 8.988465674311579e+307;
        // 1 + 2^-53 lies halfway between 1 and the next double, and ties to even give 1. The mean,
        // 0.5 + 2^-54, is again halfway and gives 0.5.
        QTest::newRow("1 and half its step: the even one") << QList<double>{1, 0x1p-53} << 1.0 << 0.5;
        // This total lies halfway between 1 + 2^-52 and 1 + 2^-51, and here the even neighbour is
        // the upper one.
        QTest::newRow("just above 1 and half its step: the even one")
            << QList<double>{1.0000000000000002, 0x1p-53} << 1.0000000000000004 << 0.5000000000000002;
        QTest::newRow("the cancelled giants leave the tiniest")
            << QList<double>{-1e308, 1e308, tiniest} << tiniest << 0.0;
        // Half the tiniest subnormal lies halfway between 0 and it, and the even neighbour is
        // zero. The next row's three quarters rounds up to the tiniest instead.
        QTest::newRow("half the tiniest: the even zero") << QList<double>{tiniest, 0} << tiniest << 0.0;
        QTest::newRow("three quarters of the tiniest") << QList<double>{tiniest, tiniest, tiniest, 0}
                                                       << 1.5e-323 << tiniest;
        // A negative amount that rounds to zero keeps its sign as -0.0, which same() tells apart
        // from 0.0.
        QTest::newRow("half the negative tiniest") << QList<double>{-tiniest, 0} << -tiniest << -0.0;
        // The quotient's bits stop exactly halfway; only the division's
        // remainder says the mean lies above it.
        QTest::newRow("a mean just above halfway between two doubles")
            << QList<double>{2, 2, 0x1p-51, tiniest} << 4.000000000000001 << 1.0000000000000002;
        // Added in order, 1e16 + 1 ties back to 1e16, and the later values cancel it to 0. The
        // exact total is 1.
        QTest::newRow("1 between two that cancel") << QList<double>{1e16, 1, -1e16} << 1.0 << 0.3333333333333333;
        // Infinite values add up as the double arithmetic adds them.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Any single infinite value makes the sum and the mean that infinity, while +inf beside
        // -inf gives NaN.
        QTest::newRow("one infinite value") << QList<double>{1, inf, 2} << inf << inf;
        QTest::newRow("negative infinity beside a sum beyond the range")
            << QList<double>{-inf, 1e308, 1e308} << -inf << -inf;
        QTest::newRow("both infinities") << QList<double>{inf, -inf} << nan << nan;
    }
    void sumAndMeanAreTheExactOnesRounded()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, sum);
        QFETCH(double, mean);
        StatsSamples samples;
        for (double x : values)
            QVERIFY(samples.Append(4, x));
        QVERIFY2(same(SampleMeasures::Sum(samples, 4), sum), text(SampleMeasures::Sum(samples, 4)));
        QVERIFY2(same(SampleMeasures::Mean(samples, 4), mean), text(SampleMeasures::Mean(samples, 4)));
    }

    void listShowsTheValuesInOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("list");
        QTest::newRow("2 4 4 4 5 5 7 9") << "C" << QList<double>{2, 4, 4, 4, 5, 5, 7, 9} << "2, 4, 4, 4, 5, 5, 7, 9";
        QTest::newRow("empty") << "C" << QList<double>{} << "";
        // The list uses the locale's number text. 1e20 appears with an exponent, and in de_DE
        // decimal commas sit beside the ", " separator.
        QTest::newRow("plain number texts") << "C" << QList<double>{12.5, -3, 1e20} << "12.5, -3, 1e+20";
        QTest::newRow("comma-decimal locale") << "de_DE" << QList<double>{12.5, 0.25} << "12,5, 0,25";
        // The expected texts are not the shortest ones that read back: 0.1 + 0.2 shows as 0.3 and
        // 100000000000000.1 loses its tenth, while 100000000000004.3 and 5/3 keep their digits.
        QTest::newRow("binary noise rounded off, real digits kept")
            << "C" << QList<double>{0.1 + 0.2, 100000000000000.1, 100000000000004.3, 5.0 / 3}
            << "0.3, 100000000000000, 100000000000004.3, 1.6666666666666667";
    }
    void listShowsTheValuesInOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QList<double>, values);
        QLocale::setDefault(QLocale(locale));
        StatsSamples samples;
        for (double x : values)
            samples.Append(3, x);
        QTEST(samples.ListText(3), "list");
        // The values themselves are kept as numbers, whatever the list shows.
        QCOMPARE(QList<double>(samples.Values(3).begin(), samples.Values(3).end()), values);
    }

    void aFullSampleTakesNoMoreValues()
    {
        StatsSamples samples;
        // The loop fills sample 10 with 1 through Capacity, each Append returning true. The checks
        // below pin Capacity at 255.
        for (int i = 1; i <= StatsSamples::Capacity; ++i)
            QVERIFY(samples.Append(10, i));
        // The 256th Append reports failure and changes nothing: the count stays 255, the last
        // value stays 255, and sample 9 is untouched.
        QVERIFY(!samples.Append(10, 999));
        QCOMPARE(samples.Count(10), 255);
        QCOMPARE(samples.Values(10).back(), 255.0);
        QCOMPARE(samples.Count(9), 0);
    }

    void deletingRemovesTheLastValueOrAll()
    {
        StatsSamples samples;
        for (double x : {1.0, 2.0, 3.0})
            samples.Append(2, x);
        // RemoveLast drops only the final value and zeroes its slot in the raw StatsArray, which
        // the test reads directly.
        samples.RemoveLast(2);
        QCOMPARE(samples.ListText(2), "1, 2");
        QCOMPARE(samples.StatsArray[2][3], 0.0);
        samples.Clear(2);
        QCOMPARE(samples.Count(2), 0);
        // Removing from an emptied sample leaves the count at 0 rather than taking it below zero.
        samples.RemoveLast(2);
        QCOMPARE(samples.Count(2), 0);
        QCOMPARE(samples.StatsArray[2][0], 0.0);
    }
};

// Samples and measures need no widgets, so a GUI-less main suffices.
QTEST_GUILESS_MAIN(TestSampleMeasures)
#include "tst_samplemeasures.moc"
