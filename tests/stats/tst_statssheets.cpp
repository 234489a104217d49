/*
 * Drives the statistics sheets of a CalcWindow with clicks and keys: the t-test sheet, the
 * statistics error sheet, the probability calculation's input and epsilon error sheets, and the
 * progress sheet. The statistics error sheet leads back to whatever GlobalStuff::StatsErrorType
 * names. Each test gets a new window opened on a FakePlatform whose prefs sit in a temporary
 * folder, and the fake records sounds, beeps and messages for the checks. Sheets are found through
 * Sheet::Showing, and reopening goes through SheetRegistry, which tests point at their own openers
 * and reset afterwards. The tape window is one shared instance, so init turns it on and clears it
 * and cleanup turns it off.
 */
#include "app/GlobalStuff.h"
#include "app/Resources.h"
#include "engine/TapeLine.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "stats/EpsilonErrorWindow.h"
#include "stats/InputErrorWindow.h"
#include "stats/ProgressBarWindow.h"
#include "stats/StatsErrorWindow.h"
#include "stats/ttestWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The t-test sheet, the statistics error sheet, the probability sheet's two
// error sheets and the progress sheet, clicked as a user would.
class TestStatsSheets : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    // Recreated in init for every test, so recorded sounds, beeps and messages start empty.
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;
    // Checks compare this sound by its file name.
    const Sound resultSound{"result.wav"};

    // Appends to the window's own StatsSamples. The t-test box labelled Sample n, at index n-1,
    // reads sample n, so fill(1, ...) feeds box 0.
    void fill(int sample, const QList<double>& values)
    {
        for (double x : values)
            window->Samples.Append(sample, x);
    }

    // The sheet of that name now showing on the main window, or null.
    template <class T = QDialog>
    T* showing(const char* name) const
    {
        // The name check keeps another sheet from passing, and qobject_cast gives null when the
        // showing sheet is not a T.
        Sheet* sheet = Sheet::Showing(window.get());
        return sheet && sheet->objectName() == QLatin1String(name) ? qobject_cast<T*>(sheet) : nullptr;
    }

    ttestWindow* openTTest()
    {
        // The t-test sheet is a shared instance. ShowWithin puts it on the main window, and the
        // lookup confirms it is the sheet showing there.
        ttestWindow::instance().ShowWithin();
        auto* sheet = showing<ttestWindow>("ttestWindow");
        return sheet;
    }

    static void click(QWidget* parent, const char* name)
    {
        // QVERIFY2 returns only from this helper when the button is missing, so the calling test
        // carries on. The press lands 8 pixels in from the left edge, halfway down.
        auto* control = parent->findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY2(control, name);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }

    // Leaves the sheet by its button, by Escape or by the close box that the
    // window manager draws (which sends the window a close event).
    static void leave(QWidget* sheet, const QString& way, const char* button)
    {
        if (way == "Escape") {
            QTest::keyClick(sheet, Qt::Key_Escape);
        } else if (way == "close box") {
            QVERIFY(sheet->windowHandle());
            QCloseEvent event;
            // A QCloseEvent sent to the QWindow is what the window manager's close box sends, so
            // the sheet's own close handling runs.
            QCoreApplication::sendEvent(sheet->windowHandle(), &event);
        } else {
            click(sheet, button);
        }
    }

    // The tape window is an application-wide instance that outlives each CalcWindow, so its text
    // carries over unless cleared.
    static QString tapeText() { return TapeWindow::instance().TapeEditField->toPlainText(); }

