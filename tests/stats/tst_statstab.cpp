/*
 * Tests the calculator's Stats tab by driving its buttons and checking what the display, the
 * message label, the tape, the sample lists and the fake platform's recorded sounds, speech, beeps
 * and message boxes show afterwards. Each test function gets a fresh FakePlatform and then a fresh
 * Window from init, with every sound enabled, speech off and an empty tape that is switched on.
 * cleanup tears them down in the reverse order. Tests type through clickKeys and input.
 * ProgressWatch is an application-wide event filter that records the progress sheet a long
 * combination puts up, and can type the abort key into it.
 */
#include "app/GlobalStuff.h"
#include "app/Resources.h"
#include "app/TallymoorApp.h"
#include "engine/TapeLine.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QAction>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Opens up the flag that only the window's own code writes.
class Window : public CalcWindow {
public:
    using CalcWindow::LongCalculationAborted;
};

// Watches the progress sheets that come and go inside one computation: every
// value their bar takes, its maximum when the sheet hides, and an optional
// Ctrl+period typed as soon as the sheet shows.
class ProgressWatch : public QObject {
public:
    // Counts Show events of a widget named ProgressBarWindow that holds the named progress bar; a
    // sheet without that bar is not counted.
    int shown = 0;
    // Appended from valueChanged, so it holds every value the bar took across all sheets shown
    // while this watch lives, in order.
    QList<int> values;
    // Stays -1 when no sheet hid while the watch was installed.
    int maximumAtClose = -1;
    // Must be set before the computation starts, because it is read only when the sheet shows.
    bool typeAbort = false;

    // Installed on the application object so it sees events of sheets created during the
    // calculation; removal in the destructor ends the watching when a stack-allocated watch goes
    // out of scope.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    // Only observes: every path returns false, so the sheet still gets each event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The name and widget-type check is what makes the static_cast below valid.
        if (watched->objectName() != "ProgressBarWindow" || !watched->isWidgetType())
            return false;
        auto* sheet = static_cast<QWidget*>(watched);
        auto* bar = sheet->findChild<QProgressBar*>("CalculatingProgressBar");
        if (event->type() == QEvent::Show && bar) {
            ++shown;
            // The connection uses this watch as context, so Qt drops it when the watch is
            // destroyed, even if the bar lives on.
            QObject::connect(bar, &QProgressBar::valueChanged, this, [this](int v) { values.append(v); });
            // Typed where the keyboard may still be: on the main window under the sheet.
            if (typeAbort)
                QTimer::singleShot(0, sheet, [sheet] {
                    // The zero-delay timer runs the click from the event loop after the Show
                    // handling ends; with the sheet as context, the click is dropped if the sheet
                    // is destroyed first.
                    QTest::keyClick(sheet->parentWidget(), Qt::Key_Period, Qt::ControlModifier);
                });
        } else if (event->type() == QEvent::Hide && bar) {
            // Read at Hide, before the sheet goes away, so the final maximum can still be compared
            // after the computation.
            maximumAtClose = bar->maximum();
        }
        return false;
    }
};

}

