/*
 * Checks how TapeLine formats tape lines. Padded right-aligns a number's text in a 14-character
 * column and keeps longer text whole. Line appends a six-character marker and a '\r' to that
 * column. The data-driven case covers widths around 14, exponent form, a long fraction and a sum
 * with binary noise. The other cases build whole lines, including one whose value is too long for
 * the column.
 */
#include "engine/TapeLine.h"

#include <QLocale>
#include <QtTest>

class TestTapeLine : public QObject {
    Q_OBJECT
private slots:
    // The C locale fixes the decimal point and the number format, so the expected strings hold
    // whatever the host's locale is.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void valueColumnIsFourteenWideUnlessLonger_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("padded");
        QTest::newRow("one character") << 7.0 << QString(13, ' ') + "7";
        QTest::newRow("negative fraction") << -0.25 << QString(9, ' ') + "-0.25";
        QTest::newRow("thirteen characters") << 1234567890123.0 << " 1234567890123";
        QTest::newRow("fourteen characters") << 12345678901234.0 << "12345678901234";
        // Fifteen characters exceed the column, so no space is added and no digit is dropped.
        QTest::newRow("fifteen characters kept whole") << 123456789012345.0 << "123456789012345";
        QTest::newRow("exponent text") << 1e300 << QString(8, ' ') + "1e+300";
        QTest::newRow("long fraction kept whole") << 1.0 / 3 << "0.3333333333333333";
        // 0.1 + 0.2 is not exactly 0.3 in binary, yet the expected text is "0.3", padded with 11
        // spaces to 14.
        QTest::newRow("binary noise rounded off") << 0.1 + 0.2 << QString(11, ' ') + "0.3";
    }
    void valueColumnIsFourteenWideUnlessLonger()
    {
        QFETCH(double, value);
        QFETCH(QString, padded);
        QCOMPARE(TapeLine::Padded(value), padded);
    }

    void twoPlusThreeEqualsLeavesThreeTwentyCharacterLines()
    {
        const QString tape = TapeLine::Line(2, "     +") + TapeLine::Line(3, "     =")
            + TapeLine::Line(5, TapeLine::ResultMarker);
        // Every line ends in '\r', so splitting three lines yields a fourth, empty part after the
        // last.
        const QStringList lines = tape.split('\r');
        QCOMPARE(lines.size(), 4);
        // 13 spaces and one digit fill the 14-wide column, and the six-character marker brings the
        // line to 20.
        QCOMPARE(lines[0], QString(13, ' ') + "2" + QString(5, ' ') + "+");
        QCOMPARE(lines[1], QString(13, ' ') + "3" + QString(5, ' ') + "=");
        QCOMPARE(lines[2], QString(13, ' ') + "5" + QString(5, ' ') + QChar(0x25CA));
        QCOMPARE(lines[3], QString());
    }

    void markerFollowsALongValueDirectly()
    {
        // The value is 16 characters (sign plus 15 digits), wider than the column, so the marker
        // follows it with no padding between.
        QCOMPARE(TapeLine::Line(-123456789012345.0, "    √x"), QString("-123456789012345    √x\r"));
    }
};

QTEST_GUILESS_MAIN(TestTapeLine)
#include "tst_tapeline.moc"
