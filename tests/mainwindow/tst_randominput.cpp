// The program driven by a long stream of random keys and clicks, as a user who
// hammers the keyboard would: calculator keys, Ctrl and Alt combinations, the
// menus opened through their keys and by clicks, the sheets they open, and the
// main window closed (and the program started again) at random moments, also
// while one of its own handlers is still running. Each action comes from the
// event queue, so the input keeps coming inside every nested event loop of the
// program (a key's pressed look, a long computation, a menu), where a window
// may be closed under a handler that is still on the stack; where the program
// holds the user's input back, only the window manager's close box gets
// through, as on the desktop. Run under the sanitizers, a window, sheet or
// control touched after it was deleted ends the test with the sanitizer's
// report. Sounds, speech, the browser, printing and file dialogs go to the
// recording platform, the keyring is a fake, and the maker's web server is
// one of the test's own.
#include "app/PrefsModule.h"
#include "app/Resources.h"
#include "app/TallymoorApp.h"
#include "app/WebAddresses.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "prefs/PrefsTestDoubles.h"
#include "support/FakePlatform.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString prefsFileName = QStringLiteral("Tallymoor4 Preferences");

// The maker's web server: a newer version, and a rates page the program
// cannot read, so that the version and the rates sheets show.
class MakerServer : public QObject {
public:
    MakerServer()
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [socket] { answer(socket); });
        });
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server.serverPort()); }

private:
    static void answer(QTcpSocket* socket)
    {
        const QByteArray request = socket->readAll();
        const QByteArray body = request.contains("version") ? "Tlmr 9.9.9" : "<html>no rates</html>";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server;
};

// One typed key: its key code and the text it carries without modifiers.
struct TypedKey {
    Qt::Key key;
    const char16_t* text;
};

// The calculator's keys, the keys of fields, lists and menus, and a few
// characters of other keyboards.
const TypedKey typedKeys[] = {
    {Qt::Key_0, u"0"},         {Qt::Key_1, u"1"},           {Qt::Key_2, u"2"},          {Qt::Key_3, u"3"},
    {Qt::Key_4, u"4"},         {Qt::Key_5, u"5"},           {Qt::Key_6, u"6"},          {Qt::Key_7, u"7"},
    {Qt::Key_8, u"8"},         {Qt::Key_9, u"9"},           {Qt::Key_Plus, u"+"},       {Qt::Key_Minus, u"-"},
    {Qt::Key_Asterisk, u"*"},  {Qt::Key_Slash, u"/"},       {Qt::Key_Equal, u"="},      {Qt::Key_Period, u"."},
    {Qt::Key_Comma, u","},     {Qt::Key_Exclam, u"!"},      {Qt::Key_Space, u" "},      {Qt::Key_A, u"a"},
    {Qt::Key_C, u"c"},         {Qt::Key_D, u"d"},           {Qt::Key_E, u"e"},          {Qt::Key_I, u"i"},
    {Qt::Key_L, u"l"},         {Qt::Key_N, u"n"},           {Qt::Key_P, u"p"},          {Qt::Key_Q, u"q"},
    {Qt::Key_R, u"r"},         {Qt::Key_S, u"s"},           {Qt::Key_T, u"t"},          {Qt::Key_U, u"u"},
    {Qt::Key_V, u"v"},         {Qt::Key_X, u"x"},           {Qt::Key_Y, u"y"},          {Qt::Key_Z, u"z"},
    {Qt::Key_Return, u"\r"},   {Qt::Key_Enter, u"\r"},      {Qt::Key_Escape, u"\x1b"},  {Qt::Key_Backspace, u"\b"},
    {Qt::Key_Delete, u""},     {Qt::Key_Tab, u"\t"},        {Qt::Key_Backtab, u""},     {Qt::Key_Left, u""},
    {Qt::Key_Right, u""},      {Qt::Key_Up, u""},           {Qt::Key_Down, u""},        {Qt::Key_Home, u""},
    {Qt::Key_End, u""},        {Qt::Key_PageDown, u""},     {Qt::Key_F1, u""},          {Qt::Key_Menu, u""},
    {Qt::Key_ssharp, u"ß"},    {Qt::Key_plusminus, u"±"},   {Qt::Key_sterling, u"£"},   {Qt::Key_yen, u"¥"},
    {Qt::Key_Ccedilla, u"ç"},  {Qt::Key_unknown, u"π"},
};

