/*
 * Fills every window and sheet with the widest text it can show and checks with TextWhole that
 * nothing is cut off. Each row of the main-window test carries a Fill that brings the calculator
 * to one state, run after switching to the row's tab. Rows for the other windows carry a Fill run
 * before opening and an Adjust run after. Network actions go to a local server that accepts
 * connections and never answers, so downloads stay at their in-progress texts. Decimals, launch
 * count and maker host are program-wide, so cleanup puts each back after every test, after closing
 * the window and its sheets.
 */
#include "app/AboutWindow.h"
#include "app/GlobalStuff.h"
#include "app/PrefsModule.h"
#include "app/WebAddresses.h"
#include "conversion/CurrencyTable.h"
#include "conversion/UnitTable.h"
#include "engine/TapeLine.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "net/VersionUpdateErrorWindow.h"
#include "net/VersionUpdateWindow.h"
#include "prefs/PreferencesWindow.h"
#include "support/EveryWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"
#include "support/TextWhole.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <limits>
#include <memory>

// Brings the window to the state a row looks at.
using Fill = std::function<void(CalcWindow& window, FakePlatform& fake)>;
// Registering the std::function types lets them serve as QTest data columns.
Q_DECLARE_METATYPE(Fill)
// Brings a window or sheet, once open, to the state a row looks at.
using Adjust = std::function<void(QWidget* top, FakePlatform& fake)>;
Q_DECLARE_METATYPE(Adjust)

namespace {

// A mouse click goes through press and release as the user's would.
void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks the calculator's keys for the characters: digits, "." and "±".
void typeKeys(CalcWindow& window, const QString& keys)
{
    for (const QChar key : keys) {
        // Maps a character to a key name: "7" becomes "Button7", while "." and "±" have names of
        // their own. A missing key fails the test through QVERIFY2, which returns only from this
        // helper, so callers check currentTestFailed.
        QString name = QStringLiteral("Button") + key;
        if (key == QLatin1Char('.'))
            name = QStringLiteral("ButtonDecimal");
        else if (key == QChar(0x00B1))
            name = QStringLiteral("ButtonChangeSign");
        auto* button = window.findChild<QAbstractButton*>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
}

void showResult(CalcWindow& window, double value)
{
    // Sets the result directly, skipping the keys, so that values too long to type can be shown.
    window.Result = value;
    window.UpdateDisplay();
}

void showDecimals(int decimals)
{
    // A global setting; cleanup puts it back to 8.
    GlobalStuff::NumberOfDecimals = decimals;
    GlobalStuff::RebuildDisplayFormats();
}

void typeExpression(CalcWindow& window, const QString& expression)
{
    // Clicking the field first gives it focus, so the typed keys reach it.
    QTest::mouseClick(window.ExpressionField->viewport(), Qt::LeftButton);
    QTest::keyClicks(window.ExpressionField, expression);
}

// The read-only and input fields of the Fractions tab hold numbers of any
// length, all but the decimal, which has at most 17 significant digits.
const QStringList fractionFields = {
    "whole1", "numtop1", "numbottom1", "whole2", "numtop2", "numbottom2", "ResultWhole", "ResultNumTop",
    "ResultNumBottom", "main", "topper", "bottomer", "dec", "main2", "topnum", "bnum"};

void typeInto(CalcWindow& window, const QString& field, const QString& text)
{
    auto* edit = window.findChild<QLineEdit*>(field);
    QVERIFY2(edit, qPrintable(field));
    // Cleared first so that the typed text replaces the field's content instead of adding to it.
    edit->clear();
    QTest::keyClicks(edit, text);
}

}

// Every window and sheet of the program, each caption, label and field filled
// with the widest text it shows (the longest message, a full-length number,
// an exponent), shows its texts whole, keys included. The results of the
// statistics sheets are filled in tst_statstextwhole.
class TestTextWhole : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;
    // Created after fake in init and reset before it in cleanup.
    std::unique_ptr<CalcWindow> window;
    // A maker's server that takes connections and says nothing.
    QTcpServer silentServer;

