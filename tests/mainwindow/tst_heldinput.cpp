#include "app/GlobalStuff.h"
#include "app/PrefsModule.h"
#include "app/TallymoorApp.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "platform/InputHold.h"
#include "prefs/PreferencesWindow.h"
#include "stats/ProgressBarWindow.h"
#include "support/DesktopClock.h"
#include "support/TestWindows.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QProgressBar>
#include <QThread>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace {

// One input as the user gives it: a key typed (press and release), or the
// pointer moved onto a control, pressed or released there, or clicked.
struct Input {
    enum Kind { Key, Move, Press, Release, Click } kind = Key;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QString control;
};

constexpr auto CyrillicYu = Qt::Key(0x042E);

// Reads "F10 Right 1 + Ctrl+T Ctrl+. click:Button8 move:Button7".
QList<Input> inputs(const QString& given)
{
    static const QHash<QString, Input> keys = {
        {"F10", {Input::Key, Qt::Key_F10, {}, "", {}}},
        {"Right", {Input::Key, Qt::Key_Right, {}, "", {}}},
        {"Up", {Input::Key, Qt::Key_Up, {}, "", {}}},
        {"Down", {Input::Key, Qt::Key_Down, {}, "", {}}},
        {"Return", {Input::Key, Qt::Key_Return, {}, "\r", {}}},
        {"Space", {Input::Key, Qt::Key_Space, {}, " ", {}}},
        {"Tab", {Input::Key, Qt::Key_Tab, {}, "\t", {}}},
        {"Escape", {Input::Key, Qt::Key_Escape, {}, "\x1b", {}}},
        {"+", {Input::Key, Qt::Key_Plus, {}, "+", {}}},
        {"*", {Input::Key, Qt::Key_Asterisk, {}, "*", {}}},
        {"-", {Input::Key, Qt::Key_Minus, {}, "-", {}}},
        {"=", {Input::Key, Qt::Key_Equal, {}, "=", {}}},
        {"Ctrl+T", {Input::Key, Qt::Key_T, Qt::ControlModifier, "\x14", {}}},
        {"Ctrl+Q", {Input::Key, Qt::Key_Q, Qt::ControlModifier, "\x11", {}}},
        {"Ctrl+.", {Input::Key, Qt::Key_Period, Qt::ControlModifier, ".", {}}},
        // Ctrl+period where "." needs Shift (the French layout), and the key
        // in the period's place on a Russian layout, which Qt names by its
        // capital letter.
        {"Ctrl+Shift+.", {Input::Key, Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier, ".", {}}},
        {"Ctrl+Ю", {Input::Key, CyrillicYu, Qt::ControlModifier, QString::fromUtf8("ю"), {}}},
    };
    static const QHash<QString, Input::Kind> pointer = {
        {"move", Input::Move}, {"press", Input::Press}, {"release", Input::Release}, {"click", Input::Click}};
    QList<Input> read;
    for (const QString& word : given.split(' ', Qt::SkipEmptyParts)) {
        if (keys.contains(word)) {
            read.append(keys[word]);
        } else if (word.size() == 1 && word[0].isDigit()) {
            read.append({Input::Key, Qt::Key(Qt::Key_0 + word[0].digitValue()), {}, word, {}});
        } else {
            const QStringList parts = word.split(':');
            Q_ASSERT(parts.size() == 2 && pointer.contains(parts[0]));
            read.append({pointer[parts[0]], Qt::Key_unknown, {}, {}, parts[1]});
        }
    }
    return read;
}

// A window manager's pace: a window that shows is made active a moment later,
// not at once as by the offscreen platform, and a menu never is (it takes the
// keys while the window keeps the keyboard). Requests are done one at a time,
// a little apart, so that a window shown and then another made active become
// active in two steps. Stands in front of the program's own handler of the
// window system's events.
class SlowActivation : public QWindowSystemEventHandler {
public:
    SlowActivation() : next(QWindowSystemInterfacePrivate::eventHandler)
    {
        clock.start();
        QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(next);
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    }
    ~SlowActivation() override
    {
        QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this);
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(next);
    }

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        using Activated = QWindowSystemInterfacePrivate::ActivatedWindowEvent;
        if (event->type == QWindowSystemInterfacePrivate::ActivatedWindow) {
            const QPointer<QWindow> window = static_cast<Activated*>(event)->activated;
            const Qt::FocusReason reason = static_cast<Activated*>(event)->reason;
            if (window && window->type() == Qt::Popup)
                return true;
            const qint64 due = std::max(clock.elapsed() + 100, lastDue + 20);
            lastDue = due;
            QTimer::singleShot(due - clock.elapsed(), Qt::PreciseTimer, qApp, [window, reason] {
                QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(window,
                                                                                                         reason);
            });
            return true;
        }
        return next ? next->sendEvent(event) : QWindowSystemEventHandler::sendEvent(event);
    }

