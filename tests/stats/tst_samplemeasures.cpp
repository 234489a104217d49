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
        if (std::isnan(expected))
            return std::isnan(actual);
        return actual == expected && std::signbit(actual) == std::signbit(expected);
    }
    static QByteArray text(double x) { return QByteArray::number(x, 'g', 17); }

private slots:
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
        QTest::newRow("2 4 4 4 5 5 7 9")
            << QList<double>{2, 4, 4, 4, 5, 5, 7, 9} << 5.0 << 40.0 << 32.0 / 7 << 2.0 << 9.0 << 4.5;
        QTest::newRow("no value dropped from a large sum")
            << QList<double>{16777216, 1} << 8388608.5 << 16777217.0 << 140737471578112.5 << 1.0 << 16777216.0
            << 8388608.5;
        QTest::newRow("even count: median halfway")
            << QList<double>{4, 1, 3, 2} << 2.5 << 10.0 << 5.0 / 3 << 1.0 << 4.0 << 2.5;
        QTest::newRow("odd count: middle value") << QList<double>{5, 1, 3} << 3.0 << 9.0 << 4.0 << 1.0 << 5.0 << 3.0;
        QTest::newRow("deviations from a far mean")
            << QList<double>{1e9 + 4, 1e9 + 7, 1e9 + 13, 1e9 + 16} << 1e9 + 10 << 4e9 + 40 << 30.0 << 1e9 + 4
            << 1e9 + 16 << 1e9 + 10;
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("two values whose sum overflows")
            << QList<double>{1e308, 1e308} << 1e308 << inf << 0.0 << 1e308 << 1e308 << 1e308;
        QTest::newRow("a partial sum overflows, the sum does not")
            << QList<double>{1e308, 1e308, -1e308} << 1e308 / 3 << 1e308 << inf << -1e308 << 1e308 << 1e308;
        QTest::newRow("one value: variance not a number")
            << QList<double>{-2.5} << -2.5 << -2.5 << nan << -2.5 << -2.5 << -2.5;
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
        QTest::newRow("1e300 and 2e300: only the variance overflows")
            << QList<double>{1e300, 2e300} << inf << 7.071067811865476e+299 << 5e+299;
        // Half the difference of these two doubles lies halfway between two
        // doubles; the even one is not 1e-300.
        QTest::newRow("1e-300 and 3e-300: only the variance underflows")
            << QList<double>{1e-300, 3e-300} << 0.0 << 1.4142135623730952e-300 << 1.0000000000000002e-300;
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
        QVERIFY2(same(SampleMeasures::Variance(samples, 5), variance), text(SampleMeasures::Variance(samples, 5)));
    }

    void listShowsTheValuesInOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("list");
        QTest::newRow("2 4 4 4 5 5 7 9") << "C" << QList<double>{2, 4, 4, 4, 5, 5, 7, 9} << "2, 4, 4, 4, 5, 5, 7, 9";
        QTest::newRow("empty") << "C" << QList<double>{} << "";
        QTest::newRow("plain number texts") << "C" << QList<double>{12.5, -3, 1e20} << "12.5, -3, 1e+20";
        QTest::newRow("comma-decimal locale") << "de_DE" << QList<double>{12.5, 0.25} << "12,5, 0,25";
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
        for (int i = 1; i <= StatsSamples::Capacity; ++i)
            QVERIFY(samples.Append(10, i));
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
        samples.RemoveLast(2);
        QCOMPARE(samples.ListText(2), "1, 2");
        QCOMPARE(samples.StatsArray[2][3], 0.0);
        samples.Clear(2);
        QCOMPARE(samples.Count(2), 0);
        samples.RemoveLast(2);
        QCOMPARE(samples.Count(2), 0);
        QCOMPARE(samples.StatsArray[2][0], 0.0);
    }
};

QTEST_GUILESS_MAIN(TestSampleMeasures)
#include "tst_samplemeasures.moc"
