// The one reader of the proxy preferences: defaults, the port's bounds, and
// the password handed over through a callback.
#include "app/PrefsModule.h"
#include "net/ProxySettings.h"
#include "support/FakePlatform.h"

#include <QtTest>

// Each test starts from an empty preferences store in a temporary folder that the fake platform
// reports, so a value set by one test never reaches the next.
class TestProxySettings : public QObject {
    Q_OBJECT
    FakePlatform fake;
    QTemporaryDir prefsDir;

private slots:
    void init()
    {
        fake.prefsFolder = prefsDir.path();
        // Resetting and then naming the store leaves Read with no stored keys, so each test sees
        // the defaults unless it sets a key itself.
        PrefsModule::ResetForTesting();
        PrefsModule::SetName("Tallymoor4 Preferences", "PREF");
        // With no password source, WithPassword takes the password from the preferences, which the
        // password tests below rely on.
        ProxySettings::SetPasswordSource(nullptr);
    }

    void portTextBecomesAPortNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port");
        QTest::newRow("default") << "8080" << 8080;
        QTest::newRow("lowest") << "1" << 1;
        QTest::newRow("highest") << "65535" << 65535;
        // The rows show the port clamped to 1..65535: text that is not a number, empty or negative
        // reads below 1 and becomes 1, and anything above 65535, even a value too big for a
        // double, becomes 65535.
        QTest::newRow("zero reads as 1") << "0" << 1;
        QTest::newRow("not a number reads 0, so 1") << "abc" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("negative") << "-80" << 1;
        QTest::newRow("above the range") << "70000" << 65535;
        QTest::newRow("beyond any integer") << "1e300" << 65535;
        QTest::newRow("beyond any double") << "1e999" << 65535;
        // As the rows show, only the whole part counts and leading blanks and trailing text are
        // passed over: 8080.9 gives 8080, and "  3128 (office)" gives 3128.
        QTest::newRow("fraction cut off") << "8080.9" << 8080;
        QTest::newRow("leading blanks, trailing text") << "  3128 (office)" << 3128;
    }
    void portTextBecomesAPortNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, port);
        QCOMPARE(ProxySettings::PortFromText(text), port);
        // The same text stored under ProxyServerPort must come out of Read as the same number, so
        // the direct conversion and the preference path agree.
        PrefsModule::SetStringValue("ProxyServerPort", text, true);
        QCOMPARE(ProxySettings::Read().port, port);
    }

    void unsetKeysReadTheirDefaultsAndAreRecorded()
    {
        const ProxySettings::Settings settings = ProxySettings::Read();
        QCOMPARE(settings.use, false);
        QCOMPARE(settings.server, ProxySettings::DefaultServerName);
        QVERIFY(settings.server.endsWith(".invalid"));
        QCOMPARE(settings.port, 8080);
        QCOMPARE(settings.user, "username");
        // Reading an unset key records its default: asked with the fallback "x", the store already
        // holds "8080" and the default server name.
        QCOMPARE(PrefsModule::GetStringValue("ProxyServerPort", "x", true), "8080");
        QCOMPARE(PrefsModule::GetStringValue("ProxyServerName", "x", true), ProxySettings::DefaultServerName);
    }

    void storedKeysAreRead()
    {
        PrefsModule::SetBooleanValue("UseProxyServer", true, true);
        PrefsModule::SetStringValue("ProxyServerName", "proxy.local", true);
        PrefsModule::SetStringValue("ProxyServerPort", "3128", true);
        PrefsModule::SetStringValue("ProxyServerUser", "alice", true);
        const ProxySettings::Settings settings = ProxySettings::Read();
        QCOMPARE(settings.use, true);
        QCOMPARE(settings.server, "proxy.local");
        QCOMPARE(settings.port, 3128);
        QCOMPARE(settings.user, "alice");
    }

    void passwordComesFromThePreferencesAtOnce()
    {
        QStringList received;
        ProxySettings::WithPassword([&](const QString& password) { received << password; });
        // Without a source the callback runs before WithPassword returns, and an unset password
        // arrives as an empty string.
        QCOMPARE(received, QStringList{""});
        PrefsModule::SetStringValue("ProxyServerPassword", "secret", true);
        ProxySettings::WithPassword([&](const QString& password) { received << password; });
        QCOMPARE(received, (QStringList{"", "secret"}));
    }

    void passwordFromAnotherSourceArrivesWhenThatSourceAnswers()
    {
        std::function<void(const QString&)> pending;
        ProxySettings::SetPasswordSource([&](std::function<void(const QString&)> answer) { pending = answer; });
        QStringList received;
        ProxySettings::WithPassword([&](const QString& password) { received << password; });
        // The source only keeps the answer function; the callback runs when that function is
        // called, not before.
        QVERIFY(received.isEmpty());
        QVERIFY(pending);
        pending("from the keyring");
        QCOMPARE(received, QStringList{"from the keyring"});
    }
};

QTEST_GUILESS_MAIN(TestProxySettings)
#include "tst_proxysettings.moc"
