// The Convert tab used as a user does: choosing categories and units, the
// choices kept across a restart, conversions with what they sound, speak and
// tape, the currency error sheet, and taking a result into the calculator.
#include "app/GlobalStuff.h"
#include "app/Menu.h"
#include "app/PrefsModule.h"
#include "app/Resources.h"
#include "app/TallymoorApp.h"
#include "conversion/CurrencyErrorWindow.h"
#include "conversion/UnitConversion.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

// Before each case, init gives a fresh fake platform, an empty preferences file and a newly opened
// window. After each case, cleanup closes the window and resets the tape, the locale and the fake.
// The tape window is one instance shared by all cases, which is why its state is reset by hand.
class TestConvertTab : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    // Made anew in init, so the sound, speech and beep records start empty for each case.
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;
    // Installed as the result sound in openWindow; the fake records plays under this name, which
    // is why cases expect "result.wav".
    const Sound resultSound{"result.wav"};

    void openWindow()
    {
        window = std::make_unique<CalcWindow>();
        // The wait below lets the Convert tab finish showing before any case clicks in it.
        QVERIFY(OpenWithoutStartupTasks(*window, 1));
        QTRY_VERIFY(window->ConversionUpdateNowButton->isVisible());
        // Turning the result sound on makes each conversion's sound visible in the fake's record.
        GlobalStuff::ResultSound = &resultSound;
        GlobalStuff::UseResultSound = true;
        // Speech is turned off and the records cleared, so only what a case does afterwards is
        // counted.
        speak(false, false);
        fake->sounds.clear();
        fake->spoken.clear();
    }

    void closeWindow()
    {
        // close must succeed before the window is destroyed, so a window that refuses to close
        // fails the case.
        QVERIFY(window->close());
        window.reset();
    }

    static void speak(bool buttons, bool total)
    {
        // Setting these two menu items' checked state is how cases choose whether key names and
        // totals are spoken.
        App().MenuBar->Item(QLatin1String("SpeechSpeakButtonMenu"))->setChecked(buttons);
        App().MenuBar->Item(QLatin1String("SpeechSpeakTotalMenu"))->setChecked(total);
    }

    static TapeWindow& tape() { return TapeWindow::instance(); }

    // Picks the item from the pop-up's list, as a click does.
    static void choose(QComboBox* popup, const QString& itemText)
    {
        // The text must be in the list; a missing entry fails with that text as the message.
        const int index = popup->findText(itemText);
        QVERIFY2(index >= 0, qPrintable(itemText));
        popup->showPopup();
        QAbstractItemView* list = popup->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // Long lists, such as the 47 currencies, need scrolling so that the item has an on-screen
        // rectangle to click.
        list->scrollTo(list->model()->index(index, 0));
        const QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        // The selection is checked only after the list has hidden, once the click has been
        // handled.
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(popup->currentIndex(), index);
    }

    void chooseUnits(const QString& category, const QString& from, const QString& to)
    {
        choose(window->ConversionCategoryPopup, category);
        choose(window->ConversionFromPopup, from);
        choose(window->ConversionToPopup, to);
    }

    // Clicks keypad keys written as characters: digits, ".", "+", "÷", "=", "C".
    void clickKeys(const QString& keys)
    {
        for (QChar c : keys) {
            QWidget* key = nullptr;
            // Digit keys are found by object name; for example, '4' looks up "Button4".
            if (c.isDigit())
                key = window->findChild<QWidget*>(QString("Button") + c);
            else if (c == u'.')
                key = window->ButtonDecimal;
            else if (c == u'+')
                key = window->ButtonPlus;
            else if (c == u'=')
                key = window->ButtonEqual;
            else if (c == u'C')
                key = window->ButtonClear;
            else if (c == u'÷')
                key = window->ButtonDivide;
            // Any character not handled above has no key and fails the case.
            QVERIFY2(key, qPrintable(QString("no key for ") + c));
            QTest::mouseClick(key, Qt::LeftButton);
        }
    }

    void convert() { QTest::mouseClick(window->ConversionUpdateNowButton, Qt::LeftButton); }
    // Clicks just inside the result label's top-left corner.
    void clickResult() { QTest::mouseClick(window->ConversionResult, Qt::LeftButton, {}, QPoint(5, 5)); }

    // The label's text size is the largest, up to the designed 12 pixels and
    // not below 9, at which the whole text fits its width.
    static void verifyLargestSizeShowingWhole(const QLabel* label)
    {
        const auto fitsAt = [label](int pixelSize) {
            QFont font = label->font();
            font.setPixelSize(pixelSize);
            // A size fits when the text at that pixel size is no wider than the label.
            return QFontMetrics(font).horizontalAdvance(label->text()) <= label->width();
        };
        const int size = label->font().pixelSize();
        const QString shown = label->text() + " at " + QString::number(size) + " pixels";
        QVERIFY2(size >= 9 && size <= 12, qPrintable(shown));
        // At 9 pixels a cut-off text is accepted because no smaller size is allowed; likewise, at
        // 12 no larger size is asked for.
        QVERIFY2(size == 9 || fitsAt(size), qPrintable(shown + " is cut off"));
        QVERIFY2(size == 12 || !fitsAt(size + 1), qPrintable(shown + " could be larger"));
    }

    static QStringList items(const QComboBox* popup)
    {
        QStringList texts;
        for (int i = 0; i < popup->count(); ++i)
            texts << popup->itemText(i);
        return texts;
    }

