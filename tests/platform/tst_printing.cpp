// Page setup and printing through the print module and its real dialogs,
// answered through their controls as a user answers them; the print dialog
// writes a PDF file.
#include "engine/TapePrintout.h"
#include "platform/QtPlatform.h"
#include "support/FileSizeLimit.h"
#include "support/PrintDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <linux/capability.h>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>

using namespace PrintDialogs;

namespace {

// While one lives, no new file can be made in `folder`, though the files in it
// can still be written: the folder loses its write permission, and a process
// that may override permissions (the superuser) gives up that power meanwhile.
class FolderTakingNoNewFiles {
public:
    explicit FolderTakingNoNewFiles(const QString& folder) : folder(folder)
    {
        // Owner read and execute only: no entry can be added to the folder, while files already in
        // it keep their own permissions and can still be written.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Reads the thread's capability sets into `saved`, so the destructor can put back exactly
        // what was there.
        syscall(SYS_capget, &header, saved);
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        // Only the effective bit of CAP_DAC_OVERRIDE is cleared; the permitted set keeps it, which
        // is what lets the destructor's capset raise it again.
        lowered[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, lowered);
    }
    // Undoes the constructor in reverse order: capabilities first, then the folder's write
    // permission.
    ~FolderTakingNoNewFiles()
    {
        syscall(SYS_capset, &header, saved);
        // Write permission comes back so that later steps, and the removal of the temporary
        // folder, can delete what was made in it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Copying is refused because each copy's destructor would restore the capabilities and
    // permissions again, at a time of its own.
    FolderTakingNoNewFiles(const FolderTakingNoNewFiles&) = delete;
    FolderTakingNoNewFiles& operator=(const FolderTakingNoNewFiles&) = delete;

private:
    QString folder;
    // Version 3 capability header; pid 0 names the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 splits each 64-bit capability set over two 32-bit words, so two data structs;
    // CAP_TO_INDEX and CAP_TO_MASK pick the word and the bit.
    __user_cap_data_struct saved[2]{};
};

}

class TestPrinting : public QObject {
    Q_OBJECT

    QtPlatform qt;
    // Holds every PDF file the tests write, each named after its data row, and is removed with the
    // test object.
    QTemporaryDir dir;

    static QDoubleSpinBox* marginBox(QDialog& dialog, const char* edge)
    {
        // The page-setup dialog names its margin boxes after the edge, as in "leftMargin" or
        // "topMargin".
        return dialog.findChild<QDoubleSpinBox*>(QString(edge) + "Margin");
    }

    // The unit the page-setup dialog shows its margins in, and the margins.
    static QPair<int, QMarginsF> shownMargins(QDialog& dialog)
    {
        // The margins are read in QMarginsF's own order: left, top, right, bottom.
        return {dialog.findChild<QComboBox*>("unitCombo")->currentData().toInt(),
                QMarginsF(marginBox(dialog, "left")->value(), marginBox(dialog, "top")->value(),
                          marginBox(dialog, "right")->value(), marginBox(dialog, "bottom")->value())};
    }

    // Sends the print dialog's output to a PDF file and prints pages `from` to
    // `to`, or all of them when `from` is 0; `paper`, when given, is chosen in
    // the dialog's printer properties.
    static void printToFile(QDialog& dialog, const QString& path, int from = 0, int to = 0,
                            const QString& paper = QString(), bool landscape = false)
    {
        // Never a printer of the machine the test runs on.
        auto* printers = dialog.findChild<QComboBox*>("printers");
        // findText gives -1 when no such entry exists, which clears the selection; the QVERIFY
        // below then fails the test.
        printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
        QVERIFY(printers->currentIndex() >= 0);
        // The answer for the properties dialog is registered before the click that opens it.
        if (!paper.isEmpty()) {
            answerNextDialog([&](QDialog& properties) {
                auto* sizes = properties.findChild<QComboBox*>("pageSizeCombo");
                // As with the printers, a paper name not offered leaves the index at -1 and fails
                // the check below.
                sizes->setCurrentIndex(sizes->findText(paper));
                QVERIFY(sizes->currentIndex() >= 0);
                properties.findChild<QRadioButton*>(landscape ? "landscape" : "portrait")->click();
                press(properties, QDialogButtonBox::Ok);
            });
            dialog.findChild<QPushButton*>("properties")->click();
        }
        dialog.findChild<QLineEdit*>("filename")->setText(path);
        // A `from` of 0 leaves the dialog on all pages; any other value switches it to a range
        // whose 1-based bounds are then typed in.
        if (from) {
            dialog.findChild<QRadioButton*>("printRange")->click();
            dialog.findChild<QSpinBox*>("from")->setValue(from);
            dialog.findChild<QSpinBox*>("to")->setValue(to);
        }
        // Pressing OK accepts everything set above, so every control must be set before this call.
        press(dialog, QDialogButtonBox::Ok);
    }