// The Stats tab: samples, n!, C(n,k) and P(n,k) with their progress sheet,
// and the keys that open the statistics sheets.
class TestStatsTab : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    // Declared before window; init creates the fake first, and cleanup resets the window before
    // the fake.
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<Window> window;
    // Members, so the GlobalStuff pointers set in init stay valid for the whole test object's
    // life.
    const Sound calculationSound{"calculation.wav"};
    const Sound resultSound{"result.wav"};
    const Sound clearSound{"clear.wav"};
    const Sound errorSound{"error.wav"};

    // Looks the menu item up by its object name.
    static QAction* speechItem(const char* name) { return App().MenuBar->Item(QLatin1String(name)); }

    // Clicks keys written as characters: digits, + - x = . ±, n for n!, c for
    // C(n,k), p for P(n,k), C for clear; blanks are skipped.
    void clickKeys(const QString& keys)
    {
        // Compared case-sensitively: uppercase C is Clear, lowercase c is C(n,k). Characters
        // outside this table and the digits fail the QVERIFY2 below.
        const std::pair<QChar, CalcBevelButton*> named[] = {
            {u'+', window->ButtonPlus},        {u'-', window->ButtonMinus},         {u'x', window->ButtonTimes},
            {u'=', window->ButtonEqual},       {u'.', window->ButtonDecimal},       {u'±', window->ButtonChangeSign},
            {u'n', window->ButtonFactorial},   {u'c', window->CombinationsButton},  {u'p', window->PermutationsButton},
            {u'C', window->ButtonClear}};
        CalcBevelButton* const digits[] = {window->Button0, window->Button1, window->Button2, window->Button3,
                                           window->Button4, window->Button5, window->Button6, window->Button7,
                                           window->Button8, window->Button9};
        for (QChar c : keys) {
            if (c == u' ')
                continue;
            // Digits index the array directly, for example '7' gives Button7; the table below is
            // searched afterwards and wins on a match.
            CalcBevelButton* key = c.isDigit() ? digits[c.digitValue()] : nullptr;
            for (const auto& [character, button] : named)
                if (character == c)
                    key = button;
            // On failure QVERIFY2 records it and returns from this helper only, so the keys after
            // the bad character are not clicked.
            QVERIFY2(key, qPrintable(QString("no key for ") + c));
            QTest::mouseClick(key, Qt::LeftButton);
        }
    }

    // Types the keys, then adds the displayed value to the chosen sample with the Stats input
    // button.
    void input(const QString& keys)
    {
        clickKeys(keys);
        QTest::mouseClick(window->ButtonStatsInput, Qt::LeftButton);
    }

    static QString tapeText() { return TapeWindow::instance().TapeEditField->toPlainText(); }
    // The tape stores TapeLine::LineEnd between lines; turning it into newlines makes expected
    // text comparable with toPlainText.
    static QString asShown(QString lines) { return lines.replace(TapeLine::LineEnd, "\n"); }
    // The message as the user reads it: a text wider than its label is cut off.
    QString shownMessage() const
    {
        // Hidden label reads as empty, so a message-free case compares against "".
        const QLabel* label = window->MessageText;
        if (!label->isVisible())
            return QString();
        // Measured in the label's own font, so a message too long for the label fails the
        // comparison with a visible suffix.
        const bool fits = QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width();
        return fits ? label->text() : label->text() + " (cut off)";
    }

