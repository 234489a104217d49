/*
 * Checks DescriptivesReport::Build, which turns the nine measures, in the order N, Min, Max, Mean,
 * Med, Var, Sum, SD, SEM, into one name=value line each, ended by a carriage return. As the rows
 * show, numbers print in the shortest form that reads back as the same double, so 0.1 stays 0.1
 * and a billion and one stays in full.
 */
#include "stats/DescriptivesReport.h"

#include <QtTest>
#include <limits>

Q_DECLARE_METATYPE(DescriptivesReport::Measures)

// The descriptives report built from a sample's measures.
class TestDescriptivesReport : public QObject {
    Q_OBJECT

private slots:
    // With the C locale, the decimal separator is a point whatever the machine's setting.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void report_data()
    {
        QTest::addColumn<DescriptivesReport::Measures>("measures");
        QTest::addColumn<QString>("report");
        QTest::newRow("8 4 4 4") << DescriptivesReport::Measures{4, 4, 8, 5, 4, 4, 20, 2, 1}
                                 << "N=4\rMin=4\rMax=8\rMean=5\rMed=4\rVar=4\rSum=20\rSD=2\rSEM=1\r";
        // Default measures, with N zero, give an empty report rather than lines of zeros.
        QTest::newRow("empty") << DescriptivesReport::Measures{} << "";
        // With N = 1, the Var, SD and SEM lines print NAN whatever values they hold: zero here and
        // infinity in the next row.
        QTest::newRow("one value 5") << DescriptivesReport::Measures{1, 5, 5, 5, 5, 0, 5, 0, 0}
                                     << "N=1\rMin=5\rMax=5\rMean=5\rMed=5\rVar=NAN\rSum=5\rSD=NAN\rSEM=NAN\r";
        // Whatever the spread came out as, one value has none.
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("one value 0.1")
            << DescriptivesReport::Measures{1, 0.1, 0.1, 0.1, 0.1, inf, 0.1, inf, inf}
            << "N=1\rMin=0.1\rMax=0.1\rMean=0.1\rMed=0.1\rVar=NAN\rSum=0.1\rSD=NAN\rSEM=NAN\r";
        // Values above a billion print as plain digits, not in exponent form.
        QTest::newRow("a billion and one, two, three")
            << DescriptivesReport::Measures{3, 1000000001, 1000000003, 1000000002, 1000000002, 1, 3000000006, 1,
                                               0.5773502691896258}
            << "N=3\rMin=1000000001\rMax=1000000003\rMean=1000000002\rMed=1000000002\rVar=1\rSum=3000000006\r"
               "SD=1\rSEM=0.5773502691896258\r";
        QTest::newRow("1 2") << DescriptivesReport::Measures{2, 1, 2, 1.5, 1.5, 0.5, 3, 0.7071067811865476, 0.5}
                             << "N=2\rMin=1\rMax=2\rMean=1.5\rMed=1.5\rVar=0.5\rSum=3\rSD=0.7071067811865476\rSEM=0.5\r";
        QTest::newRow("tenths") << DescriptivesReport::Measures{3, 0.1, 0.3, 0.2, 0.2, 0.01, 0.6, 0.1, 0.05773502691896258}
                                << "N=3\rMin=0.1\rMax=0.3\rMean=0.2\rMed=0.2\rVar=0.01\rSum=0.6\rSD=0.1\r"
                                   "SEM=0.05773502691896258\r";
    }
    void report()
    {
        QFETCH(DescriptivesReport::Measures, measures);
        QTEST(DescriptivesReport::Build(measures), "report");
    }
};

QTEST_GUILESS_MAIN(TestDescriptivesReport)
#include "tst_descriptivesreport.moc"