// The menus' shortcuts, typed more often than chance would: the tape, copy
// and paste, the version check, and the stop of a long computation. (Quit
// has an action of its own.)
const std::pair<Qt::Key, Qt::KeyboardModifiers> menuKeys[] = {
    {Qt::Key_T, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_Period, Qt::ControlModifier},
};

// Records what is played, spoken, printed and opened, as FakePlatform does,
// and yields to the event loop as the desktop's platform does: in a busy
// wait the user's input waits, other events (timers, sockets, a window's
// close box) go on; in a sleep every event arrives.
class DesktopPlatform : public FakePlatform {
public:
    void backgroundTasks() override
    {
        ++inputHeldBack;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        --inputHeldBack;
    }
    // An event loop of its own, as the desktop's sleep runs, but one turn
    // long. The user's input arrives in it too.
    bool sleepUntilTick(qint64) override
    {
        ++sleeping;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        --sleeping;
        return true;
    }

    int inputHeldBack = 0;
    // Inside a key's pressed look.
    int sleeping = 0;
};

// Acts once per turn of whichever event loop runs, the nested ones included:
// each action posts the next before it acts, so that the next one arrives in
// any event loop that the action itself may start.
class Driver : public QObject {
public:
    Driver(DesktopPlatform& desktop, quint32 seed, int actions)
        : remaining(actions), desktop(desktop), random(seed)
    {
        qApp->installEventFilter(this);
    }

    void start()
    {
        running = true;
        postNext();
    }
    void stop() { running = false; }

    int remaining;
    int menusShown = 0;
    int sheetsShown = 0;
    // The main window closed while a handler of the program was running.
    int closedInsideAHandler = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched == CalcWindow::existing()
            && (depth > 1 || desktop.inputHeldBack > 0 || desktop.sleeping > 0))
            ++closedInsideAHandler;
        if (event->type() == QEvent::Show) {
            if (qobject_cast<QMenu*>(watched))
                ++menusShown;
            else if (qobject_cast<Sheet*>(watched))
                ++sheetsShown;
        }
        return false;
    }