private:
    QWindowSystemEventHandler* next;
    QElapsedTimer clock;
    qint64 lastDue = 0;
};

// What the user sees of the program, for one run to be compared with another.
struct Seen {
    QString display;
    double value = 0;
    QString pending;
    bool advanced = false;
    QStringList tape;
    QStringList windows;
    QString keyboard;
    bool quit = false;

    QString text() const
    {
        return QString("display %1 | value %2 | pending %3 | %4 | tape [%5] | windows [%6] | keyboard %7%8")
            .arg(display)
            .arg(value, 0, 'g', 17)
            .arg(pending.isEmpty() ? "none" : pending)
            .arg(advanced ? "advanced" : "simple")
            .arg(tape.join(" / "))
            .arg(windows.join(", "))
            .arg(keyboard)
            .arg(quit ? " | quit" : "");
    }
};

QString nameOf(const QWidget* widget)
{
    if (!widget)
        return "none";
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className()) : widget->objectName();
}

}  // namespace

// Input given while the program holds it (behind "=" of a long combination,
// during MORE.../LESS's resize) acts as the same input given at rest
// afterwards: state for state.
class TestHeldInput : public QObject {
    Q_OBJECT

public:
    enum class When { AtRestAfterTheResult, DuringEqualsLook, WhileTheSheetShows, AtRestAfterTheResize, DuringTheResize };
    Q_ENUM(When)

private:
    std::unique_ptr<DesktopClock> desktop;
    std::unique_ptr<SlowActivation> windowManager;
    std::unique_ptr<CalcWindow> window;
    QPointer<QWidget> sheet;
    int lastProgress = -1;
    bool sheetClosed = false;
    QString displayAtClose;

    static inline const QString combination1000Over400 = "4.96527239";
    // How many of the bar's 500 steps a combination stopped at once reaches
    // at most; one run to its end reaches 500.
    static constexpr int stoppedEarly = 250;

