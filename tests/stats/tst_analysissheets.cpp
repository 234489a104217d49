/*
 * Drives the main calculator window's ANOVA, F-probability, progress and descriptives sheets
 * through their widgets, and checks what comes back: result labels, rewritten fields, button
 * states, tape lines, result sounds and beeps, error sheets, and the statistics the main window
 * gives per sample. Each test runs on a new fake platform and a newly opened window built by init
 * and torn down by cleanup, with the result sound on and the tape on and empty. Helpers fill the
 * numbered samples, switch and read the tape, and open a sheet by its registered name, returning
 * it only if that kind of sheet is the one showing. Many tests click the real buttons; a few call
 * an action directly to reach the check behind a disabled button.
 */
#include "app/GlobalStuff.h"
#include "app/Resources.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "stats/ANOVAWindow.h"
#include "stats/DescriptivesWindow.h"
#include "stats/EpsilonErrorWindow.h"
#include "stats/InputErrorWindow.h"
#include "stats/ProbabilityWindow.h"
#include "stats/ProgressBarWindow.h"
#include "stats/StatsErrorWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <memory>

using Samples = QList<QList<double>>;

// The analysis-of-variance, F-probability and descriptives sheets on a real
// main window: clicked controls in, labels, fields, sounds, tape lines and
// the sheets shown out.
class TestAnalysisSheets : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    // Replaced in each init before the window is made; sounds, beeps and messages are read from
    // it.
    std::unique_ptr<FakePlatform> fake;
    // The window under test; cleanup destroys it before the fake platform.
    std::unique_ptr<CalcWindow> window;
    // init points the global result sound at this object, so each result sound shows up as
    // "result.wav" in the fake's list.
    const Sound resultSound{"result.wav"};

    // Fills samples 1, 2, ... with the lists.
    void fill(const Samples& samples)
    {
        // Empties all ten samples first, so values left by an earlier row or test never join the
        // new ones.
        for (int c = 1; c <= 10; ++c)
            window->Samples.Clear(c);
        // List j goes to sample j + 1. An empty list leaves its sample empty, which lets a row
        // skip samples by position. A failed Append ends only this helper; the calling test
        // records the failure and keeps running.
        for (int j = 0; j < samples.size(); ++j)
            for (double x : samples[j])
                QVERIFY(window->Samples.Append(j + 1, x));
    }

    // Checks the On or Off radio button, then empties the tape field, so a test compares only the
    // lines it wrote itself.
    void setTape(bool on)
    {
        // The tape window is a single shared instance, so its state carries from one test to the
        // next unless it is reset here.
        TapeWindow& tape = TapeWindow::instance();
        (on ? tape.TapeOnButton : tape.TapeOffButton)->setChecked(true);
        tape.TapeEditField->clear();
    }
    // The tape's text with its line ends as written (the text area shows each as a paragraph break).
    static QString tapeText() { return TapeWindow::instance().TapeEditField->toPlainText().replace('\n', '\r'); }

    // Null when no sheet is up on the window; cleanup and several checks rely on that.
    Sheet* showing() { return Sheet::Showing(window.get()); }

    // A real mouse click, so the button's handlers run as they would for a user, and a disabled
    // button does nothing.
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Opens by registered name, then runs pending events so the sheet is up; the cast gives null
    // if another kind of sheet is showing.
    ANOVAWindow* openAnova()
    {
        // Uses the registry, as the window's own keys do, rather than building the class here.
        SheetRegistry::Open("ANOVAWindow");
        SettleEvents();
        return qobject_cast<ANOVAWindow*>(showing());
    }
    // Same steps as openAnova, for the F-probability sheet.
    ProbabilityWindow* openProbability()
    {
        SheetRegistry::Open("ProbabilityWindow");
        SettleEvents();
        return qobject_cast<ProbabilityWindow*>(showing());
    }

