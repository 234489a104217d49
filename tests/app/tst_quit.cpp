// The program ends when its window closes, whatever its start-up thread or
// a name lookup is still waiting for, and quits as its Quit item does when
// the system tells it to end. The real start-up runs in a child process (this
// test program started again) whose session bus takes the connection and
// never answers, or whose resolver never answers; the child closes its window
// once it is on the screen, or waits for a signal with a value in its display
// and in a memory bank.
#include "app/PrefsFile.h"
#include "app/PrefsModule.h"
#include "app/TallymoorApp.h"
#include "mainwindow/CalcWindow.h"
#include "support/FirstWindowShown.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QApplication>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

namespace {

const char* const ChildSwitch = "TALLYMOOR_CLOSE_ONCE_SHOWN";
const char* const SilentResolverSwitch = "TALLYMOOR_SILENT_RESOLVER";
const QByteArray ClosingLine = "closing the window\n";
// The child that waits to be told to end, and what it does meanwhile: one
// of the rows of `childSteps`.
const char* const WaitingChildSwitch = "TALLYMOOR_WAIT_WITH_A_VALUE";
const QByteArray ReadyLine = "ready\n";
const QByteArray QuittingLine = "quitting\n";
const QByteArray SavedLine = "saved\n";
const QByteArray MessageShownLine = "message shown\n";
const QString PrefsFileName = QStringLiteral("Tallymoor4 Preferences");

std::atomic<bool> lookupStarted{false};

}

// Every name lookup of this program reaches the system through getaddrinfo,
// which this definition stands in for. In a child given the switch it is a
// resolver that never answers: it blocks its caller for good.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result)
{
    if (std::getenv(SilentResolverSwitch)) {
        lookupStarted = true;
        for (;;)
            pause();
    }
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return system(node, service, hints, result);
}

namespace {

// Closes the main window, as its close box does, once it has been on the
// screen and its start-up tasks have run (with a silent resolver, once they
// wait for it).
void closeWhenStarted()
{
    CalcWindow* calc = CalcWindow::existing();
    const bool silentResolver = std::getenv(SilentResolverSwitch);
    if (calc && !calc->StartupMessageTimer->isActive() && (!silentResolver || lookupStarted)) {
        if (silentResolver) {
            std::fputs(ClosingLine.constData(), stdout);
            std::fflush(stdout);
        }
        calc->close();
    } else {
        QTimer::singleShot(50, qApp, closeWhenStarted);
    }
}

void closeOnceShown()
{
    WhenFirstWindowShown(closeWhenStarted);
}

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

// What the waiting child does once 42 is in its display and in bank 3.
void waitWithASheetOpen(CalcWindow& calc)
{
    calc.ShowDonationReminder();
}
// Its quit then lasts, as one that waits for a keyring that does not answer.
void waitAndQuitSlowly(CalcWindow&)
{
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        say(QuittingLine);
        QThread::sleep(30);
    });
}
// The desktop asks it to save, as at a logout.
void saveAtTheDesktopsRequest(CalcWindow&)
{
    QSessionManager* session = qApp->findChild<QSessionManager*>();
    if (!session)
        qFatal("the application has no session manager");
    emit qApp->commitDataRequest(*session);
    say(SavedLine);
}
// It quits, as its Quit item does, into the message that the settings could
// not be saved, and says when that message is on the screen.
void sayWhenAMessageBoxShows()
{
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        say(MessageShownLine);
    else
        QTimer::singleShot(20, qApp, sayWhenAMessageBoxShows);
}
void quitIntoTheMessageThatTheSaveFailed(CalcWindow& calc)
{
    sayWhenAMessageBoxShows();
    QTimer::singleShot(0, &calc, &QWidget::close);
}
// Its event loop stops answering for good.
void stopAnswering(CalcWindow&)
{
    QTimer::singleShot(0, qApp, [] {
        for (;;)
            pause();
    });
}
const std::pair<const char*, void (*)(CalcWindow&)> childSteps[] = {
    {"nothing more", [](CalcWindow&) {}},
    {"a sheet open", waitWithASheetOpen},
    {"a slow quit", waitAndQuitSlowly},
    {"the desktop's request to save", saveAtTheDesktopsRequest},
    {"a quit into the failed save's message", quitIntoTheMessageThatTheSaveFailed},
    {"an event loop that does not answer", stopAnswering},
};

