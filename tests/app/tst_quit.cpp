// The program ends when its window closes, whatever its start-up thread is
// still waiting for. The real start-up runs in a child process (this test
// program started again) whose session bus takes the connection and never
// answers; the child closes its window once it is on the screen.
#include "app/TallymoorApp.h"
#include "mainwindow/CalcWindow.h"
#include "support/FirstWindowShown.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const char* const ChildSwitch = "TALLYMOOR_CLOSE_ONCE_SHOWN";

// Closes the main window, as its close box does, once it has been on the
// screen and its start-up tasks have run.
void closeWhenStarted()
{
    CalcWindow* calc = CalcWindow::existing();
    if (calc && !calc->StartupMessageTimer->isActive())
        calc->close();
    else
        QTimer::singleShot(50, qApp, closeWhenStarted);
}

void closeOnceShown()
{
    WhenFirstWindowShown(closeWhenStarted);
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ChildSwitch, "1");
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("bus"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        const bool ended = QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 10000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(ended, "the program did not end after its window closed");
        QVERIFY2(!held.isEmpty(), "the program never connected to the bus");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(QFileInfo(home.filePath(".config/Tallymoor/Tallymoor4 Preferences")).size() > 0);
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