    class Watch : public QObject {
    public:
        explicit Watch(TestHeldInput& test) : test(test) { qApp->installEventFilter(this); }
        ~Watch() override { qApp->removeEventFilter(this); }
        std::function<void()> onSheet;
        std::function<void()> onEqualsPainted;
        std::function<void()> onResize;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched->objectName() == "ProgressBarWindow" && event->type() == QEvent::Show) {
                test.sheet = static_cast<QWidget*>(watched);
                // Each step of the bar takes a millisecond more, so that the
                // computation lasts about half a second whatever the machine.
                auto* bar = watched->findChild<QProgressBar*>("CalculatingProgressBar");
                connect(bar, &QProgressBar::valueChanged, this, [this](int value) {
                    test.lastProgress = value;
                    QThread::msleep(1);
                });
                if (onSheet)
                    QTimer::singleShot(0, this, std::exchange(onSheet, nullptr));
            }
            if (watched->objectName() == "ProgressBarWindow" && event->type() == QEvent::Hide)
                test.sheetClosed = true;
            if (watched->objectName() == "ButtonEqual" && event->type() == QEvent::Paint && onEqualsPainted
                && static_cast<QAbstractButton*>(watched)->isDown())
                QTimer::singleShot(0, this, std::exchange(onEqualsPainted, nullptr));
            if (watched == test.window.get() && event->type() == QEvent::Resize && onResize)
                QTimer::singleShot(0, this, std::exchange(onResize, nullptr));
            if (watched == test.window.get() && event->type() == QEvent::Close && test.displayAtClose.isNull())
                test.displayAtClose = test.window->Display->text();
            return false;
        }

    private:
        TestHeldInput& test;
    };

    // A fresh main window on fresh settings, with no other window open.
    void openFresh()
    {
        // The tape's menu item says "Show Tape" again.
        if (window && TapeWindow::existing())
            window->HideTape();
        window.reset();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                widget->close();
        delete TapeWindow::existing();
        GlobalStuff::TapeHasChanged = false;
        SettleEvents();
        QFile::remove(PrefsModule::FilePath());
        PrefsModule::ResetForTesting();
        sheet = nullptr;
        lastProgress = -1;
        sheetClosed = false;
        displayAtClose = QString();
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window));
        // In front of the program's hold, which the window has set up.
        if (!windowManager)
            windowManager = std::make_unique<SlowActivation>();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The pointer rests over the display.
        sendPointer(Input::Move, "Display");
        QTest::qWait(20);
    }

    // 1000 C(n,k) 400, which "=" computes behind a progress sheet.
    void enterALongCombination()
    {
        for (const auto key : {&CalcWindow::Button1Action, &CalcWindow::Button0Action, &CalcWindow::Button0Action,
                               &CalcWindow::Button0Action, &CalcWindow::CombinationsButtonAction,
                               &CalcWindow::Button4Action, &CalcWindow::Button0Action, &CalcWindow::Button0Action})
            (window.get()->*key)();
    }

    // As the window system brings a key: to the window with the keyboard.
    void sendKey(const Input& input, QWindow* to = nullptr)
    {
        QWindow* target = to ? to : QGuiApplication::focusWindow();
        if (!target)
            target = window->windowHandle();
        using Delivery = QWindowSystemInterface::AsynchronousDelivery;
        QWindowSystemInterface::handleKeyEvent<Delivery>(target, QEvent::KeyPress, input.key, input.modifiers,
                                                         input.text);
        QWindowSystemInterface::handleKeyEvent<Delivery>(target, QEvent::KeyRelease, input.key, input.modifiers,
                                                         input.text);
    }

    // As the window system brings the pointer's input: to the window under it.
    void sendPointer(Input::Kind kind, const QString& control)
    {
        QWidget* target = control == "ProgressBarWindow" ? sheet.data() : window->findChild<QWidget*>(control);
        QVERIFY2(target, qPrintable(control));
        QWindow* handle = target->window()->windowHandle();
        const QPointF global = target->mapToGlobal(QPointF(target->rect().center()));
        const QPointF local = handle->mapFromGlobal(global);
        using Delivery = QWindowSystemInterface::AsynchronousDelivery;
        const auto send = [&](Qt::MouseButtons buttons, QEvent::Type type) {
            QWindowSystemInterface::handleMouseEvent<Delivery>(
                handle, local, global, buttons, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
        };
        if (kind == Input::Move)
            send(Qt::NoButton, QEvent::MouseMove);
        if (kind == Input::Press || kind == Input::Click)
            send(Qt::LeftButton, QEvent::MouseButtonPress);
        if (kind == Input::Release || kind == Input::Click)
            send(Qt::NoButton, QEvent::MouseButtonRelease);
    }

    void send(const Input& input)
    {
        if (input.kind == Input::Key)
            sendKey(input);
        else
            sendPointer(input.kind, input.control);
    }

    // Sends the inputs 5 ms apart from now, as the window system queues them,
    // then runs `then`.
    void sendApart(const QList<Input>& given, const std::function<void()>& then = {})
    {
        for (int i = 0; i < given.size(); ++i)
            QTimer::singleShot(i * 5, Qt::PreciseTimer, window.get(), [this, input = given[i]] { send(input); });
        if (then)
            QTimer::singleShot(given.size() * 5, Qt::PreciseTimer, window.get(), then);
    }

    // Whether what the last input did has settled: no key drawn pressed, the
    // windows it showed shown and active, or a menu it opened open.
    static bool settledAfter(const QList<QWindow*>& shownBefore)
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* key = qobject_cast<CalcBevelButton*>(widget); key && key->isDown())
                return false;
        for (QWindow* shown : QGuiApplication::topLevelWindows()) {
            if (!shown->isVisible() || shownBefore.contains(shown) || shown->type() == Qt::ToolTip)
                continue;
            if (shown->type() == Qt::Popup ? !shown->isExposed() : QGuiApplication::focusWindow() != shown)
                return false;
        }
        return true;
    }

    static QList<QWindow*> shownWindows()
    {
        QList<QWindow*> shown;
        for (QWindow* each : QGuiApplication::topLevelWindows())
            if (each->isVisible())
                shown.append(each);
        return shown;
    }

    // Gives the inputs one at a time, each once the one before has acted,
    // then runs `then`. From timers: an input may open a dialog whose own
    // event loop runs the rest.
    void giveAtRest(QList<Input> given, const std::function<void()>& then)
    {
        if (given.isEmpty()) {
            then();
            return;
        }
        const QList<QWindow*> before = shownWindows();
        send(given.takeFirst());
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [this, given, then, before, clock, poll] {
            if (!settledAfter(before) && clock->elapsed() < 1000) {
                QTimer::singleShot(10, this, *poll);
                return;
            }
            *poll = nullptr;
            QTimer::singleShot(30, this, [this, given, then] { giveAtRest(given, then); });
        };
        QTimer::singleShot(30, this, *poll);
    }

    Seen seen() const
    {
        Seen now;
        now.quit = !displayAtClose.isNull();
        now.display = window->Display->text();
        now.value = window->Result;
        now.pending = window->Calculation2.isEmpty() ? window->Calculation : window->Calculation2;
        now.advanced = window->ShowAdvancedFeatures;
        if (TapeWindow* tape = TapeWindow::existing())
            now.tape = tape->TapeEditField->toPlainText().split('\n', Qt::SkipEmptyParts);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && !widget->inherits("QTipLabel"))
                now.windows.append(nameOf(widget));
        now.windows.sort();
        QString keyboard = "none";
        if (QWindow* focus = QGuiApplication::focusWindow())
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->windowHandle() == focus)
                    keyboard = nameOf(widget);
        if (QWidget* popup = QApplication::activePopupWidget())
            keyboard += " (open: " + nameOf(popup) + ")";
        now.keyboard = keyboard;
        return now;
    }

    // What a run reads once it has settled; a run that gave up on it is over.
    struct Reading {
        std::optional<Seen> seen;
        bool over = false;
    };

    // Waits until nothing changes any more, reads what shows, and closes
    // a modal dialog the input opened (its own event loop holds the test's).
    void readWhenSettled(const std::shared_ptr<Reading>& reading)
    {
        auto last = std::make_shared<QString>();
        auto still = std::make_shared<QElapsedTimer>();
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [this, reading, last, still, poll] {
            if (reading->over || !window) {
                *poll = nullptr;
                return;
            }
            const bool sheetGone = !sheet || !sheet->isVisible();
            const Seen now = seen();
            if (now.text() != *last || !sheetGone || !settledAfter(shownWindows())) {
                *last = now.text();
                still->start();
            }
            if (still->elapsed() < 400) {
                QTimer::singleShot(50, this, *poll);
                return;
            }
            reading->seen = now;
            *poll = nullptr;
            if (QWidget* modal = QApplication::activeModalWidget())
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
        };
        still->start();
        QTimer::singleShot(50, this, *poll);
    }

    // Gives `given` in the situation `when` from a fresh window and reads
    // what it leaves.
    Seen run(When when, const QString& given)
    {
        openFresh();
        const auto reading = std::make_shared<Reading>();
        Watch watch(*this);
        const QList<Input> all = inputs(given);
        const bool behindTheResult = when == When::AtRestAfterTheResult || when == When::DuringEqualsLook
                                     || when == When::WhileTheSheetShows;
        const auto thenRead = [this, reading] { readWhenSettled(reading); };
        if (behindTheResult) {
            enterALongCombination();
            if (when == When::DuringEqualsLook)
                watch.onEqualsPainted = [this, all, thenRead] { sendApart(all, thenRead); };
            if (when == When::WhileTheSheetShows)
                watch.onSheet = [this, all, thenRead] { sendApart(all, thenRead); };
            send(inputs("Return")[0]);
            if (when == When::AtRestAfterTheResult) {
                [&] { QTRY_VERIFY_WITH_TIMEOUT(sheetClosed && window->Display->text() == combination1000Over400,
                                               10000); }();
                QTest::qWait(100);
                giveAtRest(all, thenRead);
            }
        } else {
            if (when == When::DuringTheResize)
                watch.onResize = [this, all, thenRead] { sendApart(all, thenRead); };
            send(inputs("Space")[0]);
            if (when == When::AtRestAfterTheResize) {
                [&] { QTRY_VERIFY_WITH_TIMEOUT(window->width() == 535, 5000); }();
                QTest::qWait(300);
                giveAtRest(all, thenRead);
            }
        }
        [&] { QTRY_VERIFY_WITH_TIMEOUT(reading->seen.has_value(), 30000); }();
        reading->over = true;
        if (behindTheResult) {
            // The combination ran to its end in every run of this table.
            [&] { QCOMPARE(lastProgress, 500); }();
        }
        return reading->seen.value_or(Seen{});
    }

