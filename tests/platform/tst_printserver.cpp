// Printing on a print server's printer, through the print module and Qt's real
// print dialog. The tests' own print server (support/FakePrintServer.cpp, a
// print-support plugin) stands in for one: its default printer's paper is A6.
// Qt's dialog puts a printer's own default paper, at its printable margins, on
// the job, whatever paper the program had before it opened.
#include "engine/TapePrintout.h"
#include "platform/QtPlatform.h"
#include "support/PrintDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <optional>

using namespace PrintDialogs;

class TestPrintServer : public QObject {
    Q_OBJECT

    QtPlatform qt;
    QTemporaryDir dir;

    // Prints a printout of two pages on the printer of that name, or into
    // `file` through the dialog's PDF printer; `answer`, when given, answers
    // the rest of the dialog first.
    PrintOutcome printTwoPages(const QString& printer, QList<int>* drawn = nullptr, const QString& file = QString(),
                               const std::function<void(QDialog&)>& answer = {})
    {
        answerNextDialog([&](QDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>("printers");
            printers->setCurrentIndex(printers->findText(printer));
            QVERIFY(printers->currentIndex() >= 0);
            if (!file.isEmpty())
                dialog.findChild<QLineEdit*>("filename")->setText(file);
            if (answer)
                answer(dialog);
            press(dialog, QDialogButtonBox::Ok);
        });
        return qt.printPages(
            QPageLayout(), [](const QPageLayout&) { return 2; },
            [&](QPainter& painter, int page) {
                painter.drawText(QPointF(36, 36), QString::number(page + 1));
                if (drawn)
                    drawn->append(page);
            });
    }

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

    // A job that the printer or the print server does not take fails, and
    // says on which printer. The server answers each job as the row says
    // (its IPP status); a job it refuses was drawn whole, and is lost.
    void aJobThatIsNotTakenFailsWithItsPrinter_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<int>("serverAnswer");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<bool>("failed");
        QTest::newRow("taken") << "Fake A6 Printer" << 0x0000 << 2 << false;
        QTest::newRow("taken, some options substituted") << "Fake A6 Printer" << 0x0001 << 2 << false;
        QTest::newRow("taken, conflicting options ignored") << "Fake A6 Printer" << 0x0002 << 2 << false;
        QTest::newRow("bad request") << "Fake A6 Printer" << 0x0400 << 2 << true;
        QTest::newRow("queue not accepting jobs") << "Fake A6 Printer" << 0x0506 << 2 << true;
        QTest::newRow("printer removed since the dialog") << "Fake A6 Printer" << 0x0406 << 2 << true;
        QTest::newRow("printer cannot be opened") << "Fake Unplugged Printer" << 0x0000 << 0 << true;
        QTest::newRow("printer fails at the end of the job") << "Fake Jamming Printer" << 0x0000 << 2 << true;
    }
    void aJobThatIsNotTakenFailsWithItsPrinter()
    {
        QFETCH(QString, printer);
        QFETCH(int, serverAnswer);
        QFETCH(int, drawn);
        QFETCH(bool, failed);
        qputenv("TALLYMOOR_FAKE_PRINT_SERVER_ANSWER", QByteArray::number(serverAnswer));
        QList<int> pagesDrawn;
        const PrintOutcome outcome = printTwoPages(printer, &pagesDrawn);
        qunsetenv("TALLYMOOR_FAKE_PRINT_SERVER_ANSWER");
        QCOMPARE(outcome.result, failed ? PrintResult::Failed : PrintResult::Printed);
        QCOMPARE(outcome.printer, printer);
        QCOMPARE(outcome.file, QString());
        QCOMPARE(pagesDrawn.size(), drawn);
    }

    // The print server makes the copies and puts the pages in the order asked
    // for: the program sends each page once, in its own order.
    void aPrintServersPrinterGetsEachPageOnce_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("reverse");
        QTest::newRow("2 copies collated") << 2 << true << false;
        QTest::newRow("2 copies uncollated, reversed") << 2 << false << true;
    }
    void aPrintServersPrinterGetsEachPageOnce()
    {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, reverse);
        const QString pdf = dir.filePath(QString(QTest::currentDataTag()) + ".pdf");
        qputenv("TALLYMOOR_FAKE_PRINT_FILE", pdf.toLocal8Bit());
        QList<int> drawn;
        const PrintOutcome outcome = printTwoPages("Fake A6 Printer", &drawn, QString(), [&](QDialog& dialog) {
            dialog.findChild<QSpinBox*>("copies")->setValue(copies);
            dialog.findChild<QCheckBox*>("collate")->setChecked(collate);
            dialog.findChild<QCheckBox*>("reverse")->setChecked(reverse);
        });
        QCOMPARE(outcome.result, PrintResult::Printed);
        QCOMPARE(drawn, QList<int>({0, 1}));
        QCOMPARE(pdfPages(pdf), 2);
    }

    // The print server's last answer belongs to the last job sent to it: a PDF
    // file written after a refused job has printed.
    void aFileAfterARefusedJobPrints()
    {
        qputenv("TALLYMOOR_FAKE_PRINT_SERVER_ANSWER", QByteArray::number(0x0506));
        const PrintOutcome refused = printTwoPages("Fake A6 Printer");
        const QString pdf = dir.filePath("after a refused job.pdf");
        const PrintOutcome file = printTwoPages("Print to File (PDF)", nullptr, pdf);
        qunsetenv("TALLYMOOR_FAKE_PRINT_SERVER_ANSWER");
        QCOMPARE(refused.result, PrintResult::Failed);
        QCOMPARE(file.result, PrintResult::Printed);
        QCOMPARE(file.file, pdf);
        QCOMPARE(pdfPages(pdf), 2);
    }
};

QTEST_MAIN(TestPrintServer)
#include "tst_printserver.moc"