    // A printout of `count` pages on any paper.
    static Platform::LayOutPages pages(int count)
    {
        // The count ignores the paper, so a different paper chosen in the dialog never changes how
        // many pages there are.
        return [count](const QPageLayout&) { return count; };
    }

    // The rows holding ink, counted in runs, and their bounds.
    static QPair<int, QRect> inkLines(const QImage& image)
    {
        // `lines` counts runs of rows holding ink, not single rows: with ink on rows 3 to 5 and
        // again on row 8 it ends as 2.
        int lines = 0;
        bool inLine = false;
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    ink = true;
                    // `bounds` grows to the smallest rectangle holding every non-white pixel, and
                    // stays empty for a blank image.
                    bounds |= QRect(x, y, 1, 1);
                }
            }
            // Adds 1 only on the first inked row after a white one, or at the top of the image.
            lines += ink && !inLine;
            inLine = ink;
        }
        return {lines, bounds};
    }

    // The size of the PDF file's first page, in points.
    static QSizeF pdfPaper(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QSizeF();
        // Captures the width and height of the first MediaBox found in the file whose box starts
        // at 0 0.
        const QRegularExpression mediaBox("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]");
        // Latin-1 turns each byte into one character, so binary streams in the file cannot break
        // the match.
        const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(file.readAll()));
        // An empty size when the file or its box is missing, which fails any comparison with a
        // real sheet.
        return box.hasMatch() ? QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble()) : QSizeF();
    }