private slots:
    // Labels and tape lines are compared as C-locale number texts.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window));
        GlobalStuff::ResultSound = &resultSound;
        GlobalStuff::UseResultSound = true;
        // The error sheet reads this global to choose what to reopen, and an earlier test may have
        // left it set.
        GlobalStuff::StatsErrorType = QString();
        TapeWindow& tape = TapeWindow::instance();
        tape.TapeEditField->clear();
        tape.TapeOnButton->setChecked(true);
        // Cleared after setup, so only the test's own sounds are counted.
        fake->sounds.clear();
    }

    void cleanup()
    {
        TapeWindow::instance().TapeOffButton->setChecked(true);
        window.reset();
        // Sheets queued for deferred deletion are destroyed here, before the fake platform is
        // reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fake.reset();
    }

    void theTTestSheetStartsFromItsLayout()
    {
        ttestWindow* sheet = openTTest();
        QVERIFY(sheet);
        QCOMPARE(sheet->windowTitle(), "Tallymoor t-test");
        // The sheet is fixed at 400 by 190. It has ten boxes named SampleNumberCheckBox(0) to (9),
        // labelled Sample 1 to Sample 10, with only the first two checked; it opens unpaired and
        // two-tailed, with no result showing.
        QCOMPARE(sheet->size(), QSize(400, 190));
        QVERIFY(sheet->UnpairedButton->isChecked());
        QVERIFY(!sheet->PairedButton->isChecked());
        QVERIFY(!sheet->OneTailedCheckBox->isChecked());
        for (int i = 0; i < 10; ++i) {
            QCheckBox* box = sheet->findChild<QCheckBox*>(QString("SampleNumberCheckBox(%1)").arg(i));
            QVERIFY(box);
            QCOMPARE(box->text(), QString("Sample %1").arg(i + 1));
            QCOMPARE(box->isChecked(), i < 2);
        }
        QVERIFY(!sheet->ttestResultText->isVisible());
    }

    void calculateShowsTheResultAndWritesTheTape_data()
    {
        QTest::addColumn<QList<int>>("boxes");  // boxes to click, changing them from the layout's 0 and 1
        QTest::addColumn<bool>("paired");
        QTest::addColumn<bool>("oneTailed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tape");
        // Worked: the means are 2 and 5 and each variance is 1, so the standard error is the
        // square root of 1/3 + 1/3, about 0.8165. That gives t = 3/0.8165, about 3.674, with 3 + 3
        // - 2 = 4 degrees of freedom.
        QTest::newRow("unpaired 1 2 3 against 4 5 6") << QList<int>{} << false << false << "t (4) = 3.674, p = 0.0213"
                                                      << " t(4)=3.674\n    p=0.0213\n";
        // One tail halves the two-tailed p, so 0.0213 becomes 0.0107.
        QTest::newRow("one-tailed") << QList<int>{} << false << true << "t (4) = 3.674, p = 0.0107"
                                    << " t(4)=3.674\n    p=0.0107\n";
        // Clicking boxes 0 and 1 clears the defaults, and clicking 6 and 2 checks samples 7 and 3.
        // The differences 1, 2, 2, 3 have mean 2 and SD equal to the square root of 2/3. So t = 2
        // / (that SD / 2), about 4.899, with 3 degrees of freedom.
        QTest::newRow("paired 1 2 3 4 against 2 4 5 7, samples 7 and 3")
            << QList<int>{0, 1, 6, 2} << true << false << "t (3) = 4.899, p = 0.0163" << " t(3)=4.899\n    p=0.0163\n";
    }
    void calculateShowsTheResultAndWritesTheTape()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(bool, paired);
        QFETCH(bool, oneTailed);
        fill(1, {1, 2, 3});
        fill(2, {4, 5, 6});
        fill(3, {1, 2, 3, 4});
        fill(7, {2, 4, 5, 7});
        ttestWindow* sheet = openTTest();
        QVERIFY(sheet);
        for (int i : boxes)
            click(sheet, qPrintable(QString("SampleNumberCheckBox(%1)").arg(i)));
        if (paired)
            click(sheet, "PairedButton");
        if (oneTailed)
            click(sheet, "OneTailedCheckBox");
        click(sheet, "OKButton");
        QVERIFY(sheet->ttestResultText->isVisible());
        QTEST(sheet->ttestResultText->text(), "label");
        QTEST(tapeText(), "tape");
        QCOMPARE(fake->sounds, QStringList({"result.wav"}));
        // Again: the sound and the tape lines again, the sheet still open.
        QFETCH(QString, tape);
        click(sheet, "OKButton");
        // A second press appends the same lines once more and plays the sound again, and the sheet
        // stays open.
        QCOMPARE(tapeText(), tape + tape);
        QCOMPARE(fake->sounds.size(), 2);
        QCOMPARE(showing<ttestWindow>("ttestWindow"), sheet);
    }

    void withTheTapeOffOnlyTheSheetShowsTheResult()
    {
        // Turned off after init turned it on: the label still shows the result, but nothing
        // reaches the tape.
        TapeWindow::instance().TapeOffButton->setChecked(true);
        fill(1, {1, 2, 3});
        fill(2, {4, 5, 6});
        ttestWindow* sheet = openTTest();
        click(sheet, "OKButton");
        QCOMPARE(sheet->ttestResultText->text(), "t (4) = 3.674, p = 0.0213");
        QCOMPARE(tapeText(), "");
    }

    // No t, or an infinite one, never shows a p that claims a difference.
    void aTThatIsNotAFiniteNumberShowsNoP_data()
    {
        QTest::addColumn<QList<double>>("a");
        QTest::addColumn<QList<double>>("b");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<QString>("label");
        // One value each leaves 0 degrees of freedom and a 0/0 spread, so t is NaN. Equal pair
        // differences have zero spread, so t is infinite. In both cases p shows as NAN and no
        // message is raised.
        QTest::newRow("one value each") << QList<double>{5} << QList<double>{6} << false << "t (0) = NAN, p = NAN";
        QTest::newRow("equal pair differences")
            << QList<double>{1, 2, 3} << QList<double>{2, 3, 4} << true << "t (2) = INF, p = NAN";
    }
    void aTThatIsNotAFiniteNumberShowsNoP()
    {
        QFETCH(QList<double>, a);
        QFETCH(QList<double>, b);
        QFETCH(bool, paired);
        fill(1, a);
        fill(2, b);
        ttestWindow* sheet = openTTest();
        if (paired)
            click(sheet, "PairedButton");
        click(sheet, "OKButton");
        QTEST(sheet->ttestResultText->text(), "label");
        QCOMPARE(fake->messages, QStringList());
    }

    void userErrorsLeadBackToAFreshSheet_data()
    {
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<QString>("message");
        // Clicks toggle the default boxes 0 and 1. {1} leaves one box and {4} makes three. {1, 2}
        // pairs samples 1 and 3, where sample 1 was never filled. {0, 3} pairs sample 2, with 3
        // values, and sample 4, with 4 values.
        QTest::newRow("one box") << QList<int>{1} << false
                                 << "User Error. You must select two samples for a t-test. Please reselect samples to "
                                    "compare and try again.";
        QTest::newRow("three boxes") << QList<int>{4} << false
                                     << "User Error. You must select two samples for a t-test. Please reselect samples "
                                        "to compare and try again.";
        QTest::newRow("sample 1 empty, paired") << QList<int>{1, 2} << true
                                                << "User Error. One or more of the selected samples do not contain any "
                                                   "values. Please check samples and try again.";
        QTest::newRow("paired, 3 and 4 values") << QList<int>{0, 3} << true
                                                << "User Error. Both samples must contain the same number of values for "
                                                   "a paired t-test. Please check samples and try again.";
    }
    void userErrorsLeadBackToAFreshSheet()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(bool, paired);
        fill(2, {4, 5, 6});
        fill(3, {1, 2, 3});
        fill(4, {1, 2, 3, 4});
        fill(5, {1});
        ttestWindow* sheet = openTTest();
        for (int i : boxes)
            click(sheet, qPrintable(QString("SampleNumberCheckBox(%1)").arg(i)));
        if (paired)
            click(sheet, "PairedButton");
        click(sheet, "OKButton");
        // Each error beeps once and names ttest as the sheet to return to. It writes no tape and
        // plays no result sound.
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(GlobalStuff::StatsErrorType, "ttest");
        // The error sheet appears only after the event loop runs, hence the retrying check.
        QTRY_VERIFY(showing("StatsErrorWindow"));
        auto* error = showing<StatsErrorWindow>("StatsErrorWindow");
        QCOMPARE(error->windowTitle(), "Tallymoor User Error");
        QTEST(error->findChild<QLabel*>("ErrorText")->text(), "message");
        QCOMPARE(tapeText(), "");
        QCOMPARE(fake->sounds, QStringList());

        click(error, "InputErrorCloseButton");
        // Closing clears StatsErrorType and reopens the t-test sheet in its first layout, dropping
        // the boxes and mode chosen before.
        QCOMPARE(GlobalStuff::StatsErrorType, "");
        QTRY_VERIFY(showing("ttestWindow"));
        ttestWindow* fresh = showing<ttestWindow>("ttestWindow");
        QVERIFY(fresh->UnpairedButton->isChecked());
        QVERIFY(fresh->SampleNumberCheckBox(0)->isChecked());
        QVERIFY(fresh->SampleNumberCheckBox(1)->isChecked());
        QVERIFY(!fresh->SampleNumberCheckBox(2)->isChecked());
        QVERIFY(!fresh->ttestResultText->isVisible());
    }

    // The sheet only leads back: Escape and the close box do what "OK" does.
    void theErrorSheetLeadsBackOnlyToTheSheetItNames_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("reopened");
        QTest::newRow("ttest") << "ttest" << "OK" << "ttestWindow";
        QTest::newRow("ANOVA") << "ANOVA" << "OK" << "ANOVAWindow";
        QTest::newRow("case ignored") << "TTest" << "OK" << "ttestWindow";
        QTest::newRow("empty") << "" << "OK" << "";
        QTest::newRow("other text") << "Probability" << "OK" << "";
        QTest::newRow("ttest, Escape") << "ttest" << "Escape" << "ttestWindow";
        QTest::newRow("ANOVA, Escape") << "ANOVA" << "Escape" << "ANOVAWindow";
        QTest::newRow("ANOVA, close box") << "ANOVA" << "close box" << "ANOVAWindow";
        QTest::newRow("empty, close box") << "" << "close box" << "";
    }
    void theErrorSheetLeadsBackOnlyToTheSheetItNames()
    {
        QFETCH(QString, type);
        QFETCH(QString, way);
        QStringList opened;
        // The opener only records the name. It captures the local list by reference, so it is
        // replaced with an empty opener before the test returns.
        SheetRegistry::Register("ANOVAWindow", [&opened] { opened << "ANOVAWindow"; });
        StatsErrorWindow& error = StatsErrorWindow::instance();
        error.ErrorText->setText("message");
        error.ShowWithin();
        // Case is ignored, so TTest reopens the t-test sheet, while an empty or unknown text
        // reopens nothing.
        GlobalStuff::StatsErrorType = type;
        leave(&error, way, "InputErrorCloseButton");
        QCOMPARE(GlobalStuff::StatsErrorType, "");
        QTRY_VERIFY(!showing("StatsErrorWindow"));
        QFETCH(QString, reopened);
        if (reopened == "ttestWindow") {
            QTRY_VERIFY(showing("ttestWindow"));
            showing("ttestWindow")->close();
        } else {
            // The short wait gives any deferred reopening time to happen before the check that
            // none did.
            QTest::qWait(50);
            QVERIFY(!showing("ttestWindow"));
            QCOMPARE(opened.join(","), reopened);
        }
        SheetRegistry::Register("ANOVAWindow", {});
    }

    void theInputErrorSheetLeavesTheProbabilitySheetOpen()
    {
        // A stand-in for the probability sheet, showing on the main window.
        auto* probability = new Sheet(window.get(), "ProbabilityWindow", 337, 300);
        probability->ShowWithin();
        InputErrorWindow& error = InputErrorWindow::instance();
        // The error shows over the probability sheet, which stays the sheet showing once the error
        // closes.
        error.ShowAtOnce(probability);
        QVERIFY(error.isVisible());
        QCOMPARE(error.InputErrorText->text(),
                 "You must enter a positive numerical value in all boxes before calculating value for p.");
        QVERIFY(!error.InputErrorCloseButton->isDefault());
        click(&error, "InputErrorCloseButton");
        // After closing, no InputErrorWindow is left among the main window's children.
        QTRY_VERIFY(!window->findChild<InputErrorWindow*>());
        QCOMPARE(showing("ProbabilityWindow"), probability);
        probability->close();
    }

    // However it is left, the sheet leads back to the probability sheet.
    void theEpsilonErrorSheetBringsBackAFreshProbabilitySheet_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }
    void theEpsilonErrorSheetBringsBackAFreshProbabilitySheet()
    {
        QFETCH(QString, way);
        // The opener builds a new 337 by 300 probability sheet on each call, so a fresh one shows
        // whichever way the error sheet is left.
        SheetRegistry::Register("ProbabilityWindow", [this] {
            (new Sheet(window.get(), "ProbabilityWindow", 337, 300))->ShowWithin();
        });
        EpsilonErrorWindow& error = EpsilonErrorWindow::instance();
        error.ShowWithin();
        QCOMPARE(error.EpsilonErrorText->text(), "Epsilon value must be larger than 0 and equal to or less than 1.  "
                                                 "Enter new value for epsilon and try again.");
        leave(&error, way, "EpsilonErrorCloseButton");
        QTRY_VERIFY(showing("ProbabilityWindow"));
        // The epsilon sheet may be destroyed or merely hidden, and either passes.
        QVERIFY(!window->findChild<EpsilonErrorWindow*>() || !window->findChild<EpsilonErrorWindow*>()->isVisible());
        showing("ProbabilityWindow")->close();
        SheetRegistry::Register("ProbabilityWindow", {});
    }

    void theProgressSheetTellsHowToStopAndCannotBeClosed()
    {
        auto* sheet = new ProgressBarWindow(window.get());
        sheet->ShowWithin();
        QCOMPARE(sheet->ProgressBarMessage->text(), "Press Ctrl + period to abort.");
        QCOMPARE(sheet->CalculatingText->text(), "Calculating...");
        QCOMPARE(sheet->CalculatingProgressBar->value(), 0);
        QCOMPARE(sheet->CalculatingProgressBar->maximum(), 100);
        // A screen reader names the bar after its sheet.
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(sheet->CalculatingProgressBar);
        QCOMPARE(bar->role(), QAccessible::ProgressBar);
        QCOMPARE(bar->text(QAccessible::Name), QString("Calculating"));
        // Escape neither closes the progress sheet nor requests an abort; only Ctrl plus period
        // sets AbortRequested.
        QTest::keyClick(sheet, Qt::Key_Escape);
        QVERIFY(sheet->isVisible());
        QVERIFY(!sheet->AbortRequested);
        QTest::keyClick(sheet, Qt::Key_Period, Qt::ControlModifier);
        QVERIFY(sheet->AbortRequested);
        sheet->close();
    }
};

// The sheets are widgets, so this test needs a full QApplication rather than a GUI-less main.
QTEST_MAIN(TestStatsSheets)
#include "tst_statssheets.moc"
