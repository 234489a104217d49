/*
 * Drives each statistics sheet of a fresh main window through the input that makes its texts
 * widest, and checks with VERIFY_WHOLE that every text fits, both before and after a calculation
 * where there is one. Each test starts in init(): it installs a FakePlatform with preferences in a
 * temporary folder, opens the window without startup tasks, clears the statistics error type and
 * checks the tape's off button. cleanup() closes every shown sheet, then destroys the window, then
 * the platform, in that order. fill() refills the sample columns for the sheets that read them.
 */
#include "app/GlobalStuff.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "stats/ANOVAWindow.h"
#include "stats/Anova.h"
#include "stats/DescriptivesWindow.h"
#include "stats/EpsilonErrorWindow.h"
#include "stats/InputErrorWindow.h"
#include "stats/ProbabilityWindow.h"
#include "stats/ProgressBarWindow.h"
#include "stats/StatsErrorWindow.h"
#include "stats/TTest.h"
#include "stats/ttestWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"
#include "support/TextWhole.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Every caption, label and field of the statistics sheets, filled with the
// widest text it shows, shows that text whole: the font's metrics against
// the room the control's style gives the text, and no control above it.
class TestStatsTextWhole : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;

    // The sheet Sheet::Showing reports on the main window; a null answer is what ends the closing
    // loop in cleanup().
    Sheet* showing() { return Sheet::Showing(window.get()); }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Fills samples 1, 2, ... with the lists.
    void fill(const QList<QList<double>>& samples)
    {
        // Every one of the ten columns is cleared first, so no values from an earlier test remain
        // beside the new lists.
        for (int c = 1; c <= 10; ++c)
            window->Samples.Clear(c);
        // Sample numbers start at 1, so list j goes to sample j + 1.
        for (int j = 0; j < samples.size(); ++j)
            for (double x : samples[j])
                QVERIFY(window->Samples.Append(j + 1, x));
    }