private:
    DesktopPlatform& desktop;
    QRandomGenerator random;
    bool running = false;
    bool posted = false;
    int depth = 0;
    int timestamp = 0;

    int below(int n) { return int(random.bounded(quint32(n))); }

    // Where the user's input goes: an open menu or pop-up list, else the
    // window in front.
    static QWidget* front()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        if (QWidget* active = QApplication::activeWindow())
            return active;
        return CalcWindow::existing();
    }

    // A window that a modal window in front of it blocks: the desktop does
    // not pass it the click on its close box.
    static bool blocked(const QWidget* window)
    {
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            if (other == window || !other->isVisible() || other->windowModality() == Qt::NonModal)
                continue;
            if (other->windowModality() == Qt::ApplicationModal)
                return true;
            for (const QWidget* owner = other->parentWidget(); owner; owner = owner->parentWidget())
                if (owner->window() == window)
                    return true;
        }
        return false;
    }

    void closeBox(QWidget* window)
    {
        if (window && window->isVisible() && window->isWindow() && window->windowType() != Qt::Popup
            && !blocked(window))
            window->close();
    }

    Qt::KeyboardModifiers randomModifiers()
    {
        const int r = below(100);
        if (r < 60)
            return Qt::NoModifier;
        if (r < 75)
            return Qt::ControlModifier;
        if (r < 85)
            return Qt::AltModifier;
        if (r < 93)
            return Qt::ShiftModifier;
        if (r < 98)
            return Qt::ControlModifier | Qt::ShiftModifier;
        return Qt::ControlModifier | Qt::AltModifier;
    }

    // Events are handed to the window as the desktop hands them, one at a
    // time; an event loop that one of them starts may close the window before
    // the next.
    void type(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
    {
        const QPointer<QWindow> window = target->windowHandle();
        const std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
            {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
        // The keyboard's state, as a handler that reads it while the key is typed sees it.
        desktop.modifiers = modifiers;
        Qt::KeyboardModifiers held;
        for (const auto& [modifier, modifierKey] : modifierKeys) {
            if (!modifiers.testFlag(modifier))
                continue;
            if (window)
                qt_handleKeyEvent(window, QEvent::KeyPress, modifierKey, held);
            held |= modifier;
        }
        const QString typed = modifiers & Qt::ControlModifier ? QString() : text;
        if (window)
            qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, typed);
        if (window)
            qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, typed);
        for (auto it = std::rbegin(modifierKeys); it != std::rend(modifierKeys); ++it) {
            if (!modifiers.testFlag(it->first))
                continue;
            if (window)
                qt_handleKeyEvent(window, QEvent::KeyRelease, it->second, held);
            held &= ~it->first;
        }
        desktop.modifiers = Qt::NoModifier;
    }

    void click(QWidget* top, Qt::MouseButton button)
    {
        QList<QWidget*> controls{top};
        for (QWidget* child : top->findChildren<QWidget*>())
            if (child->isVisible() && child->window() == top)
                controls << child;
        QWidget* control = controls.at(below(int(controls.size())));
        // The menu bar is a narrow strip: aimed at more often than chance would.
        if (QWidget* bar = top->findChild<QMenuBar*>(); bar && bar->isVisible() && below(20) == 0)
            control = bar;
        const QPoint inside(below(std::max(1, control->width())), below(std::max(1, control->height())));
        const QPointer<QWindow> window = top->windowHandle();
        if (!window)
            return;
        const QPointF at = control->mapTo(top, inside);
        const QPointF global = window->mapToGlobal(at.toPoint());
        const Qt::KeyboardModifiers modifiers = below(10) == 0 ? randomModifiers() : Qt::NoModifier;
        desktop.modifiers = modifiers;
        const int presses = below(20) == 0 ? 2 : 1;
        // Far enough from the last click that two clicks never make a double click by chance.
        timestamp += 1000;
        for (int i = 0; i < presses; ++i) {
            if (window)
                qt_handleMouseEvent(window, at, global, button, button, QEvent::MouseButtonPress, modifiers,
                                    ++timestamp);
            if (window)
                qt_handleMouseEvent(window, at, global, {}, button, QEvent::MouseButtonRelease, modifiers,
                                    ++timestamp);
        }
        desktop.modifiers = Qt::NoModifier;
    }

    // Opens a menu of the main window's menu bar as a user does: Alt alone
    // steps into the menu bar and Down opens its menu, or a click on the
    // menu's title. (The menu bar sees Alt alone only when it comes as a
    // widget's event.)
    void openMenu()
    {
        CalcWindow* main = CalcWindow::existing();
        auto* bar = main ? main->findChild<QMenuBar*>() : nullptr;
        if (!bar || !bar->isVisible() || blocked(main) || QApplication::activePopupWidget())
            return;
        if (below(2) == 0) {
            QTest::keyClick(main->focusWidget() ? main->focusWidget() : main, Qt::Key_Alt, Qt::AltModifier);
            if (QApplication::focusWidget() == bar)
                QTest::keyClick(bar, Qt::Key_Down);
            return;
        }
        const QRect title = bar->actionGeometry(bar->actions().at(below(int(bar->actions().size()))));
        const QPointer<QWindow> window = main->windowHandle();
        if (title.isEmpty() || !window)
            return;
        const QPoint at = bar->mapTo(main, title.center());
        timestamp += 1000;
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, ++timestamp);
        if (window)
            qt_handleMouseEvent(window, at, window->mapToGlobal(at), {}, Qt::LeftButton, QEvent::MouseButtonRelease,
                                {}, ++timestamp);
    }

    // A window on the screen at random, the main window as often as all others.
    QWidget* anyWindow()
    {
        QWidgetList windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowType() != Qt::Popup && window != CalcWindow::existing())
                windows << window;
        CalcWindow* main = CalcWindow::existing();
        if (windows.isEmpty() || (main && main->isVisible() && below(2) == 0))
            return main;
        return windows.at(below(int(windows.size())));
    }

    // One action waits in the queue at any time.
    void postNext()
    {
        if (std::exchange(posted, true))
            return;
        QMetaObject::invokeMethod(this, &Driver::act, Qt::QueuedConnection);
    }

    void act()
    {
        posted = false;
        if (!running)
            return;
        if (remaining <= 0) {
            running = false;
            if (CalcWindow* main = CalcWindow::existing())
                main->close();
            return;
        }
        postNext();
        // Keeps the stack within bounds while input keeps arriving in nested loops.
        if (depth > 6)
            return;
        ++depth;
        const int r = below(10000);
        if (desktop.inputHeldBack > 0) {
            // Only the window manager's close box gets through while the
            // program holds the user's input back.
            if (r < 30) {
                --remaining;
                closeBox(anyWindow());
            }
        } else if (desktop.sleeping > 0 && r < 300) {
            // The main window closed while a key shows pressed, its handler waiting.
            --remaining;
            closeBox(CalcWindow::existing());
        } else if (QPointer<QWidget> target = front()) {
            --remaining;
            if (r < 5200) {
                const TypedKey& key = typedKeys[below(std::size(typedKeys))];
                type(target, key.key, QString::fromUtf16(key.text), randomModifiers());
            } else if (r < 5600) {
                const auto& [key, modifiers] = menuKeys[below(std::size(menuKeys))];
                type(target, key, QString(), modifiers);
            } else if (r < 5630) {
                type(target, Qt::Key_Q, QString(), Qt::ControlModifier);
            } else if (r < 6000) {
                openMenu();
            } else if (r < 9380) {
                click(target, Qt::LeftButton);
            } else if (r < 9680) {
                click(target, Qt::RightButton);
            } else if (r < 9830) {
                click(target, Qt::MiddleButton);
            } else if (r < 9980) {
                // The close box of a sheet or another window in front of the main window.
                if (target->window() != CalcWindow::existing())
                    closeBox(target->window());
            } else {
                closeBox(CalcWindow::existing());
            }
        }
        --depth;
    }
};

}  // namespace

