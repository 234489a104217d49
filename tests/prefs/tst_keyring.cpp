// The proxy password in the desktop's keyring itself, through the keyring
// module, in a private session with an unlocked keyring (run_keyring_test.sh).
#include "PrefsTestDoubles.h"
#include "app/PrefsModule.h"
#include "prefs/ProxyPassword.h"
#include "support/FakePlatform.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Every message logged during the run; noPasswordIsLogged runs last and searches it.
QStringList logged;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged << message;
}

// What the keyring holds under our service and key, asked outside the program.
QString lookUp()
{
    QProcess tool;
    // Asks secret-tool for the entry whose user attribute is the password key and whose server
    // attribute is the service name.
    tool.start("secret-tool", {"lookup", "user", ProxyPassword::Key, "server", SecretStoreService});
    // Waits up to 10 s; a hang returns "(no answer)", which matches no expected password.
    if (!tool.waitForFinished(10000))
        return "(no answer)";
    return QString::fromUtf8(tool.readAllStandardOutput());
}

}

class TestKeyring : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;

private slots:
    void initTestCase()
    {
        // Only the keyring script sets TALLYMOOR_KEYRING to "running"; otherwise every test is
        // skipped.
        if (qgetenv("TALLYMOOR_KEYRING") != "running")
            QSKIP("gnome-keyring or dbus-run-session is not installed");
        qInstallMessageHandler(recordMessage);
    }

    void init()
    {
        // Each test gets a fresh fake platform with its prefs folder in the temporary directory,
        // and a reset prefs module and password state.
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        PrefsModule::ResetForTesting();
        PrefsModule::SetName("Tallymoor4 Preferences", "PREF");
        ProxyPassword::ResetForTesting();
    }

    void cleanup()
    {
        ProxyPassword::ResetForTesting();
        fake.reset();
    }

    void passwordInTheFileMovesToTheKeyring()
    {
        RecordingPrefsStore store;
        store.SetStringValue(ProxyPassword::Key, "s3cret-from-file");
        QStringList received;
        // Load answers at once with the file's password, before the keyring has replied.
        ProxyPassword::Load([&](const QString& password, bool) { received << password; });
        QCOMPARE(received, QStringList{"s3cret-from-file"});
        // Pending counts keyring writes still unanswered; at zero the move is done, so the file
        // and the keyring can be checked.
        QTRY_COMPARE_WITH_TIMEOUT(ProxyPassword::Pending(), 0, 10000);
        // The "?" default would show a missing key; an empty string shows the entry was emptied.
        QCOMPARE(store.GetStringValue(ProxyPassword::Key, "?"), QString());
        QCOMPARE(lookUp(), QString("s3cret-from-file"));

        // Read back from the keyring by a later run.
        ProxyPassword::ResetForTesting();
        received.clear();
        bool known = false;
        // The answer now comes from the keyring later, so the test waits for it.
        ProxyPassword::Load([&](const QString& password, bool isKnown) {
            received << password;
            known = isKnown;
        });
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 10000);
        QCOMPARE(received.first(), QString("s3cret-from-file"));
        QVERIFY(known);
    }

    void closingWritesTheNewPasswordThenEmptiesTheFile()
    {
        RecordingPrefsStore store;
        // Store puts the password in the file at once; the keyring write is still pending.
        ProxyPassword::Store("n3w-secret", true);
        QCOMPARE(store.GetStringValue(ProxyPassword::Key, "?"), QString("n3w-secret"));
        // FinishPending completes the keyring write before returning; only then is the file
        // emptied and saved, exactly once.
        ProxyPassword::FinishPending();
        QCOMPARE(ProxyPassword::Pending(), 0);
        QCOMPARE(store.GetStringValue(ProxyPassword::Key, "?"), QString());
        QCOMPARE(lookUp(), QString("n3w-secret"));
        QCOMPARE(store.writeOuts, 1);

        ProxyPassword::ResetForTesting();
        bool answered = false;
        // Waits for Load's answer before Store, so the empty password replaces the one just read.
        ProxyPassword::Load([&](const QString&, bool) { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        // An empty password removes the entry, so lookUp prints nothing.
        ProxyPassword::Store(QString(), true);
        ProxyPassword::FinishPending();
        QCOMPARE(lookUp(), QString());
    }

    void noPasswordIsLogged()
    {
        for (const QString& message : logged) {
            // Both passwords used above are searched for, and the offending message is shown when
            // one is found.
            QVERIFY2(!message.contains("s3cret") && !message.contains("n3w-secret"), qPrintable(message));
        }
    }
};

QTEST_GUILESS_MAIN(TestKeyring)
#include "tst_keyring.moc"
