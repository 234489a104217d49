// The donation reminder on the real start-up: which launches show it, its
// text, its buttons and keys, and the choice it stores in the preferences file.
#include "app/GlobalStuff.h"
#include "app/PrefsFile.h"
#include "app/PrefsModule.h"
#include "app/WebAddresses.h"
#include "mainwindow/CalcWindow.h"
#include "net/DonationRequestWindow.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>
#include <memory>
#include <optional>

namespace {

// PrefsModule writes under this name, and prefsPath joins it to the temporary folder, so the
// writer and storedReminder read and write the same file.
const QString prefsFileName = QStringLiteral("Tallymoor4 Preferences");

}

// One temporary folder serves every row. init removes the file between rows and gives each row a
// new FakePlatform pointed at that folder.
class TestDonationReminder : public QObject {
    Q_OBJECT
    QTemporaryDir prefsDir;
    // This is rebuilt in init and dropped at the end of cleanup, after the window, so each row
    // counts only its own beeps and opened URLs.
    std::unique_ptr<FakePlatform> fake;
    CalcWindow* window = nullptr;

    QString prefsPath() const { return QDir(prefsDir.path()).filePath(prefsFileName); }

    // Reads the file back through PrefsFile::Parse and returns the ShowDonationReminder boolean.
    // It returns nullopt when the file is missing or has no such entry, which lets the test tell
    // "never written" apart from false.
    std::optional<bool> storedReminder() const
    {
        QFile file(prefsPath());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        for (const auto& entry : PrefsFile::Parse(file.readAll()).Booleans)
            if (entry.key == "ShowDonationReminder")
                return entry.value;
        return std::nullopt;
    }

private slots:
    // Runs before every row. A new fake resets the beep and URL records, and removing the file
    // keeps one row's stored choice from reaching the next.
    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        QFile::remove(prefsPath());
    }

    // Flushing deferred deletes runs any deleteLater queued by the close while the fake platform
    // still exists. Clearing the pointer stops a later cleanup from closing the same window twice.
    void cleanup()
    {
        if (window) {
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            window = nullptr;
        }
        fake.reset();
    }

    // Going by the rows, the sheet appears when the count stored before this launch is a multiple
    // of 50, 0 included, and the reminder is on. For example, 49 and 51 show nothing, while 0, 50,
    // 100 and 150 show the sheet.
    void reminderOnEveryFiftiethLaunch_data()
    {
        QTest::addColumn<int>("stored");      // "NumberOfLaunchesVal" in the file
        QTest::addColumn<bool>("reminderOn"); // "ShowDonationReminder" (unset when on)
        QTest::addColumn<bool>("tick");       // "Don't show this message again"
        QTest::addColumn<QString>("press");   // "" when no sheet is expected
        QTest::addColumn<bool>("donates");
        QTest::newRow("49: no sheet") << 49 << true << false << "" << false;
        QTest::newRow("51: no sheet") << 51 << true << false << "" << false;
        QTest::newRow("50, reminder off: no sheet") << 50 << false << false << "" << false;
        QTest::newRow("50, Close") << 50 << true << false << "CloseButton" << false;
        QTest::newRow("50, ticked, Close") << 50 << true << true << "CloseButton" << false;
        QTest::newRow("100, ticked, Donate") << 100 << true << true << "DonateButton" << true;
        QTest::newRow("150, Donate") << 150 << true << false << "DonateButton" << true;
        QTest::newRow("0, Return is Donate") << 0 << true << false << "Return" << true;
        QTest::newRow("50, ticked, Escape is Close") << 50 << true << true << "Escape" << false;
    }
    void reminderOnEveryFiftiethLaunch()
    {
        QFETCH(int, stored);
        QFETCH(bool, reminderOn);
        QFETCH(bool, tick);
        QFETCH(QString, press);
        QFETCH(bool, donates);
        // Writes the file as an earlier run would. The reminder key is written only when it is
        // off, since an unset key means on. Resetting before and after the write makes the window
        // take its values from disk, not from memory.
        PrefsModule::ResetForTesting();
        PrefsModule::SetName(prefsFileName, "PREF");
        PrefsModule::SetNumberValue("NumberOfLaunchesVal", stored, true);
        PrefsModule::SetBooleanValue("UpdateExchangeRates", false, true);
        if (!reminderOn)
            PrefsModule::SetBooleanValue("ShowDonationReminder", false, true);
        QVERIFY(PrefsModule::WriteOut());
        PrefsModule::ResetForTesting();

        // QTRY_VERIFY runs the event loop until the start-up message timer has stopped. By then
        // the sheet, if there is one, exists.
        window = &CalcWindow::instance();
        window->show();
        QTRY_VERIFY(!window->StartupMessageTimer->isActive());
        // Start-up adds one to the count: a stored 50 becomes 51, yet the sheet's text still names
        // 50.
        QCOMPARE(GlobalStuff::NumberOfLaunches, stored + 1);
        QPointer<DonationRequestWindow> sheet = DonationRequestWindow::existing();
        if (press.isEmpty()) {
            QVERIFY(!sheet);
            QVERIFY(!window->findChild<QDialog*>("DonationRequestWindow"));
            QCOMPARE(fake->beeps, 0);
            return;
        }
        // The sheet is a visible modal child of the window and comes with exactly one beep.
        QVERIFY(sheet && sheet->isVisible() && sheet->isModal());
        QCOMPARE(sheet->parentWidget(), window);
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(sheet->NumberOfLaunchesText->text(), QStringLiteral("You have used Tallymoor %1 times.").arg(stored));
        QCOMPARE(storedReminder(), std::nullopt);  // nothing written before the sheet closes

        if (tick)
            QTest::mouseClick(sheet->DontShowDonationReminderCheckBox, Qt::LeftButton);
        // Return acts as the default Donate button and Escape acts as Close, as the last two rows
        // expect.
        if (press == "Return")
            QTest::keyClick(sheet, Qt::Key_Return);
        else if (press == "Escape")
            QTest::keyClick(sheet, Qt::Key_Escape);
        else
            QTest::mouseClick(sheet->findChild<QPushButton*>(press), Qt::LeftButton);
        // Once deferred deletes are flushed, the closed sheet is gone and the QPointer reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!sheet);
        // Donate opens only the donation page through the platform, and Close opens nothing.
        // Either way the choice is now stored: false when the box was ticked, true otherwise.
        // Closing makes no second beep.
        QCOMPARE(fake->urls, donates ? QStringList{WebAddresses::DonationPage()} : QStringList());
        QCOMPARE(storedReminder(), std::optional<bool>(!tick));
        QCOMPARE(fake->beeps, 1);
    }

    // The donation address must be an https page whose query names the hosted-button command and
    // carries the button id from WebAddresses.
    void donationPageIsThePaymentServicesButtonPage()
    {
        const QUrl page(WebAddresses::DonationPage());
        QCOMPARE(page.scheme(), "https");
        QCOMPARE(page.path(), "/cgi-bin/webscr");
        QVERIFY(page.query().startsWith("cmd=_s-xclick&hosted_button_id="));
        QCOMPARE(QUrlQuery(page).queryItemValue("hosted_button_id"), WebAddresses::DonationButtonId);
    }

    // Opens the sheet over a plain widget, without the main window. It checks each control's fixed
    // geometry and text, the default button, the icon pixmap and the unticked box.
    void sheetShowsItsTextsInPlace()
    {
        GlobalStuff::NumberOfLaunches = 50;
        QWidget parent;
        parent.show();
        DonationRequestWindow::Show(&parent);
        DonationRequestWindow* sheet = DonationRequestWindow::existing();
        QVERIFY(sheet);
        QCOMPARE(sheet->size(), QSize(315, 245));
        QCOMPARE(sheet->DonationRequestText->geometry(), QRect(15, 73, 285, 100));
        QVERIFY(sheet->DonationRequestText->text().startsWith("It took hundreds of unpaid hours"));
        QCOMPARE(sheet->NumberOfLaunchesText->geometry(), QRect(80, 33, 220, 20));
        QCOMPARE(sheet->CloseButton->geometry(), QRect(70, 176, 80, 20));
        QCOMPARE(sheet->CloseButton->text(), "Close");
        QCOMPARE(sheet->DonateButton->geometry(), QRect(165, 176, 80, 20));
        QCOMPARE(sheet->DonateButton->text(), "Donate");
        QVERIFY(sheet->DonateButton->isDefault());
        QCOMPARE(sheet->Canvas1->geometry(), QRect(28, 22, 40, 40));
        QVERIFY(!sheet->Canvas1->pixmap().isNull());
        QCOMPARE(sheet->DontShowDonationReminderCheckBox->geometry(), QRect(27, 211, 275, 20));
        QCOMPARE(sheet->DontShowDonationReminderCheckBox->text(), "Don't show this message again");
        QVERIFY(!sheet->DontShowDonationReminderCheckBox->isChecked());
        // The request fits its label.
        QLabel* text = sheet->DonationRequestText;
        // Measures the word-wrapped text at the label's width inside a 1000-pixel-tall box. The
        // height this needs must fit the label's 100 pixels, so no line is cut off.
        const QRect needed = text->fontMetrics().boundingRect(QRect(0, 0, text->width(), 1000), Qt::TextWordWrap,
                                                              text->text());
        QVERIFY(needed.height() <= text->height());
        sheet->close();
    }
};

QTEST_MAIN(TestDonationReminder)
#include "tst_donationreminder.moc"