private slots:
    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        // Removing the file and resetting the module makes every case start as a first launch,
        // which the first case checks.
        QFile::remove(prefsDir.filePath("Tallymoor4 Preferences"));
        PrefsModule::ResetForTesting();
        openWindow();
    }

    void cleanup()
    {
        if (window)
            closeWindow();
        // The tape window outlives each case, so its text and its on/off state are reset here.
        tape().TapeEditField->clear();
        tape().TapeOffButton->setChecked(true);
        // Undoes the German locale that the locale case sets.
        QLocale::setDefault(QLocale::c());
        fake.reset();
    }

    void firstLaunchShowsAcresToAcresWithoutTheRateControls()
    {
        QCOMPARE(window->ConversionCategoryPopup->currentText(), "Area");
        QCOMPARE(window->ConversionFromPopup->currentText(), "Acres");
        QCOMPARE(window->ConversionToPopup->currentText(), "Acres");
        QCOMPARE(window->ConversionFromPopup->count(), 10);
        QCOMPARE(window->ConversionResult->text(), "");
        // The update button and rate info appear only for the Currency category.
        QVERIFY(window->UpdateCurrencyButton->isHidden());
        QVERIFY(window->CurrencyConversionInfo->isHidden());
    }

    void choosingACategoryFillsBothUnitLists()
    {
        choose(window->ConversionCategoryPopup, "Currency");
        // Both lists hold the same 47 currencies, and choosing a category puts both at row 0.
        QCOMPARE(window->ConversionFromPopup->count(), 47);
        QCOMPARE(items(window->ConversionToPopup), items(window->ConversionFromPopup));
        QCOMPARE(window->ConversionFromPopup->itemText(0), "Euro");
        QCOMPARE(window->ConversionFromPopup->itemText(46), "Venezuelan bolivar");
        QCOMPARE(window->ConversionFromPopup->currentIndex(), 0);
        QCOMPARE(window->ConversionToPopup->currentIndex(), 0);
        QVERIFY(window->UpdateCurrencyButton->isVisible());
        QCOMPARE(window->UpdateCurrencyButton->text(), "Update");
        QVERIFY(window->CurrencyConversionInfo->isVisible());
        // With no rates fetched yet, the info label reads NEVER.
        QCOMPARE(window->CurrencyConversionInfo->text(), "Last updated: NEVER");

        choose(window->ConversionCategoryPopup, "Temperature");
        QCOMPARE(items(window->ConversionFromPopup), (QStringList{"Celsius", "Fahrenheit", "Kelvin"}));
        QCOMPARE(items(window->ConversionToPopup), (QStringList{"Celsius", "Fahrenheit", "Kelvin"}));
        QVERIFY(window->UpdateCurrencyButton->isHidden());
        QVERIFY(window->CurrencyConversionInfo->isHidden());
    }

    void changingAUnitOrTheCategoryEmptiesTheResult()
    {
        clickKeys("3");
        convert();
        // Acres to Acres returns the entry unchanged.
        QCOMPARE(window->ConversionResult->text(), "3");
        choose(window->ConversionFromPopup, "Hectares");
        // Any change of unit or category clears the shown result until Convert is pressed again.
        QCOMPARE(window->ConversionResult->text(), "");
        convert();
        QVERIFY(!window->ConversionResult->text().isEmpty());
        choose(window->ConversionToPopup, "Square Meters");
        QCOMPARE(window->ConversionResult->text(), "");
        convert();
        choose(window->ConversionCategoryPopup, "Time");
        QCOMPARE(window->ConversionResult->text(), "");
        // A new category starts both lists at its first unit.
        QCOMPARE(window->ConversionFromPopup->currentText(), "Picoseconds");
        QCOMPARE(window->ConversionToPopup->currentText(), "Picoseconds");
    }

    void theChoicesReturnAfterARestart()
    {
        chooseUnits("Volume", "Imperial Cups", "Cubic Meters");
        closeWindow();
        PrefsModule::ResetForTesting();
        PrefsModule::SetName("Tallymoor4 Preferences", "PREF");
        // The choices are stored as row numbers: Volume at row 10 of the categories, and Imperial
        // Cups at row 21 and Cubic Meters at row 4 of its units. The default of -1 would show a
        // missing setting.
        QCOMPARE(PrefsModule::GetNumberValue("ConvertCategoryPopUpSetting", -1, true), 10.0);
        QCOMPARE(PrefsModule::GetNumberValue("ConvertFromPopUpSetting", -1, true), 21.0);
        QCOMPARE(PrefsModule::GetNumberValue("ConvertToPopUpSetting", -1, true), 4.0);
        PrefsModule::ResetForTesting();

        openWindow();
        QCOMPARE(window->ConversionCategoryPopup->currentText(), "Volume");
        QCOMPARE(window->ConversionFromPopup->currentText(), "Imperial Cups");
        QCOMPARE(window->ConversionToPopup->currentText(), "Cubic Meters");
        // Restored choices bring back no result.
        QCOMPARE(window->ConversionResult->text(), "");
    }

    void aStoredRowOutsideItsListSelectsNothing_data()
    {
        QTest::addColumn<double>("category");
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("fromRows");
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<QString>("shown");
        // Rows 99 and −5 match no category, so the unit lists have no rows and nothing is shown.
        QTest::newRow("category beyond the list") << 99.0 << 0.0 << 0 << -1 << "";
        QTest::newRow("negative category") << -5.0 << 0.0 << 0 << -1 << "";
        // Category row 7 holds three units, so unit row 3 is one past the end and selects nothing.
        QTest::newRow("unit beyond its list") << 7.0 << 3.0 << 3 << -1 << "";
        // Row 2 of three is kept: converting 5 from it gives -268.15, which is 5 − 273.15.
        QTest::newRow("rows within their lists") << 7.0 << 2.0 << 3 << 2 << "-268.15";
    }
    void aStoredRowOutsideItsListSelectsNothing()
    {
        QFETCH(double, category);
        QFETCH(double, from);
        QFETCH(int, fromRows);
        QFETCH(int, fromRow);
        closeWindow();
        PrefsModule::SetNumberValue("ConvertCategoryPopUpSetting", category, true);
        PrefsModule::SetNumberValue("ConvertFromPopUpSetting", from, true);
        // Writing the file and resetting the module makes the new window read these rows as it
        // would after a restart.
        QVERIFY(PrefsModule::WriteOut());
        PrefsModule::ResetForTesting();
        openWindow();
        QCOMPARE(window->ConversionFromPopup->count(), fromRows);
        QCOMPARE(window->ConversionFromPopup->currentIndex(), fromRow);
        QVERIFY(window->UpdateCurrencyButton->isHidden());

        // Without a row the label keeps its (empty) text, and nothing is read outside a list.
        window->Result = 5;
        convert();
        QTEST(window->ConversionResult->text(), "shown");
        // Even with nothing to convert, the result sound plays once.
        QCOMPARE(fake->sounds, QStringList{"result.wav"});
    }

    void convertShowsTheResult_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("212 Fahrenheit to Celsius") << "Temperature" << "Fahrenheit" << "Celsius" << "212" << "100";
        QTest::newRow("0 Celsius to Kelvin") << "Temperature" << "Celsius" << "Kelvin" << "0" << "273.15";
        QTest::newRow("1 Acres to Acres") << "Area" << "Acres" << "Acres" << "1" << "1";
        QTest::newRow("1 Miles/Hour to Meters/Second")
            << "Velocity" << "Miles/Hour" << "Meters/Second" << "1" << "0.44704";
        QTest::newRow("4 Yards to Meters") << "Distance/Length" << "Yards" << "Meters" << "4" << "3.6576";
        // Very small results switch to exponent form, as 1e-7 here.
        QTest::newRow("1 Ergs/Sec to Watts") << "Power" << "Ergs/Sec" << "Watts" << "1" << "1e-7";
        QTest::newRow("1 Feet to Inches") << "Distance/Length" << "Feet" << "Inches" << "1" << "12";
        // 60 miles per hour is exactly 88 feet per second, so the text shows no fraction.
        QTest::newRow("60 Miles/Hour to Feet/Second") << "Velocity" << "Miles/Hour" << "Feet/Second" << "60" << "88";
        QTest::newRow("0 Kelvin to Fahrenheit") << "Temperature" << "Kelvin" << "Fahrenheit" << "0" << "-459.67";
        QTest::newRow("1 Electronvolts to Kilowatt*Hours")
            << "Energy" << "Electronvolts" << "Kilowatt*Hours" << "1" << "4.45049065e-26";
        QTest::newRow("3 Grams to Long Tons") << "Mass/Weight" << "Grams" << "Long Tons" << "3"
                                              << "2.95261958283318e-6";
    }
    void convertShowsTheResult()
    {
        QFETCH(QString, category);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, keys);
        chooseUnits(category, from, to);
        clickKeys("C" + keys);
        // The calculator's value is noted so the check after Convert can show that converting
        // leaves it unchanged.
        const double result = window->Result;
        convert();
        QTEST(window->ConversionResult->text(), "shown");
        QCOMPARE(window->Result, result);
        // Every result must be shown at the largest text size that fits.
        verifyLargestSizeShowingWhole(window->ConversionResult);
    }

    void aResultTakesTheLargestSizeAtWhichItShowsWhole_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("short: the designed size") << 273.15;
        QTest::newRow("exponent form") << 4.45049065e-26;
        QTest::newRow("fifteen digits and a point") << -1234567.89012345;
        QTest::newRow("fifteen digits and a three-digit exponent") << -1.23456789012345e-300;
    }
    void aResultTakesTheLargestSizeAtWhichItShowsWhole()
    {
        QFETCH(double, value);
        chooseUnits("Area", "Acres", "Acres");
        window->Result = value;
        convert();
        // Acres to Acres shows the value itself, in the form ResultText gives.
        QCOMPARE(window->ConversionResult->text(), UnitConversion::ResultText(value));
        verifyLargestSizeShowingWhole(window->ConversionResult);
        // A shorter result takes the designed size again.
        window->Result = 2;
        convert();
        QCOMPARE(window->ConversionResult->font().pixelSize(), 12);
    }

    void theShownTextIsWhatIsSpokenTapedAndTaken()
    {
        chooseUnits("Distance/Length", "Feet", "Inches");
        clickKeys("C1");
        // With the tape on and totals spoken, this one conversion can be checked in the label, the
        // speech, the tape and the taken value.
        tape().TapeOnButton->setChecked(true);
        tape().TapeEditField->clear();
        speak(false, true);
        convert();
        QCOMPARE(window->ConversionResult->text(), "12");
        // Only the total is spoken, because speaking key names is off.
        QCOMPARE(fake->spoken, QStringList{"12"});
        // The tape gets two lines: the entry 1 marked conv, then the result 12 marked with a
        // lozenge.
        QCOMPARE(tape().TapeEditField->toPlainText(), QString("             1  conv\n            12     \u25CA\n"));
        clickResult();
        QCOMPARE(window->Result, 12.0);
        // A whole number taken into the display shows a trailing point.
        QCOMPARE(window->Display->text(), "12.");
    }

    void aConversionSoundsSpeaksAndTapesTwoLines()
    {
        tape().TapeOnButton->setChecked(true);
        tape().TapeEditField->clear();
        choose(window->ConversionCategoryPopup, "Currency");
        // With rates of 2 and 3, converting 100 gives 100 × 3 ÷ 2 = 150.
        window->Currency[5] = "2";
        window->Currency[9] = "3";
        choose(window->ConversionFromPopup, "Australian dollar");
        choose(window->ConversionToPopup, "Brunei dollar");
        clickKeys("C100");
        // Cleared after the keys are entered, so only the conversion's tape lines and sound are
        // recorded.
        tape().TapeEditField->clear();
        fake->sounds.clear();
        convert();
        QCOMPARE(window->ConversionResult->text(), "150");
        QCOMPARE(fake->sounds, QStringList{"result.wav"});
        QCOMPARE(tape().TapeEditField->toPlainText(),
                 QString("           100  conv\n           150     \u25CA\n"));
        // The conversion leaves the entered 100 as the calculator's value.
        QCOMPARE(window->Result, 100.0);

        speak(true, true);
        fake->sounds.clear();
        convert();
        // With key-name speech on, "Convert" is spoken before the result, and no result sound
        // plays.
        QCOMPARE(fake->spoken, (QStringList{"Convert", "150"}));
        QCOMPARE(fake->sounds, QStringList());

        tape().TapeOffButton->setChecked(true);
        const QString taped = tape().TapeEditField->toPlainText();
        convert();
        // With the tape off, a conversion adds nothing to it.
        QCOMPARE(tape().TapeEditField->toPlainText(), taped);
    }

    void anUnavailableRateShowsOnlyTheErrorSheet_data()
    {
        QTest::addColumn<QString>("fromRate");
        QTest::addColumn<QString>("toRate");
        // Rate texts that are not positive numbers all count as unavailable: a placeholder, zero,
        // a negative number or empty text.
        QTest::newRow("the Argentine peso's default") << "---" << "1.0";
        QTest::newRow("both unavailable") << "---" << "n/a";
        QTest::newRow("zero") << "1.0" << "0";
        QTest::newRow("negative") << "-1.5" << "2";
        QTest::newRow("empty") << "" << "2";
        // Even converting a currency to itself fails when its rate is unavailable.
        QTest::newRow("same currency unavailable") << "---" << "---";
    }
    void anUnavailableRateShowsOnlyTheErrorSheet()
    {
        QFETCH(QString, fromRate);
        QFETCH(QString, toRate);
        tape().TapeOnButton->setChecked(true);
        choose(window->ConversionCategoryPopup, "Currency");
        window->Currency[4] = fromRate;
        window->Currency[3] = toRate;
        choose(window->ConversionFromPopup, "Argentine peso");
        // The data tag picks the target, so only that row converts a currency to itself.
        choose(window->ConversionToPopup, QTest::currentDataTag() == QByteArray("same currency unavailable")
                                              ? "Argentine peso" : "U.S. dollar");
        // A prior label text of 7 lets the checks show that a failed conversion leaves the label
        // as it was.
        window->ConversionResult->setText("7");
        clickKeys("C42");
        tape().TapeEditField->clear();
        fake->sounds.clear();
        speak(true, true);
        fake->spoken.clear();

        convert();
        auto* sheet = window->findChild<CurrencyErrorWindow*>("CurrencyErrorWindow");
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        // One beep goes with the sheet.
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(sheet->size(), QSize(319, 146));
        QCOMPARE(sheet->findChild<QLabel*>("ErrorText")->text(),
                 "Error. Exchange rate currently unavailable from the International Monetary Fund server. "
                 "Please try again later.");
        QCOMPARE(window->ConversionResult->text(), "7");
        QCOMPARE(window->Result, 42.0);
        // A failed conversion tapes, sounds and speaks nothing.
        QCOMPARE(tape().TapeEditField->toPlainText(), "");
        QCOMPARE(fake->sounds, QStringList());
        QCOMPARE(fake->spoken, QStringList());

        // Return presses the sheet's default OK button. The sheet then stops being a child of the
        // window, and no second beep follows.
        QTest::keyClick(sheet, Qt::Key_Return);
        QTRY_VERIFY(!window->findChild<CurrencyErrorWindow*>("CurrencyErrorWindow"));
        QCOMPARE(fake->beeps, 1);
    }

    void theErrorSheetIsLaidOutAsDesigned()
    {
        // findChild on the window finds this sheet, so it is the window's child; ShowWithin shows
        // it without a failed conversion.
        CurrencyErrorWindow& sheet = CurrencyErrorWindow::instance(window.get());
        sheet.ShowWithin();
        QTRY_VERIFY(sheet.isVisible());
        QCOMPARE(sheet.findChild<QWidget*>("CautionIcon2")->geometry(), QRect(26, 31, 40, 40));
        QCOMPARE(sheet.findChild<QWidget*>("ErrorText")->geometry(), QRect(80, 24, 222, 85));
        auto* ok = sheet.findChild<QPushButton*>("InputErrorCloseButton");
        QCOMPARE(ok->geometry(), QRect(122, 106, 80, 20));
        QCOMPARE(ok->text(), "OK");
        // As the default button it takes Return, which the previous case relies on.
        QVERIFY(ok->isDefault());
        // Window-modal, so it blocks input only to the calculator window.
        QCOMPARE(sheet.windowModality(), Qt::WindowModal);
        QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_VERIFY(!window->findChild<CurrencyErrorWindow*>("CurrencyErrorWindow"));
    }

    void aClickOnTheResultMakesItTheCalculatorsValue()
    {
        chooseUnits("Distance/Length", "Yards", "Meters");
        clickKeys("C4");
        convert();
        QCOMPARE(window->ConversionResult->text(), "3.6576");
        tape().TapeOnButton->setChecked(true);
        tape().TapeEditField->clear();
        fake->sounds.clear();
        clickResult();
        QCOMPARE(window->Result, 3.6576);
        QCOMPARE(window->Display->text(), "3.6576");
        // Taking a result sets ClearDisplay2 but not ClearDisplay; the next digit then replaces
        // the display instead of appending to it.
        QVERIFY(!window->ClearDisplay);
        QVERIFY(window->ClearDisplay2);
        QCOMPARE(fake->sounds, QStringList());
        // Taking a result plays no sound and writes nothing to the tape.
        QCOMPARE(tape().TapeEditField->toPlainText(), "");
        // The next digit starts a new entry.
        clickKeys("5");
        QCOMPARE(window->Display->text(), "5");
        QCOMPARE(window->Result, 5.0);
    }

    void aTakenResultCompletesAPendingOperation()
    {
        chooseUnits("Distance/Length", "Yards", "Meters");
        clickKeys("C4");
        convert();
        // C2+ leaves 2 waiting for addition, and the taken 3.6576 becomes the second operand.
        clickKeys("C2+");
        clickResult();
        clickKeys("=");
        // = therefore gives 2 + 3.6576 = 5.6576.
        QCOMPARE(window->Result, 2 + 3.6576);
    }

    void aClickOnAnEmptyResultDoesNothing()
    {
        clickKeys("C42");
        // Nothing has been converted, so the label is empty.
        QCOMPARE(window->ConversionResult->text(), "");
        const QString display = window->Display->text();
        clickResult();
        QCOMPARE(window->Result, 42.0);
        QCOMPARE(window->Display->text(), display);
        QVERIFY(window->ClearDisplay2 == false);
        clickKeys("1");
        // The entry 42 goes on to 421, showing that the click did not start a new entry.
        QCOMPARE(window->Result, 421.0);
    }

    void aClickOnAnInfiniteResultShowsOverflow()
    {
        chooseUnits("Distance/Length", "Light Years", "Millimeters");
        // 1e308 light years in millimeters exceeds the largest double, so the label reads INF.
        window->Result = 1e308;
        convert();
        QCOMPARE(window->ConversionResult->text(), "INF");
        clickResult();
        QVERIFY(std::isinf(window->Result));
        // Taking an infinite value puts the calculator in its error state with the overflow
        // message.
        QCOMPARE(window->MessageText->text(), "Error: Overflow.");
        QVERIFY(window->ErrorStateShown());
    }

    // In the error state only C acts: the result is taken by none of the
    // box's roads until then.
    void theResultWaitsForCInTheErrorState_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("click") << "click";
        QTest::newRow("Space") << "Space";
        QTest::newRow("screen reader's press") << "press";
    }
    void theResultWaitsForCInTheErrorState()
    {
        QFETCH(QString, road);
        const auto take = [this, &road] {
            if (road == "click") {
                clickResult();
            } else if (road == "Space") {
                window->ConversionResult->setFocus();
                // Space on the focused label takes the result just as a click does.
                QTest::keyClick(window->ConversionResult, Qt::Key_Space);
            } else {
                // The accessibility press action is a third way to take the result; processEvents
                // lets it take effect before the checks.
                QAccessible::queryAccessibleInterface(window->ConversionResult)
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::pressAction());
                QCoreApplication::processEvents();
            }
        };
        chooseUnits("Distance/Length", "Yards", "Meters");
        clickKeys("C4");
        convert();
        // 1 ÷ 0 puts the calculator in its error state before the result is taken.
        clickKeys("C1÷0=");
        take();
        // The take was ignored: the display still shows the error.
        QCOMPARE(window->Display->text(), "Error.");
        QVERIFY(std::isinf(window->Result));
        QVERIFY(window->ErrorStateShown());
        clickKeys("C");
        // After C, the same way of taking now works.
        take();
        QCOMPARE(window->Display->text(), "3.6576");
        QCOMPARE(window->Result, 3.6576);
    }

    void aResultIsShownAndTakenInTheUsersLocale()
    {
        // German uses a decimal comma, so 0.0015 meters shown in millimeters reads 1,5.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        tape().TapeOnButton->setChecked(true);
        tape().TapeEditField->clear();
        chooseUnits("Distance/Length", "Meters", "Millimeters");
        window->Result = 0.0015;
        convert();
        QCOMPARE(window->ConversionResult->text(), "1,5");
        // The tape line uses the same comma.
        QVERIFY(tape().TapeEditField->toPlainText().endsWith("           1,5     \u25CA\n"));
        clickResult();
        // Clicking the result reads the comma form back as 1.5.
        QCOMPARE(window->Result, 1.5);
    }
};

QTEST_MAIN(TestConvertTab)
#include "tst_converttab.moc"
