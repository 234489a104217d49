/*
 * Tests for CalcBevelButton: the bevel it picks from its object name when Event_Open runs, and how
 * Push shows the key pressed for seven ticks of the platform clock, releases it, and only then
 * runs the optional action, without emitting any button signal. Tests that declare a FakePlatform
 * drive the wait with its tick counter. The one that doesn't measures the real wait against
 * wall-clock and thread CPU time. Further tests cover pushes nested inside another key's wait,
 * keyboard events queued during a wait, key faces under a right-to-left layout, and the keys'
 * focus policy.
 */
#include "mainwindow/CalcBevelButton.h"
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <ctime>

// CPU time of the calling thread.
qint64 threadCpuMicroseconds()
{
    // Zero-initialised so a failed clock_gettime leaves a zero time instead of garbage.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds are scaled to microseconds and nanoseconds divided down. For example, 2 s and 1500
    // ns give 2000001 µs; the sub-microsecond part is truncated.
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

class TestCalcBevelButton : public QObject {
    Q_OBJECT
private slots:
    // Only the six listed names get bevel 1, and the match ignores case ("buttonCLEAR"). It is a
    // whole-name match, not a substring match, so "ButtonClearX" falls back to 3 like every other
    // key.
    void bevelIsChosenByNameWhenTheKeyOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bevel");
        QTest::newRow("C key") << "ButtonClear" << 1;
        QTest::newRow("CE key") << "ButtonClearEntry" << 1;
        QTest::newRow("n!") << "ButtonFactorial" << 1;
        QTest::newRow("C(n,k)") << "CombinationsButton" << 1;
        QTest::newRow("P(n,k)") << "PermutationsButton" << 1;
        QTest::newRow("Prob") << "ProbabilityButton" << 1;
        QTest::newRow("name in other case") << "buttonCLEAR" << 1;
        QTest::newRow("MORE/LESS key") << "ShowAdvancedFeaturesButton" << 3;
        QTest::newRow("digit key") << "Button7" << 3;
        QTest::newRow("Math key") << "ButtonSine" << 3;
        QTest::newRow("name containing a listed one") << "ButtonClearX" << 3;
    }
    void bevelIsChosenByNameWhenTheKeyOpens()
    {
        QFETCH(QString, name);
        QFETCH(int, bevel);
        CalcBevelButton key;
        key.setObjectName(name);
        // Starts from a bevel set beforehand, so the comparison shows the value Event_Open leaves
        // rather than the constructor's default.
        key.setBevel(BevelButton::SmallBevel);
        key.Event_Open();
        QCOMPARE(key.bevel(), bevel);
    }

    void pushShowsTheKeyPressedForSevenTicksWithoutActing()
    {
        // Notes the last tick read while the key is still shown pressed.
        struct TickWatch : FakePlatform {
            // The button whose down state is sampled on each tick read; null means nothing is
            // recorded.
            const QAbstractButton* watched = nullptr;
            qint64 lastTickWhileDown = -1;
            // Push must poll ticks() while waiting for this to record anything. The value stays -1
            // if the key is never down when the clock is read.
            qint64 ticks() override
            {
                const qint64 now = FakePlatform::ticks();
                if (watched && watched->isDown())
                    lastTickWhileDown = now;
                return now;
            }
        } fake;
        CalcBevelButton key;
        fake.watched = &key;
        key.setText("7");
        key.show();
        QSignalSpy clicked(&key, &QPushButton::clicked);
        QSignalSpy pressed(&key, &QPushButton::pressed);
        QSignalSpy released(&key, &QPushButton::released);
        bool downDuringWait = false;
        // A zero-delay timer fires only if Push runs the event loop during its wait, so this both
        // proves the loop runs and captures the key's state mid-wait.
        QTimer::singleShot(0, &key, [&] { downDuringWait = key.isDown(); });
        // Fixed start so the release tick can be checked exactly.
        fake.tickCount = 1000;

        key.Push();

        QVERIFY(downDuringWait);
        QVERIFY(!key.isDown());
        // Pressed at tick 1000, released as soon as tick 1007 is reached.
        QCOMPARE(fake.lastTickWhileDown, qint64(1000 + 7));
        // Push changes only the look of the key, so none of clicked, pressed or released is
        // emitted.
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(released.count(), 0);
    }

    void pushSleepsThroughTheLookInsteadOfSpinning()
    {
        // The desktop's own platform: its clock and its event loop.
        CalcBevelButton key;
        key.show();
        // Wall time and thread CPU time are sampled together so the two can be compared after the
        // wait.
        QElapsedTimer wall;
        wall.start();
        const qint64 cpuBefore = threadCpuMicroseconds();

        key.Push();

        const qint64 cpu = threadCpuMicroseconds() - cpuBefore;
        // 7 ticks of a 60-per-second counter: at least 100 ms, whatever tick it starts in.
        QVERIFY2(wall.elapsed() >= 100, qPrintable(QString::number(wall.elapsed())));
        // Under 30 ms of CPU for a wait of at least 100 ms means the thread slept in the event
        // loop; polling the clock in a tight loop would burn roughly the whole wait.
        QVERIFY2(cpu < 30000, qPrintable(QString::number(cpu)));
        QVERIFY(!key.isDown());
    }

    void pushLeavesAKeyReleasedThatWasDownBefore()
    {
        FakePlatform fake;
        CalcBevelButton key;
        // Already down before the push; Push must still leave it up, not restore the earlier
        // state.
        key.setDown(true);
        key.Push();
        QVERIFY(!key.isDown());
    }

    void theActionRunsOnceTheKeyIsReleased()
    {
        FakePlatform fake;
        CalcBevelButton key;
        QStringList order;
        // The action records whether the key is still shown pressed when it runs.
        key.Push([&] { order << (key.isDown() ? "acted pressed" : "acted released"); });
        QCOMPARE(order, QStringList{"acted released"});
    }

    void aKeyPushedDuringAnothersLookComesAfterIt()
    {
        FakePlatform fake;
        CalcBevelButton first;
        CalcBevelButton second;
        QStringList order;
        // Pushed by an event of the first key's wait.
        QTimer::singleShot(0, &first, [&] {
            second.Push([&] { order << "second"; });
        });
        first.Push([&] { order << "first"; });
        // QTRY because the second action can run after first.Push has returned.
        QTRY_COMPARE(order.size(), 2);
        // The order proves the nested push waited for the first key's look and action to finish.
        QCOMPARE(order, (QStringList{"first", "second"}));
        QVERIFY(!first.isDown());
        QVERIFY(!second.isDown());
    }

    void aPressHeldDuringALookKeepsItsReleaseBehindIt()
    {
        FakePlatform fake;
        QWidget window;
        auto* key = new CalcBevelButton(&window);
        auto* focused = new QPushButton("OK", &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        focused->setFocus();
        QSignalSpy clicked(focused, &QPushButton::clicked);
        // Space typed on the focused button while the key shows pressed.
        QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
        QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
        bool focusedDownAtAction = true;
        key->Push([&] { focusedDownAtAction = focused->isDown(); });
        // The focused button must not be down when the action runs, so the press is not delivered
        // during the wait while its release is held back behind it.
        QVERIFY(!focusedDownAtAction);
        // The press and release still arrive, as one click, after the push completes.
        QTRY_COMPARE(clicked.count(), 1);
        QVERIFY(!focused->isDown());
    }

    // Under "-reverse" the keypad keeps its places, and every caption and
    // the display read as they do left to right: "1/x", not "x/1".
    void captionsReadLeftToRightInAReversedLayout()
    {
        // A temporary folder gives the window empty preferences that are removed with the test.
        QTemporaryDir prefsDir;
        FakePlatform fake;
        fake.prefsFolder = prefsDir.path();
        CalcWindow window;
        QVERIFY(OpenWithoutStartupTasks(window, 0));
        // Types 1 . 5, ± (giving -1.5), Exp 3 and ± again (giving exponent -3) through the
        // window's own key actions, so the display and exponent have content to compare.
        for (const auto key : {&CalcWindow::Button1Action, &CalcWindow::ButtonDecimalAction, &CalcWindow::Button5Action,
                               &CalcWindow::ButtonChangeSignAction, &CalcWindow::ButtonExpAction,
                               &CalcWindow::Button3Action, &CalcWindow::ButtonChangeSignAction})
            (window.*key)();
        QCOMPARE(window.Display->text() + " e" + window.ExponentText->text(), QString("-1.5 e-3"));

        // Grabs every BevelButton plus the display and exponent label, keyed by object name, so
        // the two directions can be compared face by face.
        const auto faces = [&window] {
            QMap<QString, QImage> shown;
            for (BevelButton* key : window.findChildren<BevelButton*>())
                shown.insert(key->objectName(), key->grab().toImage());
            for (QLabel* label : {window.Display, window.ExponentText})
                shown.insert(label->objectName(), label->grab().toImage());
            return shown;
        };
        const QMap<QString, QImage> leftToRight = faces();
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        // Confirms the direction change reached the widgets before grabbing again.
        QVERIFY(window.ButtonOneOverX->isRightToLeft());
        const QMap<QString, QImage> rightToLeft = faces();
        // Restores the application-wide direction before any assertion can end the test early.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);

        // Guards against an empty or partial grab, which would make the comparison below pass
        // trivially.
        QVERIFY(leftToRight.contains("ButtonOneOverX") && leftToRight.contains("StoragePlusButton"));
        QStringList turned;
        // Collects every face whose image changed; a mirrored caption such as "x/1" would differ
        // from the left-to-right grab.
        for (auto face = leftToRight.cbegin(); face != leftToRight.cend(); ++face)
            if (rightToLeft.value(face.key()) != face.value())
                turned << face.key();
        // Comparing the joined names against an empty string reports which faces turned if the
        // test fails.
        QCOMPARE(turned.join(", "), QString());
    }

    void keysNeverTakeTheKeyboardFocus()
    {
        CalcBevelButton key;
        // The derived key and the plain BevelButton used for memory keys both refuse keyboard
        // focus.
        QCOMPARE(key.focusPolicy(), Qt::NoFocus);
        BevelButton memoryKey;
        QCOMPARE(memoryKey.focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(TestCalcBevelButton)
#include "tst_calcbevelbutton.moc"
