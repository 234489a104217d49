// The sound and keyring modules, as the program itself loads them: each the
// first time it is needed, a sound that plays or the password that the
// Network page shows. The General, Sound and Constants pages load neither;
// without the modules the program runs silent and keeps the password in its
// file.
#include "app/GlobalStuff.h"
#include "app/PrefsModule.h"
#include "app/Resources.h"
#include "app/TallymoorApp.h"
#include "mainwindow/CalcBevelButton.h"
#include "mainwindow/CalcWindow.h"
#include "prefs/PrefToolbarButton.h"
#include "prefs/PreferencesWindow.h"
#include "prefs/ProxyPassword.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString prefsFileName = QStringLiteral("Tallymoor4 Preferences");

bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

QStringList logged;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged << message;
}

void click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
}

// The program as it starts: its settings in a folder of its own, no desktop
// session bus (so that no keyring of the machine is asked), no sound server
// (so that no sound device of the machine is found), the main window open.
CalcWindow* openProgram(const QTemporaryDir& config)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    SetResourcesFolderOverride(QString::fromUtf8(qgetenv("TALLYMOOR_SOURCE_DIR")) + "/resources");
    ProxyPassword::SetWaitForTesting(1000);
    CalcWindow* calc = &CalcWindow::instance();
    calc->show();
    const bool opened = QTest::qWaitForWindowExposed(calc)
        && QTest::qWaitFor([calc] { return !calc->StartupMessageTimer->isActive(); }, 5000);
    return opened ? calc : nullptr;
}

PreferencesWindow* showPages(std::initializer_list<PrefToolbarButton* PreferencesWindow::*> buttons)
{
    App()._EditPreferences_Action();
    PreferencesWindow* window = PreferencesWindow::existing();
    for (auto button : buttons)
        click(window->*button);
    return window;
}

// Keys of four sounds: number, operation, result, clear.
void pressKeys(CalcWindow* calc)
{
    for (CalcBevelButton* key : {calc->Button5, calc->ButtonPlus, calc->Button2, calc->ButtonEqual, calc->ButtonClear,
                                 calc->Button7})
        click(key);
}

}

class TestModulesOnFirstUse : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    CalcWindow* calc = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        calc = openProgram(config);
        QVERIFY(calc);
        QVERIFY(GlobalStuff::UseNumberSound && GlobalStuff::NumberSound);
    }

    void pagesWithoutSoundOrPasswordLoadNeitherModule()
    {
        PreferencesWindow* window = showPages(
            {&PreferencesWindow::SoundButtonCanvas, &PreferencesWindow::ConstantsButtonCanvas,
             &PreferencesWindow::GeneralButtonCanvas});
        QVERIFY(window);
        QVERIFY(!mapped("libtallymoor-media"));
        QVERIFY(!mapped("libQt6Multimedia"));
        QVERIFY(!mapped("libtallymoor-keyring"));
        window->close();
    }

    // Without a sound device the log says so once, however many sounds the
    // keys play.
    void firstSoundPlayedLoadsTheSoundModule()
    {
        const QString noDevice = QStringLiteral("No audio device detected");
        qInstallMessageHandler(recordMessage);
        pressKeys(calc);
        QTRY_VERIFY2_WITH_TIMEOUT(logged.contains(noDevice), qPrintable(logged.join('\n')), 5000);
        pressKeys(calc);
        // The sound system answers from its own thread.
        QTest::qWait(1500);
        qInstallMessageHandler(nullptr);
        QVERIFY(mapped("libtallymoor-media"));
        QVERIFY2(logged.count(noDevice) == 1, qPrintable(logged.join('\n')));
    }

    void networkPageLoadsTheKeyringModule()
    {
        if (!QFile::exists(QCoreApplication::applicationDirPath() + "/../lib/tallymoor/libtallymoor-keyring.so"))
            QSKIP("the keyring module is not built here");
        PreferencesWindow* window = showPages({&PreferencesWindow::ProxyButtonCanvas});
        QVERIFY(mapped("libtallymoor-keyring"));
        window->close();
    }

    // A copy of this test without the modules beside it runs the program as
    // an installation that lacks them.
    void withoutTheModulesTheProgramIsSilentAndKeepsThePasswordInItsFile()
    {
        QTemporaryDir copy;
        QVERIFY(QDir().mkpath(copy.filePath("bin")));
        const QString program = copy.filePath("bin/tst_modulesonfirstuse");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TALLYMOOR_WITHOUT_MODULES", "1");
        child.setProcessEnvironment(environment);
        child.start(program, {});
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    }
};

// Run in a copy of the test program that has no modules beside it.
class TestWithoutModules : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    CalcWindow* calc = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        QVERIFY(QDir().mkpath(config.filePath("Tallymoor")));
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/../lib/tallymoor"));
        calc = openProgram(config);
        QVERIFY(calc);
    }

    void keysWorkSilently()
    {
        pressKeys(calc);
        QCOMPARE(calc->Display->text(), QString("7"));
        QVERIFY(!mapped("libQt6Multimedia"));
    }

    void passwordStaysInTheFile()
    {
        PrefsModule::SetStringValue(ProxyPassword::Key, "pw", true);
        PreferencesWindow* window = showPages({&PreferencesWindow::ProxyButtonCanvas});
        QTRY_COMPARE(window->PasswordEditField->text(), QString("pw"));
        window->close();
        QCOMPARE(ProxyPassword::Pending(), 0);
        PrefsModule::ResetForTesting();
        PrefsModule::SetName(prefsFileName, "PREF");
        QCOMPARE(PrefsModule::GetStringValue(ProxyPassword::Key, "?", true), QString("pw"));
        QVERIFY(!mapped("libqt6keychain"));
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    if (qEnvironmentVariableIsSet("TALLYMOOR_WITHOUT_MODULES")) {
        TestWithoutModules test;
        return QTest::qExec(&test, argc, argv);
    }
    TestModulesOnFirstUse test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modulesonfirstuse.moc"
