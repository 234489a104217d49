/*
 * Checks how TapePrintout splits tape text into pages for a given font, text width and page
 * height. The text breaks at '\n', a line wider than the width wraps onto further lines, and the
 * lines fill pages holding as many lines as the height allows. PageCount and PageLines(i) read the
 * result after construction. The cases cover a short tape, an empty tape, page breaks, wrapping
 * and a page with no room at all.
 */
#include "engine/TapePrintout.h"

#include <QFontMetricsF>
#include <QtTest>
#include <cmath>

class TestTapePrintout : public QObject {
    Q_OBJECT

    static QFont tapeFont()
    {
        QFont font(QStringLiteral("Courier"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(12);
        return font;
    }

private slots:
    void aShortTapeFitsOnOnePage()
    {
        // The final '\n' ends the last line and adds no empty line after it.
        const TapePrintout printout("   2     +\n   3     =\n", tapeFont(), 492, 600);
        QCOMPARE(printout.PageCount(), 1);
        QCOMPARE(printout.PageLines(0), QStringList({"   2     +", "   3     ="}));
    }

    void anEmptyTapePrintsOneEmptyPage()
    {
        const TapePrintout printout("", tapeFont(), 492, 600);
        QCOMPARE(printout.PageCount(), 1);
        // With no text there is still one page, holding one empty line.
        QCOMPARE(printout.PageLines(0), QStringList({""}));
    }

    void linesAreCutIntoBlocksOfTheBlockHeight()
    {
        // Lines per page as the printout is expected to count them: the page height divided by the
        // font's line spacing, rounded down.
        const int perPage = int(std::floor(600 / QFontMetricsF(tapeFont()).lineSpacing()));
        QStringList lines;
        // 2 × perPage + 1 lines: two full pages and a single line on a third.
        for (int i = 0; i < 2 * perPage + 1; ++i)
            lines.append(QString::number(i));
        const TapePrintout printout(lines.join('\n') + '\n', tapeFont(), 492, 600);
        QCOMPARE(printout.PageCount(), 3);
        QCOMPARE(printout.PageLines(0), lines.mid(0, perPage));
        QCOMPARE(printout.PageLines(1), lines.mid(perPage, perPage));
        QCOMPARE(printout.PageLines(2), QStringList({lines.last()}));
    }

    void aLineWiderThanTheTextIsBrokenNotCut()
    {
        const qreal charWidth = QFontMetricsF(tapeFont()).horizontalAdvance('x');
        // A width of 20.5 characters holds 20 whole ones, so 100 characters break into 5 lines
        // with nothing lost.
        const TapePrintout printout(QString(100, 'x'), tapeFont(), 20.5 * charWidth, 600);
        const QStringList lines = printout.PageLines(0);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.join(QString()), QString(100, 'x'));
    }

    void aPageSmallerThanTheMarginsStillPrintsEverything()
    {
        // A negative width and height leave no room, yet each page still takes one line and each
        // line one character, so "ab" prints as "a" and "b" on two pages.
        const TapePrintout printout("ab\n", tapeFont(), -12, -12);
        QCOMPARE(printout.PageCount(), 2);
        QCOMPARE(printout.PageLines(0) + printout.PageLines(1), QStringList({"a", "b"}));
    }
};

QTEST_MAIN(TestTapePrintout)
#include "tst_tapeprintout.moc"
