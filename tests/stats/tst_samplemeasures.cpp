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
