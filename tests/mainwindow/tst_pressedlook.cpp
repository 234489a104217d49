#include "app/Menu.h"
#include "app/PrefsFile.h"
#include "app/PrefsModule.h"
#include "app/TallymoorApp.h"
#include "mainwindow/CalcWindow.h"
#include "support/DesktopClock.h"
#include "support/TestWindows.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTabBar>
#include <QThread>
#include <QtTest>
#include <memory>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Each pressed look of a calculator key: when the key was drawn pressed and
// when it was drawn released, on the wall clock and in ticks.
struct Look {
    QString key;
    qint64 pressedMs = -1;
    qint64 releasedMs = -1;
    qint64 pressedTick = -1;
    qint64 releasedTick = -1;
};

class LookWatch : public QObject {
public:
    explicit LookWatch(QWidget* window)
    {
        clock.start();
        for (CalcBevelButton* key : window->findChildren<CalcBevelButton*>())
            key->installEventFilter(this);
    }

    QElapsedTimer clock;
    QList<Look> looks;

    QStringList keys() const
    {
        QStringList names;
        for (const Look& look : looks)
            names.append(look.key);
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const auto* key = static_cast<CalcBevelButton*>(watched);
        if (key->isDown() && (looks.isEmpty() || looks.last().releasedMs >= 0 || looks.last().key != key->objectName()))
            looks.append({key->objectName(), clock.elapsed(), -1, platform().ticks(), -1});
        else if (!key->isDown() && !looks.isEmpty() && looks.last().key == key->objectName()
                 && looks.last().releasedMs < 0) {
            looks.last().releasedMs = clock.elapsed();
            looks.last().releasedTick = platform().ticks();
        }
        return false;
    }
};

struct TypedKey {
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A long combination's progress sheet: how often it showed, the bar's last
// value, whether it has closed, and the display when the window closed.
// Each step of the bar takes 5 ms, so that the computation lasts about 2.5 s
// whatever the machine.
class CombinationWatch : public QObject {
public:
    explicit CombinationWatch(QWidget* window) : window(window) { qApp->installEventFilter(this); }
    ~CombinationWatch() override { qApp->removeEventFilter(this); }

    int sheets = 0;
    int lastProgress = -1;
    bool ended = false;
    QString displayAtClose;
    // Runs once the sheet shows.
    std::function<void()> onSheet;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->objectName() == "ProgressBarWindow" && event->type() == QEvent::Show) {
            ++sheets;
            auto* bar = watched->findChild<QProgressBar*>("CalculatingProgressBar");
            connect(bar, &QProgressBar::valueChanged, this, [this](int value) {
                lastProgress = value;
                QThread::msleep(5);
            });
            connect(watched, &QObject::destroyed, this, [this] { sheetGone(); });
            if (onSheet)
                QTimer::singleShot(0, this, std::exchange(onSheet, nullptr));
        }
        if (watched->objectName() == "ProgressBarWindow" && event->type() == QEvent::Hide)
            sheetGone();
        if (watched == window && event->type() == QEvent::Close && displayAtClose.isNull())
            displayAtClose = display();
        return false;
    }

private:
    QWidget* window;
    QString display() const { return window->findChild<QLabel*>("Display")->text(); }
    void sheetGone() { ended = true; }
};

}  // namespace

// A calculator key's pressed look against keys that the window system queues
// faster than the look lasts, with the program's own clock and sleep.
class TestPressedLook : public QObject {
    Q_OBJECT

public:
    enum class Control { Tab, MenuItem, Field, PopUp };
    Q_ENUM(Control)
    enum class Quit { Signal, CloseBox };
    Q_ENUM(Quit)
    enum class When { DuringTheLook, WhileTheSheetShows };
    Q_ENUM(When)

private:
    std::unique_ptr<DesktopClock> desktop;
    std::unique_ptr<CalcWindow> window;