private slots:
    // The C locale fixes the decimal point and separators the expected texts such as "0." and "4,
    // 12.5" depend on.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<Window>();
        // QTRY_VERIFY waits because the tab's input button may become visible only after events
        // are processed.
        QVERIFY(OpenWithoutStartupTasks(*window, 2));
        QTRY_VERIFY(window->ButtonStatsInput->isVisible());
        GlobalStuff::CalculationSound = &calculationSound;
        GlobalStuff::ResultSound = &resultSound;
        GlobalStuff::ClearSound = &clearSound;
        GlobalStuff::ErrorSound = &errorSound;
        // All four sounds on, so every played sound reaches fake->sounds by file name.
        GlobalStuff::UseCalculationSound = GlobalStuff::UseResultSound = GlobalStuff::UseClearSound =
            GlobalStuff::UseErrorSound = true;
        // Speech off by default; tests that check speech switch the key item back on.
        speechItem("SpeechSpeakButtonMenu")->setChecked(false);
        speechItem("SpeechSpeakTotalMenu")->setChecked(false);
        TapeWindow& tape = TapeWindow::instance();
        tape.TapeEditField->clear();
        // Tape on, so each test's key lines are written and tapeText has content to compare.
        tape.TapeOnButton->setChecked(true);
        // Cleared last, so anything recorded during setup is not counted.
        fake->sounds.clear();
        fake->spoken.clear();
    }

    void cleanup()
    {
        // Tape switched off before the window and the fake go, in that order.
        TapeWindow::instance().TapeOffButton->setChecked(true);
        window.reset();
        fake.reset();
    }

    void inputAppendsToTheChosenSampleAndStartsAfresh()
    {
        // Popup index i selects sample i+1: index 2 is checked through ArrayCount[3] and
        // StatsArray[3] below, and the "1" typed first went to sample 1 at index 0.
        input("1");
        window->CellNumberPopUp->setCurrentIndex(2);
        QCOMPARE(window->StatsEditField->toPlainText(), "");
        input("4");
        // Only the displayed 12.5 goes into sample 3; the typed 2 and the pending + are dropped,
        // and the display resets to "0.".
        input("2 + 12.5");
        QCOMPARE(window->StatsEditField->toPlainText(), "4, 12.5");
        QCOMPARE(window->Display->text(), "0.");
        QVERIFY(!window->MessageText->isVisible());
        // The pending addition is gone and the next digit starts a new number.
        clickKeys("7 =");
        QCOMPARE(window->Display->text(), "7.");
        // The tape has no line for 12.5, only the fresh 7 = 7 sequence.
        QCOMPARE(tapeText(), asShown(TapeLine::Line(2, "     +") + TapeLine::Line(7, "     =")
                                     + TapeLine::Line(7, TapeLine::ResultMarker)));
        // Choosing a sample lists it at once.
        window->CellNumberPopUp->setCurrentIndex(0);
        QCOMPARE(window->StatsEditField->toPlainText(), "1");
        QCOMPARE(window->ArrayCount[3], 2);
        // Sample slots start at 1: [1] is 4 and [2] is 12.5.
        QCOMPARE(window->StatsArray[3][2], 12.5);
    }

    void theListAndTheMeasuresOfASample()
    {
        for (const char* value : {"2", "4", "4", "4", "5", "5", "7", "9"})
            input(value);
        QCOMPARE(window->StatsEditField->toPlainText(), "2, 4, 4, 4, 5, 5, 7, 9");
        // Mean 40/8 = 5. The squared deviations are 9+1+1+1+0+0+4+16 = 32, divided by n-1 = 7. The
        // median of eight values averages 4 and 5 to 4.5.
        QCOMPARE(window->Mean(1), 5.0);
        QCOMPARE(window->Sum(1), 40.0);
        QCOMPARE(window->Variance(1), 32.0 / 7);
        window->CalculateMinMaxMed(1);
        QCOMPARE(window->StatsResultMin, 2.0);
        QCOMPARE(window->StatsResultMax, 9.0);
        QCOMPARE(window->StatsResultMed, 4.5);

        fake->sounds.clear();
        QTest::mouseClick(window->ButtonStatsDel, Qt::LeftButton);
        QCOMPARE(window->StatsEditField->toPlainText(), "2, 4, 4, 4, 5, 5, 7");
        QCOMPARE(fake->sounds, QStringList({"clear.wav"}));
        // Alt (the Option key) held: the whole sample goes.
        fake->modifiers = Qt::AltModifier;
        QTest::mouseClick(window->ButtonStatsDel, Qt::LeftButton);
        fake->modifiers = Qt::NoModifier;
        QCOMPARE(window->StatsEditField->toPlainText(), "");
        QCOMPARE(window->ArrayCount[1], 0);
        // Delete on an empty sample still sounds.
        QTest::mouseClick(window->ButtonStatsDel, Qt::LeftButton);
        QCOMPARE(window->ArrayCount[1], 0);
        // Three clear sounds: one each for the single delete, the whole-sample delete and the
        // delete on the empty sample.
        QCOMPARE(fake->sounds.size(), 3);
    }

    void aFullSampleTakesNothingAndBeeps()
    {
        // Fills sample 1 with 255 values straight through Samples, bypassing the button, then
        // refreshes the list by hand.
        for (int i = 1; i <= 255; ++i)
            window->Samples.Append(1, i);
        window->UpdateStatsEditField();
        const QString list = window->StatsEditField->toPlainText();
        clickKeys("2 + 5");
        fake->sounds.clear();
        QTest::mouseClick(window->ButtonStatsInput, Qt::LeftButton);
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(fake->sounds, QStringList());
        QCOMPARE(window->ArrayCount[1], 255);
        QCOMPARE(window->StatsEditField->toPlainText(), list);
        // "5" without a trailing point shows that the entry is still being typed; the pending 2 +
        // survives, so = gives 7.
        QCOMPARE(window->Display->text(), "5");
        clickKeys("=");
        QCOMPARE(window->Display->text(), "7.");
    }

    void keysGiveDisplayMessageAndTape_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("tape");
        const QString r = TapeLine::ResultMarker;
        const auto line = [](double v, const char* marker) { return TapeLine::Line(v, marker); };
        // Parsed from its decimal digits so the expected tape line is built from the same double
        // the calculator should produce.
        const double c100and50 = QByteArray("100891344545564193334812497256").toDouble();
        QTest::newRow("5 n!") << "5n" << "120." << "" << "" << line(5, "    n!") + TapeLine::Line(120, r);
        QTest::newRow("0 n!") << "0n" << "1." << "" << "" << line(0, "    n!") + TapeLine::Line(1, r);
        // Error rows leave only the input line on the tape and no result line; 171! is larger than
        // the largest double.
        QTest::newRow("171 n!") << "171n" << "Error." << "" << "Error: Overflow." << line(171, "    n!");
        QTest::newRow("2.5 n!") << "2.5n" << "Error." << "" << "Error: Not a positive integer."
                                << line(2.5, "    n!");
        QTest::newRow("-3 n!") << "3±n" << "Error." << "" << "Error: Not a positive integer." << line(-3, "    n!");
        // A completed C or P writes two result lines: one for the operation's value and one for
        // the total at =. With 2 + before it, they are 120 and then 122.
        QTest::newRow("10 C(n,k) 3 =") << "10c3=" << "120." << "" << ""
                                       << line(10, "C(n,k)") + line(3, "     =") + TapeLine::Line(120, r)
                                              + TapeLine::Line(120, r);
        QTest::newRow("10 P(n,k) 3 =") << "10p3=" << "720." << "" << ""
                                       << line(10, "P(n,k)") + line(3, "     =") + TapeLine::Line(720, r)
                                              + TapeLine::Line(720, r);
        QTest::newRow("2 + 10 C(n,k) 3 =") << "2+10c3=" << "122." << "" << ""
                                           << line(2, "     +") + line(10, "C(n,k)") + line(3, "     =")
                                                  + TapeLine::Line(120, r) + TapeLine::Line(122, r);
        // Large results are split between the display and the exponent label.
        QTest::newRow("C(100,50) exact") << "100c50=" << "1.00891345" << "+29" << ""
                                         << line(100, "C(n,k)") + line(50, "     =")
                                                + TapeLine::Line(c100and50, r) + TapeLine::Line(c100and50, r);
        // k greater than n gives 0 rather than an error, for C and for P alike.
        QTest::newRow("C(3,5) is 0") << "3c5=" << "0." << "" << ""
                                     << line(3, "C(n,k)") + line(5, "     =") + TapeLine::Line(0, r)
                                            + TapeLine::Line(0, r);
        QTest::newRow("P(3,5) is 0") << "3p5=" << "0." << "" << ""
                                     << line(3, "P(n,k)") + line(5, "     =") + TapeLine::Line(0, r)
                                            + TapeLine::Line(0, r);
        QTest::newRow("C(5,2.5)") << "5c2.5=" << "Error." << "" << "Error: Not a positive integer."
                                  << line(5, "C(n,k)") + line(2.5, "     =");
        QTest::newRow("C(5,-1)") << "5c1±=" << "Error." << "" << "Error: Not a positive integer."
                                 << line(5, "C(n,k)") + line(-1, "     =");
        // Overflow with a pending sum writes no result line at all, neither for C nor for the sum.
        QTest::newRow("2 + C(1030,515): no result, no sum") << "2+1030c515=" << "Error." << "" << "Error: Overflow."
                                                            << line(2, "     +") + line(1030, "C(n,k)")
                                                                   + line(515, "     =");
        QTest::newRow("P(200,171)") << "200p171=" << "Error." << "" << "Error: Overflow."
                                    << line(200, "P(n,k)") + line(171, "     =");
        // + also completes a pending P: 10 P 2 = 90 goes on the tape, then 90 + 1 = 91.
        QTest::newRow("P(n,k) completed by +") << "10p2+1=" << "91." << "" << ""
                                               << line(10, "P(n,k)") + line(2, "     +") + TapeLine::Line(90, r)
                                                      + line(1, "     =") + TapeLine::Line(91, r);
    }
    void keysGiveDisplayMessageAndTape()
    {
        QFETCH(QString, keys);
        clickKeys(keys);
        QTEST(window->Display->text(), "display");
        QTEST(window->ExponentText->text(), "exponent");
        QTEST(shownMessage(), "message");
        QFETCH(QString, tape);
        QCOMPARE(tapeText(), asShown(tape));
    }

    void theKeysAreSpokenInEveryCase()
    {
        speechItem("SpeechSpeakButtonMenu")->setChecked(true);
        // Each key is spoken even when factorial fails on 171, and Clear is spoken as well.
        clickKeys("171n");
        clickKeys("C5c");
        clickKeys("C5p");
        QCOMPARE(fake->spoken, QStringList({"1", "7", "1", "Factorial", "Clear", "5", "Combinations", "Clear", "5",
                                            "Permutations"}));
    }

    void theProgressSheetShowsAboveFiftyFromK_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("display");
        // The row names give the rule: the sheet appears when n - k exceeds 50, so 60 - 10 = 50
        // shows none and 61 - 10 = 51 shows one. C(100,0) has n - k = 100 and shows it despite
        // having no factor; a non-integer k is rejected before any sheet.
        QTest::newRow("C(60,10): n - k = 50") << "60c10=" << 0 << "75394027566.";
        QTest::newRow("C(61,10): n - k = 51") << "61c10=" << 1 << "90177170226.";
        QTest::newRow("C(1030,515): overflow") << "1030c515=" << 1 << "Error.";
        QTest::newRow("C(100,2.5): not computed") << "100c2.5=" << 0 << "Error.";
        QTest::newRow("C(100,0): no factor, still above fifty") << "100c0=" << 1 << "1.";
    }
    void theProgressSheetShowsAboveFiftyFromK()
    {
        QFETCH(QString, keys);
        QFETCH(int, shown);
        ProgressWatch watch;
        clickKeys(keys);
        QTEST(window->Display->text(), "display");
        QCOMPARE(watch.shown, shown);
        if (shown) {
            // The bar counts up from 1 to 500 without going back and has maximum 500 when it
            // hides.
            QCOMPARE(watch.values.first(), 1);
            QCOMPARE(watch.values.last(), 500);
            QVERIFY(std::is_sorted(watch.values.begin(), watch.values.end()));
            QCOMPARE(watch.maximumAtClose, 500);
            // QTRY_VERIFY because the sheet may be destroyed only after deferred deletion runs.
            QTRY_VERIFY(!window->findChild<QWidget*>("ProgressBarWindow"));
        }
    }

    void ctrlPeriodStopsALongCombination()
    {
        ProgressWatch watch;
        watch.typeAbort = true;
        clickKeys("2+1000c400=");
        QCOMPARE(watch.shown, 1);
        // The abort lands before the bar reaches 500; afterwards the display shows k, with no
        // message and no result line on the tape.
        QVERIFY(watch.values.last() < 500);
        QCOMPARE(window->Display->text(), "400.");
        QCOMPARE(shownMessage(), "");
        QCOMPARE(tapeText(), asShown(TapeLine::Line(2, "     +") + TapeLine::Line(1000, "C(n,k)")
                                     + TapeLine::Line(400, "     =")));
        // The window clears its abort flag once the stopped calculation returns.
        QVERIFY(!window->LongCalculationAborted);
        // The pending addition was dropped; the calculator goes on from k.
        clickKeys("+1=");
        QCOMPARE(window->Display->text(), "401.");
        QTRY_VERIFY(!window->findChild<QWidget*>("ProgressBarWindow"));
    }

    void showOpensTheChosenSheet_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("Descriptives") << 0 << "Descriptives" << "DescriptivesWindow";
        QTest::newRow("ANOVA") << 1 << "Anova" << "ANOVAWindow";
        QTest::newRow("t-test") << 2 << "teetest" << "ttestWindow";
    }
    void showOpensTheChosenSheet()
    {
        QFETCH(int, index);
        QFETCH(QString, spoken);
        QStringList opened;
        for (const char* name : {"DescriptivesWindow", "ANOVAWindow", "ProbabilityWindow"})
            SheetRegistry::Register(name, [&opened, name] { opened << name; });
        // Collects what opened and closes the t-test dialog, waiting until it is destroyed so the
        // next click finds a fresh one; a dialog that stays adds text that makes the comparison
        // fail.
        const auto openedSheets = [this, &opened] {
            QStringList all = opened;
            if (auto* t = window->findChild<QDialog*>("ttestWindow"); t && t->isVisible()) {
                all << "ttestWindow";
                t->close();
                if (!QTest::qWaitFor([this] { return !window->findChild<QDialog*>("ttestWindow"); }))
                    all << "ttestWindow still open";
            }
            opened.clear();
            return all.join(",");
        };
        // The error state leaves the button working.
        clickKeys("1+171n");
        window->ComputePopUp->setCurrentIndex(index);
        fake->sounds.clear();
        QTest::mouseClick(window->ShowComputationButton, Qt::LeftButton);
        // Without speech, the click plays only the calculation sound.
        QCOMPARE(fake->sounds, QStringList({"calculation.wav"}));
        QTEST(openedSheets(), "sheet");
        // Spoken while keys are spoken (and then the key sound is silent).
        speechItem("SpeechSpeakButtonMenu")->setChecked(true);
        fake->spoken.clear();
        QTest::mouseClick(window->ShowComputationButton, Qt::LeftButton);
        QCOMPARE(fake->spoken, QStringList({spoken}));
        QTEST(openedSheets(), "sheet");
        for (const char* name : {"DescriptivesWindow", "ANOVAWindow", "ProbabilityWindow"})
            SheetRegistry::Register(name, {});
    }

    void probOpensTheProbabilitySheetSilently()
    {
        QStringList opened;
        // The Prob button opens its sheet with no sound, no speech and no tape line, even while
        // key speech is on.
        SheetRegistry::Register("ProbabilityWindow", [&opened] { opened << "ProbabilityWindow"; });
        speechItem("SpeechSpeakButtonMenu")->setChecked(true);
        QTest::mouseClick(window->ProbabilityButton, Qt::LeftButton);
        QCOMPARE(opened, QStringList({"ProbabilityWindow"}));
        QCOMPARE(fake->sounds, QStringList());
        QCOMPARE(fake->spoken, QStringList());
        QCOMPARE(tapeText(), "");
        SheetRegistry::Register("ProbabilityWindow", {});
    }

    void probabilityTellsItsFailuresInAMessageBox_data()
    {
        QTest::addColumn<double>("dfn");
        QTest::addColumn<double>("dfd");
        QTest::addColumn<double>("F");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<QStringList>("messages");
        // Probability returns an empty optional on failure; only some failures show a box,
        // recorded as text in fake->messages.
        QTest::newRow("(5, 5, 1)") << 5.0 << 5.0 << 1.0 << true << QStringList();
        QTest::newRow("(100000, 100000, 1): no box") << 1e5 << 1e5 << 1.0 << true << QStringList();
        QTest::newRow("negative F") << 1.0 << 10.0 << -1.0 << false << QStringList{"BetaI Error:  bad x parameter"};
        QTest::newRow("no settling") << 1e14 << 1e14 << 1.0 << false
                                     << QStringList{"BETACF Error: imax is too small or a & b are too large"};
        QTest::newRow("df 0: no box") << 1.0 << 0.0 << 1.0 << false << QStringList();
        QTest::newRow("F not a number: no box") << 1.0 << 4.0 << qQNaN() << false << QStringList();
    }
    void probabilityTellsItsFailuresInAMessageBox()
    {
        QFETCH(double, dfn);
        QFETCH(double, dfd);
        QFETCH(double, F);
        // Called directly, not through a button.
        const std::optional<double> p = window->Probability(dfn, dfd, F);
        QTEST(p.has_value(), "hasValue");
        QTEST(fake->messages, "messages");
    }

    void theListTakesOnlyNumberKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("swallowed");
        // The handler returns true for keys the list swallows: letters and blanks. Digits, comma,
        // period, the control character this row calls the left arrow, and an empty text all pass
        // through.
        QTest::newRow("a") << "a" << true;
        QTest::newRow("blank") << " " << true;
        QTest::newRow("7") << "7" << false;
        QTest::newRow(",") << "," << false;
        QTest::newRow(".") << "." << false;
        QTest::newRow("left arrow") << QString(QChar(28)) << false;
        QTest::newRow("keypad Delete without text") << "" << false;
    }
    void theListTakesOnlyNumberKeys()
    {
        QFETCH(QString, key);
        QTEST(window->StatsEditField_KeyDown(key), "swallowed");
    }
};

// QTEST_MAIN creates the application and runs each private slot with init and cleanup around it;
// the moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestStatsTab)
#include "tst_statstab.moc"
