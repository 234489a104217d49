/*
 * Checks the main calculator window by clicking its keys and reading back the display labels, the
 * error state of the controls, the tape, and the recorded sounds and speech. Each test gets a
 * fresh FakePlatform and CalcWindow from init, with every sound switch on, both speech items off,
 * and the fake's sound and speech records emptied after that setup. clickKeys turns a string of
 * key characters into clicks, and hands M and R with their bank digit to clickMemoryKey, which
 * picks the row in the storage list. cleanup destroys the window first and then the fake, the
 * reverse of the order init built them in.
 */
#include "app/GlobalStuff.h"
#include "app/Resources.h"
#include "app/TallymoorApp.h"
#include "engine/TapeLine.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QAction>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

// The main window's keys clicked with the mouse: what the display labels show,
// the error state of the keys, the tape, and what is heard.
class TestCalcWindowKeys : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;
    // init stores each Sound's address in GlobalStuff, so these members must outlive every test;
    // their file names are the strings that fake->sounds records.
    const Sound numberSound{"number.wav"};
    const Sound calculationSound{"calculation.wav"};
    const Sound resultSound{"result.wav"};
    const Sound clearSound{"clear.wav"};
    const Sound errorSound{"error.wav"};

    // The 59 controls that the error state disables.
    const QStringList errorStateControls{
        "ButtonPercent", "Button0", "Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7",
        "Button8", "Button9", "ButtonEqual", "ButtonDecimal", "ButtonPlus", "ButtonMinus", "ButtonTimes",
        "ButtonDivide", "ButtonClearEntry", "ButtonChangeSign", "ButtonFactorial", "CombinationsButton",
        "PermutationsButton", "ProbabilityButton", "ButtonExp", "ButtonSciNotation", "ButtonSquareRoot",
        "ButtonCubeRoot", "Buttonpi", "ButtonLog", "ButtonRoundUp", "ButtonRoundDown", "ButtonSine", "ButtonCosine",
        "ButtonTangent", "ButtonArcSine", "ButtonArcCosine", "ButtonArcTangent", "ButtonRandom", "ButtonRound",
        "StoragePlusButton", "StorageMinusButton", "StorageRecallButton", "StorageClearButton", "UnitsRadio(0)",
        "UnitsRadio(1)", "ButtonSquared", "ButtonCubed", "ButtoneToTheX", "ButtonDeltaPercent", "Buttonln",
        "ButtonLogBasen", "ButtonOneOverX", "ButtonTenToTheX", "ButtonXtotheY", "ButtonNthRoot", "ButtonStatsInput",
        "ConversionUpdateNowButton", "TrigGroupBox", "TrigGroupBoxLabel"};

    // Looks up a menu action by its object name through the application's menu bar; it needs no
    // fixture state, so it is static.
    static QAction* speechItem(const char* name) { return App().MenuBar->Item(QLatin1String(name)); }
    // Sets both speech switches through their menu items' check marks; init calls it with both off
    // so each test starts without speech.
    void speak(bool buttons, bool total)
    {
        speechItem("SpeechSpeakButtonMenu")->setChecked(buttons);
        speechItem("SpeechSpeakTotalMenu")->setChecked(total);
    }

    // Clicks the keypad keys written as characters: digits, + - x ÷ = . ± %,
    // C for clear and E for clear entry; of the Math tab, √ and X for Exp;
    // of the Stats tab, ! for n! and K for C(n,k); M for M- and R for MR,
    // each followed by the digit of the bank's row.
    void clickKeys(const QString& keys)
    {
        // Characters are matched against this table in a linear scan, and every character appears
        // once, so each one picks exactly one key.
        const std::pair<QChar, CalcBevelButton*> named[] = {
            {u'+', window->ButtonPlus},     {u'-', window->ButtonMinus},      {u'x', window->ButtonTimes},
            {u'÷', window->ButtonDivide},   {u'=', window->ButtonEqual},      {u'.', window->ButtonDecimal},
            {u'±', window->ButtonChangeSign}, {u'%', window->ButtonPercent}, {u'C', window->ButtonClear},
            {u'E', window->ButtonClearEntry}, {u'√', window->ButtonSquareRoot}, {u'X', window->ButtonExp},
            {u'!', window->ButtonFactorial}, {u'K', window->CombinationsButton}};
        // Indexed by a character's digitValue, so '7' gives Button7.
        CalcBevelButton* const digits[] = {window->Button0, window->Button1, window->Button2, window->Button3,
                                           window->Button4, window->Button5, window->Button6, window->Button7,
                                           window->Button8, window->Button9};
        // Uses an index loop instead of a range loop because M and R also consume the next
        // character as the bank digit.
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QChar c = keys[i];
            if (c == u'M' || c == u'R') {
                // The character after M or R must be a digit: "M1" clicks M- and then the list's
                // first row.
                clickMemoryKey(c == u'M' ? window->StorageMinusButton : window->StorageRecallButton,
                               keys[++i].digitValue());
                continue;
            }
            // A digit starts as its key; any other character starts as null and only the table
            // below can set it.
            CalcBevelButton* key = c.isDigit() ? digits[c.digitValue()] : nullptr;
            for (const auto& [character, button] : named)
                if (character == c)
                    key = button;
            // On failure QVERIFY2 returns from this helper alone; the test is already marked
            // failed, but the caller's next lines still run.
            QVERIFY2(key, qPrintable(QString("no key for ") + c));
            // A visible key gets a real mouse click, so it goes through the widget's event
            // handling as a user's click would.
            if (key->isVisible())
                QTest::mouseClick(key, Qt::LeftButton);
            else
                key->click();  // a tab page's key in simple mode
        }
    }

    // A memory key, then a click on the bank's row of the list it opens.
    void clickMemoryKey(QPushButton* key, int bank)
    {
        // Clicking a memory key is expected to open StorageMenu; the checks on either side confirm
        // the list opens and then hides again.
        QTest::mouseClick(key, Qt::LeftButton);
        QListWidget* list = window->StorageMenu;
        QVERIFY(list->isVisible());
        // Clicks the centre of the row for the bank, so bank 1 is row 0.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(bank - 1)).center());
        QVERIFY(list->isHidden());
    }

    // Returns the names of the disabled controls in errorStateControls order, so comparing the
    // result to the whole list checks that every one of them is disabled.
    QStringList disabledControls() const
    {
        QStringList disabled;
        for (const QString& name : errorStateControls) {
            QWidget* control = window->findChild<QWidget*>(name);
            // If a control isn't found, the result is a one-item list naming it, so the comparison
            // fails and names the control.
            if (!control)
                return {"missing " + name};
            if (!control->isEnabled())
                disabled << name;
        }
        return disabled;
    }