class TestRandomInput : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<DesktopPlatform> desktop;
    std::unique_ptr<FakeSecretStore> keyring;
    std::unique_ptr<MakerServer> maker;

private slots:
    void initTestCase()
    {
        QVERIFY(prefsDir.isValid());
        QLocale::setDefault(QLocale::c());
        SetResourcesFolderOverride(QString::fromUtf8(qgetenv("TALLYMOOR_SOURCE_DIR")) + "/resources");
        desktop = std::make_unique<DesktopPlatform>();
        desktop->prefsFolder = prefsDir.path();
        keyring = std::make_unique<FakeSecretStore>();
        maker = std::make_unique<MakerServer>();
        WebAddresses::SetMakerHost(maker->host());
        // Every start-up task runs, and the first start shows the donation reminder.
        PrefsModule::ResetForTesting();
        PrefsModule::SetName(prefsFileName, "PREF");
        PrefsModule::SetBooleanValue("UpdateExchangeRates", true, true);
        PrefsModule::SetBooleanValue("CheckForUpdates", true, true);
        PrefsModule::SetNumberValue("NumberOfLaunchesVal", 50, true);
        QVERIFY(PrefsModule::WriteOut());
    }

    void cleanupTestCase()
    {
        if (TapeWindow* tape = TapeWindow::existing())
            tape->hide();
        WebAddresses::SetMakerHost(WebAddresses::DefaultMakerHost);
    }

    void randomKeysAndClicksNeverUseAWindowAfterItIsGone_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 2") << 2u;
        QTest::newRow("seed 3") << 3u;
    }
    void randomKeysAndClicksNeverUseAWindowAfterItIsGone()
    {
        QFETCH(quint32, seed);
        Driver driver(*desktop, seed, 3000);
        int starts = 0;
        while (driver.remaining > 0) {
            // Each start reads the file the last one left, as a new run of the program does.
            PrefsModule::ResetForTesting();
            CalcWindow::instance(CalcWindow::TabPages::WhenNeeded).show();
            ++starts;
            driver.start();
            // Ends when the main window closes, by the stream's keys or at its end.
            QApplication::exec();
            driver.stop();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!CalcWindow::existing());
        }
        // The stream did what it is here for.
        qInfo("%d starts, %d menus, %d sheets, %d closings inside a handler", starts, driver.menusShown,
              driver.sheetsShown, driver.closedInsideAHandler);
        QVERIFY(starts > 2);
        QVERIFY(driver.menusShown > 0);
        QVERIFY(driver.sheetsShown > 0);
        QVERIFY(driver.closedInsideAHandler > 0);
    }
};

QTEST_MAIN(TestRandomInput)
#include "tst_randominput.moc"
