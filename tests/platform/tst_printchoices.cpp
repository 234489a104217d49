// Which pages the program draws once the print dialog has been answered, from
// the dialog's result as data: its page range and the options it put into the
// job for a print server. Without a server the printer stays a PDF printer, so
// the dialog's own server options cannot be produced here.
#include "platform/PrintChoices.h"

#include <QtTest>

class TestPrintChoices : public QObject {
    Q_OBJECT

private slots:
    // Exactly one of the program and the print server picks the pages: with a
    // range in the job for the server, the program draws every page, so the
    // server's page numbers and its odd and even pages are the tape's own.
    // The dialogs show a custom paper as another one (`shown`) and give that
    // back on OK: the custom paper is kept unless a paper was chosen there.
    void aCustomPaperIsKeptUnlessAnotherPaperIsChosen_data()
    {
        QTest::addColumn<QPageLayout>("kept");
        QTest::addColumn<QPageLayout>("accepted");
        QTest::addColumn<QPageLayout>("result");
        const QPageSize custom(QSizeF(100, 150), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        const QPageSize letter(QPageSize::Letter);
        const QMarginsF margins(10, 10, 10, 10);
        const auto layout = [&](const QPageSize& paper, QPageLayout::Orientation orientation, QMarginsF edges) {
            return QPageLayout(paper, orientation, edges, QPageLayout::Millimeter);
        };
        const QPageLayout kept = layout(custom, QPageLayout::Portrait, margins);
        QTest::newRow("unchanged") << kept << layout(letter, QPageLayout::Portrait, margins) << kept;
        QTest::newRow("turned to landscape") << kept << layout(letter, QPageLayout::Landscape, margins)
                                             << layout(custom, QPageLayout::Landscape, margins);
        QTest::newRow("margins changed") << kept << layout(letter, QPageLayout::Portrait, QMarginsF(20, 5, 20, 5))
                                         << layout(custom, QPageLayout::Portrait, QMarginsF(20, 5, 20, 5));
        QTest::newRow("A5 chosen") << kept << layout(QPageSize(QPageSize::A5), QPageLayout::Portrait, margins)
                                   << layout(QPageSize(QPageSize::A5), QPageLayout::Portrait, margins);
        const QPageSize other(QSizeF(90, 90), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        QTest::newRow("another custom size typed") << kept << layout(other, QPageLayout::Portrait, margins)
                                                   << layout(other, QPageLayout::Portrait, margins);
        const QPageLayout a5 = layout(QPageSize(QPageSize::A5), QPageLayout::Portrait, margins);
        QTest::newRow("Letter chosen over A5") << a5 << layout(letter, QPageLayout::Portrait, margins)
                                               << layout(letter, QPageLayout::Portrait, margins);
        QTest::newRow("no page setup yet") << QPageLayout() << layout(letter, QPageLayout::Portrait, margins)
                                           << layout(letter, QPageLayout::Portrait, margins);
    }
    void aCustomPaperIsKeptUnlessAnotherPaperIsChosen()
    {
        QFETCH(QPageLayout, kept);
        QFETCH(QPageLayout, accepted);
        QFETCH(QPageLayout, result);
        const QPageLayout paper = KeptPaper(kept, accepted, QPageSize(QPageSize::Letter));
        QCOMPARE(paper.pageSize(), result.pageSize());
        QCOMPARE(paper.pageSize().definitionUnits(), result.pageSize().definitionUnits());
        QCOMPARE(paper.orientation(), result.orientation());
        QCOMPARE(paper.margins(), result.margins());
        QCOMPARE(paper.units(), result.units());
    }

    // The dialogs give a layout back in their own unit, rounded: that is the
    // same paper; a change of a millimetre is not.
    void aPaperIsLaidOutAgainOnlyWhenItsPrintableAreaChanged_data()
    {
        QTest::addColumn<QPageLayout>("after");
        QTest::addColumn<bool>("same");
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12, 10, 12),
                             QPageLayout::Millimeter);
        QPageLayout inInches = a4;
        inInches.setUnits(QPageLayout::Inch);
        QPageLayout inPoints = a4;
        inPoints.setUnits(QPageLayout::Point);
        QTest::newRow("the same") << a4 << true;
        QTest::newRow("margins in inches") << inInches << true;
        QTest::newRow("margins in points") << inPoints << true;
        QPageLayout wider = a4;
        wider.setLeftMargin(11);
        QTest::newRow("left margin 1 mm wider") << wider << false;
        QTest::newRow("landscape") << QPageLayout(a4.pageSize(), QPageLayout::Landscape, a4.margins(), a4.units())
                                   << false;
        QTest::newRow("A5") << QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, a4.margins(), a4.units())
                            << false;
    }
    void aPaperIsLaidOutAgainOnlyWhenItsPrintableAreaChanged()
    {
        QFETCH(QPageLayout, after);
        QFETCH(bool, same);
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12, 10, 12),
                             QPageLayout::Millimeter);
        QCOMPARE(SamePrintableArea(a4, after), same);
    }

    void pagesAreChosenOnceEitherByTheProgramOrByThePrintServer_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("serverOptions");
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<QStringList>("sentOptions");
        const QList<int> all{0, 1, 2};
        // The "Pages" field, which only a printer behind a print server offers.
        QTest::newRow("Pages 2-3") << 3 << "2-3" << QStringList{"page-ranges", "2-3"} << all
                                   << QStringList{"page-ranges", "2-3"};
        QTest::newRow("Pages 2") << 3 << "2" << QStringList{"page-ranges", "2"} << all
                                 << QStringList{"page-ranges", "2"};
        QTest::newRow("Pages 1,3") << 3 << "1,3" << QStringList{"page-ranges", "1,3"} << all
                                   << QStringList{"page-ranges", "1,3"};
        QTest::newRow("Pages 1-3, Even") << 3 << "1-3" << QStringList{"page-ranges", "1-3", "page-set", "even"} << all
                                         << QStringList{"page-ranges", "1-3", "page-set", "even"};
        // The dialog turns Even into Odd for a range that starts on an even
        // page, as if the program sent only the pages of the range.
        QTest::newRow("Pages 2-3, Even") << 3 << "2-3" << QStringList{"page-ranges", "2-3", "page-set", "odd"} << all
                                         << QStringList{"page-ranges", "2-3", "page-set", "even"};
        QTest::newRow("Pages 2-3, Odd") << 3 << "2-3" << QStringList{"page-set", "even", "page-ranges", "2-3"} << all
                                        << QStringList{"page-set", "odd", "page-ranges", "2-3"};
        // "Pages from 2 to 3" and every range of a printer without a server:
        // the program draws the pages asked, and the server (if any) counts
        // odd and even pages in what it is sent.
        QTest::newRow("from 2 to 3") << 3 << "2-3" << QStringList() << QList<int>{1, 2} << QStringList();
        QTest::newRow("from 2 to 3, Even") << 3 << "2-3" << QStringList{"page-set", "odd"} << QList<int>{1, 2}
                                           << QStringList{"page-set", "odd"};
        QTest::newRow("1,3 without a server") << 3 << "1,3" << QStringList() << QList<int>{0, 2} << QStringList();
        QTest::newRow("all pages") << 3 << "" << QStringList() << all << QStringList();
        QTest::newRow("all pages, Even") << 3 << "" << QStringList{"page-set", "even"} << all
                                         << QStringList{"page-set", "even"};
        // The paper chosen in the dialog may hold fewer pages than it offered.
        QTest::newRow("from 2 to 5 of 3") << 3 << "2-5" << QStringList() << QList<int>{1, 2} << QStringList();
        QTest::newRow("from 4 to 5 of 3") << 3 << "4-5" << QStringList() << QList<int>() << QStringList();
        QTest::newRow("Pages 4-5 of 3") << 3 << "4-5" << QStringList{"page-ranges", "4-5"} << QList<int>()
                                        << QStringList{"page-ranges", "4-5"};
        QTest::newRow("Pages 1,4 of 3") << 3 << "1,4" << QStringList{"page-ranges", "1,4"} << all
                                        << QStringList{"page-ranges", "1,4"};
    }
    void pagesAreChosenOnceEitherByTheProgramOrByThePrintServer()
    {
        QFETCH(int, pageCount);
        QFETCH(QString, asked);
        QFETCH(QStringList, serverOptions);
        QFETCH(QList<int>, drawn);
        QFETCH(QStringList, sentOptions);
        const PageChoice choice = ChoosePages(pageCount, QPageRanges::fromString(asked), serverOptions);
        QCOMPARE(choice.pages, drawn);
        QCOMPARE(choice.serverOptions, sentOptions);
    }
};

QTEST_MAIN(TestPrintChoices)
#include "tst_printchoices.moc"
