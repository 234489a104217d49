#include "app/TallymoorApp.h"

#include "app/DesktopStyle.h"
#include "app/FileTypes.h"
#include "app/PrefsSaveErrorWindow.h"
#include "app/Resources.h"
#include "mainwindow/CalcWindow.h"
#include "prefs/PreferencesWindow.h"
#include "prefs/ProxyPassword.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QSocketNotifier>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <semaphore>
#include <thread>
#include <unistd.h>

namespace {
TallymoorApp* theApp = nullptr;
// An application object that App() made on first use; released with the
// QApplication, while widgets can still be deleted.
TallymoorApp* madeOnFirstUse = nullptr;

void releaseMadeOnFirstUse()
{
    delete madeOnFirstUse;
    madeOnFirstUse = nullptr;
}

// Two waits stand between the start and the window; a thread of its own
// takes them while the application object and the window are built.
// - The first control made reaches the accessibility bridge, which waits for
//   the session bus; where there is none, the bus library first tries to
//   start one. The connection, which any thread may ask for, is opened as
//   soon as the application object is made and found open by the bridge.
// - The window cannot be sized before the system's fonts are read and the
//   menu bar has measured its titles. The font configuration is read while
//   the application object connects to the display; the font list, which
//   needs that object, after it (the font database is thread-safe), and with
//   it the fonts that stand in for letters the menu bar's font lacks, which
//   the database keeps for every thread.
// It must end before the application object goes, as it reads the fonts.
class StartupReaders {
public:
    StartupReaders()
        : reader([this] {
              FcInit();
              applicationReady.acquire();
              QDBusConnection::sessionBus();
              QFontDatabase::families();
              QFontMetrics(QGuiApplication::font()).horizontalAdvance(QStringLiteral("File"));
              done.release();
          })
    {
    }
    void applicationMade() { applicationReady.release(); }
    // Joins the thread if it ends its work within `limit`.
    bool joinWithin(std::chrono::milliseconds limit)
    {
        if (!done.try_acquire_for(limit))
            return false;
        reader.join();
        return true;
    }

private:
    std::binary_semaphore applicationReady{0};
    std::binary_semaphore done{0};
    std::jthread reader;
};

// The signals that end a session or a terminal's programs. Their handler
// writes to a pipe, which the event loop reads; it may call nothing that
// allocates or locks. Any thread may take one, two threads at once.
constexpr int QuitSignals[] = {SIGTERM, SIGHUP, SIGINT};
int quitPipe[2] = {-1, -1};
// When the first of them came, on the monotonic clock in nanoseconds; 0 before.
std::atomic<std::int64_t> firstQuitSignalAt{0};
std::atomic<bool> quitSaveTried{false};
static_assert(std::atomic<std::int64_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
// How long after the first a repeated signal is ignored while the quit has
// not tried to save: a closed terminal sends two hangups, a logout SIGTERM
// and SIGHUP, microseconds apart; a user who presses Ctrl+C again later
// wants a program that no longer answers gone.
constexpr std::int64_t RepeatWaitsForTheSave = 3'000'000'000;

std::int64_t monotonicNanoseconds()
{
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::max<std::int64_t>(std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec, 1);
}

extern "C" void AskToQuit(int signalNumber)
{
    const int savedErrno = errno;
    const std::int64_t now = monotonicNanoseconds();
    std::int64_t first = 0;
    if (firstQuitSignalAt.compare_exchange_strong(first, now)) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(quitPipe[1], &byte, 1);
    } else if (quitSaveTried || now - first >= RepeatWaitsForTheSave) {
        // The signal's own action ends the program once this handler returns.
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
    }
    errno = savedErrno;
}
}

TallymoorApp& App()
{
    if (!theApp && madeOnFirstUse)
        theApp = madeOnFirstUse;
    if (!theApp) {
        madeOnFirstUse = new TallymoorApp;
        madeOnFirstUse->_NewAppInstance();
        madeOnFirstUse->_ApplicationAddMenuHandlers();
        qAddPostRoutine(releaseMadeOnFirstUse);
    }
    return *theApp;
}

TallymoorApp::TallymoorApp()
{
    theApp = this;
}

TallymoorApp::~TallymoorApp()
{
    delete MenuBar.data();
    if (theApp == this)
        theApp = nullptr;
}