// Once the start-up tasks have run: 42 typed and added to bank 3, as the
// user does it, then the step the switch names.
void putAValueInTheDisplayAndABank()
{
    CalcWindow* calc = CalcWindow::existing();
    if (!calc || calc->StartupMessageTimer->isActive()) {
        QTimer::singleShot(50, qApp, putAValueInTheDisplayAndABank);
        return;
    }
    QTest::keyClicks(calc, "42");
    QCursor::setPos(calc->centralWidget()->mapToGlobal(QPoint(90, 150)));
    QTest::mouseClick(calc->StoragePlusButton, Qt::LeftButton);
    QListWidget* banks = calc->StorageMenu;
    QTest::mouseClick(banks->viewport(), Qt::LeftButton, {}, banks->visualItemRect(banks->item(2)).center());
    const QByteArray step = qgetenv(WaitingChildSwitch);
    for (const auto& [name, run] : childSteps)
        if (step == name)
            run(*calc);
    say(ReadyLine);
}

void waitOnceShown()
{
    WhenFirstWindowShown(putAValueInTheDisplayAndABank);
}

// Starts the program's own start-up in a child whose home is home and whose
// session bus is at the path bus. The child closes its window once started,
// or, given a step, waits as putAValueInTheDisplayAndABank says.
void startChild(QProcess& child, const QTemporaryDir& home, const QString& bus, bool silentResolver,
                const QByteArray& waitingStep = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(waitingStep.isEmpty() ? ChildSwitch : WaitingChildSwitch,
                       waitingStep.isEmpty() ? "1" : QString::fromUtf8(waitingStep));
    if (silentResolver)
        environment.insert(SilentResolverSwitch, "1");
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + bus);
    // What the child is for is when it ends. It ends while the toolkit's own
    // bus thread may still be winding down, whose bookkeeping the leak check
    // at the end of a sanitized build then counts as lost now and then; the
    // program's own leaks are looked for by the tests that run it in-process.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", (sanitizer.isEmpty() ? QString() : sanitizer + ':') + "detect_leaks=0");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
}

// Starts the child as startChild does, with no bus to find and waiting as
// `step` says; true once it has started.
bool startWithoutBus(QProcess& child, const QTemporaryDir& home, const QByteArray& step)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startChild(child, home, home.filePath("no-bus"), false, step);
    return child.waitForStarted();
}

// Writes a preferences file into home's settings folder, as the program
// does, with the settings that `fill` sets; returns its path.
QString writeSettings(const QTemporaryDir& home, const std::function<void()>& fill)
{
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
    PrefsModule::ResetForTesting();
    PrefsModule::SetName(PrefsFileName, "PREF");
    fill();
    const bool written = PrefsModule::WriteOut();
    const QString path = PrefsModule::FilePath();
    PrefsModule::ResetForTesting();
    qputenv("XDG_CONFIG_HOME", config);
    return written ? path : QString();
}

// A preferences file that keeps the display value and the memory banks
// between runs; returns its path.
QString writeKeepingValueAndBanks(const QTemporaryDir& home)
{
    return writeSettings(home, [] {
        PrefsModule::SetBooleanValue("SaveDisplaySetting", true, true);
        PrefsModule::SetBooleanValue("SaveMemoryBanksSetting", true, true);
    });
}

// Reads the child's standard output into `output` until it holds `line`
// or the child has ended.
bool waitForLine(QProcess& child, QByteArray& output, const QByteArray& line, int ms = 20000)
{
    return QTest::qWaitFor([&] {
        output += child.readAllStandardOutput();
        return output.contains(line) || child.state() == QProcess::NotRunning;
    }, ms) && output.contains(line);
}

