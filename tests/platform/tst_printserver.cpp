// Printing on a print server's printer, through the print module and Qt's real
// print dialog. The tests' own print server (support/FakePrintServer.cpp, a
// print-support plugin) stands in for one: its default printer's paper is A6.
// Qt's dialog puts a printer's own default paper, at its printable margins, on
// the job, whatever paper the program had before it opened.
#include "engine/TapePrintout.h"
#include "platform/QtPlatform.h"
#include "support/PrintDialogs.h"

#include <QComboBox>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace PrintDialogs;

class TestPrintServer : public QObject {
    Q_OBJECT

    QtPlatform qt;
    QTemporaryDir dir;

    static bool samePrintableArea(const QPageLayout& a, const QPageLayout& b)
    {
        const QRectF one = a.paintRect(QPageLayout::Point);
        const QRectF other = b.paintRect(QPageLayout::Point);
        return qAbs(one.left() - other.left()) < 1 && qAbs(one.top() - other.top()) < 1
               && qAbs(one.right() - other.right()) < 1 && qAbs(one.bottom() - other.bottom()) < 1;
    }

private slots:
    void initTestCase()
    {
        // Qt takes the first print-support plugin it finds, once, when a
        // printer is first asked for.
        QCoreApplication::setLibraryPaths(QStringList{TM_FAKE_PRINT_SERVER_PLUGINS} + QCoreApplication::libraryPaths());
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), QString("Fake A6 Printer"));
    }

    // The dialog offers the pages as they print: the tape is counted on the
    // paper the dialog starts with, and every page asked for there prints.
    void theDialogOffersThePagesOfThePaperItStartsWith_data()
    {
        QTest::addColumn<QPageLayout>("pageSetup");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const QPageLayout a5Landscape(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter);
        QTest::newRow("no page setup, all pages") << QPageLayout() << 0 << 0;
        QTest::newRow("no page setup, pages 4 to 9") << QPageLayout() << 4 << 9;
        QTest::newRow("no page setup, pages 2 to 3") << QPageLayout() << 2 << 3;
        QTest::newRow("A5 landscape page setup, pages 4 to 9") << a5Landscape << 4 << 9;
    }
    void theDialogOffersThePagesOfThePaperItStartsWith()
    {
        QFETCH(QPageLayout, pageSetup);
        QFETCH(int, from);
        QFETCH(int, to);
        const QString pdf = dir.filePath(QString(QTest::currentDataTag()) + ".pdf");
        qputenv("TALLYMOOR_FAKE_PRINT_FILE", pdf.toLocal8Bit());
        const QString text = tapeText(150);
        std::optional<TapePrintout> printout;
        QList<QPageLayout> laidOutFor;
        const auto layOut = [&](const QPageLayout& paper) {
            laidOutFor.append(paper);
            printout.emplace(TapePrintout::ForPaper(text, tapeFont(), paper));
            return printout->PageCount();
        };
        int offered = 0;
        answerNextDialog([&](QDialog& dialog) {
            offered = dialog.findChild<QSpinBox*>("to")->maximum();
            if (from) {
                dialog.findChild<QRadioButton*>("printRange")->click();
                dialog.findChild<QSpinBox*>("from")->setValue(from);
                dialog.findChild<QSpinBox*>("to")->setValue(to);
            }
            press(dialog, QDialogButtonBox::Ok);
        });
        QList<int> drawn;
        QPageLayout printedOn;
        const PrintOutcome outcome = qt.printPages(pageSetup, layOut, [&](QPainter& painter, int page) {
            drawn.append(page);
            printedOn = dynamic_cast<QPagedPaintDevice*>(painter.device())->pageLayout();
        });
        QCOMPARE(outcome.result, PrintResult::Printed);
        QCOMPARE(outcome.printer, QString("Fake A6 Printer"));

        QCOMPARE(laidOutFor.size(), 1);
        QVERIFY(laidOutFor[0].pageSize().isEquivalentTo(QPageSize(QPageSize::A6)));
        QCOMPARE(laidOutFor[0].orientation(), pageSetup.isValid() ? pageSetup.orientation() : QPageLayout::Portrait);
        QVERIFY(samePrintableArea(laidOutFor[0], printedOn));
        // On this paper the tape takes more pages than on the paper the
        // program starts with, so a range counted there would cut it short.
        const int pageCount = printout->PageCount();
        QVERIFY(pageCount > TapePrintout::ForPaper(text, tapeFont(), pageSetup).PageCount());
        QCOMPARE(offered, pageCount);
        QList<int> asked;
        for (int page = 0; page < pageCount; ++page) {
            if (from == 0 || (page + 1 >= from && page + 1 <= to))
                asked.append(page);
        }
        QCOMPARE(drawn, asked);
        QCOMPARE(pdfPages(pdf), drawn.size());
    }

    // The range is counted before the dialog shows, and nothing shows for it:
    // no window, seen or unseen, opens before the print dialog.
    void thePrintDialogIsTheFirstWindowToShow()
    {
        class ShownWindows : public QObject {
        public:
            QList<const QObject*> shown;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show && watched->isWidgetType()
                    && static_cast<QWidget*>(watched)->isWindow())
                    shown.append(watched);
                return false;
            }
        } windows;
        qApp->installEventFilter(&windows);
        QList<const QObject*> shownBeforeAnswer;
        answerNextDialog([&](QDialog& dialog) {
            shownBeforeAnswer = windows.shown;
            QCOMPARE(shownBeforeAnswer, QList<const QObject*>{&dialog});
            press(dialog, QDialogButtonBox::Cancel);
        });
        const PrintOutcome outcome = qt.printPages(
            QPageLayout(), [](const QPageLayout&) { return 2; }, [](QPainter&, int) {});
        qApp->removeEventFilter(&windows);
        QCOMPARE(outcome.result, PrintResult::Cancelled);
        QCOMPARE(shownBeforeAnswer.size(), 1);
    }

    // The job fails, and says on which printer.
    void aPrinterThatCannotBeOpenedFailsTheJob()
    {
        answerNextDialog([](QDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>("printers");
            printers->setCurrentIndex(printers->findText("Fake Unplugged Printer"));
            QVERIFY(printers->currentIndex() >= 0);
            press(dialog, QDialogButtonBox::Ok);
        });
        int drawn = 0;
        const PrintOutcome outcome = qt.printPages(
            QPageLayout(), [](const QPageLayout&) { return 2; }, [&](QPainter&, int) { ++drawn; });
        QCOMPARE(outcome.result, PrintResult::Failed);
        QCOMPARE(outcome.printer, QString("Fake Unplugged Printer"));
        QCOMPARE(outcome.file, QString());
        QCOMPARE(drawn, 0);
    }
};

QTEST_MAIN(TestPrintServer)
#include "tst_printserver.moc"