private slots:
    // Under the C locale every expected text below uses '.' as its decimal point, whatever the
    // system locale is.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        // The fake is installed before the window is built, so whatever the window asks of the
        // platform while opening already reaches the fake.
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window));
        GlobalStuff::StatsErrorType.clear();
        TapeWindow::instance().TapeOffButton->setChecked(true);
    }

    void cleanup()
    {
        // Closes one sheet at a time and lets events settle, so the next showing() sees the close
        // and a sheet shown over another is closed too.
        while (Sheet* sheet = showing()) {
            sheet->close();
            SettleEvents();
        }
        // The window goes before the fake, so its teardown still talks to the fake platform.
        window.reset();
        SettleEvents();
        fake.reset();
    }

    // The widest result: full samples give the most degrees of freedom, and
    // almost no spread within them a t of eight digits.
    void tTestSheet_data()
    {
        // Degrees of freedom for two samples of 255: unpaired 255 + 255 - 2 = 508, paired 255 - 1
        // = 254.
        QTest::addColumn<bool>("paired");
        QTest::addColumn<QString>("start");
        QTest::newRow("unpaired") << false << "t (508) = ";
        QTest::newRow("paired") << true << "t (254) = ";
    }
    void tTestSheet()
    {
        QFETCH(bool, paired);
        // Sample 1 is all zeros but one small value, so that value is its only spread; against 255
        // ones this gives a t with eight digits before the point, and the value differs by mode to
        // reach eight digits in each.
        QList<double> a(255, 0.0);
        a[0] = paired ? 1e-5 : 3e-6;
        fill({a, QList<double>(255, 1.0)});
        ttestWindow::instance().ShowWithin();
        auto* sheet = qobject_cast<ttestWindow*>(showing());
        QVERIFY(sheet);
        // The paired button is clicked before the first check, so the layout checked is the paired
        // one.
        if (paired)
            click(sheet->PairedButton);
        VERIFY_WHOLE(sheet);
        click(sheet->OKButton);
        QFETCH(QString, start);
        QVERIFY2(sheet->ttestResultText->text().startsWith(start), qPrintable(sheet->ttestResultText->text()));
        // In "t (508) = 12345678.9, p = ..." the fourth space-separated word is the number; its
        // part before the '.' must have eight digits.
        QCOMPARE(sheet->ttestResultText->text().section(' ', 3, 3).section('.', 0, 0).size(), 8);
        VERIFY_WHOLE(sheet);
    }

    // Ten full samples and an F of eight digits.
    void anovaSheet()
    {
        // Sample j holds 255 copies of j, so the only spread within a sample is the 0.3 in sample
        // 1.
        QList<QList<double>> samples;
        for (int j = 0; j < 10; ++j)
            samples.append(QList<double>(255, double(j)));
        samples[0][0] = 0.3;
        fill(samples);
        SheetRegistry::Open("ANOVAWindow");
        SettleEvents();
        auto* sheet = qobject_cast<ANOVAWindow*>(showing());
        QVERIFY(sheet);
        VERIFY_WHOLE(sheet);
        // The expected "F (9,2540)" needs all ten samples in the calculation: 10 - 1 = 9 and 10 ×
        // 255 - 10 = 2540.
        for (int i = 3; i < 10; ++i)
            click(sheet->SampleNumberCheckBox(i));
        click(sheet->CalculateButton);
        const QString result = sheet->ANOVAResultText->text();
        QVERIFY2(result.startsWith("F (9,2540) = "), qPrintable(result));
        QCOMPARE(sheet->ANOVAResultText->text().section(' ', 3, 3).section('.', 0, 0).size(), 8);
        VERIFY_WHOLE(sheet);
    }

    void probabilitySheet_data()
    {
        QTest::addColumn<QString>("F");
        QTest::addColumn<QString>("dfn");
        QTest::addColumn<QString>("dfd");
        QTest::addColumn<QString>("epsilon");
        // Rows with a vanishing p, a p with eight decimals, and degrees of freedom so large that
        // no p comes out.
        QTest::newRow("p below the smallest shown") << "100000" << "5" << "100" << "0.5";
        QTest::newRow("p with eight decimals") << "1" << "2" << "6" << "0.25";
        QTest::newRow("no p") << "1" << "1000000000000000" << "1000000000000000" << "1";
    }
    void probabilitySheet()
    {
        QFETCH(QString, F);
        QFETCH(QString, dfn);
        QFETCH(QString, dfd);
        QFETCH(QString, epsilon);
        SheetRegistry::Open("ProbabilityWindow");
        SettleEvents();
        auto* sheet = qobject_cast<ProbabilityWindow*>(showing());
        QVERIFY(sheet);
        VERIFY_WHOLE(sheet);
        QTest::keyClicks(sheet->FInputField, F);
        QTest::keyClicks(sheet->dfnInputField, dfn);
        QTest::keyClicks(sheet->dfdInputField, dfd);
        click(sheet->EpsilonCheckBox);
        QTest::keyClicks(sheet->EpsilonInputField, epsilon);
        click(sheet->CalculateButton);
        // Both outputs must show something even in the "no p" row, so the check covers whatever
        // text replaces a number.
        QVERIFY(!sheet->ProbabilityOutput->text().isEmpty());
        QVERIFY(!sheet->AdjustedProbabilityOutput->text().isEmpty());
        VERIFY_WHOLE(sheet);
    }

    // Values whose plain texts are among the longest, on every line of the report.
    void descriptivesSheet()
    {
        QList<double> values;
        for (int i = 0; i < 255; ++i)
            values.append(-(1 + i * 0.012345678901234567) * 1.2345678901234567e-150);
        fill({values});
        SheetRegistry::Open("DescriptivesWindow");
        SettleEvents();
        auto* sheet = qobject_cast<DescriptivesWindow*>(showing());
        QVERIFY(sheet);
        // Nine carriage returns: each line of the report is there to be checked.
        QCOMPARE(sheet->Report().count('\r'), 9);
        VERIFY_WHOLE(sheet);
    }

    void progressSheet()
    {
        auto* sheet = new ProgressBarWindow(window.get());
        sheet->ShowWithin();
        QVERIFY(sheet->isVisible());
        VERIFY_WHOLE(sheet);
    }

    void statsErrorSheet_data()
    {
        QTest::addColumn<QString>("message");
        // The rows use the messages the statistics code itself builds, so the check follows any
        // change to their wording.
        QTest::newRow("two samples for a t-test") << TTest::Message(TTest::Error::NotTwoSamples);
        QTest::newRow("samples without values") << TTest::Message(TTest::Error::EmptySample);
        QTest::newRow("paired sizes") << TTest::Message(TTest::Error::UnequalSizes);
        QTest::newRow("three or more samples") << Anova::TooFewSamplesMessage;
        QTest::newRow("repeated measures sizes") << Anova::UnequalSizesMessage;
    }
    void statsErrorSheet()
    {
        QFETCH(QString, message);
        StatsErrorWindow& sheet = StatsErrorWindow::instance();
        // The text is set before the sheet is shown, so it is laid out for that message.
        sheet.ErrorText->setText(message);
        sheet.ShowWithin();
        SettleEvents();
        QCOMPARE(showing(), &sheet);
        VERIFY_WHOLE(&sheet);
    }

    void probabilityErrorSheets()
    {
        SheetRegistry::Open("ProbabilityWindow");
        SettleEvents();
        auto* probability = qobject_cast<ProbabilityWindow*>(showing());
        QVERIFY(probability);
        InputErrorWindow& input = InputErrorWindow::instance();
        // Each error sheet is shown on the probability sheet and waited for until exposed, then
        // closed and settled before the next, so only one is up at a time.
        input.ShowAtOnce(probability);
        QVERIFY(QTest::qWaitForWindowExposed(&input));
        VERIFY_WHOLE(&input);
        input.close();
        SettleEvents();

        EpsilonErrorWindow& epsilon = EpsilonErrorWindow::instance();
        epsilon.ShowAtOnce(probability);
        QVERIFY(QTest::qWaitForWindowExposed(&epsilon));
        VERIFY_WHOLE(&epsilon);
        epsilon.close();
        SettleEvents();
    }
};

QTEST_MAIN(TestStatsTextWhole)
#include "tst_statstextwhole.moc"
