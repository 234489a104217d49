// The program ends when its window closes, whatever its start-up thread or
// a name lookup is still waiting for. The real start-up runs in a child
// process (this test program started again) whose session bus takes the
// connection and never answers, or whose resolver never answers; the child
// closes its window once it is on the screen.
#include "app/PrefsModule.h"
#include "app/TallymoorApp.h"
#include "mainwindow/CalcWindow.h"
#include "support/FirstWindowShown.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

namespace {

const char* const ChildSwitch = "TALLYMOOR_CLOSE_ONCE_SHOWN";
const char* const SilentResolverSwitch = "TALLYMOOR_SILENT_RESOLVER";
const QByteArray ClosingLine = "closing the window\n";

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

// Starts the program's own start-up in a child whose home is home and whose
// session bus is at the path bus.
void startChild(QProcess& child, const QTemporaryDir& home, const QString& bus, bool silentResolver)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ChildSwitch, "1");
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
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(ChildSwitch)) {
        qAddPreRoutine(closeOnceShown);
        return TallymoorApp::run(argc, argv);
    }
    QCoreApplication application(argc, argv);
    TestQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quit.moc"