private slots:
    // Fixes the default locale to C for the whole run, so the expected display texts don't depend
    // on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The fake and its prefs folder are set up before the window is constructed, so the window is
    // built against the temporary folder.
    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window));
        GlobalStuff::NumberSound = &numberSound;
        GlobalStuff::CalculationSound = &calculationSound;
        GlobalStuff::ResultSound = &resultSound;
        GlobalStuff::ClearSound = &clearSound;
        GlobalStuff::ErrorSound = &errorSound;
        GlobalStuff::UseNumberSound = GlobalStuff::UseCalculationSound = GlobalStuff::UseResultSound =
            GlobalStuff::UseClearSound = GlobalStuff::UseErrorSound = true;
        // Recorded sounds and speech are cleared last, so nothing produced by opening the window
        // or setting the speech items counts in a test.
        speak(false, false);
        fake->sounds.clear();
        fake->spoken.clear();
    }

    void cleanup()
    {
        window.reset();
        fake.reset();
    }

    void clickedKeysShowInTheDisplay_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<double>("result");
        // "200+10%=" adds 10% of 200, which is 20, to give 220.
        QTest::newRow("12 + 3 =") << "12+3=" << "15." << "" << 15.0;
        QTest::newRow("typed entry as typed") << "C.5" << ".5" << "" << 0.5;
        QTest::newRow("sign kept while typing") << "12±3" << "-123" << "" << -123.0;
        QTest::newRow("200 + 10 % =") << "200+10%=" << "220." << "" << 220.0;
        // 123456789012 × 10 = 1234567890120, about 1.23456789 × 10^12, so the mantissa shows in
        // Display and "+12" in ExponentText.
        QTest::newRow("exponent form") << "123456789012x10=" << "1.23456789" << "+12" << 1234567890120.0;
        QTest::newRow("typed entry drops the old exponent") << "1X20=.5" << ".5" << "" << 0.5;
        QTest::newRow("typed entry drops the old exponent after ±") << "123456789012±3" << "-123456789012" << ""
                                                                    << -123456789012.0;
        QTest::newRow("± before the first digit") << "0±5" << "-05" << "" << -5.0;
        QTest::newRow("typed entry drops the exponent of a result") << "1÷300000000=.25" << ".25" << "" << 0.25;
        QTest::newRow("± before the first digit of a fraction") << ".±5" << "-.5" << "" << -0.5;
        QTest::newRow("CE after √") << "9√E" << "0." << "" << 0.0;
        QTest::newRow("CE after √ of a longer entry") << "12√E" << "0." << "" << 0.0;
        QTest::newRow("± after . takes the entry's sign") << "5±+.±2=" << "-5.2" << "" << -5.2;
        QTest::newRow("± after . on a negative result") << "-9=.±3" << "-.3" << "" << -0.3;
        QTest::newRow("± after . on a recalled value") << "9M1R1.±8" << "-.8" << "" << -0.8;
        QTest::newRow("± before the first digit after = and C") << "2+3=C±5" << "-5" << "" << -5.0;
        QTest::newRow("a digit after % starts a new entry") << "200+10%5" << "5" << "" << 5.0;
        QTest::newRow("the entry after % is the operand") << "200+10%5=" << "205." << "" << 205.0;
        // 4.35 Exp 2 is 435, and 435 − 435 gives 0.
        QTest::newRow("4.35 Exp 2 - 435 =") << "4.35X2-435=" << "0." << "" << 0.0;
        QTest::newRow("0 Exp 999 =") << "0X999=" << "0." << "" << 0.0;
        // The sign applies before Exp: −123456789012 × 10^2 = −12345678901200.
        QTest::newRow("123456789012 ± Exp 2") << "123456789012±X2" << "-123456789012" << "+2" << -12345678901200.0;
        QTest::newRow("2 √ Exp 2") << "2√X2" << "1.41421356" << "+2" << 141.4213562373095;
        // 5! = 120, and Exp 1 scales it to 120 × 10 = 1200; in the next row that entry is added to
        // 5, giving 1205.
        QTest::newRow("5 = n! Exp 1 = takes the factorial") << "5=!X1=" << "1200." << "" << 1200.0;
        QTest::newRow("5 + n! Exp 1 = takes the factorial") << "5+!X1=" << "1205." << "" << 1205.0;
        // √400 = 20 is n; Exp with nothing typed starts the mantissa at 1, so Exp 1 gives k = 10,
        // and C(20, 10) = 184756.
        QTest::newRow("Exp after C(n,k) starts at 1") << "400√KX1=" << "184756." << "" << 184756.0;
    }
    // QTEST compares each value with the row's column of the same name.
    void clickedKeysShowInTheDisplay()
    {
        QFETCH(QString, keys);
        clickKeys(keys);
        QTEST(window->Display->text(), "display");
        QTEST(window->ExponentText->text(), "exponent");
        QTEST(window->Result, "result");
    }

    void errorStateDisablesTheKeysUntilClear()
    {
        // 1 ÷ 0 yields an infinite Result, which the window shows as an overflow error.
        clickKeys("1÷0=");
        QCOMPARE(window->Display->text(), "Error.");
        QVERIFY(window->MessageText->isVisible());
        QCOMPARE(window->MessageText->text(), "Error: Overflow.");
        QVERIFY(window->ErrorStateShown());
        // Equality with the full list means all 59 controls are disabled, while C and the
        // advanced-features button below stay enabled to leave a way out.
        QCOMPARE(disabledControls(), errorStateControls);
        QVERIFY(window->ButtonClear->isEnabled());
        QVERIFY(window->ShowAdvancedFeaturesButton->isEnabled());

        // A digit in the error state changes neither the display nor the infinite Result.
        clickKeys("5");
        QCOMPARE(window->Display->text(), "Error.");
        QVERIFY(std::isinf(window->Result));

        clickKeys("C");
        QCOMPARE(window->Display->text(), "0.");
        QVERIFY(!window->MessageText->isVisible());
        QVERIFY(!window->ErrorStateShown());
        QCOMPARE(disabledControls(), QStringList());
        // 0 ÷ 0 reports a different message from 1 ÷ 0.
        clickKeys("0÷0=");
        QCOMPARE(window->MessageText->text(), "Error: Not a number.");
    }

    void keySoundsFollowTheirSwitches()
    {
        clickKeys("7+2=");
        // Each key plays one sound by its kind: digit, operator, digit, equals.
        QCOMPARE(fake->sounds, QStringList({"number.wav", "calculation.wav", "number.wav", "result.wav"}));
        fake->sounds.clear();

        // With only the calculation sound switched off, an operator key plays nothing.
        GlobalStuff::UseCalculationSound = false;
        clickKeys("+");
        QCOMPARE(fake->sounds, QStringList());

        // A sound whose file is missing is silent; the key still acts.
        GlobalStuff::NumberSound = nullptr;
        clickKeys("5");
        QCOMPARE(window->Display->text(), "5");
        QCOMPARE(fake->sounds, QStringList());

        // Clear entry plays the clear sound, whose switch and file are still on.
        clickKeys("E");
        QCOMPARE(fake->sounds, QStringList({"clear.wav"}));
    }

    void spokenKeysSilenceTheKeySoundsButNotTheErrorSound()
    {
        speak(true, true);
        clickKeys("7+2=C");
        // Speaking keys names each key and, with total speech also on, speaks the result "9."
        // right after "Equals".
        QCOMPARE(fake->spoken, QStringList({"7", "Plus", "2", "Equals", "9.", "Clear"}));
        QCOMPARE(fake->sounds, QStringList());

        fake->spoken.clear();
        clickKeys("5E");
        QCOMPARE(fake->spoken, QStringList({"5", "Clear entry."}));

        // While keys are spoken, every key sound is muted except the error sound.
        clickKeys("1÷0=");
        QCOMPARE(fake->sounds, QStringList({"error.wav"}));
    }

    void speakTotalAloneSpeaksResultsAndKeepsTheSounds()
    {
        speak(false, true);
        clickKeys("7+2=");
        QCOMPARE(fake->spoken, QStringList({"9."}));
        // Four sounds: one for each key of "7+2=".
        QCOMPARE(fake->sounds.size(), 4);
    }

    void speechMenuItemsAreInvertedByTheWindow()
    {
        QAction* item = speechItem("SpeechSpeakButtonMenu");
        // Each call inverts the item's check mark, so two calls bring it back to unchecked; init
        // left the total item off, so one call checks it.
        window->SpeakButtonsClicked();
        QVERIFY(item->isChecked());
        window->SpeakButtonsClicked();
        QVERIFY(!item->isChecked());
        window->SpeakTotalClicked();
        QVERIFY(speechItem("SpeechSpeakTotalMenu")->isChecked());
    }

    void clearEntryWithOptionClearsTheWholeEntry()
    {
        clickKeys("123");
        // fake->modifiers stands in for the keyboard modifiers the window reads; it is reset right
        // after the key so later keys act normally.
        fake->modifiers = Qt::AltModifier;
        clickKeys("E");
        fake->modifiers = Qt::NoModifier;
        // With the Alt (Option) modifier, clear entry empties the whole entry "123", and the next
        // digit then starts fresh as "4".
        QCOMPARE(window->Result, 0.0);
        clickKeys("4");
        QCOMPARE(window->Display->text(), "4");
    }

    void trigKeysReadTheUnitAndTheControlKey()
    {
        // UnitsRadio(1) is a unit in which the sine of 90 is 1.
        window->UnitsRadio(1)->setChecked(true);
        clickKeys("90");
        window->ButtonSine->click();
        QCOMPARE(window->Display->text(), "1.");
        QCOMPARE(window->Result, 1.0);

        // With Control held, sine of 1 gives 1.17520119, which is sinh(1).
        fake->modifiers = Qt::ControlModifier;
        clickKeys("1");
        window->ButtonSine->click();
        fake->modifiers = Qt::NoModifier;
        QCOMPARE(window->Display->text(), "1.17520119");

        // The cosine of 0 is 1 in either unit, so this checks that switching the unit still gives
        // a result.
        window->UnitsRadio(0)->setChecked(true);
        clickKeys("0");
        window->ButtonCosine->click();
        QCOMPARE(window->Result, 1.0);

        window->UnitsRadio(1)->setChecked(true);
        clickKeys("90");
        // Tangent of 90 in the unit of UnitsRadio(1) ends in the overflow error.
        window->ButtonTangent->click();
        QCOMPARE(window->MessageText->text(), "Error: Overflow.");
    }

    void theTapeRecordsTheKeys()
    {
        // TapeWindow is a single instance shared across tests, so its field is emptied before
        // recording.
        TapeWindow& tape = TapeWindow::instance();
        tape.TapeEditField->clear();
        tape.TapeOnButton->setChecked(true);
        clickKeys("12+3=C");
        tape.TapeOffButton->setChecked(true);
        // Expected tape for "12+3=C": each operand beside its operator, the result line with
        // ResultMarker, an empty line, and then C with 0.
        const QString expected = TapeLine::Line(12, "     +") + TapeLine::Line(3, "     =")
            + TapeLine::Line(15, TapeLine::ResultMarker) + TapeLine::LineEnd + TapeLine::Line(0, "     C");
        // LineEnd becomes "\n" to match the plain text the edit field returns.
        QCOMPARE(tape.TapeEditField->toPlainText(), QString(expected).replace(TapeLine::LineEnd, "\n"));
    }
};

QTEST_MAIN(TestCalcWindowKeys)
#include "tst_calcwindow_keys.moc"