int TallymoorApp::run(int argc, char* argv[])
{
    // The menu bar is shown in the window: asking the desktop whether it
    // offers a global menu bar would only delay the start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    StartupReaders readers;
    QApplication application(argc, argv);
    readers.applicationMade();
    QApplication::setStyle(new DesktopStyle);
    QApplication::setApplicationName("Tallymoor");
    QApplication::setOrganizationName("Tallymoor");
    TallymoorApp app;
    app.QuitOnSignals();
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &app, &TallymoorApp::SaveForTheDesktop);
    app.Startup();
    const int code = QApplication::exec();
    // A keyring write started by the last closing may still be on its way.
    ProxyPassword::FinishPending();
    app.Event_Close();
    if (!readers.joinWithin(std::chrono::seconds(1))) {
        // A session bus that takes the connection and never answers holds
        // the thread for ever. The settings are saved by now; the process
        // ends without destroying the application object under the thread.
        std::fflush(nullptr);
        _exit(code);
    }
    return code;
}

void TallymoorApp::Startup()
{
    _InitFileTypes();
    _SetWindowIcon();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
}

void TallymoorApp::_InitFileTypes()
{
    FileTypes::_Initialize();
}

void TallymoorApp::_SetWindowIcon()
{
    if (const Picture* icon = Tallymoor48x48icon())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon->image)));
}

void TallymoorApp::_NewAppInstance()
{
    if (!MenuBar)
        MenuBar = new Menu;
    theApp = this;
}

void TallymoorApp::_ApplicationAddMenuHandlers()
{
    struct Row {
        const char* itemName;
        bool (TallymoorApp::*handler)();
    };
    static constexpr Row rows[] = {
        {"VisitOurWebSiteMenu", &TallymoorApp::_VisitOurWebSiteMenu_Action},
        {"AppleAbout", &TallymoorApp::_AppleAbout_Action},
        {"EditPreferences", &TallymoorApp::_EditPreferences_Action},
        {"SpeechSpeakButtonMenu", &TallymoorApp::_SpeechSpeakButtonMenu_Action},
        {"SpeechSpeakTotalMenu", &TallymoorApp::_SpeechSpeakTotalMenu_Action},
        {"FileTapeControlMenu", &TallymoorApp::_FileTapeControlMenu_Action},
        {"FileSaveTape", &TallymoorApp::_FileSaveTape_Action},
        {"MenuCustomize", &TallymoorApp::_MenuCustomize_Action},
        {"DonateMenu", &TallymoorApp::_DonateMenu_Action},
        {"CheckForUpdatesMenu", &TallymoorApp::_CheckForUpdatesMenu_Action},
        {"FilePageSetup", &TallymoorApp::_FilePageSetup_Action},
        {"FilePrintTape", &TallymoorApp::_FilePrintTape_Action},
    };
    for (const Row& row : rows) {
        const auto handler = row.handler;
        MenuBar->AddMenuHandler(this, QString::fromLatin1(row.itemName), [this, handler] { return (this->*handler)(); });
    }
    MenuBar->AddEnableMenuItemsHandler(this, [this] { Event_EnableMenuItems(); });
    PreferencesWindow::InstallHooks();
    PrefsSaveErrorWindow::InstallReport();
}

void TallymoorApp::_MakeDefaultView()
{
    CalcWindow::instance(CalcWindow::TabPages::WhenNeeded).show();
}

void TallymoorApp::QuitOnSignals()
{
    if (pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("tallymoor: no pipe for the quit signals");
        return;
    }
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        char byte;
        while (read(quitPipe[0], &byte, 1) > 0) {
        }
        notifier->setEnabled(false);
        QuitAskingNothing();
    });
    struct sigaction action = {};
    action.sa_handler = AskToQuit;
    // One handler at a time, and system calls that a signal interrupts go on.
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : QuitSignals)
        sigaddset(&action.sa_mask, signalNumber);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : QuitSignals) {
        // A signal ignored from the start (nohup, a shell's background job)
        // stays ignored.
        struct sigaction present = {};
        if (sigaction(signalNumber, nullptr, &present) == 0 && present.sa_handler == SIG_IGN)
            continue;
        sigaction(signalNumber, &action, nullptr);
    }
}

void TallymoorApp::QuitAskingNothing()
{
    CalcWindow* main = CalcWindow::existing();
    if (!main) {
        QCoreApplication::exit(0);
        return;
    }
    main->QuitAsksNothing = true;
    main->close();
    // A window already closing has its event loops ended here: the message
    // that its save failed waits for no click.
    QCoreApplication::exit(0);
}

void TallymoorApp::QuitSaveTried()
{
    quitSaveTried = true;
}

void TallymoorApp::SaveForTheDesktop()
{
    if (CalcWindow* main = CalcWindow::existing())
        main->SaveAskingNothing();
}