private slots:
    // The printout's origin stands as far from the paper's edges as the
    // margins say, and the margins come back in the unit they were set in.
    void pageSetupKeepsItsMarginsForTheNextDialogAndThePrintout_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("points");
        // 50 mm is 50 × 72 / 25.4 ≈ 141.73 points; 2 in is 2 × 72 = 144 points.
        QTest::newRow("50 mm") << int(QPageLayout::Millimeter) << 50.0 << 50 * 72 / 25.4;
        QTest::newRow("2.00 in") << int(QPageLayout::Inch) << 2.0 << 144.0;
    }
    void pageSetupKeepsItsMarginsForTheNextDialogAndThePrintout()
    {
        QFETCH(int, unit);
        QFETCH(double, margin);
        QFETCH(double, points);
        QPageLayout setup;
        QMarginsF before;
        answerNextDialog([&](QDialog& dialog) {
            auto* units = dialog.findChild<QComboBox*>("unitCombo");
            // The combo's item data hold QPageLayout units, so the unit is looked up by value, not
            // by its label.
            const int index = units->findData(QVariant::fromValue(QPageLayout::Unit(unit)));
            QVERIFY(index >= 0);
            units->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, the signal of a user's choice, so it is
            // emitted here as a user's pick would.
            emit units->activated(index);
            // Taken after the unit change and before the edits, so right and bottom can later be
            // compared in the same unit.
            before = shownMargins(dialog).second;
            marginBox(dialog, "top")->setValue(margin);
            marginBox(dialog, "left")->setValue(margin);
            press(dialog, QDialogButtonBox::Ok);
        });
        // pageSetup returns true only when the dialog was accepted, and then fills `setup`.
        QVERIFY(qt.pageSetup(setup));

        const QString pdf = dir.filePath(QString(QTest::currentDataTag()) + ".pdf");
        answerNextDialog([&](QDialog& dialog) { printToFile(dialog, pdf); });
        QPointF origin(-1, -1);
        // One page with no content; only where the painter starts on the paper is measured.
        QCOMPARE(qt.printPages(setup, pages(1), [&](QPainter& painter, int) {
            // The painter's origin on the paper, in points from its top left corner.
            const auto* device = dynamic_cast<QPagedPaintDevice*>(painter.device());
            QVERIFY(device);
            const QMarginsF edges = device->pageLayout().margins(QPageLayout::Point);
            // Pixels per point: the logical dpi over 72 points to the inch.
            const qreal pixelsPerPoint = painter.device()->logicalDpiX() / 72.0;
            // The painter's origin is mapped to device pixels, turned into points and offset by
            // the margins, as device coordinates are taken to start at the margins' corner.
            origin = QPointF(edges.left(), edges.top()) + painter.deviceTransform().map(QPointF(0, 0)) / pixelsPerPoint;
        }).result, PrintResult::Printed);
        // One point of tolerance allows for the rounding of margins and dpi.
        QVERIFY2(qAbs(origin.x() - points) < 1 && qAbs(origin.y() - points) < 1,
                 qPrintable(QString("origin at %1, %2 points").arg(origin.x()).arg(origin.y())));
        QCOMPARE(pdfPages(pdf), 1);

        QPair<int, QMarginsF> shown;
        // The next page setup is opened only to read what it shows, then cancelled.
        answerNextDialog([&](QDialog& dialog) {
            shown = shownMargins(dialog);
            press(dialog, QDialogButtonBox::Cancel);
        });
        // Cancel makes pageSetup return false.
        QVERIFY(!qt.pageSetup(setup));
        QCOMPARE(shown.first, unit);
        // Only top and left were set, so right and bottom must still be what the dialog showed
        // before the edits.
        QCOMPARE(shown.second, QMarginsF(margin, margin, before.right(), before.bottom()));
    }

    // A custom paper is kept, with its unit, through each dialog opened and
    // accepted without a change, and is the printout's paper; a paper chosen
    // in the page setup replaces it.
    void aCustomPaperComesBackFromTheDialogsAndIsPrintedOn_data()
    {
        QTest::addColumn<QPageSize>("paper");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QPageSize>("expected");
        // ExactMatch keeps these sizes custom even where a standard paper is close to them.
        const QPageSize mm(QSizeF(100, 150), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        const QPageSize in(QSizeF(4.2, 6.6), QPageSize::Inch, QString(), QPageSize::ExactMatch);
        QTest::newRow("100 x 150 mm") << mm << int(QPageLayout::Portrait) << QString() << mm;
        QTest::newRow("150 x 100 mm landscape") << mm << int(QPageLayout::Landscape) << QString() << mm;
        QTest::newRow("4.2 x 6.6 in") << in << int(QPageLayout::Portrait) << QString() << in;
        QTest::newRow("A5 chosen in the page setup") << mm << int(QPageLayout::Portrait) << "A5"
                                                     << QPageSize(QPageSize::A5);
    }
    void aCustomPaperComesBackFromTheDialogsAndIsPrintedOn()
    {
        QFETCH(QPageSize, paper);
        QFETCH(int, orientation);
        QFETCH(QString, chosen);
        QFETCH(QPageSize, expected);
        // Each row must start from a custom paper, or nothing of its kept state would be tested.
        QCOMPARE(paper.id(), QPageSize::Custom);
        const QPageLayout custom(paper, QPageLayout::Orientation(orientation), QMarginsF(10, 10, 10, 10),
                                 QPageLayout::Millimeter);
        QPageLayout setup = custom;
        // Two rounds: the first may choose a paper, the second accepts with no change, which must
        // keep what the first gave back.
        for (int time = 0; time < 2; ++time) {
            answerNextDialog([&](QDialog& dialog) {
                if (!chosen.isEmpty()) {
                    auto* sizes = dialog.findChild<QComboBox*>("pageSizeCombo");
                    sizes->setCurrentIndex(sizes->findText(chosen));
                }
                press(dialog, QDialogButtonBox::Ok);
            });
            QVERIFY(qt.pageSetup(setup));
            // Cleared so that only the first round chooses a paper.
            chosen.clear();
        }
        const QPageLayout kept = setup;

        // The print dialog on its own, from the paper the page setup keeps.
        setup = QPageLayout(expected, custom.orientation(), custom.margins(), custom.units());
        const QString pdf = dir.filePath(QString(QTest::currentDataTag()) + ".pdf");
        answerNextDialog([&](QDialog& dialog) { printToFile(dialog, pdf); });
        QPageLayout printedOn;
        QCOMPARE(qt.printPages(setup, pages(1), [&](QPainter& painter, int) {
            printedOn = dynamic_cast<QPagedPaintDevice*>(painter.device())->pageLayout();
        }).result, PrintResult::Printed);
        // isEquivalentTo compares the sizes only, so a name or id the printer gives the paper does
        // not matter.
        QVERIFY(printedOn.pageSize().isEquivalentTo(expected));
        QCOMPARE(printedOn.orientation(), custom.orientation());
        // For landscape the sheet's sides swap: 100 × 150 mm, about 283.5 × 425.2 points, is
        // written as 425.2 × 283.5.
        QSizeF sheet = expected.size(QPageSize::Point);
        if (custom.orientation() == QPageLayout::Landscape)
            sheet.transpose();
        const QSizeF inFile = pdfPaper(pdf);
        // Half a point of tolerance for the rounding of the sizes written into the PDF.
        QVERIFY2(qAbs(inFile.width() - sheet.width()) < 0.5 && qAbs(inFile.height() - sheet.height()) < 0.5,
                 qPrintable(QString("%1 x %2 points").arg(inFile.width()).arg(inFile.height())));

        // Compared in the paper's own unit: a 4.2 × 6.6 in paper must come back in inches, not as
        // a size in millimetres.
        QCOMPARE(kept.pageSize().size(expected.definitionUnits()), expected.definitionSize());
        QCOMPARE(kept.pageSize().definitionUnits(), expected.definitionUnits());
        QCOMPARE(kept.orientation(), custom.orientation());
        QCOMPARE(kept.margins(QPageLayout::Millimeter), custom.margins());
    }

    void onlyThePagesAskedForArePrinted_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("printed");
        QList<int> all;
        // Thirteen pages, indexed from 0 to 12.
        for (int page = 0; page < 13; ++page)
            all.append(page);
        QTest::newRow("all pages") << 0 << 0 << all;
        // The dialog counts pages from 1 and the drawing callback from 0, so pages 2 to 3 are
        // indices 1 and 2.
        QTest::newRow("pages 2 to 3") << 2 << 3 << QList<int>{1, 2};
        QTest::newRow("the last two pages") << 12 << 13 << QList<int>{11, 12};
        QTest::newRow("the first page") << 1 << 1 << QList<int>{0};
    }
    void onlyThePagesAskedForArePrinted()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, printed);
        const QString pdf = dir.filePath(QString(QTest::currentDataTag()) + ".pdf");
        QPair<int, int> offered;
        answerNextDialog([&](QDialog& dialog) {
            // The range the dialog offers, read before printToFile changes it; it must run from 1
            // to the count given by layOut.
            offered = {dialog.findChild<QSpinBox*>("from")->minimum(), dialog.findChild<QSpinBox*>("to")->maximum()};
            printToFile(dialog, pdf, from, to);
        });
        QList<int> drawn;
        QList<QPageLayout> laidOutFor;
        // Records every paper the printout is laid out for, and always gives 13 pages.
        const auto layOut = [&](const QPageLayout& paper) {
            laidOutFor.append(paper);
            return 13;
        };
        // An empty QPageLayout stands for a page setup that was never done.
        const PrintOutcome outcome = qt.printPages(QPageLayout(), layOut, [&](QPainter& painter, int page) {
            drawn.append(page);
            // Each page gets a visible number, so no page of the file is empty.
            painter.drawText(QPointF(36, 36), QString::number(page + 1));
        });
        QCOMPARE(outcome.result, PrintResult::Printed);
        QCOMPARE(outcome.file, pdf);
        // Printed to a file, so no printer name comes back.
        QCOMPARE(outcome.printer, QString());
        QCOMPARE(drawn, printed);
        QCOMPARE(pdfPages(pdf), printed.size());
        // The printer's own paper, left as it was in the dialog, keeps the
        // layout made for it.
        QCOMPARE(laidOutFor, QList<QPageLayout>{QPageLayout()});
        // 1 to 13: the range offered is the page count of the first layout.
        QCOMPARE(offered, qMakePair(1, 13));
    }

    // The program writes the PDF file itself: the copies, their collation and
    // the reverse order chosen in the dialog are its to apply, to the pages
    // asked for.
    void aPdfFileHoldsTheCopiesInTheOrderAskedFor_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QList<int>>("printed");
        // Collated repeats the whole set once per copy; uncollated repeats each page once per copy
        // before the next.
        QTest::newRow("2 copies collated") << 0 << 0 << 2 << true << false << QList<int>{0, 1, 2, 0, 1, 2};
        QTest::newRow("2 copies uncollated") << 0 << 0 << 2 << false << false << QList<int>{0, 0, 1, 1, 2, 2};
        QTest::newRow("reversed") << 0 << 0 << 1 << false << true << QList<int>{2, 1, 0};
        QTest::newRow("2 copies collated, reversed") << 0 << 0 << 2 << true << true << QList<int>{2, 1, 0, 2, 1, 0};
        QTest::newRow("2 copies uncollated, reversed") << 0 << 0 << 2 << false << true
                                                       << QList<int>{2, 2, 1, 1, 0, 0};
        // Pages 2 to 3 are indices 1 and 2; reversed they run 2, 1, and collated that pair comes
        // twice.
        QTest::newRow("pages 2 to 3, 2 copies collated, reversed") << 2 << 3 << 2 << true << true
                                                                   << QList<int>{2, 1, 2, 1};
        QTest::newRow("pages 1 to 2, 3 copies uncollated") << 1 << 2 << 3 << false << false
                                                           << QList<int>{0, 0, 0, 1, 1, 1};
    }
    void aPdfFileHoldsTheCopiesInTheOrderAskedFor()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, reverse);
        QFETCH(QList<int>, printed);
        const QString pdf = dir.filePath(QString(QTest::currentDataTag()) + ".pdf");
        // Copies, collation and order are set before printToFile, because it presses OK.
        answerNextDialog([&](QDialog& dialog) {
            dialog.findChild<QSpinBox*>("copies")->setValue(copies);
            dialog.findChild<QCheckBox*>("collate")->setChecked(collate);
            dialog.findChild<QCheckBox*>("reverse")->setChecked(reverse);
            printToFile(dialog, pdf, from, to);
        });
        QList<int> drawn;
        // Three pages, so each row's list runs over indices 0 to 2.
        QCOMPARE(qt.printPages(QPageLayout(), pages(3), [&](QPainter& painter, int page) {
            drawn.append(page);
            painter.drawText(QPointF(36, 36), QString::number(page + 1));
        }).result, PrintResult::Printed);
        QCOMPARE(drawn, printed);
        QCOMPARE(pdfPages(pdf), printed.size());
    }

    // The tape is laid out again for a paper chosen in the print dialog, and
    // the pages asked for are those of that layout: each page is drawn also on
    // a picture of the paper with room around it, where every line must be
    // found inside the paper.
    void aPaperChosenInThePrintDialogHoldsEveryLine_data()
    {
        QTest::addColumn<QPageLayout>("pageSetup");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const QPageLayout a6(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);
        // No page setup: the paper is only chosen in the print dialog.
        QTest::newRow("A6") << QPageLayout() << "A6" << false << 0 << 0;
        QTest::newRow("A4 landscape") << QPageLayout() << "A4" << true << 0 << 0;
        QTest::newRow("A6, pages 2 to 3") << QPageLayout() << "A6" << false << 2 << 3;
        // A6 stored, A4 landscape chosen: fewer pages than the dialog offered.
        QTest::newRow("A4 landscape, pages 3 to 9 of A6") << a6 << "A4" << true << 3 << 9;
    }
    void aPaperChosenInThePrintDialogHoldsEveryLine()
    {
        QFETCH(QPageLayout, pageSetup);
        QFETCH(QString, paper);
        QFETCH(bool, landscape);
        QFETCH(int, from);
        QFETCH(int, to);
        const QString pdf = dir.filePath(QString(QTest::currentDataTag()) + ".pdf");
        // The same text is laid out again for each paper, so the page counts of two papers can
        // differ.
        const QString text = tapeText(100);
        std::optional<TapePrintout> printout;
        QPageLayout laidOutFor;
        // Each call lays the tape out anew, so `printout` and `laidOutFor` always follow the paper
        // asked for last.
        const auto layOut = [&](const QPageLayout& layout) {
            laidOutFor = layout;
            printout.emplace(TapePrintout::ForPaper(text, tapeFont(), layout));
            return printout->PageCount();
        };
        answerNextDialog([&](QDialog& dialog) { printToFile(dialog, pdf, from, to, paper, landscape); });
        QList<int> drawn;
        int lines = 0;
        QCOMPARE(qt.printPages(pageSetup, layOut, [&](QPainter& painter, int page) {
            drawn.append(page);
            // Draws on the real printer device, which fills the PDF file.
            printout->DrawPage(painter, page, TapePrintout::Origin);
            const QPageLayout printed = dynamic_cast<QPagedPaintDevice*>(painter.device())->pageLayout();
            // On the picture one pixel is one point, and the sheet starts 100 points from its top
            // and left.
            const QRectF sheet(QPointF(100, 100), printed.fullRect(QPageLayout::Point).size());
            // 200 points more than the sheet, so a line drawn off the paper falls in the white
            // border and widens the ink bounds beyond the sheet.
            QImage picture((sheet.size() + QSizeF(200, 200)).toSize(), QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter onPicture(&picture);
            // Moves the picture's origin to the corner of the printable area, where the device's
            // painter starts.
            onPicture.translate(sheet.topLeft() + printed.paintRect(QPageLayout::Point).topLeft());
            printout->DrawPage(onPicture, page, TapePrintout::Origin);
            onPicture.end();
            const QPair<int, QRect> ink = inkLines(picture);
            // Any ink outside the sheet means a line would be cut off on paper.
            QVERIFY2(sheet.contains(ink.second), qPrintable(QString("page %1").arg(page + 1)));
            lines += ink.first;
        }).result, PrintResult::Printed);

        // The last layout must be for the paper chosen in the dialog, with its orientation.
        QVERIFY(laidOutFor.pageSize().isEquivalentTo(QPageSize(paper == "A6" ? QPageSize::A6 : QPageSize::A4)));
        QCOMPARE(laidOutFor.orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        QList<int> asked;
        int linesAsked = 0;
        // Builds the expected pages from the final layout; a range end past the last page is cut
        // off, so "3 to 9" on a shorter paper keeps pages 3 to the last.
        for (int page = 0; page < printout->PageCount(); ++page) {
            if (from == 0 || (page + 1 >= from && page + 1 <= to)) {
                asked.append(page);
                linesAsked += printout->PageLines(page).size();
            }
        }
        QCOMPARE(drawn, asked);
        QCOMPARE(pdfPages(pdf), drawn.size());
        // Each tape line stands apart from the next as its own run of inked rows, so the runs
        // counted must add up to the lines of the pages asked.
        QCOMPARE(lines, linesAsked);
    }

    // A range that lies wholly beyond the pages of the paper chosen prints
    // nothing.
    void aRangeBeyondThePaperChosenPrintsNothing()
    {
        const QString pdf = dir.filePath("beyond.pdf");
        const QPageLayout a6(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);
        const QString text = tapeText(100);
        std::optional<TapePrintout> printout;
        const auto layOut = [&](const QPageLayout& layout) {
            printout.emplace(TapePrintout::ForPaper(text, tapeFont(), layout));
            return printout->PageCount();
        };
        int offered = 0;
        // The last page the dialog offers, counted on A6, is asked for on A4 landscape.
        answerNextDialog([&](QDialog& dialog) {
            offered = dialog.findChild<QSpinBox*>("to")->maximum();
            printToFile(dialog, pdf, offered, offered, "A4", true);
        });
        int drawn = 0;
        // No page of the new layout falls in the range, so nothing is drawn and the result is
        // NoPageAsked.
        QCOMPARE(qt.printPages(a6, layOut, [&](QPainter&, int) { ++drawn; }).result, PrintResult::NoPageAsked);
        // Checked after printing, once `printout` holds the A4 landscape layout.
        QVERIFY(offered > printout->PageCount());
        QCOMPARE(drawn, 0);
        // No file is made for a job that asked for no page.
        QVERIFY(!QFile::exists(pdf));
    }

    // Qt's PDF writer does not notice a failed write. The tape goes through a
    // temporary file beside the one chosen, which takes its place only once
    // it is whole; where the folder takes no new file, it is written in place.
    // A job that fails gives the reason of the write that failed.
    void aPdfFileThatCannotBeWrittenWholeFailsTheJob_data()
    {
        QTest::addColumn<bool>("earlierFile");
        QTest::addColumn<bool>("folderTakesNewFiles");
        QTest::addColumn<bool>("fileTurnsReadOnly");  // once the dialog has accepted it
        QTest::addColumn<bool>("diskFills");
        QTest::addColumn<QString>("fileError");  // empty when it printed
        // The reason is compared as the system's message text for the error, not as an error
        // number.
        const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
        const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
        QTest::newRow("a new file") << false << true << false << false << QString();
        QTest::newRow("over an earlier file") << true << true << false << false << QString();
        QTest::newRow("the disk fills, a new file") << false << true << false << true << tooLarge;
        QTest::newRow("the disk fills, over an earlier file") << true << true << false << true << tooLarge;
        // Written in place over the earlier file, which succeeds when nothing else fails.
        QTest::newRow("a folder that takes no new files") << true << false << false << false << QString();
        QTest::newRow("a folder that takes no new files, the disk fills") << true << false << false << true
                                                                          << tooLarge;
        // The file the dialog accepted turns read-only, so writing in place cannot open it.
        QTest::newRow("a folder that takes no new files, a read-only file") << true << false << true << false
                                                                            << denied;
    }
    void aPdfFileThatCannotBeWrittenWholeFailsTheJob()
    {
        QFETCH(bool, earlierFile);
        QFETCH(bool, folderTakesNewFiles);
        QFETCH(bool, fileTurnsReadOnly);
        QFETCH(bool, diskFills);
        QFETCH(QString, fileError);
        // A row with no error expected must print.
        const bool printed = fileError.isEmpty();
        // Each row gets its own folder, so its leftovers can be counted alone.
        const QString folder = dir.filePath(QString(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(QDir().mkpath(folder));
        const QString pdf = QDir(folder).filePath("tape.pdf");
        const QByteArray earlier = "an earlier file\n";
        if (earlierFile) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        }

        answerNextDialog([&](QDialog& dialog) {
            // The dialog asks before it writes over a file.
            if (earlierFile) {
                // Queued with a zero delay so it runs inside the question's own event loop once
                // the question is open, while the dialog's OK is still waiting on it.
                QTimer::singleShot(0, [] {
                    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    QVERIFY(question);
                    question->button(QMessageBox::Yes)->click();
                });
            }
            printToFile(dialog, pdf);
            // The dialog refuses a file it cannot write.
            if (fileTurnsReadOnly)
                QVERIFY(QFile::setPermissions(pdf, QFileDevice::ReadOwner));
        });
        PrintOutcome outcome;
        {
            std::optional<FolderTakingNoNewFiles> noNewFiles;
            if (!folderTakesNewFiles) {
                noNewFiles.emplace(folder);
                // If a file can still be made here the folder lock has no effect on this process,
                // and the row cannot be tested.
                if (QFile(QDir(folder).filePath("new")).open(QIODevice::WriteOnly))
                    QSKIP("this process may make files in any folder");
            }
            std::optional<FileSizeLimit> fullDisk;
            // fullDisk is limited to 1024, which two pages of PDF are expected to outgrow.
            if (diskFills)
                fullDisk.emplace(1024);
            outcome = qt.printPages(QPageLayout(), pages(2), [](QPainter& painter, int page) {
                painter.drawText(QPointF(36, 36), QString("page %1").arg(page + 1));
            });
        }
        QCOMPARE(outcome.result, printed ? PrintResult::Printed : PrintResult::Failed);
        // The chosen path comes back whether or not the job printed.
        QCOMPARE(outcome.file, pdf);
        QCOMPARE(outcome.fileError, fileError);

        QFile file(pdf);
        if (printed) {
            QCOMPARE(pdfPages(pdf), 2);
        } else if (!earlierFile) {
            // A failed job leaves no file where none was before.
            QVERIFY(!file.exists());
        } else {
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Through a temporary file the earlier file stays; in place it is
            // gone, unless it could not be opened at all.
            QCOMPARE(file.readAll() == earlier, folderTakesNewFiles || fileTurnsReadOnly);
        }
        // Hidden files are listed too, so a temporary file left behind is caught.
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        // Only tape.pdf may remain, and only where it printed or an earlier file stood.
        QCOMPARE(left, (printed || earlierFile) ? QStringList{"tape.pdf"} : QStringList());
    }

    void cancelledPrintDialogPrintsNothing()
    {
        answerNextDialog([](QDialog& dialog) { press(dialog, QDialogButtonBox::Cancel); });
        int drawn = 0;
        // Cancelling gives Cancelled and draws no page.
        QCOMPARE(qt.printPages(QPageLayout(), pages(3), [&](QPainter&, int) { ++drawn; }).result,
                 PrintResult::Cancelled);
        QCOMPARE(drawn, 0);
    }
};

// Runs each private slot of TestPrinting once for each of its data rows.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