private slots:
    void initTestCase() { desktop = std::make_unique<DesktopClock>(); }
    void cleanup()
    {
        InputHold::SetPossibleKeys(nullptr);
        if (window && TapeWindow::existing())
            window->HideTape();
        window.reset();
        delete TapeWindow::existing();
        SettleEvents();
        // A quit told the application to exit, after which every event loop
        // returns at once; the application's own loop, run for a turn, lets
        // the next row wait again.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    void cleanupTestCase()
    {
        windowManager.reset();
        window.reset();
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
        delete TapeWindow::existing();
        SettleEvents();
        desktop.reset();
    }

    void heldInputActsAsAtRest_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<When>("when");
        QTest::addColumn<When>("atRest");
        const QList<std::pair<const char*, QString>> sequences = {
            {"F10 Right Up Return", "F10 Right Up Return"},
            // Escape closes the preferences window once it has the keyboard.
            {"F10 Right Up Return Escape 5", "F10 Right Up Return Escape 5"},
            {"F10 Down Down Return", "F10 Down Down Return"},
            {"Ctrl+T 1 2", "Ctrl+T 1 2"},
            {"Space 1 2", "Space 1 2"},
            {"Tab 7", "Tab 7"},
            {"a burst", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 + 1 2 3 * 2 = - 7 ="},
            {"two quick clicks on 8", "click:Button8 click:Button8"},
            {"click 8, type 3, click 8", "click:Button8 3 click:Button8"},
            {"a click on 7 with the pointer moved onto it at once", "move:Button7 click:Button7"},
        };
        for (const auto& [name, given] : sequences) {
            QTest::addRow("%s during the look of =", name) << given << When::DuringEqualsLook
                                                          << When::AtRestAfterTheResult;
            QTest::addRow("%s while the progress sheet shows", name) << given << When::WhileTheSheetShows
                                                                    << When::AtRestAfterTheResult;
            QTest::addRow("%s during the resize", name) << given << When::DuringTheResize
                                                        << When::AtRestAfterTheResize;
        }
    }
    void heldInputActsAsAtRest()
    {
        QFETCH(QString, given);
        QFETCH(When, when);
        QFETCH(When, atRest);
        // The same input at rest, once for the rows that share it.
        static QHash<QString, QString> atRestSeen;
        const QString key = given + QString::number(int(atRest));
        if (!atRestSeen.contains(key))
            atRestSeen[key] = run(atRest, given).text();
        const QString expected = atRestSeen[key];
        const Seen held = run(when, given);
        QCOMPARE(held.text(), expected);
    }

    // Ctrl+period stops the computation at once, also behind keys typed
    // before it and with keys typed right behind it; those act afterwards,
    // as typed after a result.
    void ctrlPeriodStopsAtOnceAndTheKeysAroundItActAfter_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<When>("when");
        QTest::addColumn<QString>("layout");
        for (const char* given : {"1 2 Ctrl+.", "Ctrl+. 1 2"}) {
            QTest::addRow("%s during the look of =", given) << given << When::DuringEqualsLook << "";
            QTest::addRow("%s while the progress sheet shows", given) << given << When::WhileTheSheetShows << "";
        }
        // The layout offers Ctrl+period for the key as Qt's key mapper does.
        QTest::newRow("Ctrl+period of the French layout") << "Ctrl+Shift+." << When::WhileTheSheetShows << "French";
        QTest::newRow("Ctrl+period of a Cyrillic layout") << "Ctrl+Ю" << When::WhileTheSheetShows << "Cyrillic";
        QTest::newRow("Ctrl+period of the French layout during the look")
            << "Ctrl+Shift+." << When::DuringEqualsLook << "French";
    }
    void ctrlPeriodStopsAtOnceAndTheKeysAroundItActAfter()
    {
        QFETCH(QString, given);
        QFETCH(When, when);
        QFETCH(QString, layout);
        InputHold::SetPossibleKeys([layout](const QKeyEvent& key) {
            QList<QKeyCombination> offered{key.keyCombination()};
            const bool ctrl = key.modifiers() & Qt::ControlModifier;
            if (ctrl && layout == "French" && key.key() == Qt::Key_Period)
                offered.append(QKeyCombination(Qt::ControlModifier, Qt::Key_Period));
            if (ctrl && layout == "Cyrillic" && key.key() == CyrillicYu)
                offered.append(QKeyCombination(Qt::ControlModifier, Qt::Key_Period));
            return offered;
        });
        openFresh();
        Watch watch(*this);
        const QList<Input> all = inputs(given);
        enterALongCombination();
        if (when == When::DuringEqualsLook)
            watch.onEqualsPainted = [this, all] { sendApart(all); };
        else
            watch.onSheet = [this, all] { sendApart(all); };
        send(inputs("Return")[0]);
        QTRY_VERIFY_WITH_TIMEOUT(sheetClosed, 10000);
        QVERIFY2(lastProgress < stoppedEarly, qPrintable(QString::number(lastProgress)));
        // Stopped, the display holds k as typed.
        const QString expected = given.contains(' ') ? "12" : "400.";
        QTRY_COMPARE(window->Display->text(), expected);
        QTest::qWait(300);
        QCOMPARE(window->Display->text(), expected);
        const QString tape = TapeWindow::instance().TapeEditField->toPlainText();
        QVERIFY2(!tape.contains(combination1000Over400), qPrintable(tape));
    }

    // The main window's close during the computation quits at once, as a
    // quit signal does: the computation stops and the display before "="
    // is saved.
    void theWindowsCloseWhileTheSheetShowsQuitsAtOnce()
    {
        openFresh();
        Watch watch(*this);
        enterALongCombination();
        watch.onSheet = [this] { QWindowSystemInterface::handleCloseEvent(window->windowHandle()); };
        send(inputs("Return")[0]);
        QTRY_VERIFY_WITH_TIMEOUT(!displayAtClose.isNull(), 10000);
        QTRY_VERIFY(sheetClosed);
        QVERIFY2(lastProgress < stoppedEarly, qPrintable(QString::number(lastProgress)));
        QVERIFY(!window->isVisible());
        QCOMPARE(displayAtClose, QString("400"));
        QVERIFY(QFile::exists(PrefsModule::FilePath()));
    }

    // Input given to the progress sheet's own window: a key acts on the
    // calculator after the result, a click there does nothing.
    void inputToTheSheetActsAfterTheResult_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("display");
        QTest::newRow("a key") << "5" << "5";
        QTest::newRow("a click") << "click:ProgressBarWindow" << combination1000Over400;
    }
    void inputToTheSheetActsAfterTheResult()
    {
        QFETCH(QString, given);
        QFETCH(QString, display);
        openFresh();
        Watch watch(*this);
        enterALongCombination();
        watch.onSheet = [this, given] {
            const Input input = inputs(given)[0];
            if (input.kind == Input::Key)
                sendKey(input, sheet->windowHandle());
            else
                send(input);
        };
        send(inputs("Return")[0]);
        QTRY_VERIFY_WITH_TIMEOUT(sheetClosed, 10000);
        QCOMPARE(lastProgress, 500);
        QTRY_COMPARE(window->Display->text(), display);
        QTest::qWait(300);
        QCOMPARE(window->Display->text(), display);
    }

    // A button pressed before "=" and released after its result clicks, as
    // it does when "=" has no computation to wait for.
    void aPressBeforeEqualsAndItsReleaseAfterTheResultClick()
    {
        openFresh();
        Watch watch(*this);
        enterALongCombination();
        sendPointer(Input::Move, "Button7");
        sendPointer(Input::Press, "Button7");
        QTest::qWait(50);
        watch.onSheet = [this] { QTimer::singleShot(100, this, [this] { sendPointer(Input::Release, "Button7"); }); };
        send(inputs("Return")[0]);
        QTRY_VERIFY_WITH_TIMEOUT(sheetClosed, 10000);
        QCOMPARE(lastProgress, 500);
        QTRY_COMPARE(window->Display->text(), QString("7"));
        QVERIFY(!window->Button7->isDown());
    }

    // The sheet's activation, asked for when it showed, may come after it has
    // gone (shown and stopped at once): the main window keeps the keyboard.
    void aSheetsActivationAfterItHasGoneLeavesTheKeyboardWithTheWindow()
    {
        openFresh();
        auto* shown = new ProgressBarWindow(window.get());
        shown->ShowWithin();
        shown->close();
        QTest::qWait(200);
        QCOMPARE(QGuiApplication::focusWindow(), window->windowHandle());
        sendApart(inputs("1 2"));
        QTRY_COMPARE(window->Display->text(), QString("12"));
    }
};

QTEST_MAIN(TestHeldInput)
#include "tst_heldinput.moc"