// What the waiting child leaves in its file of the value it holds.
const QStringList ValueAndBank{"display 42", "bank 3 42", "bank 3 shown 1"};
QStringList valueAndBankIn(const QString& prefsFile)
{
    QFile file(prefsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {"no file"};
    const PrefsLists stored = PrefsFile::Parse(file.readAll());
    QStringList held;
    for (const auto& entry : stored.Strings)
        if (entry.key == "SavedDisplayValue")
            held << "display " + entry.value;
    for (const auto& entry : stored.Numbers)
        if (entry.key == "SavedStorageValue3")
            held << "bank 3 " + QString::number(entry.value);
    for (const auto& entry : stored.Booleans)
        if (entry.key == "MemoryBankVisible3")
            held << "bank 3 shown " + QString::number(entry.value);
    return held;
}

// Whether `signalNumber` has been sent to the process and not yet taken by it.
bool pending(qint64 pid, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("ShdPnd:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1;
    return false;
}

// Sends `second` as soon as the process has taken `first`, as a closed
// terminal's two hangups come: a signal sent while the same one still waits
// would merge with it.
void sendBackToBack(qint64 pid, int first, int second)
{
    ::kill(pid, first);
    QDeadlineTimer taken(2000);
    while (pending(pid, first) && !taken.hasExpired()) {
    }
    ::kill(pid, second);
}

// A file in place of the preferences file that the program refuses to write
// over, as one too large to have been read at the start; sparse, so it takes
// no room.
bool putAnUnreadFile(const QTemporaryDir& home, QFile& file)
{
    const QString folder = home.filePath(".config/Tallymoor");
    file.setFileName(QDir(folder).filePath(PrefsFileName));
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.resize(33 * 1024 * 1024);
}

// Whether the child ends within ms; one that does not is killed.
bool endsWithin(QProcess& child, int ms)
{
    if (QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, ms))
        return true;
    child.kill();
    child.waitForFinished();
    return false;
}

}