    // Queues the keys as the window system does, `apartMs` apart from now;
    // they are handed to the program by whichever event loop runs then.
    void typeApart(const QList<TypedKey>& keys, int apartMs)
    {
        const QPointer<QWindow> handle = window->windowHandle();
        for (int i = 0; i < keys.size(); ++i) {
            const TypedKey key = keys[i];
            QTimer::singleShot(i * apartMs, Qt::PreciseTimer, window.get(), [handle, key] {
                if (!handle)
                    return;
                const QString text = QString::fromLatin1(key.text);
                QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                    handle, QEvent::KeyPress, key.key, key.modifiers, text);
                QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                    handle, QEvent::KeyRelease, key.key, key.modifiers, text);
            });
        }
    }
    // Turns the wheel one step, or clicks the left button, on `target` at
    // `at` as the window system does, `afterMs` from now.
    static void pointerAfter(QWidget* target, QPoint at, bool wheel, int afterMs)
    {
        QTimer::singleShot(afterMs, Qt::PreciseTimer, target, [target, at, wheel] {
            QWindow* handle = target->window()->windowHandle();
            const QPointF global = target->mapToGlobal(QPointF(at));
            const QPointF local = handle->mapFromGlobal(global);
            if (wheel) {
                QWindowSystemInterface::handleWheelEvent(handle, local, global, {}, QPoint(0, -120));
                return;
            }
            using Delivery = QWindowSystemInterface::AsynchronousDelivery;
            QWindowSystemInterface::handleMouseEvent<Delivery>(handle, local, global, Qt::LeftButton, Qt::LeftButton,
                                                               QEvent::MouseButtonPress);
            QWindowSystemInterface::handleMouseEvent<Delivery>(handle, local, global, Qt::NoButton, Qt::LeftButton,
                                                               QEvent::MouseButtonRelease);
        });
    }
    static inline const QString combination1000Over400 = "4.96527239";
    // 1000 C(n,k) 400, which "=" computes one factor at a time behind a
    // progress sheet.
    void enterALongCombination()
    {
        for (const auto key : {&CalcWindow::Button1Action, &CalcWindow::Button0Action, &CalcWindow::Button0Action,
                               &CalcWindow::Button0Action, &CalcWindow::CombinationsButtonAction,
                               &CalcWindow::Button4Action, &CalcWindow::Button0Action, &CalcWindow::Button0Action})
            (window.get()->*key)();
    }

    // What the quit saved into the preferences file for the next start: its
    // mode and the window's place.
    static QString savedModeAndPlace()
    {
        QFile file(PrefsModule::FilePath());
        if (!file.open(QIODevice::ReadOnly))
            return "no file";
        const PrefsLists saved = PrefsFile::Parse(file.readAll());
        QString mode = "none";
        for (const auto& entry : saved.Booleans)
            if (entry.key == "StartupWithAdvancedFeatures")
                mode = entry.value ? "advanced" : "simple";
        QPoint place(-1, -1);
        for (const auto& entry : saved.Numbers) {
            if (entry.key == "LeftPosition")
                place.setX(int(entry.value));
            if (entry.key == "TopPosition")
                place.setY(int(entry.value));
        }
        return QString("%1 at %2,%3").arg(mode).arg(place.x()).arg(place.y());
    }
    // A new main window after a quit, opened as on a first start.
    void reopenWithoutSettings()
    {
        window.reset();
        SettleEvents();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QFile::remove(PrefsModule::FilePath());
        PrefsModule::ResetForTesting();
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    static QList<TypedKey> digits(const QString& typed)
    {
        static const char* const texts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        QList<TypedKey> keys;
        for (QChar c : typed)
            keys.append({Qt::Key(Qt::Key_0 + c.digitValue()), texts[c.digitValue()]});
        return keys;
    }

private slots:
    void init()
    {
        desktop = std::make_unique<DesktopClock>();
        PrefsModule::ResetForTesting();
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup()
    {
        window.reset();
        SettleEvents();
        desktop.reset();
        // A quit told the application to exit, after which every event loop
        // (the sleep of a key's look among them) returns at once; the
        // application's own loop, run for a turn, lets the next test sleep.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

    void keysTypedFasterThanTheLookActInOrderAndEachLookEndsAtTheNextKey()
    {
        LookWatch watch(window.get());
        typeApart(digits("123456789"), 33);

        QTRY_COMPARE_WITH_TIMEOUT(window->Display->text(), QString("123456789"), 5000);
        QTRY_VERIFY(!watch.looks.isEmpty() && watch.looks.last().releasedMs >= 0);
        QCOMPARE(watch.keys(), QString("Button1 Button2 Button3 Button4 Button5 Button6 Button7 Button8 Button9")
                                   .split(' '));
        for (int i = 0; i + 1 < watch.looks.size(); ++i) {
            const Look& look = watch.looks[i];
            const Look& next = watch.looks[i + 1];
            // Ended by the next key, 33 ms later, not after its 7 ticks (117 ms).
            QVERIFY2(look.releasedMs - look.pressedMs < 90,
                     qPrintable(QString("%1: %2 ms").arg(look.key).arg(look.releasedMs - look.pressedMs)));
            QVERIFY(look.releasedMs <= next.pressedMs);
        }
        // The keys acted at the pace typed: the last one 8 x 33 ms after the first.
        QVERIFY2(watch.looks.last().pressedMs - watch.looks.first().pressedMs < 8 * 33 + 150,
                 qPrintable(QString::number(watch.looks.last().pressedMs - watch.looks.first().pressedMs)));
        // The last key, with none behind it, keeps its whole look.
        QVERIFY(watch.looks.last().releasedTick - watch.looks.last().pressedTick >= 7);
    }

    void aKeyTypedAloneKeepsItsWholeLook()
    {
        LookWatch watch(window.get());
        typeApart(digits("7"), 0);
        QTRY_VERIFY(!watch.looks.isEmpty() && watch.looks.last().releasedMs >= 0);
        QCOMPARE(watch.keys(), QStringList{"Button7"});
        QVERIFY(watch.looks[0].releasedTick - watch.looks[0].pressedTick >= 7);
        QVERIFY(watch.looks[0].releasedMs - watch.looks[0].pressedMs >= 100);
        QCOMPARE(window->Display->text(), QString("7"));
    }

    void aCopyTypedDuringADigitsLookCopiesThatDigit()
    {
        typeApart({{Qt::Key_5, "5"}, {Qt::Key_C, "\x03", Qt::ControlModifier}}, 30);
        QTRY_COMPARE(desktop->clipboard, QString("5"));
        QCOMPARE(window->Display->text(), QString("5"));
    }

    // Each Space switches the mode once, also one typed while the window
    // animates its resize, and the window's size, the key's caption and the
    // mode and place that the quit saves all agree.
    void quickSpacesSwitchTheModeOnceEach_data()
    {
        QTest::addColumn<int>("spaces");
        QTest::addColumn<int>("apartMs");
        // Ctrl+Q typed at the same pace right behind the Spaces, or once they
        // have all acted.
        QTest::addColumn<bool>("quitInStep");
        QTest::newRow("Space twice at 20 ms") << 2 << 20 << false;
        QTest::newRow("Space three times at 30 ms") << 3 << 30 << false;
        QTest::newRow("Space then Ctrl+Q at 20 ms") << 1 << 20 << true;
    }
    void quickSpacesSwitchTheModeOnceEach()
    {
        QFETCH(int, spaces);
        QFETCH(int, apartMs);
        QFETCH(bool, quitInStep);
        QCOMPARE(window->width(), 171);
        const TypedKey quit{Qt::Key_Q, "\x11", Qt::ControlModifier};
        LookWatch watch(window.get());
        QList<TypedKey> keys(spaces, {Qt::Key_Space, " "});
        if (quitInStep)
            keys.append(quit);
        typeApart(keys, apartMs);
        QTRY_COMPARE_WITH_TIMEOUT(watch.looks.size(), spaces, 5000);
        QTRY_VERIFY(watch.looks.last().releasedMs >= 0);
        if (!quitInStep) {
            // Any resize under way has ended by now.
            QTest::qWait(400);
            typeApart({quit}, 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
        QTest::qWait(200);

        const bool advanced = spaces % 2 == 1;
        QCOMPARE(watch.keys(), QStringList(spaces, "ShowAdvancedFeaturesButton"));
        QCOMPARE(window->ShowAdvancedFeatures, advanced);
        QCOMPARE(window->width(), advanced ? 535 : 171);
        QCOMPARE(window->ShowAdvancedFeaturesButton->text(), QString(advanced ? "LESS" : "MORE..."));
        const QPoint place = window->geometry().topLeft();
        QCOMPARE(savedModeAndPlace(),
                 QString("%1 at %2,%3").arg(advanced ? "advanced" : "simple").arg(place.x()).arg(place.y()));
    }

    // A quit that comes while MORE... grows the window saves the place of the
    // grown window, with the mode it saves: where a Space and a later Ctrl+Q
    // leave them.
    void aQuitDuringTheResizeSavesTheFinishedPlace_data()
    {
        QTest::addColumn<Quit>("quit");
        QTest::addColumn<int>("frame");
        for (const int frame : {1, 2, 3, 4, 5}) {
            QTest::addRow("a quit signal at frame %d", frame) << Quit::Signal << frame;
            QTest::addRow("the window system's close at frame %d", frame) << Quit::CloseBox << frame;
        }
    }
    void aQuitDuringTheResizeSavesTheFinishedPlace()
    {
        QFETCH(Quit, quit);
        QFETCH(int, frame);
        const TypedKey space{Qt::Key_Space, " "};
        typeApart({space}, 0);
        QTRY_VERIFY_WITH_TIMEOUT(window->width() == 535 && window->ShowAdvancedFeaturesButton->text() == "LESS", 5000);
        QTest::qWait(200);
        typeApart({{Qt::Key_Q, "\x11", Qt::ControlModifier}}, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
        const QString finished = savedModeAndPlace();
        QVERIFY(finished.startsWith("advanced"));
        reopenWithoutSettings();

        struct FrameWatch : QObject {
            int frames = 0;
            int quitAt = 0;
            std::function<void()> quit;
            bool eventFilter(QObject*, QEvent* event) override
            {
                // From the event loop, as a signal's quit and the window
                // system's close arrive.
                if (event->type() == QEvent::Resize && ++frames == quitAt)
                    QTimer::singleShot(0, this, quit);
                return false;
            }
        } frames;
        frames.quitAt = frame;
        frames.quit = [this, quit] {
            if (quit == Quit::Signal)
                App().QuitAskingNothing();
            else
                QWindowSystemInterface::handleCloseEvent(window->windowHandle());
        };
        window->installEventFilter(&frames);
        typeApart({space}, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
        QTest::qWait(200);
        QVERIFY2(frames.frames >= frame, qPrintable(QString::number(frames.frames)));
        QCOMPARE(savedModeAndPlace(), finished);
    }

    // A click or a turn of the wheel on a control that is no key, during a
    // key's look, acts after that key: it finds the key's digit shown.
    void aClickOrWheelDuringALookActsAfterTheKey_data()
    {
        QTest::addColumn<Control>("control");
        QTest::newRow("click on a tab") << Control::Tab;
        QTest::newRow("click on Edit > Copy in the open menu") << Control::MenuItem;
        QTest::newRow("click into a Fractions field") << Control::Field;
        QTest::newRow("wheel on the conversion category pop-up") << Control::PopUp;
    }
    void aClickOrWheelDuringALookActsAfterTheKey()
    {
        QFETCH(Control, control);
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QStringList displayWhenActed;
        // Ends the connections below with this test.
        QObject scope;
        const auto acted = [&] { displayWhenActed << window->Display->text(); };
        struct FocusWatch : QObject {
            std::function<void()> acted;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::FocusIn)
                    acted();
                return false;
            }
        } focusWatch;
        QWidget* target = nullptr;
        QPoint at;
        switch (control) {
        case Control::Tab: {
            QTabBar* tabs = window->CalcTabSelector->tabBar();
            target = tabs;
            at = tabs->tabRect(2).center();
            connect(window->CalcTabSelector, &QTabWidget::currentChanged, &scope, acted);
            break;
        }
        case Control::MenuItem: {
            QAction* copy = App().MenuBar->Item("EditCopy");
            QMenu* edit = nullptr;
            for (QMenu* menu : App().MenuBar->findChildren<QMenu*>())
                if (menu->actions().contains(copy))
                    edit = menu;
            QVERIFY(edit);
            edit->popup(window->mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(edit));
            QVERIFY(copy->isEnabled());
            target = edit;
            at = edit->actionGeometry(copy).center();
            connect(copy, &QAction::triggered, &scope, acted);
            break;
        }
        case Control::Field:
            window->CalcTabSelector->setCurrentIndex(3);
            target = window->whole1;
            at = QPoint(5, target->height() / 2);
            focusWatch.acted = acted;
            target->installEventFilter(&focusWatch);
            break;
        case Control::PopUp:
            window->CalcTabSelector->setCurrentIndex(1);
            target = window->ConversionCategoryPopup;
            at = target->rect().center();
            connect(window->ConversionCategoryPopup, &QComboBox::currentIndexChanged, &scope, acted);
            break;
        }
        QVERIFY(target->isVisible());

        pointerAfter(target, at, control == Control::PopUp, 30);
        // Straight to the window, past an open menu: what a menu does with a
        // key typed while it is open is not what this guards.
        QTest::keyClick(window.get(), Qt::Key_5);

        QTRY_COMPARE(displayWhenActed, QStringList{"5"});
    }

    // A quit during "="'s look ends the program without that key's action:
    // nothing computes after the settings have been saved.
    void aQuitDuringALookDropsTheKeysAction_data()
    {
        QTest::addColumn<Quit>("quit");
        // What SIGTERM, SIGHUP and SIGINT ask for, from the event loop.
        QTest::newRow("a quit signal") << Quit::Signal;
        QTest::newRow("the window closed") << Quit::CloseBox;
    }
    void aQuitDuringALookDropsTheKeysAction()
    {
        QFETCH(Quit, quit);
        enterALongCombination();
        struct Watch : QObject {
            CalcWindow* window;
            int sheets = 0;
            QString displayAtClose;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show && watched->objectName() == "ProgressBarWindow")
                    ++sheets;
                if (event->type() == QEvent::Close && watched == window && displayAtClose.isNull())
                    displayAtClose = window->Display->text();
                return false;
            }
        } watch;
        watch.window = window.get();
        qApp->installEventFilter(&watch);

        typeApart({{Qt::Key_Equal, "="}}, 0);
        QTimer::singleShot(30, Qt::PreciseTimer, window.get(), [this, quit] {
            if (quit == Quit::Signal)
                App().QuitAskingNothing();
            else
                QWindowSystemInterface::handleCloseEvent(window->windowHandle());
        });

        QTRY_VERIFY_WITH_TIMEOUT(!watch.displayAtClose.isNull(), 5000);
        QTest::qWait(500);
        qApp->removeEventFilter(&watch);
        QCOMPARE(watch.displayAtClose, QString("400"));
        QCOMPARE(window->Display->text(), QString("400"));
        QCOMPARE(watch.sheets, 0);
    }

    void ctrlPeriodJustAfterEqualsStopsALongCombination()
    {
        enterALongCombination();
        int sheets = 0;
        int lastProgress = -1;
        struct Watch : QObject {
            int* sheets;
            int* lastProgress;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show && watched->objectName() == "ProgressBarWindow") {
                    ++*sheets;
                    if (auto* bar = watched->findChild<QProgressBar*>("CalculatingProgressBar"))
                        QObject::connect(bar, &QProgressBar::valueChanged, this, [this](int v) { *lastProgress = v; });
                }
                return false;
            }
        } watch;
        watch.sheets = &sheets;
        watch.lastProgress = &lastProgress;
        qApp->installEventFilter(&watch);

        typeApart({{Qt::Key_Equal, "="}, {Qt::Key_Period, ".", Qt::ControlModifier}}, 30);

        QTRY_COMPARE(sheets, 1);
        QTRY_VERIFY(!window->findChild<QWidget*>("ProgressBarWindow"));
        QTest::qWait(200);
        qApp->removeEventFilter(&watch);
        QVERIFY2(lastProgress < 500, qPrintable(QString::number(lastProgress)));
        // Stopped: no result and no decimal point; the calculator goes on from k.
        QCOMPARE(window->Display->text(), QString("400."));
    }

    // Every key typed from the press of "=" to the end of a long combination
    // acts after its result, in the order typed: those typed during "="'s look
    // and those typed while its progress sheet shows.
    void inputDuringALongCombinationActsAfterItsResult_data()
    {
        QTest::addColumn<When>("when");
        QTest::addColumn<QString>("typed");
        QTest::newRow("1 2 at 30 and 60 ms") << When::DuringTheLook << "12";
        QTest::newRow("1 2 while the sheet shows") << When::WhileTheSheetShows << "12";
        QTest::newRow("Space at 30 ms") << When::DuringTheLook << "Space";
        QTest::newRow("a click on 7 at 30 ms") << When::DuringTheLook << "click 7";
        QTest::newRow("Ctrl+Q at 30 ms") << When::DuringTheLook << "Ctrl+Q";
        QTest::newRow("Ctrl+Q while the sheet shows") << When::WhileTheSheetShows << "Ctrl+Q";
    }
    void inputDuringALongCombinationActsAfterItsResult()
    {
        QFETCH(When, when);
        QFETCH(QString, typed);
        enterALongCombination();
        CombinationWatch watch(window.get());
        const auto type = [&] {
            if (typed == "12")
                typeApart(digits("12"), 30);
            else if (typed == "Space")
                typeApart({{Qt::Key_Space, " "}}, 0);
            else if (typed == "Ctrl+Q")
                typeApart({{Qt::Key_Q, "\x11", Qt::ControlModifier}}, 0);
            else
                pointerAfter(window->Button7, window->Button7->rect().center(), false, 0);
        };
        if (when == When::WhileTheSheetShows)
            watch.onSheet = type;
        typeApart({{Qt::Key_Equal, "="}}, 0);
        if (when == When::DuringTheLook)
            QTimer::singleShot(30, Qt::PreciseTimer, window.get(), type);

        QTRY_VERIFY_WITH_TIMEOUT(watch.ended, 10000);
        QCOMPARE(watch.sheets, 1);
        QCOMPARE(watch.lastProgress, 500);
        const QString result = combination1000Over400;
        if (typed == "Ctrl+Q") {
            QTRY_VERIFY_WITH_TIMEOUT(!watch.displayAtClose.isNull(), 5000);
            QCOMPARE(watch.displayAtClose, result);
            return;
        }
        QTest::qWait(400);
        QVERIFY(watch.displayAtClose.isNull());
        if (typed == "Space") {
            QVERIFY(window->ShowAdvancedFeatures);
            QCOMPARE(window->width(), 535);
            QCOMPARE(window->ShowAdvancedFeaturesButton->text(), QString("LESS"));
            QCOMPARE(window->Display->text(), result);
        } else {
            QCOMPARE(window->Display->text(), typed == "12" ? QString("12") : QString("7"));
        }
    }

    // Ctrl+period stops the computation as soon as it is typed, also behind
    // keys that wait for the result.
    void ctrlPeriodBehindHeldKeysStopsALongCombinationAtOnce_data()
    {
        QTest::addColumn<When>("when");
        QTest::newRow("at 30 ms") << When::DuringTheLook;
        QTest::newRow("while the sheet shows") << When::WhileTheSheetShows;
    }
    void ctrlPeriodBehindHeldKeysStopsALongCombinationAtOnce()
    {
        QFETCH(When, when);
        enterALongCombination();
        CombinationWatch watch(window.get());
        QList<TypedKey> keys = digits("12");
        keys.append({Qt::Key_Period, ".", Qt::ControlModifier});
        if (when == When::WhileTheSheetShows)
            watch.onSheet = [&] { typeApart(keys, 10); };
        typeApart({{Qt::Key_Equal, "="}}, 0);
        if (when == When::DuringTheLook)
            QTimer::singleShot(30, Qt::PreciseTimer, window.get(), [&] { typeApart(keys, 10); });

        QTRY_VERIFY_WITH_TIMEOUT(watch.ended, 10000);
        QCOMPARE(watch.sheets, 1);
        // Each step of the bar takes 5 ms: stopped within the first fifth.
        QVERIFY2(watch.lastProgress < 100, qPrintable(QString::number(watch.lastProgress)));
        // No result; the keys typed before the stop act after it, as typed
        // after a result.
        QTRY_COMPARE(window->Display->text(), QString("12"));
    }

    // The quit tells the application to exit, and no sleep waits in this
    // process after it (until the cleanup lets the event loops run again).
    void afterTheQuitsKeyNoQueuedKeyActsNorWaits()
    {
        LookWatch watch(window.get());
        QList<TypedKey> keys;
        for (int i = 0; i < 6; ++i)
            keys += {{Qt::Key_1, "1"}, {Qt::Key_Plus, "+"}};
        keys.append({Qt::Key_Q, "\x11", Qt::ControlModifier});
        for (int i = 0; i < 6; ++i)
            keys += {{Qt::Key_1, "1"}, {Qt::Key_Plus, "+"}};

        struct CloseWatch : QObject {
            std::function<void()> closing;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Close && closing)
                    std::exchange(closing, nullptr)();
                return false;
            }
        } closeWatch;
        int sleepsAtQuit = -1;
        int looksAtQuit = -1;
        QString displayAtQuit;
        closeWatch.closing = [&] {
            sleepsAtQuit = desktop->sleeps;
            looksAtQuit = watch.looks.size();
            displayAtQuit = window->Display->text();
        };
        window->installEventFilter(&closeWatch);

        typeApart(keys, 33);
        QTRY_VERIFY_WITH_TIMEOUT(sleepsAtQuit >= 0, 5000);
        // Every key typed behind the quit has reached the program by now.
        QTest::qWait(6 * 2 * 33 + 300);

        QCOMPARE(desktop->sleeps - sleepsAtQuit, 0);
        QCOMPARE(watch.looks.size() - looksAtQuit, 0);
        QCOMPARE(window->Display->text(), displayAtQuit);
        QCOMPARE(displayAtQuit, QString("6."));
    }
};

QTEST_MAIN(TestPressedLook)
#include "tst_pressedlook.moc"