private slots:
    // Sets the C locale once for the whole run, so expected texts use a decimal point. Tests that
    // change the locale set it back to C before their comparisons, so a failed check does not
    // leave the next test in another locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Builds the fake platform before the window, so the window meets the fake from the start.
    void init()
    {
        fake = std::make_unique<FakePlatform>();
        // Preferences go into the temporary folder, never a real one.
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        // Opens the window without its startup tasks and fails the test if it cannot.
        QVERIFY(OpenWithoutStartupTasks(*window));
        // Turns the result sound on, so each computed result adds one entry to fake->sounds.
        GlobalStuff::ResultSound = &resultSound;
        GlobalStuff::UseResultSound = true;
        // A failed ANOVA sets this global, and it outlives a test, so it is cleared here.
        GlobalStuff::StatsErrorType.clear();
        // Cleared after the window has opened, so any sound made while opening is not counted.
        fake->sounds.clear();
        // Each test starts with the tape on and empty.
        setTape(true);
    }

    // Closes whatever sheet is showing, one at a time, until none is left.
    void cleanup()
    {
        // Re-reads after each close, since closing one sheet can leave another one showing.
        while (Sheet* sheet = showing()) {
            sheet->close();
            // Lets the close take effect before the next showing() call.
            SettleEvents();
        }
        // The window is destroyed, and its pending events are run, while the fake platform still
        // exists; the fake is released last.
        window.reset();
        SettleEvents();
        fake.reset();
    }

    // The registry knows all three names, yet no instance exists after the window opens; a sheet
    // is only built when it is opened.
    void sheetsAreNamedButNotBuiltWithTheWindow()
    {
        // QVERIFY2 reports the sheet name that failed.
        for (const char* name : {"ANOVAWindow", "ProbabilityWindow", "DescriptivesWindow"})
            QVERIFY2(SheetRegistry::IsRegistered(name), name);
        QVERIFY(!ANOVAWindow::existing());
        QVERIFY(!ProbabilityWindow::existing());
        QVERIFY(!DescriptivesWindow::existing());
    }

    // Each computation-menu index and the Prob key must open the matching sheet as a window-modal
    // sheet.
    void statsKeysOpenTheSheets_data()
    {
        // The index is the position in ComputePopUp, not a sample number.
        QTest::addColumn<int>("computation");  // ComputePopUp index; -1 for the Prob key
        QTest::addColumn<QString>("sheet");
        QTest::newRow("Show Descriptives") << 0 << "DescriptivesWindow";
        QTest::newRow("Show ANOVA") << 1 << "ANOVAWindow";
        QTest::newRow("Prob") << -1 << "ProbabilityWindow";
    }
    void statsKeysOpenTheSheets()
    {
        // EnsureTabPages is called before ComputePopUp or the key actions are used.
        QFETCH(int, computation);
        window->EnsureTabPages();
        // A negative index stands for the Prob key; any other value picks a menu entry and presses
        // Show.
        if (computation < 0) {
            window->ProbabilityButton_Action();
        } else {
            window->ComputePopUp->setCurrentIndex(computation);
            window->ShowComputationButton_Action();
        }
        SettleEvents();
        QVERIFY(showing());
        // The sheet is identified by its objectName, which matches its registered name.
        QTEST(showing()->objectName(), "sheet");
        // The sheet must block only its own window, not the whole application.
        QCOMPARE(showing()->windowModality(), Qt::WindowModal);
    }

    // ---- ANOVA ------------------------------------------------------------

    void anovaLabelAndTape_data()
    {
        // Data for one Calculate per row, checking both the label and the two lines written to the
        // tape.
        QTest::addColumn<Samples>("samples");
        // An empty list keeps the sheet's default of samples 1 to 3;
        // anovaInputErrorsGoToTheErrorSheet reads an empty list differently.
        QTest::addColumn<QList<int>>("ticked");  // sample numbers; empty = the layout's 1, 2, 3
        QTest::addColumn<bool>("repeated");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tape");
        // Shared by the between-groups and repeated-measures rows, so they differ only in the
        // design chosen.
        const Samples mixed{{1, 2, 4}, {4, 5, 6}, {7, 9, 8}};
        // Worked example: the group means are 2, 5 and 8 around a grand mean of 5. The between sum
        // of squares is 3·(9 + 0 + 9) = 54, and 54 over 2 degrees of freedom is 27. Within each
        // group the squared deviations add to 2, so 6 in all, and 6 over 9 − 3 = 6 degrees of
        // freedom is 1. So F = 27 on (2,6).
        QTest::newRow("between, 1-9") << Samples{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}} << QList<int>{} << false
                                      << "F (2,6) = 27.000, p = 0.0010" << " F(2,6)=27.000\r      p=0.0010\r";
        // Sizes of 2, 3 and 4 give 9 values in 3 groups, so the error degrees of freedom are again
        // 9 − 3 = 6.
        QTest::newRow("between, unequal sizes")
            << Samples{{2, 4}, {3, 5, 7}, {6, 8, 10, 12}} << QList<int>{} << false << "F (2,6) = 5.169, p = 0.0495"
            << " F(2,6)=5.169\r      p=0.0495\r";
        QTest::newRow("between, mixed") << mixed << QList<int>{} << false << "F (2,6) = 16.692, p = 0.0035"
                                        << " F(2,6)=16.692\r      p=0.0035\r";
        // Repeated measures uses (3 − 1)·(3 − 1) = 4 error degrees of freedom on the same values,
        // not 6.
        QTest::newRow("repeated, mixed") << mixed << QList<int>{} << true << "F (2,4) = 39.455, p = 0.0023"
                                         << " F(2,4)=39.455\r      p=0.0023\r";
        // Samples 2 to 4 hold values, but they are left unticked and must not enter the result,
        // which equals the 1-9 row.
        QTest::newRow("samples 1, 5 and 10 only")
            << Samples{{1, 2, 3}, {50}, {60}, {70}, {4, 5, 6}, {}, {}, {}, {}, {7, 8, 9}} << QList<int>{1, 5, 10}
            << false << "F (2,6) = 27.000, p = 0.0010" << " F(2,6)=27.000\r      p=0.0010\r";
        // With 3 values in 3 groups there are 0 error degrees of freedom; the label and the tape
        // show NAN rather than a number or an error.
        QTest::newRow("one value each: no error degrees of freedom")
            << Samples{{1}, {2}, {3}} << QList<int>{} << false << "F (2,0) = NAN, p = NAN"
            << " F(2,0)=NAN\r      p=NAN\r";
    }
    // The result label stays hidden until a calculation has run.
    void anovaLabelAndTape()
    {
        QFETCH(Samples, samples);
        QFETCH(QList<int>, ticked);
        QFETCH(bool, repeated);
        fill(samples);
        ANOVAWindow* anova = openAnova();
        QVERIFY(anova);
        QVERIFY(!anova->ANOVAResultText->isVisible());
        // Clicks only the boxes whose state differs from the wanted set; box i is sample i + 1.
        if (!ticked.isEmpty())
            for (int i = 0; i < 10; ++i)
                if (anova->SampleNumberCheckBox(i)->isChecked() != ticked.contains(i + 1))
                    click(anova->SampleNumberCheckBox(i));
        if (repeated)
            click(anova->WithinButton);
        click(anova->CalculateButton);

        // One successful Calculate gives one result sound and no beep.
        QVERIFY(anova->ANOVAResultText->isVisible());
        QTEST(anova->ANOVAResultText->text(), "label");
        QTEST(tapeText(), "tape");
        QCOMPARE(fake->sounds, QStringList{"result.wav"});
        QCOMPARE(fake->beeps, 0);
    }

    // Each Calculate adds both tape lines again; the label shows only the latest result.
    void anovaCalculatedTwiceWritesTwiceAndTapeOffWritesNothing()
    {
        fill({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
        ANOVAWindow* anova = openAnova();
        click(anova->CalculateButton);
        click(anova->CalculateButton);
        QCOMPARE(anova->ANOVAResultText->text(), "F (2,6) = 27.000, p = 0.0010");
        // The tape holds the two lines twice over, in order.
        QCOMPARE(tapeText(), QString(" F(2,6)=27.000\r      p=0.0010\r").repeated(2));

        // With the tape off, a third Calculate writes nothing to the tape. The sound still plays,
        // so the count reaches 3.
        setTape(false);
        click(anova->CalculateButton);
        QCOMPARE(tapeText(), QString());
        QCOMPARE(fake->sounds.size(), 3);
    }

    // Four samples of 255 values each, close to 1000 with spreads of a few tenths; this checks
    // repeated measures at full length.
    void anovaRepeatedMeasuresOverLongSamples()
    {
        Samples samples(4);
        for (int i = 0; i < 255; ++i)
            for (int j = 0; j < 4; ++j)
                samples[j].append(1000 + 0.1 * ((i * 7 + j * 3) % 11) + 0.05 * j);
        fill(samples);
        ANOVAWindow* anova = openAnova();
        // Box 3 is sample 4; samples 1 to 3 are already ticked by default.
        click(anova->SampleNumberCheckBox(3));
        click(anova->WithinButton);
        click(anova->CalculateButton);
        // Repeated measures on 4 samples of 255 gives (4 − 1)·(255 − 1) = 762 error degrees of
        // freedom.
        QVERIFY2(anova->ANOVAResultText->text().startsWith("F (3,762) = "), qPrintable(anova->ANOVAResultText->text()));
        // No minus sign is allowed anywhere in the label; the result must not be negative or fall
        // apart on values this close together.
        QVERIFY(!anova->ANOVAResultText->text().contains("-"));
    }

    // Full samples give long degrees of freedom and, with far-apart means, a long F.
    void anovaLabelShowsLongResultsWhole_data()
    {
        // The number of samples compared, each filled with 255 values.
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("start");
        // Between groups: 765 values in 3 groups give 762 error degrees of freedom.
        QTest::newRow("three full samples") << 3 << "F (2,762) = ";
        // 2550 values in 10 groups give 2540 error degrees of freedom.
        QTest::newRow("ten full samples") << 10 << "F (9,2540) = ";
    }
    void anovaLabelShowsLongResultsWhole()
    {
        QFETCH(int, samples);
        Samples values(samples);
        for (int j = 0; j < samples; ++j)
            for (int i = 0; i < 255; ++i)
                values[j].append(10 * j + (i % 2 ? 1 : -1));
        fill(values);
        ANOVAWindow* anova = openAnova();
        // Samples 1 to 3 are ticked by default; this ticks the rest.
        for (int i = 3; i < samples; ++i)
            click(anova->SampleNumberCheckBox(i));
        click(anova->CalculateButton);

        const QLabel* label = anova->ANOVAResultText;
        QFETCH(QString, start);
        QVERIFY2(label->text().startsWith(start), qPrintable(label->text()));
        // The full text must fit in the label's content area, and the label must lie within the
        // sheet; a text that is only cut off would fail this check.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(QString("%1 px for %2 px").arg(label->fontMetrics().horizontalAdvance(label->text()))
                                .arg(label->contentsRect().width())));
        QVERIFY(anova->rect().contains(label->geometry()));
    }

    // Each row must end in the error sheet with the given message instead of a result.
    void anovaInputErrorsGoToTheErrorSheet_data()
    {
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<bool>("repeated");
        QTest::addColumn<QString>("message");
        const QString empty = "User Error. One or more of the selected samples do not contain any values. Please "
                              "check samples and try again.";
        const QString few = "User Error. You must select three or more samples. Please reselect samples to compare "
                            "and try again.";
        const QString sizes = "User Error. All sample sizes must contain the same number of values for repeated "
                              "measures ANOVA. Please check samples and try again.";
        // Two filled samples is fewer than three, so the message asks for three or more.
        QTest::newRow("two filled") << Samples{{1}, {2}, {3}} << QList<int>{1, 2} << false << few;
        // The same two-sample choice with one of them empty gets the empty-sample message instead;
        // this row pins which message that case shows.
        QTest::newRow("two, one empty") << Samples{{1}, {}, {3}} << QList<int>{1, 2} << false << empty;
        // Here an empty list unticks every box, so nothing is selected at all.
        QTest::newRow("none ticked") << Samples{{1}, {2}, {3}} << QList<int>{} << false << few;
        // Sample 3 is ticked but was never filled.
        QTest::newRow("empty among three") << Samples{{1}, {2}} << QList<int>{1, 2, 3} << false << empty;
        // Repeated measures needs equal sizes, and sizes 3, 3 and 4 fail that.
        QTest::newRow("repeated, 3 3 4") << Samples{{1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4}} << QList<int>{1, 2, 3}
                                         << true << sizes;
    }
    void anovaInputErrorsGoToTheErrorSheet()
    {
        QFETCH(Samples, samples);
        QFETCH(QList<int>, ticked);
        QFETCH(bool, repeated);
        fill(samples);
        ANOVAWindow* anova = openAnova();
        // Unlike anovaLabelAndTape, this loop always runs, so an empty list clears every box.
        for (int i = 0; i < 10; ++i)
            if (anova->SampleNumberCheckBox(i)->isChecked() != ticked.contains(i + 1))
                click(anova->SampleNumberCheckBox(i));
        if (repeated)
            click(anova->WithinButton);
        click(anova->CalculateButton);
        // Lets the ANOVA sheet close and the error sheet come up.
        SettleEvents();

        // An error gives one beep, no result sound and no tape line.
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(fake->sounds, QStringList());
        QCOMPARE(tapeText(), QString());
        // The ANOVA sheet is gone, not just hidden behind the error sheet.
        QVERIFY(!ANOVAWindow::existing());
        auto* error = qobject_cast<StatsErrorWindow*>(showing());
        QVERIFY(error);
        QTEST(error->ErrorText->text(), "message");
        // Records which analysis failed, and the OK press uses it to reopen that analysis.
        QCOMPARE(GlobalStuff::StatsErrorType, "ANOVA");

        // OK brings a fresh ANOVA sheet: the layout's choices, not those of the error.
        click(error->OKButton);
        // Lets OK close the error sheet and the new ANOVA sheet open.
        SettleEvents();
        auto* fresh = qobject_cast<ANOVAWindow*>(showing());
        QVERIFY(fresh);
        QVERIFY(fresh->BetweenButton->isChecked());
        for (int i = 0; i < 10; ++i)
            QCOMPARE(fresh->SampleNumberCheckBox(i)->isChecked(), i < 3);
        QVERIFY(!fresh->ANOVAResultText->isVisible());
        // The failed-analysis marker is cleared once the error has been handled.
        QCOMPARE(GlobalStuff::StatsErrorType, QString());
    }

    // ---- F probability ------------------------------------------------------

    void probabilityCalculate_data()
    {
        // All values are typed as strings through the key filter, just as a user types them.
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("dfn");
        QTest::addColumn<QString>("dfd");
        // Any other value ticks the correction box and is typed into the epsilon field.
        QTest::addColumn<QString>("epsilon");  // "off": correction not used
        QTest::addColumn<QString>("unadjusted");
        QTest::addColumn<QString>("adjusted");
        // One result sound for the unadjusted p, and one more when the adjusted p is also
        // computed.
        QTest::addColumn<int>("sounds");
        // Calculate rewrites each field in plain form; the expected texts are what remains
        // afterwards.
        QTest::addColumn<QStringList>("fieldsAfter");  // F, dfn, dfd, epsilon
        // For 2 numerator degrees of freedom the tail is (1 + 2F/dfd)^(−dfd/2). For F = 27 on 6
        // that is 10^−3 = 0.001, the same p as the ANOVA 1-9 row.
        QTest::newRow("27 on 2 and 6") << "27" << "2" << "6" << "off" << "p = 0.00100000" << "" << 1
                                       << QStringList{"27", "2", "6", ""};
        QTest::newRow("with epsilon 0.5") << "27" << "2" << "6" << "0.5" << "p = 0.00100000" << "p = 0.01384683"
                                          << 2 << QStringList{"27", "2", "6", "0.5"};
        // With epsilon 1 the adjusted p equals the unadjusted p.
        QTest::newRow("epsilon 1 adjusts nothing") << "27" << "2" << "6" << "1" << "p = 0.00100000"
                                                   << "p = 0.00100000" << 2 << QStringList{"27", "2", "6", "1"};
        // For F = 1 on 6 the tail is (4/3)^−3 = 27/64 = 0.421875. An epsilon this small is still
        // accepted and comes back as "1e-15".
        QTest::newRow("epsilon 1e-15 accepted") << "1" << "2" << "6" << "0.000000000000001" << "p = 0.42187500"
                                                << "p = 0.25000000" << 2
                                                << QStringList{"1", "2", "6", "1e-15"};
        // An empty F field counts as 0, is written back as "0", and gives p = 1.
        QTest::newRow("empty F reads 0") << "" << "2" << "6" << "off" << "p = 1.00000000" << "" << 1
                                         << QStringList{"0", "2", "6", ""};
        // A trailing zero, a trailing point and a leading zero are all dropped from the rewritten
        // fields.
        QTest::newRow("values rewritten plain") << "2.50" << "3." << "010" << "off" << "p = 0.11903956" << "" << 1
                                                << QStringList{"2.5", "3", "10", ""};
        // A p below the shown precision is written as "p <" the smallest step rather than as zero.
        QTest::newRow("tiny p") << "100000" << "5" << "100" << "off" << "p < 0.00000001" << "" << 1
                                << QStringList{"100000", "5", "100", ""};
        // Very large degrees of freedom: the limits of the distribution, chi-square for
        // dfn F or dfd / F, and the median F = 1 for equal degrees of freedom.
        const QString e15 = "1000000000000000";
        // Degrees of freedom of 1e15 are written back as "1e+15".
        QTest::newRow("dfd 1e15 at 3.84") << "3.84" << "1" << e15 << "off" << "p = 0.05004352" << "" << 1
                                          << QStringList{"3.84", "1", "1e+15", ""};
        QTest::newRow("dfd 1e15 at 1") << "1" << "1" << e15 << "off" << "p = 0.31731051" << "" << 1
                                       << QStringList{"1", "1", "1e+15", ""};
        QTest::newRow("dfn 1e15 at 1") << "1" << e15 << "1" << "off" << "p = 0.68268949" << "" << 1
                                       << QStringList{"1", "1e+15", "1", ""};
        // Builds "1" followed by 300 zeros, read back as 1e+300.
        QTest::newRow("dfd 1e300 at 3.84") << "3.84" << "1" << "1" + QString(300, '0') << "off" << "p = 0.05004352"
                                           << "" << 1 << QStringList{"3.84", "1", "1e+300", ""};
        // For equal degrees of freedom, F = 1 is the median, so p is one half at 1e7 and at 1e10.
        QTest::newRow("1e7 each at 1") << "1" << "10000000" << "10000000" << "off" << "p = 0.50000000" << "" << 1
                                       << QStringList{"1", "10000000", "10000000", ""};
        QTest::newRow("1e10 each at 1") << "1" << "10000000000" << "10000000000" << "off" << "p = 0.50000000" << ""
                                        << 1 << QStringList{"1", "10000000000", "10000000000", ""};
    }
    // Types each field, calculates once, then checks the outputs, the sounds and the rewritten
    // fields.
    void probabilityCalculate()
    {
        QFETCH(QString, f);
        QFETCH(QString, dfn);
        QFETCH(QString, dfd);
        QFETCH(QString, epsilon);
        ProbabilityWindow* prob = openProbability();
        QVERIFY(prob);
        QTest::keyClicks(prob->FInputField, f);
        QTest::keyClicks(prob->dfnInputField, dfn);
        QTest::keyClicks(prob->dfdInputField, dfd);
        // The epsilon field is disabled until the box is ticked, so the box must be clicked before
        // typing.
        if (epsilon != "off") {
            click(prob->EpsilonCheckBox);
            QTest::keyClicks(prob->EpsilonInputField, epsilon);
        }
        // The button must already be on, so the click really runs the calculation.
        QVERIFY(prob->CalculateButton->isEnabled());
        click(prob->CalculateButton);

        QTEST(prob->ProbabilityOutput->text(), "unadjusted");
        QTEST(prob->AdjustedProbabilityOutput->text(), "adjusted");
        QTEST(int(fake->sounds.size()), "sounds");
        QTEST((QStringList{prob->FInputField->text(), prob->dfnInputField->text(), prob->dfdInputField->text(),
                           prob->EpsilonInputField->text()}),
              "fieldsAfter");
        // After a calculation, Calculate turns off until something changes, while Clear stays on.
        QVERIFY(!prob->CalculateButton->isEnabled());
        QVERIFY(prob->ClearButton->isEnabled());
        QCOMPARE(fake->beeps, 0);
        // A successful calculation leaves the same sheet showing.
        QCOMPARE(showing(), prob);
    }

    // Beyond 1e10 degrees of freedom a p that cannot be had shows the message of a
    // fraction that did not settle, never a wrong number.
    void probabilityBeyondTenBillionIsRightOrTheMessage()
    {
        // At 1e15 degrees of freedom either outcome passes, but nothing in between: no message
        // with exactly 0.5, or the message with NAN.
        ProbabilityWindow* prob = openProbability();
        QTest::keyClicks(prob->FInputField, "1");
        QTest::keyClicks(prob->dfnInputField, "1000000000000000");
        QTest::keyClicks(prob->dfdInputField, "1000000000000000");
        click(prob->CalculateButton);
        // The fake platform records message boxes instead of showing them.
        if (fake->messages.isEmpty()) {
            QCOMPARE(prob->ProbabilityOutput->text(), "p = 0.50000000");
        } else {
            QCOMPARE(fake->messages, QStringList{"BETACF Error: imax is too small or a & b are too large"});
            QCOMPARE(prob->ProbabilityOutput->text(), "p = NAN");
        }
    }

    // Under de_DE the fields read and write a decimal comma; a point typed in the dfn field comes
    // back as a comma too.
    void probabilityFieldsReadTheLocalesComma()
    {
        QLocale::setDefault(QLocale("de_DE"));
        ProbabilityWindow* prob = openProbability();
        QTest::keyClicks(prob->FInputField, "2,5");
        QTest::keyClicks(prob->dfnInputField, "3.125");
        QTest::keyClicks(prob->dfdInputField, "10");
        click(prob->CalculateButton);
        // Set back before the checks, so a failed check does not leave later tests in de_DE.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(prob->FInputField->text(), "2,5");
        QCOMPARE(prob->dfnInputField->text(), "3,125");
        // Only the decimal mark of the output is checked, not the value.
        QVERIFY(prob->ProbabilityOutput->text().startsWith("p = 0,"));
    }

    // Each row is an epsilon that is refused: zero, empty, or above 1.
    void probabilityBadEpsilonClosesTheWindow_data()
    {
        QTest::addColumn<QString>("epsilon");
        QTest::newRow("0") << "0";
        QTest::newRow("empty") << "";
        QTest::newRow("above 1") << "1.5";
    }
    void probabilityBadEpsilonClosesTheWindow()
    {
        QFETCH(QString, epsilon);
        // The guarded pointer becomes null once the sheet object is deleted, which a raw pointer
        // could not show.
        ProbabilityWindow* prob = openProbability();
        const QPointer<ProbabilityWindow> closing = prob;
        QTest::keyClicks(prob->FInputField, "27");
        QTest::keyClicks(prob->dfnInputField, "2");
        QTest::keyClicks(prob->dfdInputField, "6");
        click(prob->EpsilonCheckBox);
        QTest::keyClicks(prob->EpsilonInputField, epsilon);
        click(prob->CalculateButton);
        SettleEvents();

        QCOMPARE(fake->beeps, 1);
        // The unadjusted p is computed and sounded before the epsilon is refused, so one sound and
        // one beep are both expected.
        QCOMPARE(fake->sounds, QStringList{"result.wav"});  // the unadjusted p was computed
        QVERIFY(!ProbabilityWindow::existing());
        // The sheet is deleted, not just hidden.
        QVERIFY(closing.isNull());
        auto* error = qobject_cast<EpsilonErrorWindow*>(showing());
        QVERIFY(error);

        // OK opens an empty probability window.
        click(error->EpsilonErrorCloseButton);
        // Lets the error sheet close and the new probability sheet open.
        SettleEvents();
        auto* fresh = qobject_cast<ProbabilityWindow*>(showing());
        QVERIFY(fresh);
        // The new sheet is empty; nothing typed before the error carries over.
        for (QLineEdit* field :
             {fresh->FInputField, fresh->dfnInputField, fresh->dfdInputField, fresh->EpsilonInputField})
            QCOMPARE(field->text(), QString());
        QVERIFY(!fresh->EpsilonCheckBox->isChecked());
        QVERIFY(!fresh->EpsilonInputField->isEnabled());
        QVERIFY(!fresh->CalculateButton->isEnabled());
        QVERIFY(!fresh->ClearButton->isEnabled());
    }

    // Without dfn, Calculate stays off. Calling its action directly must give an input error while
    // keeping the sheet and its fields.
    void probabilityInputErrorKeepsTheWindow()
    {
        ProbabilityWindow* prob = openProbability();
        QTest::keyClicks(prob->FInputField, "27");
        QTest::keyClicks(prob->dfdInputField, "6");
        QVERIFY(!prob->CalculateButton->isEnabled());
        // The guard behind the disabled button.
        prob->CalculateButton_Action();
        QCOMPARE(fake->beeps, 1);
        InputErrorWindow* error = nullptr;
        // The error sheet appears as a child of the probability sheet, and only after events run,
        // so QTRY_VERIFY polls until it is visible.
        QTRY_VERIFY((error = prob->findChild<InputErrorWindow*>()) && error->isVisible());
        // Nothing is computed: no p and no sound.
        QCOMPARE(prob->ProbabilityOutput->text(), QString());
        QCOMPARE(fake->sounds, QStringList());

        click(error->InputErrorCloseButton);
        SettleEvents();
        // Closing the input error returns to the same sheet, with the typed fields kept.
        QCOMPARE(showing(), prob);
        QCOMPARE(prob->FInputField->text(), "27");
        QCOMPARE(prob->dfdInputField->text(), "6");
    }

    // A field that is not wholly one number is an input error, not the number
    // its text begins with; the window keeps what was typed. Such a number
    // field keeps Calculate off; the epsilon field has no say in it.
    void probabilityFieldThatIsNoNumber_data()
    {
        // The locale decides whether a comma is a decimal mark or just text.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("fields");  // F, dfn, dfd, epsilon ("off": correction not used)
        QTest::addColumn<bool>("calculateOn");
        // In en_US, "3,5" is not one whole number, so it is not read as 3.
        QTest::newRow("en_US: F 3,5") << "en_US" << QStringList{"3,5", "2", "6", "off"} << false;
        QTest::newRow("C: dfd with a letter") << "C" << QStringList{"27", "2", "6x", "off"} << false;
        QTest::newRow("de_DE: dfn with two commas") << "de_DE" << QStringList{"27", "2,0,1", "6", "off"} << false;
        // Calculate is on, because the epsilon field does not affect the button; the press still
        // ends in the input error.
        QTest::newRow("en_US: epsilon 1,5") << "en_US" << QStringList{"27", "2", "6", "1,5"} << true;
    }
    void probabilityFieldThatIsNoNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, fields);
        QFETCH(bool, calculateOn);
        QLocale::setDefault(QLocale(locale));
        // The locale is set before opening, so the sheet reads fields in it.
        ProbabilityWindow* prob = openProbability();
        // Set as pasted: the key filter lets no letter be typed.
        prob->FInputField->setText(fields[0]);
        prob->dfnInputField->setText(fields[1]);
        prob->dfdInputField->setText(fields[2]);
        if (fields[3] != "off") {
            click(prob->EpsilonCheckBox);
            prob->EpsilonInputField->setText(fields[3]);
        }
        // Whether Calculate is on depends only on the F and degrees-of-freedom fields.
        QCOMPARE(prob->CalculateButton->isEnabled(), calculateOn);
        // When on, the real click is used; otherwise the action is called directly, since a click
        // on a disabled button does nothing.
        if (calculateOn)
            click(prob->CalculateButton);
        else
            prob->CalculateButton_Action();  // the guard behind the disabled button
        // Set back before the checks, for the same reason as in
        // probabilityFieldsReadTheLocalesComma.
        QLocale::setDefault(QLocale::c());

        QCOMPARE(fake->beeps, 1);
        InputErrorWindow* error = nullptr;
        QTRY_VERIFY((error = prob->findChild<InputErrorWindow*>()) && error->isVisible());
        // Neither p is shown and no sound plays, so no partial result is given before the error.
        QCOMPARE(prob->ProbabilityOutput->text(), QString());
        QCOMPARE(prob->AdjustedProbabilityOutput->text(), QString());
        QCOMPARE(fake->sounds, QStringList());
        // Every field keeps the text that was put in, not a rewritten number; "off" stands in for
        // the unused epsilon field so the lists match.
        QCOMPARE((QStringList{prob->FInputField->text(), prob->dfnInputField->text(), prob->dfdInputField->text(),
                              fields[3] == "off" ? "off" : prob->EpsilonInputField->text()}),
                 fields);
        click(error->InputErrorCloseButton);
        SettleEvents();
        // The input error leaves the probability sheet open.
        QCOMPARE(showing(), prob);
    }

    // What the key filter leaves of a typing is a number or not by the
    // locale; Calculate is on exactly when its press computes a p rather than
    // beeping with the input error.
    void probabilityCalculateIsOnWhenItsPressComputes_data()
    {
        // The typing and the filter are the same in each locale; only the reading of the result
        // differs.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");  // into the F field, with 2 and 6 degrees of freedom
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("computes");
        QTest::newRow("C: letters, signs and blanks dropped, a comma left")
            << "C" << "1a-2 +3e,4" << "123,4" << false;
        // In de_DE the same "123,4" is 123.4, so Calculate is on and a press computes.
        QTest::newRow("de_DE: the same typing") << "de_DE" << "1a-2 +3e,4" << "123,4" << true;
        QTest::newRow("C: a point") << "C" << "2.5" << "2.5" << true;
        // In en_US "1,234" is refused as a number, so Calculate stays off.
        QTest::newRow("en_US: a comma grouping") << "en_US" << "1,234" << "1,234" << false;
    }
    void probabilityCalculateIsOnWhenItsPressComputes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(bool, computes);
        QLocale::setDefault(QLocale(locale));
        ProbabilityWindow* prob = openProbability();
        // Typed key by key, so the filter runs on each keystroke.
        QTest::keyClicks(prob->FInputField, typed);
        QTest::keyClicks(prob->dfnInputField, "2");
        QTest::keyClicks(prob->dfdInputField, "6");
        // Read before the press, which could rewrite the field.
        const QString shown = prob->FInputField->text();
        const bool on = prob->CalculateButton->isEnabled();
        // Called directly so the check behind a disabled button runs too; the button state was
        // saved beforehand.
        prob->CalculateButton_Action();
        QLocale::setDefault(QLocale::c());

        QTEST(shown, "shown");
        QCOMPARE(on, computes);
        // Exactly one of these happens: a p is shown with no beep, or there is a beep and the
        // input error with no p.
        QCOMPARE(fake->beeps, computes ? 0 : 1);
        QCOMPARE(prob->ProbabilityOutput->text().startsWith("p "), computes);
        InputErrorWindow* error = nullptr;
        if (computes) {
            QVERIFY(!prob->findChild<InputErrorWindow*>());
        } else {
            // Closes the error sheet so cleanup finds no sheet left open.
            QTRY_VERIFY((error = prob->findChild<InputErrorWindow*>()) && error->isVisible());
            click(error->InputErrorCloseButton);
            SettleEvents();
        }
    }

    // One key event per row, applied to each of the four fields.
    void probabilityFieldsRefuseKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        // Letters, space, minus and forward delete leave "12"; digits, comma and point are
        // inserted at the cursor; backspace removes the "1".
        QTest::addColumn<QString>("fieldAfter");  // the field held "12" with the cursor after "1"
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << "12";
        QTest::newRow("space") << int(Qt::Key_Space) << " " << "12";
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << "12";
        QTest::newRow("forward delete") << int(Qt::Key_Delete) << "" << "12";
        QTest::newRow("digit") << int(Qt::Key_5) << "5" << "152";
        QTest::newRow("comma") << int(Qt::Key_Comma) << "," << "1,2";
        QTest::newRow("point") << int(Qt::Key_Period) << "." << "1.2";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "" << "2";
    }
    void probabilityFieldsRefuseKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        ProbabilityWindow* prob = openProbability();
        // Ticked first so the epsilon field is enabled; a disabled field takes no keys and could
        // not be tested.
        click(prob->EpsilonCheckBox);
        for (QLineEdit* field : {prob->FInputField, prob->dfnInputField, prob->dfdInputField, prob->EpsilonInputField}) {
            // Each field is reset to the same text and cursor position before the key.
            field->setText("12");
            field->setCursorPosition(1);
            QTest::sendKeyEvent(QTest::KeyAction::Click, field, Qt::Key(key), text, Qt::NoModifier);
            QTEST(field->text(), "fieldAfter");
        }
    }

    // Walks the focus chain once round from the F field and keeps the widgets that take Tab focus;
    // the loop ends when it gets back to the start.
    void probabilityTabOrder()
    {
        ProbabilityWindow* prob = openProbability();
        QStringList order;
        QWidget* w = prob->FInputField;
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != prob->FInputField);
        QCOMPARE(order, (QStringList{"FInputField", "dfnInputField", "dfdInputField", "CalculateButton", "ClearButton",
                                     "EpsilonCheckBox", "EpsilonInputField", "ButtonClose"}));
    }

    // The two letters show whether Calculate (C) and Clear (X) are on, with "-" for off.
    void probabilityButtonStatesFollowTheFields()
    {
        ProbabilityWindow* prob = openProbability();
        auto states = [prob] {
            return QString("%1%2").arg(prob->CalculateButton->isEnabled() ? "C" : "-",
                                       prob->ClearButton->isEnabled() ? "X" : "-");
        };
        QCOMPARE(states(), "--");
        QVERIFY(!prob->EpsilonInputField->isEnabled());
        QTest::keyClicks(prob->FInputField, "3");
        // Any text turns Clear on; Calculate needs F and both degrees of freedom.
        QCOMPARE(states(), "-X");  // no degrees of freedom yet
        QTest::keyClicks(prob->dfnInputField, "2");
        QTest::keyClicks(prob->dfdInputField, "0");
        // A dfd of 0 keeps Calculate off.
        QCOMPARE(states(), "-X");
        QTest::keyClick(prob->dfdInputField, Qt::Key_Backspace);
        QTest::keyClicks(prob->dfdInputField, "6");
        // Replacing the 0 with 6 turns Calculate on.
        QCOMPARE(states(), "CX");
        click(prob->CalculateButton);
        QCOMPARE(states(), "-X");

        // Checking the correction runs the test again; unchecking does not.
        click(prob->EpsilonCheckBox);
        // Ticking the box turns Calculate back on, so the adjusted p can be computed.
        QCOMPARE(states(), "CX");
        QVERIFY(prob->EpsilonInputField->isEnabled());
        QTest::keyClicks(prob->EpsilonInputField, "0.5");
        click(prob->CalculateButton);
        QCOMPARE(states(), "-X");
        QVERIFY(!prob->AdjustedProbabilityOutput->text().isEmpty());
        click(prob->EpsilonCheckBox);
        // Unticking disables the epsilon field and clears the adjusted p, but keeps the text in
        // the field and the unadjusted p; Calculate stays off.
        QCOMPARE(states(), "-X");
        QCOMPARE(prob->EpsilonInputField->text(), "0.5");
        QVERIFY(!prob->EpsilonInputField->isEnabled());
        QCOMPARE(prob->AdjustedProbabilityOutput->text(), QString());
        QVERIFY(!prob->ProbabilityOutput->text().isEmpty());

        // A change of the epsilon field empties only the adjusted p.
        click(prob->EpsilonCheckBox);
        // Computes the adjusted p again before changing the field.
        click(prob->CalculateButton);
        QTest::keyClick(prob->EpsilonInputField, Qt::Key_Backspace);
        QCOMPARE(prob->AdjustedProbabilityOutput->text(), QString());
        QVERIFY(!prob->ProbabilityOutput->text().isEmpty());

        // Focus is put in a field first, so the check below shows that Clear takes focus away.
        prob->FInputField->setFocus();
        click(prob->ClearButton);
        // Clear turns both buttons off, empties all fields and both outputs, and unticks the
        // correction.
        QCOMPARE(states(), "--");
        for (QLineEdit* field : {prob->FInputField, prob->dfnInputField, prob->dfdInputField, prob->EpsilonInputField})
            QCOMPARE(field->text(), QString());
        QCOMPARE(prob->ProbabilityOutput->text(), QString());
        QVERIFY(!prob->EpsilonCheckBox->isChecked());
        QVERIFY(!prob->EpsilonInputField->isEnabled());
        QCOMPARE(prob->focusWidget(), nullptr);
    }

    // ---- Progress sheet ---------------------------------------------------------

    void progressSheetOnlyForLongCombinations_data()
    {
        // n and k are placed in the window's registers before ComputeCombinations runs.
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("k");
        QTest::addColumn<bool>("shown");
        // n − k = 50 shows no progress sheet; 51 is the first case that does.
        QTest::newRow("n - k = 50") << 60.0 << 10.0 << false;
        QTest::newRow("n - k = 51") << 61.0 << 10.0 << true;
        QTest::newRow("n - k = 500") << 510.0 << 10.0 << true;
    }
    void progressSheetOnlyForLongCombinations()
    {
        QFETCH(double, n);
        QFETCH(double, k);
        QFETCH(bool, shown);
        // Watches the bar each time the computation lets the event loop run.
        QList<int> values;
        QString hint;
        int maximum = 0;
        // An interval of 0 fires each time the event loop runs during the computation, which is
        // the only time the sheet can be seen.
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            // Records a bar value only when it has changed, so the list holds each distinct value
            // in order.
            if (auto* sheet = window->findChild<ProgressBarWindow*>(); sheet && sheet->isVisible()) {
                if (values.isEmpty() || values.last() != sheet->CalculatingProgressBar->value())
                    values.append(sheet->CalculatingProgressBar->value());
                // The limit and the hint are kept from the last visible check.
                maximum = sheet->CalculatingProgressBar->maximum();
                hint = sheet->ProgressBarMessage->text();
            }
        });
        watch.start();
        // Stored2 is n and Result is k, as the combination key reads them.
        window->Stored2 = n;
        window->Result = k;
        // The computation runs synchronously; the timer can only fire if it lets events run while
        // it works.
        const std::optional<double> combinations = window->ComputeCombinations();
        watch.stop();
        SettleEvents();

        QVERIFY(combinations.has_value());
        // The progress sheet is gone once the result is back.
        QVERIFY(!window->findChild<ProgressBarWindow*>());
        QCOMPARE(!values.isEmpty(), shown);
        if (shown) {
            // The bar always counts to 500, whatever n − k is, as the 51 and 500 rows both show.
            QCOMPARE(maximum, 500);
            QCOMPARE(hint, "Press Ctrl + period to abort.");
            QVERIFY(values.first() >= 1);
            QCOMPARE(values.last(), 500);
            // Rising only, since repeated values were never stored.
            QVERIFY(std::is_sorted(values.begin(), values.end()));
        }
    }

    // ---- Descriptives ---------------------------------------------------------

    void descriptivesReport_data()
    {
        // Each report is one line per measure, each ending in '\r'; an empty sample gives an empty
        // report.
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("report");
        // Mean 5; squared deviations 9, 1, 1, 1 add to 12, and 12/(4 − 1) = 4 is Var; SD 2; SEM
        // 2/√4 = 1. The median of 4, 4, 4, 8 is 4.
        QTest::newRow("8 4 4 4") << QList<double>{8, 4, 4, 4}
                                 << "N=4\rMin=4\rMax=8\rMean=5\rMed=4\rVar=4\rSum=20\rSD=2\rSEM=1\r";
        QTest::newRow("empty") << QList<double>{} << "";
        // Mean 2; (1 + 1 + 0)/2 = 1 is Var; SEM 1/√3.
        QTest::newRow("3 1 2") << QList<double>{3, 1, 2}
                               << "N=3\rMin=1\rMax=3\rMean=2\rMed=2\rVar=1\rSum=6\rSD=1\rSEM=0.5773502691896257\r";
        // With one value, n − 1 = 0, so Var, SD and SEM are NAN while the other measures stay
        // finite.
        QTest::newRow("one value 5") << QList<double>{5}
                                     << "N=1\rMin=5\rMax=5\rMean=5\rMed=5\rVar=NAN\rSum=5\rSD=NAN\rSEM=NAN\r";
        QTest::newRow("one value 0.1") << QList<double>{0.1}
                                       << "N=1\rMin=0.1\rMax=0.1\rMean=0.1\rMed=0.1\rVar=NAN\rSum=0.1\rSD=NAN\rSEM=NAN\r";
        // Every line in the double-precision text: the sample's own values, and no
        // line in another precision than the one beside it.
        QTest::newRow("16777216 and 1") << QList<double>{16777216, 1}
                                        << "N=2\rMin=1\rMax=16777216\rMean=8388608.5\rMed=8388608.5\r"
                                           "Var=140737471578112.5\rSum=16777217\rSD=11863282.495924663\r"
                                           "SEM=8388607.5\r";
        QTest::newRow("a billion and one, two, three")
            << QList<double>{1000000001, 1000000002, 1000000003}
            << "N=3\rMin=1000000001\rMax=1000000003\rMean=1000000002\rMed=1000000002\rVar=1\rSum=3000000006\r"
               "SD=1\rSEM=0.5773502691896257\r";
        QTest::newRow("16777217 and 16777219") << QList<double>{16777217, 16777219}
                                               << "N=2\rMin=16777217\rMax=16777219\rMean=16777218\rMed=16777218\r"
                                                  "Var=2\rSum=33554436\rSD=1.4142135623730951\rSEM=1\r";
        QTest::newRow("close values a trillion from zero")
            << QList<double>{999999999991, 999999999992, 999999999995, 999999999990, 999999999991}
            << "N=5\rMin=999999999990\rMax=999999999995\rMean=999999999991.8\rMed=999999999991\rVar=3.7\r"
               "Sum=4999999999959\rSD=1.9235384061671346\rSEM=0.8602325267042626\r";
        // The squared deviations, 2·(0.5e300)², go past the double range, so Var is INF; SD and
        // SEM are still finite and exact.
        QTest::newRow("1e300 and 2e300: only the variance overflows")
            << QList<double>{1e300, 2e300}
            << "N=2\rMin=1e+300\rMax=2e+300\rMean=1.5e+300\rMed=1.5e+300\rVar=INF\rSum=3e+300\r"
               "SD=7.071067811865476e+299\rSEM=5e+299\r";
        // 2e-600 is below the double range, so Var is 0, yet SD is √2·1e-300 rather than 0.
        QTest::newRow("1e-300 and 3e-300: only the variance underflows")
            << QList<double>{1e-300, 3e-300}
            << "N=2\rMin=1e-300\rMax=3e-300\rMean=2e-300\rMed=2e-300\rVar=0\rSum=4e-300\r"
               "SD=1.4142135623730952e-300\rSEM=1e-300\r";
        QTest::newRow("mean in the form of SD") << QList<double>{3, 7, 7, 7, 10, 10}
                                                << "N=6\rMin=3\rMax=10\rMean=7.333333333333333\rMed=7\r"
                                                   "Var=6.666666666666667\rSum=44\rSD=2.581988897471611\r"
                                                   "SEM=1.0540925533894598\r";
        QTest::newRow("a hundred trillion and some tenths: no digit of the sum lost")
            << QList<double>{100000000000007.9, 100000000000006.2, 100000000000004.1, 100000000000003.6,
                             100000000000005.1}
            << "N=5\rMin=100000000000003.6\rMax=100000000000007.9\rMean=100000000000005.38\r"
               "Med=100000000000005.1\rVar=2.996630859375\rSum=500000000000026.9\rSD=1.7310779472268139\r"
               "SEM=0.7741615928699899\r";
        QTest::newRow("tenths: the spread without binary noise")
            << QList<double>{0.1, 0.2, 0.3}
            << "N=3\rMin=0.1\rMax=0.3\rMean=0.2\rMed=0.2\rVar=0.01\rSum=0.6\rSD=0.1\rSEM=0.057735026918962574\r";
        QTest::newRow("five values with tenths: the variance without binary noise")
            << QList<double>{2.2, 8.8, 5.5, 1.1, 9.9}
            << "N=5\rMin=1.1\rMax=9.9\rMean=5.5\rMed=5.5\rVar=15.125\rSum=27.5\rSD=3.8890872965260117\r"
               "SEM=1.7392527130926088\r";
        // 2e308 is past the largest double, about 1.8e308, so Sum is INF; Mean and Med are still
        // 1e308.
        QTest::newRow("1e308 twice: the sum overflows, the mean and median do not")
            << QList<double>{1e308, 1e308}
            << "N=2\rMin=1e+308\rMax=1e+308\rMean=1e+308\rMed=1e+308\rVar=0\rSum=INF\rSD=0\rSEM=0\r";
    }
    void descriptivesReport()
    {
        QFETCH(QList<double>, values);
        QFETCH(QString, report);
        // Sample 4 is reported; sample 1, which the main window leaves chosen, holds other values.
        fill({{100, 200}, {}, {}, values});
        SheetRegistry::Open("DescriptivesWindow");
        SettleEvents();
        auto* sheet = qobject_cast<DescriptivesWindow*>(showing());
        QVERIFY(sheet);
        // Index 3 is sample 4.
        sheet->CellNumberPopUp->setCurrentIndex(3);
        QCOMPARE(sheet->Report(), report);
        // The edit field shows each '\r' as a line break; Report() keeps the '\r'.
        QCOMPARE(sheet->DescriptivesEditField->toPlainText(), QString(report).replace('\r', '\n'));
        QVERIFY(!report.contains('\n'));
        // Choosing a sample in the sheet does not change the main window's choice.
        QCOMPARE(window->CellNumberPopUp->currentIndex(), 0);
    }

    // The descriptives sheet takes its spread from the main window, as it
    // takes the other measures: each the exact value rounded, so that the SD
    // is not the root of an overflowing variance.
    void theMainWindowGivesTheSpreadOfASample()
    {
        // Sample 2 holds 1e300 and 2e300; sample 1 is left empty.
        fill({{}, {1e300, 2e300}});
        // Variance overflows to INF, yet SD and SEM come back finite, so they are not the square
        // root of that variance.
        QCOMPARE(window->Variance(2), std::numeric_limits<double>::infinity());
        QCOMPARE(window->StandardDeviation(2), 7.071067811865476e+299);
        QCOMPARE(window->StandardError(2), 5e+299);
    }

    void descriptivesOpenOnTheMainWindowsSample()
    {
        // The main window's sample menu is used below.
        window->EnsureTabPages();
        fill({{1}, {2}, {3, 4}});
        // Index 2 is sample 3, holding 3 and 4.
        window->CellNumberPopUp->setCurrentIndex(2);
        SheetRegistry::Open("DescriptivesWindow");
        SettleEvents();
        auto* sheet = qobject_cast<DescriptivesWindow*>(showing());
        QVERIFY(sheet);
        // The sheet opens on the main window's sample, shown by its number.
        QCOMPARE(sheet->CellNumberPopUp->currentText(), "3");
        QVERIFY(sheet->Report().startsWith("N=2\rMin=3\rMax=4\r"));

        // Index 5 is sample 6, which is empty, so the field is empty.
        sheet->CellNumberPopUp->setCurrentIndex(5);
        QCOMPARE(sheet->DescriptivesEditField->toPlainText(), QString());
        sheet->CellNumberPopUp->setCurrentIndex(1);
        QVERIFY(sheet->Report().startsWith("N=1\rMin=2\r"));
        // The main window keeps its own choice.
        QCOMPARE(window->CellNumberPopUp->currentIndex(), 2);

        click(sheet->DescriptivesCloseButton);
        SettleEvents();
        // The close button closes the sheet, leaving nothing showing.
        QVERIFY(!showing());
    }

    void descriptivesOfAFullSample()
    {
        QList<double> values;
        // 255 values from 255 down to 1, so the median must come from sorting, not from the order
        // they were entered.
        for (int i = 255; i >= 1; --i)
            values.append(i);
        fill({values});
        SheetRegistry::Open("DescriptivesWindow");
        SettleEvents();
        auto* sheet = qobject_cast<DescriptivesWindow*>(showing());
        QVERIFY(sheet);
        // Sum 255·256/2 = 32640 and mean 128; the middle of 1..255 is 128; Var is n(n + 1)/12 =
        // 255·256/12 = 5440.
        QVERIFY(sheet->Report().startsWith("N=255\rMin=1\rMax=255\rMean=128\rMed=128\rVar=5440\rSum=32640\r"));
    }
};

// Creates the application that the widgets need and runs every private slot as a test, with init
// and cleanup around each one.
QTEST_MAIN(TestAnalysisSheets)
#include "tst_analysissheets.moc"