class TestQuit : public QObject {
    Q_OBJECT

private slots:
    void programEndsAfterItsWindowClosesWhileTheSessionBusIsSilent()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // Takes every connection and never answers: the bus library waits
        // for the reply to its greeting without a limit.
        QLocalServer bus;
        QVERIFY(bus.listen(home.filePath("bus")));
        QList<QLocalSocket*> held;
        connect(&bus, &QLocalServer::newConnection, &bus, [&] {
            while (QLocalSocket* connection = bus.nextPendingConnection())
                held << connection;
        });

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        startChild(child, home, home.filePath("bus"), false);
        QVERIFY(child.waitForStarted());
        QVERIFY2(endsWithin(child, 10000), "the program did not end after its window closed");
        QVERIFY2(!held.isEmpty(), "the program never connected to the bus");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(QFileInfo(home.filePath(".config/Tallymoor/Tallymoor4 Preferences")).size() > 0);
    }

    void programEndsAfterItsWindowClosesWhileANameLookupHangs_data()
    {
        QTest::addColumn<QString>("preference");
        QTest::newRow("update check") << "CheckForUpdates";
        QTest::newRow("rate download") << "UpdateExchangeRates";
    }
    void programEndsAfterItsWindowClosesWhileANameLookupHangs()
    {
        QFETCH(QString, preference);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
        PrefsModule::ResetForTesting();
        PrefsModule::SetName("Tallymoor4 Preferences", "PREF");
        PrefsModule::SetBooleanValue(preference, true, true);
        const bool written = PrefsModule::WriteOut();
        const QString prefsFile = PrefsModule::FilePath();
        PrefsModule::ResetForTesting();
        qputenv("XDG_CONFIG_HOME", config);
        QVERIFY(written);
        QFile prefs(prefsFile);
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        const QByteArray before = prefs.readAll();
        prefs.close();

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // No bus at all: the bus's own wait is not what this measures.
        startChild(child, home, home.filePath("no-bus"), true);
        QVERIFY(child.waitForStarted());
        QByteArray output;
        QVERIFY2(QTest::qWaitFor([&] {
                     output += child.readAllStandardOutput();
                     return output.contains(ClosingLine) || child.state() == QProcess::NotRunning;
                 }, 20000),
                 "the program never closed its window while looking up its server");
        QVERIFY2(output.contains(ClosingLine), output.constData());
        QElapsedTimer sinceClosing;
        sinceClosing.start();
        const bool ended = endsWithin(child, 10000);
        const qint64 took = sinceClosing.elapsed();
        QVERIFY2(ended && took < 1000,
                 qPrintable(QStringLiteral("the program lived on for %1 ms after its window closed").arg(took)));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        QVERIFY(prefs.readAll() != before);
    }

    // A logout, a shutdown, kill and a closed terminal end the program with
    // one of these signals: it quits as its Quit item does, settings saved.
    void aSignalQuitsAsTheQuitItemDoes_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QByteArray>("step");
        QTest::newRow("SIGTERM") << SIGTERM << QByteArray("nothing more");
        QTest::newRow("SIGHUP") << SIGHUP << QByteArray("nothing more");
        QTest::newRow("SIGINT") << SIGINT << QByteArray("nothing more");
        QTest::newRow("SIGTERM with a sheet open") << SIGTERM << QByteArray("a sheet open");
    }
    void aSignalQuitsAsTheQuitItemDoes()
    {
        QFETCH(int, signalNumber);
        QFETCH(QByteArray, step);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString prefsFile = writeKeepingValueAndBanks(home);
        QVERIFY(!prefsFile.isEmpty());

        QProcess child;
        QVERIFY(startWithoutBus(child, home, step));
        QByteArray output;
        QVERIFY2(waitForLine(child, output, ReadyLine), output.constData());
        QCOMPARE(::kill(child.processId(), signalNumber), 0);
        QVERIFY2(endsWithin(child, 10000), "the program did not end after the signal");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        QCOMPARE(valueAndBankIn(prefsFile), ValueAndBank);
    }

    // This quit asks nothing: a file that could not be read at the start
    // is left as it is, and the reason goes to the standard error.
    void aSignalQuitLeavesAnUnreadFileAndSaysSo()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QFile file;
        QVERIFY(putAnUnreadFile(home, file));
        file.close();
        const QDateTime written = QFileInfo(file).lastModified();

        QProcess child;
        startChild(child, home, home.filePath("no-bus"), false, "nothing more");
        QVERIFY(child.waitForStarted());
        QByteArray output;
        QVERIFY2(waitForLine(child, output, ReadyLine), output.constData());
        QCOMPARE(::kill(child.processId(), SIGTERM), 0);
        QVERIFY2(endsWithin(child, 10000), "the program did not end after the signal");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(errors.contains("The settings could not be saved to the file \"" + file.fileName()
                                 + "\": It was not read when the program started"),
                 qPrintable(errors));
        QCOMPARE(QFileInfo(file).size(), 33 * 1024 * 1024);
        QCOMPARE(QFileInfo(file).lastModified(), written);
    }

    // Started with SIGHUP ignored (by nohup), the program outlives its terminal.
    void aSignalIgnoredAtTheStartStaysIgnored()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess child;
        child.setChildProcessModifier([] { std::signal(SIGHUP, SIG_IGN); });
        QVERIFY(startWithoutBus(child, home, "nothing more"));
        QByteArray output;
        QVERIFY2(waitForLine(child, output, ReadyLine), output.constData());
        // Had the first quit the program, the second would end it at once.
        QCOMPARE(::kill(child.processId(), SIGHUP), 0);
        QCOMPARE(::kill(child.processId(), SIGTERM), 0);
        QVERIFY2(endsWithin(child, 10000), "the program did not end after SIGTERM");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

    // Once the settings are saved, nothing is lost by ending at once.
    void aSignalAfterTheQuitsSaveEndsTheProgramAtOnce()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess child;
        QVERIFY(startWithoutBus(child, home, "a slow quit"));
        QByteArray output;
        QVERIFY2(waitForLine(child, output, ReadyLine), output.constData());
        QCOMPARE(::kill(child.processId(), SIGTERM), 0);
        QVERIFY2(waitForLine(child, output, QuittingLine), output.constData());
        QCOMPARE(::kill(child.processId(), SIGTERM), 0);
        QVERIFY2(endsWithin(child, 10000), "the program did not end after the second signal");
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }

    // A closed terminal sends two hangups, a logout SIGTERM and then SIGHUP:
    // the second waits for the first's quit to try the save.
    void aSecondSignalRightAfterTheFirstLetsTheSettingsBeSaved_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("SIGHUP SIGHUP") << SIGHUP << SIGHUP;
        QTest::newRow("SIGTERM SIGHUP") << SIGTERM << SIGHUP;
    }
    void aSecondSignalRightAfterTheFirstLetsTheSettingsBeSaved()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString prefsFile = writeKeepingValueAndBanks(home);
        QVERIFY(!prefsFile.isEmpty());
        QProcess child;
        QVERIFY(startWithoutBus(child, home, "nothing more"));
        QByteArray output;
        QVERIFY2(waitForLine(child, output, ReadyLine), output.constData());
        sendBackToBack(child.processId(), first, second);
        QVERIFY2(endsWithin(child, 10000), "the program did not end after the signals");
        QCOMPARE(valueAndBankIn(prefsFile), ValueAndBank);
    }

    // The message that the quit could not save the settings waits for a
    // click, which no one gives at a logout.
    void aSignalEndsTheMessageThatTheSettingsCouldNotBeSaved()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QFile file;
        QVERIFY(putAnUnreadFile(home, file));
        file.close();
        QProcess child;
        QVERIFY(startWithoutBus(child, home, "a quit into the failed save's message"));
        QByteArray output;
        QVERIFY2(waitForLine(child, output, MessageShownLine), output.constData());
        QCOMPARE(::kill(child.processId(), SIGTERM), 0);
        QVERIFY2(endsWithin(child, 1000), "the program did not end within a second of the signal");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

    // A repeated Ctrl+C still ends a program that has stopped answering,
    // once the time a save may take has passed.
    void aSignalRepeatedThreeSecondsLaterEndsAProgramThatDoesNotAnswer()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess child;
        QVERIFY(startWithoutBus(child, home, "an event loop that does not answer"));
        QByteArray output;
        QVERIFY2(waitForLine(child, output, ReadyLine), output.constData());
        QTest::qWait(200);
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        QCOMPARE(::kill(child.processId(), SIGINT), 0);
        QTest::qWait(1000);
        QCOMPARE(::kill(child.processId(), SIGINT), 0);
        QTest::qWait(500);
        QVERIFY2(child.state() == QProcess::Running, "a signal 1 s after the first ended the program");
        QTest::qWait(int(3200 - sinceFirst.elapsed()));
        QCOMPARE(::kill(child.processId(), SIGINT), 0);
        QVERIFY2(endsWithin(child, 1000), "a signal 3 s after the first did not end the program");
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }

    // At a logout the desktop asks the program to save before it ends it.
    void theDesktopsRequestToSaveWritesTheSettings()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString prefsFile = writeKeepingValueAndBanks(home);
        QVERIFY(!prefsFile.isEmpty());
        QProcess child;
        QVERIFY(startWithoutBus(child, home, "the desktop's request to save"));
        QByteArray output;
        const bool saved = waitForLine(child, output, SavedLine);
        const bool running = child.state() == QProcess::Running;
        const QStringList held = valueAndBankIn(prefsFile);
        child.kill();
        child.waitForFinished();
        QVERIFY2(saved, output.constData());
        QVERIFY2(running, "the program ended at the request to save");
        QCOMPARE(held, ValueAndBank);
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(ChildSwitch)) {
        qAddPreRoutine(closeOnceShown);
        return TallymoorApp::run(argc, argv);
    }
    if (qEnvironmentVariableIsSet(WaitingChildSwitch)) {
        qAddPreRoutine(waitOnceShown);
        return TallymoorApp::run(argc, argv);
    }
    QCoreApplication application(argc, argv);
    TestQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quit.moc"
