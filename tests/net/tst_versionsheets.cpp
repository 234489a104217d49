// The sheets of the version check: their texts and places, the error sheet's
// one beep per sheet, and the download sheet's buttons.
#include "app/Resources.h"
#include "app/WebAddresses.h"
#include "mainwindow/Sheet.h"
#include "net/VersionUpToDateWindow.h"
#include "net/VersionUpdateDownloadWindow.h"
#include "net/VersionUpdateErrorWindow.h"
#include "support/FakePlatform.h"

#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using Task = VersionUpdateErrorWindow::Task;

// The version check's error text; the longer rate text below goes with the other task.
const QString versionError = QStringLiteral("Error: Could not connect to Fennwick Software server.");
const QString rateError = QStringLiteral(
    "Error: Could not connect to server. Currency exchange rates were not updated. Please check your network "
    "settings.");

// Lets queued sheet changes (a closed sheet's successor, deferred deletes) happen.
void settle()
{
    // Three rounds, so that work posted while one round runs, such as a successor shown by a close
    // and the deletes that follow, also runs.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}

// Each test shows its sheets on a new plain 500 by 300 widget as the parent window, with a new
// fake platform counting beeps and opened urls.
class TestVersionSheets : public QObject {
    Q_OBJECT
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<QWidget> window;

    // Finds a named child of the sheet, warning when it is missing and returning null so the
    // caller's check fails.
    template <class T>
    T* control(QWidget* sheet, const QString& name)
    {
        T* found = sheet->findChild<T*>(name);
        if (!found)
            qWarning() << "no control" << name;
        return found;
    }

private slots:
    void initTestCase()
    {
        // Icons load from the resources folder of the source tree named by TALLYMOOR_SOURCE_DIR.
        SetResourcesFolderOverride(QString::fromUtf8(qgetenv("TALLYMOOR_SOURCE_DIR")) + "/resources");
    }

    void init()
    {
        fake = std::make_unique<FakePlatform>();
        window = std::make_unique<QWidget>();
        window->resize(500, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        // Destroying the window takes its sheets with it; settle then runs the queued work before
        // the fake platform goes.
        window.reset();
        settle();
        fake.reset();
    }

    // First of all, before any sheet has loaded the icon.
    void downloadSheetWithoutItsIconShowsABlankCanvas()
    {
        // A folder that does not exist makes the icon fail to load; the real folder is restored
        // right after Show so later sheets get their icons.
        SetResourcesFolderOverride(QDir::temp().filePath("no-such-resources-folder"));
        VersionUpdateDownloadWindow::Show(window.get());
        SetResourcesFolderOverride(QString::fromUtf8(qgetenv("TALLYMOOR_SOURCE_DIR")) + "/resources");
        VersionUpdateDownloadWindow* sheet = VersionUpdateDownloadWindow::existing();
        QVERIFY(sheet && sheet->isVisible());
        // Without the icon the sheet still shows, with an empty image and a blank canvas, and
        // Return still opens one page.
        QVERIFY(sheet->p.image.isNull());
        QVERIFY(sheet->Canvas2->pixmap().isNull());
        QTest::keyClick(sheet, Qt::Key_Return);
        QCOMPARE(fake->urls.size(), 1);
    }

    void sheetsShowTheirTextsInPlace_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // Sheet sizes; every row for one sheet checks the same size.
        const QSize upToDate(350, 111), download(379, 150), error(370, 113);
        QTest::newRow("up to date: icon") << "VersionUpToDateWindow" << upToDate << "Canvas2" << QRect(40, 19, 40, 40)
                                          << QString();
        QTest::newRow("up to date: message") << "VersionUpToDateWindow" << upToDate << "StaticText1"
                                             << QRect(89, 27, 260, 20) << "Your copy of Tallymoor is up to date.";
        QTest::newRow("up to date: OK") << "VersionUpToDateWindow" << upToDate << "ButtonClose"
                                        << QRect(150, 74, 69, 20) << "OK";
        QTest::newRow("download: icon") << "VersionUpdateDownloadWindow" << download << "Canvas2"
                                        << QRect(31, 24, 48, 48) << QString();
        QTest::newRow("download: headline") << "VersionUpdateDownloadWindow" << download << "VersionMessage"
                                            << QRect(89, 19, 280, 20)
                                            << "A new version of Tallymoor is now available!";
        QTest::newRow("download: instructions")
            << "VersionUpdateDownloadWindow" << download << "InstructionsMessage" << QRect(89, 51, 260, 50)
            << "Click the Download button to open the download page in your web browser.";
        QTest::newRow("download: Later") << "VersionUpdateDownloadWindow" << download << "ButtonCancel"
                                         << QRect(207, 106, 69, 20) << "Later";
        QTest::newRow("download: Download") << "VersionUpdateDownloadWindow" << download << "ButtonDownload"
                                            << QRect(104, 106, 90, 20) << "Download";
        QTest::newRow("error: icon") << "VersionUpdateErrorWindow" << error << "Canvas2" << QRect(39, 27, 40, 40)
                                     << QString();
        QTest::newRow("error: message") << "VersionUpdateErrorWindow" << error << "ErrorMessage"
                                        << QRect(89, 29, 265, 50) << versionError;
        QTest::newRow("error: OK") << "VersionUpdateErrorWindow" << error << "ButtonClose" << QRect(151, 77, 69, 20)
                                   << "OK";
    }
    void sheetsShowTheirTextsInPlace()
    {
        QFETCH(QString, sheet);
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        // Shows the sheet named by the row; the error sheet gets the version check's message.
        if (sheet == "VersionUpToDateWindow")
            VersionUpToDateWindow::Show(window.get());
        else if (sheet == "VersionUpdateDownloadWindow")
            VersionUpdateDownloadWindow::Show(window.get());
        else
            VersionUpdateErrorWindow::Show(window.get(), Task::UpdateCheck, versionError);
        auto* shown = window->findChild<Sheet*>(sheet);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QVERIFY(shown->isModal());
        QCOMPARE(shown->size(), size);
        QWidget* widget = control<QWidget>(shown, name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (text.isNull()) {
                QVERIFY(!label->pixmap().isNull());
            } else {
                QCOMPARE(label->text(), text);
                // Measures the text wrapped at the label's width in a 1000-pixel-tall box; the
                // height and width it needs must fit inside the label, and a label without word
                // wrap must also fit the text on one line.
                const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                                       Qt::TextWordWrap, text);
                QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                         "the text does not fit");
                if (!label->wordWrap())
                    QVERIFY(label->fontMetrics().horizontalAdvance(text) <= label->width());
            }
        } else {
            // Rows that are not labels name buttons, compared by their caption.
            QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
        }
    }

    void downloadIconLeavesItsWhiteOut()
    {
        VersionUpdateDownloadWindow::Show(window.get());
        VersionUpdateDownloadWindow* sheet = VersionUpdateDownloadWindow::existing();
        QVERIFY(sheet);
        // The copy of the 48 by 48 icon is compared pixel by pixel with the original: each pixel
        // whose colour, alpha aside, is pure white must be fully transparent in the copy.
        QCOMPARE(sheet->p.transparencyMode, 1);
        QCOMPARE(sheet->p.image.size(), QSize(48, 48));
        const QImage& original = Tallymoor48x48icon()->image;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if ((original.pixel(x, y) & 0xffffff) == 0xffffff)
                    QCOMPARE(qAlpha(sheet->p.image.pixel(x, y)), 0);
    }

    void downloadSheetButtons_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QStringList>("urls");
        // The expected page is built as the sheet builds it, from scheme, maker host and
        // /download.
        const QStringList page{WebAddresses::MakerScheme + WebAddresses::MakerHost() + "/download"};
        QTest::newRow("Download opens the download page") << "ButtonDownload" << page;
        QTest::newRow("Return is Download") << "Return" << page;
        QTest::newRow("Later only closes") << "ButtonCancel" << QStringList();
        QTest::newRow("Escape is Later") << "Escape" << QStringList();
    }
    void downloadSheetButtons()
    {
        QFETCH(QString, press);
        QFETCH(QStringList, urls);
        VersionUpdateDownloadWindow::Show(window.get());
        QPointer<VersionUpdateDownloadWindow> sheet = VersionUpdateDownloadWindow::existing();
        QVERIFY(sheet && sheet->isVisible());
        if (press == "Return")
            QTest::keyClick(sheet, Qt::Key_Return);
        else if (press == "Escape")
            QTest::keyClick(sheet, Qt::Key_Escape);
        else
            QTest::mouseClick(control<QPushButton>(sheet, press), Qt::LeftButton);
        // Every press closes and deletes the sheet; only Download and Return open the page.
        settle();
        QVERIFY(!sheet);
        QCOMPARE(fake->urls, urls);
    }

    void errorSheetBeepsOncePerNewSheet()
    {
        // A new error sheet beeps once; a second Show while it is visible reuses it, takes the new
        // text and the rate task's title, and does not beep.
        VersionUpdateErrorWindow::Show(window.get(), Task::UpdateCheck, versionError);
        QPointer<VersionUpdateErrorWindow> first = VersionUpdateErrorWindow::existing();
        QVERIFY(first && first->isVisible());
        QCOMPARE(fake->beeps, 1);

        VersionUpdateErrorWindow::Show(window.get(), Task::RateUpdate, rateError);
        QCOMPARE(VersionUpdateErrorWindow::existing(), first.data());
        QCOMPARE(first->ErrorMessage->text(), rateError);
        QCOMPARE(first->windowTitle(), "Rate Update Failed");
        QCOMPARE(fake->beeps, 1);

        QTest::keyClick(first, Qt::Key_Return);
        // Return closes the sheet, but it is not deleted yet.
        QVERIFY(!first->isVisible());
        // A failure right after the close, before the closed sheet is gone,
        // builds a new sheet.
        VersionUpdateErrorWindow::Show(window.get(), Task::UpdateCheck, versionError);
        QPointer<VersionUpdateErrorWindow> second = VersionUpdateErrorWindow::existing();
        QVERIFY(second && second != first);
        // The closed sheet is not reused, so the new sheet beeps again; the old one is gone after
        // settle.
        QCOMPARE(fake->beeps, 2);
        settle();
        QVERIFY(!first);
        QVERIFY(second->isVisible());
        QCOMPARE(second->ErrorMessage->text(), versionError);
        QCOMPARE(second->windowTitle(), "Update Check Failed");
    }

    void errorWaitingBehindAnotherSheetTakesTheNewText()
    {
        VersionUpToDateWindow::Show(window.get());
        // The error sheet waits hidden behind the up-to-date sheet; it beeps when first built even
        // while waiting.
        VersionUpdateErrorWindow::Show(window.get(), Task::UpdateCheck, versionError);
        // A second failure updates the waiting sheet instead of queuing another, so one sheet
        // waits and the beep count stays 1.
        VersionUpdateErrorWindow::Show(window.get(), Task::RateUpdate, rateError);
        QPointer<VersionUpdateErrorWindow> error = VersionUpdateErrorWindow::existing();
        QVERIFY(error && !error->isVisible());
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(Sheet::Waiting(window.get()), 1);
        QTest::mouseClick(VersionUpToDateWindow::existing()->ButtonClose, Qt::LeftButton);
        // Closing the front sheet brings the waiting error sheet forward with the later text and
        // no second beep.
        settle();
        QVERIFY(error && error->isVisible());
        QCOMPARE(error->ErrorMessage->text(), rateError);
        QCOMPARE(fake->beeps, 1);
    }

    void errorMessagesFitTheirLabel_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<QString>("message");
        QTest::newRow("version check") << Task::UpdateCheck << versionError;
        QTest::newRow("exchange rates") << Task::RateUpdate << rateError;
    }
    void errorMessagesFitTheirLabel()
    {
        QFETCH(Task, task);
        QFETCH(QString, message);
        VersionUpdateErrorWindow::Show(window.get(), task, message);
        QLabel* label = VersionUpdateErrorWindow::existing()->ErrorMessage;
        QCOMPARE(label->text(), message);
        // The height needed at the label's width, wrapped and left-aligned, must fit, and a
        // failure prints that height.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                               Qt::TextWordWrap | Qt::AlignLeft, message);
        QVERIFY2(needed.height() <= label->height(), qPrintable(QString::number(needed.height())));
        QVERIFY(needed.width() <= label->width());
    }
};

QTEST_MAIN(TestVersionSheets)
#include "tst_versionsheets.moc"