    // Switches to advanced mode before choosing the tab, since tab is a CalcTabSelector index.
    void advanced(int tab)
    {
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        window->CalcTabSelector->setCurrentIndex(tab);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        // Listens on a free port of the local host; init reads that port for the maker's address.
        QVERIFY(silentServer.listen(QHostAddress::LocalHost));
    }

    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window));
        // After the window took the maker's address for its link.
        WebAddresses::SetMakerHost("127.0.0.1:" + QString::number(silentServer.serverPort()));
        TapeWindow::instance().TapeOffButton->setChecked(true);
    }

    void cleanup()
    {
        // Closes one sheet at a time and lets events settle, so that a sheet revealed behind it is
        // closed on the next turn.
        while (Sheet* sheet = Sheet::Showing(window.get())) {
            sheet->close();
            SettleEvents();
        }
        if (auto* prefs = PreferencesWindow::existing())
            prefs->close();
        if (auto* about = AboutWindow::existing())
            about->close();
        SettleEvents();
        window.reset();
        SettleEvents();
        fake.reset();
        // Puts the program-wide settings that rows change back to their starting values.
        showDecimals(8);
        GlobalStuff::NumberOfLaunches = 0;
        WebAddresses::SetMakerHost(WebAddresses::DefaultMakerHost);
    }

    void mainWindowShowsItsTextsWhole_data()
    {
        QTest::addColumn<int>("tab");  // -1: simple mode
        QTest::addColumn<Fill>("fill");
        const Fill nothing = [](CalcWindow&, FakePlatform&) {};
        QTest::newRow("simple window at start") << -1 << nothing;
        QTest::newRow("twelve digits typed, negative")
            << -1 << Fill([](CalcWindow& w, FakePlatform&) { typeKeys(w, QString("123456789012\u00B1")); });
        QTest::newRow("eleven digits and a point typed, negative")
            << -1 << Fill([](CalcWindow& w, FakePlatform&) { typeKeys(w, QString("12345678901.\u00B1")); });
        QTest::newRow("twelve digits and a point typed, negative, with an exponent")
            << -1 << Fill([](CalcWindow& w, FakePlatform&) {
                   typeKeys(w, QString("\u00B1123456789012."));
                   click(w.ButtonExp);
                   typeKeys(w, QString("999\u00B1"));
                   // The sign is typed first and again after the exponent, giving the widest text
                   // of mantissa and exponent together.
                   QCOMPARE(w.Display->text() + "e" + w.ExponentText->text(), QString("-123456789012.e-999"));
               });
        QTest::newRow("widest result with an exponent, 10 decimals") << -1 << Fill([](CalcWindow& w, FakePlatform&) {
            showDecimals(10);
            // With ten decimals, the mantissa -1.2345678901234567 is cut to -1.2345678901 in front
            // of the exponent -300.
            showResult(w, -1.2345678901234567e-300);
            QCOMPARE(w.Display->text() + "e" + w.ExponentText->text(), QString("-1.2345678901e-300"));
        });
        QTest::newRow("widest result without an exponent") << -1 << Fill([](CalcWindow& w, FakePlatform&) {
            showDecimals(10);
            showResult(w, 123456789012.0);
            QCOMPARE(w.Display->text(), QString("123456789012."));
        });
        QTest::newRow("memory banks with the widest value") << 0 << Fill([](CalcWindow& w, FakePlatform&) {
            // A fixed cursor point keeps each run's menu handling the same.
            QCursor::setPos(w.centralWidget()->mapToGlobal(QPoint(100, 200)));
            showResult(w, -1.2345678901234567e-300);
            // Stores the widest value into each of the ten rows through the storage menu. Recall
            // then shows the list, whose tenth item must hold 26 characters.
            for (int row = 0; row < 10; ++row) {
                click(w.StoragePlusButton);
                QVERIFY(w.StorageMenu->isVisible());
                w.StorageMenu_CellClick(row, 0, 5, 5);
            }
            click(w.StorageRecallButton);
            QVERIFY(w.StorageMenu->isVisible());
            QCOMPARE(w.StorageMenu->item(9)->text().size(), 26);
        });
        // As the banks are restored at start-up: the list is measured when
        // it is next shown.
        QTest::newRow("memory banks filled while the list is hidden") << 0 << Fill([](CalcWindow& w, FakePlatform&) {
            QCursor::setPos(w.centralWidget()->mapToGlobal(QPoint(100, 200)));
            for (int bank = 1; bank <= 10; ++bank) {
                // StorageValue is indexed from 1 to 10. Each row is updated while the list stays
                // hidden, and the recall then shows and measures it.
                w.StorageValue[bank] = -1.2345678901234567e-300;
                w.ShowStorageRow(bank);
            }
            QVERIFY(w.StorageMenu->isHidden());
            click(w.StorageRecallButton);
            QVERIFY(w.StorageMenu->isVisible());
            QCOMPARE(w.StorageMenu->item(9)->text().size(), 26);
        });
        QTest::newRow("Math, hyperbolic captions") << 0 << Fill([](CalcWindow& w, FakePlatform& fake) {
            // With Control held, according to the fake platform, the timer action switches the
            // trig captions to the hyperbolic ones.
            fake.modifiers = Qt::ControlModifier;
            w.ToggleTrigButtonsTimer_Action();
            QCOMPARE(w.ButtonArcCosine->text(), QString("acosh"));
        });
        QTest::newRow("Stats, the longest error message") << 2 << Fill([](CalcWindow& w, FakePlatform&) {
            // 0.5 followed by the factorial key yields the longest error message.
            typeKeys(w, "0.5");
            click(w.ButtonFactorial);
            QCOMPARE(w.MessageText->text(), QString("Error: Not a positive integer."));
        });
        QTest::newRow("Convert, rates of the widest day") << 1 << Fill([](CalcWindow& w, FakePlatform& fake) {
            w.ConversionCategoryPopup->setCurrentIndex(UnitTable::CurrencyCategory);
            // The moment of the year whose date and time read widest.
            const QFontMetrics metrics(w.CurrencyConversionInfo->font());
            // Keeps whichever month's stamp measures wider than the one for fake.clock, so the
            // clock ends at the widest moment it finds.
            for (int month = 1; month <= 12; ++month) {
                const QDateTime moment(QDate(2026, month, 28), QTime(22, 58, 58));
                if (metrics.horizontalAdvance(CurrencyTable::StampText(moment))
                    > metrics.horizontalAdvance(CurrencyTable::StampText(fake.clock)))
                    fake.clock = moment;
            }
            QString page;
            for (const CurrencyTable::Row& row : CurrencyTable::Rows())
                page += QString::fromUtf8(row.name) + ": 1.5\n";
            w.BasicHTTPsocket_PageReceived("text/plain", page, false);
            QCOMPARE(w.CurrencyConversionInfo->text(), "Last updated: " + CurrencyTable::StampText(fake.clock));
        });
        QTest::newRow("Convert, rates being downloaded") << 1 << Fill([](CalcWindow& w, FakePlatform&) {
            w.ConversionCategoryPopup->setCurrentIndex(UnitTable::CurrencyCategory);
            // With the silent server, the download stays connecting, so Cancel and the connecting
            // text remain on screen.
            click(w.UpdateCurrencyButton);
            QCOMPARE(w.UpdateCurrencyButton->text(), QString("Cancel"));
            QCOMPARE(w.CurrencyConversionInfo->text(), QString("Connecting to server..."));
        });
        QTest::newRow("Stats") << 2 << nothing;
        QTest::newRow("Fractions, calculator") << 3 << Fill([](CalcWindow& w, FakePlatform&) {
            w.PopupMenu1->setCurrentIndex(0);
            for (const auto& [field, text] : {std::pair{"whole1", "-50000"}, {"numtop1", "1"}, {"numbottom1", "2"},
                                              {"whole2", "50000"}, {"numtop2", "1"}, {"numbottom2", "3"}})
                typeInto(w, field, text);
            // The expected whole part matches the product -100001/2 × 150001/3 = -15000250001/6,
            // which is -2500041666 and 5/6.
            w.PopupMenu3->setCurrentIndex(2);
            click(w.FractionCalculateButton);
            QCOMPARE(w.ResultWhole->text(), QString("-2500041666"));
        });
        QTest::newRow("Fractions, fraction to decimal") << 3 << Fill([](CalcWindow& w, FakePlatform&) {
            w.PopupMenu1->setCurrentIndex(1);
            for (const auto& [field, text] : {std::pair{"main", "-2"}, {"topper", "1"}, {"bottomer", "3"}})
                typeInto(w, field, text);
            click(w.ConvertFractionToDecimalButton);
            // -2 1/3 gives seventeen significant digits, the widest the decimal field holds.
            QCOMPARE(w.answerd->text(), QString("-2.3333333333333335"));
        });
        QTest::newRow("Fractions, decimal to fraction") << 3 << Fill([](CalcWindow& w, FakePlatform&) {
            w.PopupMenu1->setCurrentIndex(2);
            typeInto(w, "dec", "-123456789.123456");
            click(w.RoundedBevelButton7);
            QCOMPARE(w.main2->text(), QString("-123456789"));
        });
        QTest::newRow("Expression, the placeholder") << 4 << nothing;
        QTest::newRow("Expression, widest plain result") << 4 << Fill([](CalcWindow& w, FakePlatform&) {
            typeExpression(w, "-0.000012345678901234564");
            // 24 characters, the length both widest expression results share.
            QCOMPARE(w.ExpressionResult->text().size(), 24);
        });
        QTest::newRow("Expression, widest result with an exponent") << 4 << Fill([](CalcWindow& w, FakePlatform&) {
            typeExpression(w, "-1.2345678901234564e300");
            QCOMPARE(w.ExpressionResult->text().size(), 24);
        });
        QTest::newRow("Expression, parentheses that do not match") << 4 << Fill([](CalcWindow& w, FakePlatform&) {
            typeExpression(w, "(1");
            QCOMPARE(w.ExpressionResult->text(), QString("Parentheses don't match"));
        });
    }
    void mainWindowShowsItsTextsWhole()
    {
        QFETCH(int, tab);
        QFETCH(Fill, fill);
        if (tab >= 0)
            advanced(tab);
        fill(*window, *fake);
        // A failed Fill ends the row here, before the check runs on an unexpected state.
        if (QTest::currentTestFailed())
            return;
        SettleEvents();
        // The fraction fields, whose content can be of any length, go in VERIFY_WHOLE's first
        // list, and FunctionPopUp in its second.
        VERIFY_WHOLE(window.get(), {fractionFields, {"FunctionPopUp"}});
    }

    // Each category's units in the From and To menus.
    void convertMenusShowEveryUnitWhole()
    {
        advanced(1);
        for (int category = 0; category < window->ConversionCategoryPopup->count(); ++category) {
            window->ConversionCategoryPopup->setCurrentIndex(category);
            // Each category changes the units in the menus, so every category is checked. Any
            // faults are reported together with the category's name.
            const QStringList faults = TextWhole::NotWhole(window.get());
            QVERIFY2(faults.isEmpty(), qPrintable(window->ConversionCategoryPopup->currentText() + ": "
                                                  + faults.join("; ")));
        }
    }

    // The 15-digit texts of a conversion result in their widest forms: the
    // longest mantissa with a three-digit exponent of either sign, and the
    // smallest magnitude written without an exponent.
    void conversionResultShowsWhole_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("result");
        // The expected texts are checked along with the width: QTEST compares each one against the
        // result column.
        QTest::newRow("3 grams in long tons") << "Mass/Weight" << "Grams" << "Long Tons" << 3.0 << "2.95261958283318e-6";
        QTest::newRow("1 electronvolt in kilowatt hours")
            << "Energy" << "Electronvolts" << "Kilowatt*Hours" << 1.0 << "4.45049065e-26";
        QTest::newRow("negative, exponent -300")
            << "Mass/Weight" << "Grams" << "Grams" << -1.23456789012345e-300 << "-1.23456789012345e-300";
        QTest::newRow("negative, exponent +300")
            << "Mass/Weight" << "Grams" << "Grams" << -1.23456789012345e300 << "-1.23456789012345e+300";
        QTest::newRow("negative, smallest without exponent")
            << "Mass/Weight" << "Grams" << "Grams" << -1.23456789012345e-5 << "-0.0000123456789012345";
    }
    void conversionResultShowsWhole()
    {
        QFETCH(QString, category);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, value);
        advanced(1);
        window->ConversionCategoryPopup->setCurrentText(category);
        window->ConversionFromPopup->setCurrentText(from);
        window->ConversionToPopup->setCurrentText(to);
        // Confirms that the To unit was found. A misspelt unit name then fails here, instead of
        // giving a different result.
        QCOMPARE(window->ConversionToPopup->currentText(), to);
        window->Result = value;
        click(window->ConversionUpdateNowButton);
        QTEST(window->ConversionResult->text(), "result");
        // A font made ever smaller would pass the width check, so the size is held to at least 9
        // pixels.
        QVERIFY(window->ConversionResult->font().pixelSize() >= 9);
        const QString fault = TextWhole::Fault(window->ConversionResult);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        VERIFY_WHOLE(window.get());
        // The result's box and the Convert button beside it stay on the tab's page.
        const QWidget* page = window->CalcTabSelector->currentWidget();
        // The page's rectangle in window coordinates. Both controls must lie wholly inside it.
        const QRect onPage(page->mapTo(window.get(), QPoint(0, 0)), page->size());
        for (const QWidget* control : {static_cast<QWidget*>(window->ConversionResultBG),
                                       static_cast<QWidget*>(window->ConversionUpdateNowButton)})
            QVERIFY2(onPage.contains(QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size())),
                     qPrintable(control->objectName()));
    }

    void otherWindowsShowTheirTextsWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Fill>("before");
        QTest::addColumn<Adjust>("after");
        const Fill nothing = [](CalcWindow&, FakePlatform&) {};
        const Adjust asOpened = [](QWidget*, FakePlatform&) {};
        for (const EveryWindow::Other& other : EveryWindow::Others())
            QTest::newRow(qPrintable(other.name)) << other.name << nothing << asOpened;
        QTest::newRow("donation reminder, the most launches")
            << "donation reminder"
            << Fill([](CalcWindow&, FakePlatform&) { GlobalStuff::NumberOfLaunches = std::numeric_limits<int>::max(); })
            << asOpened;
        QTest::newRow("settings save error, a long path and reason")
            << "settings save error" << Fill([](CalcWindow&, FakePlatform& fake) {
                   // A folder inside a file cannot be made.
                   QFile blocker(fake.prefsFolder + "/blocker");
                   QVERIFY(blocker.open(QIODevice::WriteOnly));
                   // The new path puts 120 characters below an existing file, so WriteOut fails
                   // and leaves a long path and reason for the error sheet to show.
                   fake.prefsFolder = blocker.fileName() + "/" + QString(120, 'x');
                   PrefsModule::WriteOut();
                   QVERIFY(!PrefsModule::WriteError().isEmpty());
               })
            << asOpened;
        QTest::newRow("new version, connecting")
            << "new version" << nothing << Adjust([](QWidget* top, FakePlatform&) {
                   auto* sheet = qobject_cast<VersionUpdateWindow*>(top);
                   click(sheet->ButtonOK);
                   // Checked straight after the click, while the status still shows the first
                   // step.
                   QCOMPARE(sheet->InternetUpdateStatus->text(), QString("Connecting to server..."));
               });
        QTest::newRow("new version, comparing")
            << "new version" << nothing << Adjust([](QWidget* top, FakePlatform&) {
                   auto* sheet = qobject_cast<VersionUpdateWindow*>(top);
                   click(sheet->ButtonOK);
                   // Waits until the status moves on to the comparing step; the silent server
                   // means no answer to the request ever arrives.
                   QTRY_COMPARE(sheet->InternetUpdateStatus->text(), QString("Comparing versions..."));
               });
        QTest::newRow("About, build information")
            << "About" << nothing << Adjust([](QWidget* top, FakePlatform& fake) {
                   auto* about = qobject_cast<AboutWindow*>(top);
                   // Control and Alt held during the press switch the version label to the build
                   // information.
                   fake.modifiers = Qt::ControlModifier | Qt::AltModifier;
                   QTest::mousePress(about->VersionLabel, Qt::LeftButton);
                   QVERIFY(about->VersionLabel->text().startsWith("Tallymoor 4.5.2, built with Qt"));
               });
        QTest::newRow("tape, the widest lines")
            << "tape" << nothing << Adjust([](QWidget* top, FakePlatform&) {
                   auto* tape = qobject_cast<TapeWindow*>(top);
                   click(tape->ClearTapeButton);
                   click(tape->TapeOnButton);
                   CalcWindow* calc = CalcWindow::existing();
                   // The value column's widest texts, with each kind of marker.
                   for (const QString& marker : {QString("     +"), QString("  conv"), TapeLine::ResultMarker})
                       calc->WriteToTape(TapeLine::Line(-0.12345678901, marker));
                   const QStringList lines = tape->TapeEditField->toPlainText().split('\n', Qt::SkipEmptyParts);
                   QCOMPARE(lines.size(), 3);
                   for (const QString& line : lines)
                       QCOMPARE(line.size(), 20);
               });
    }
    void otherWindowsShowTheirTextsWhole()
    {
        QFETCH(QString, window);
        QFETCH(Fill, before);
        QFETCH(Adjust, after);
        // Rows are matched by name, so the extra rows reuse the opener of their window.
        const auto other = std::find_if(EveryWindow::Others().begin(), EveryWindow::Others().end(),
                                        [&window](const EveryWindow::Other& o) { return o.name == window; });
        QVERIFY(other != EveryWindow::Others().end());
        before(*this->window, *fake);
        QPointer<QWidget> top = other->open(*this->window);
        QVERIFY(top);
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top));
        after(top, *fake);
        // After a failure in before or after, the check is skipped.
        if (!QTest::currentTestFailed()) {
            SettleEvents();
            VERIFY_WHOLE(top);
        }
        // TapeWindow's single instance is only hidden and kept for reuse; every other window is
        // deleted. QPointer is null if the window already deleted itself.
        if (top && top != TapeWindow::existing())
            delete top;
    }

    // A failed download of the rates tells it in the version error sheet.
    void ratesErrorShowsWhole()
    {
        // Listening and then closing frees a port where nothing listens, so the rates download
        // fails and opens the version error sheet.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        WebAddresses::SetMakerHost("127.0.0.1:" + QString::number(closed.serverPort()));
        closed.close();
        advanced(1);
        window->ConversionCategoryPopup->setCurrentIndex(UnitTable::CurrencyCategory);
        click(window->UpdateCurrencyButton);
        QTRY_VERIFY(VersionUpdateErrorWindow::existing());
        VersionUpdateErrorWindow* sheet = VersionUpdateErrorWindow::existing();
        QVERIFY(sheet->ErrorMessage->text().contains("exchange rates"));
        QTRY_VERIFY(sheet->isVisible());
        VERIFY_WHOLE(sheet);
    }

    void preferencesShowTheirTextsWhole()
    {
        PreferencesWindow& prefs = PreferencesWindow::instance();
        // The most decimals, a full port number; the other fields hold any text.
        for (int i = 0; i < 12; ++i)
            prefs.DecimalsUpArrow->click();
        QCOMPARE(prefs.NumberOfDecimalsEditField->text(), QString("10"));
        prefs.PortEditField->setText("65535");
        // The first list names the fields that may hold text of any length; field names are used
        // exactly as they stand.
        const TextWhole::Unbounded anyText{{"ServerEditFIeld", "UserEditField", "PasswordEditField",
                                            "ConstantValueEditField", "NewMenuItemNameEditField",
                                            "NewMenuItemValueEditField"},
                                           {}};
        QStringList faults;
        // Checks each view of the preferences in turn and prefixes every fault with the view's
        // name.
        EveryWindow::ForEachPreferencesView(prefs, [&faults, &anyText](QWidget* top, const QString& view) {
            for (const QString& fault : TextWhole::NotWhole(top, anyText))
                faults << view + ": " + fault;
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }
};

QTEST_MAIN(TestTextWhole)
#include "tst_textwhole.moc"
