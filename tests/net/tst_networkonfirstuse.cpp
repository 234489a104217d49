// Qt Network loads with the first request, not before: a run that shows the
// window, its tabs and the preferences but never goes online never maps it.
// This test does not link Qt Network itself.
#include "app/TallymoorApp.h"
#include "mainwindow/CalcWindow.h"
#include "net/BasicHTTP.h"
#include "prefs/PreferencesWindow.h"
#include "support/FakePlatform.h"

#include "WithoutQtNetwork.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestNetworkOnFirstUse : public QObject {
    Q_OBJECT
    QTemporaryDir prefsDir;
    FakePlatform fake;

private slots:
    void initTestCase()
    {
        QVERIFY(prefsDir.isValid());
        fake.prefsFolder = prefsDir.path();
    }

    void aRunThatNeverGoesOnlineMapsNoQtNetwork()
    {
        // Opened as the program opens it, start-up tasks included (with the
        // defaults they fetch nothing).
        CalcWindow& window = CalcWindow::instance(CalcWindow::TabPages::WhenNeeded);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.StartupMessageTimer->isActive());
        window.ShowAdvancedFeatures = true;
        window.ToggleAdvancedFeatures();
        for (int tab = 0; tab < window.CalcTabSelector->count(); ++tab) {
            window.CalcTabSelector->setCurrentIndex(tab);
            QTest::qWait(20);
        }

        App().MenuBar->EnableMenuItems();
        App().MenuBar->Item(QStringLiteral("EditPreferences"))->trigger();
        QPointer<PreferencesWindow> preferences = PreferencesWindow::existing();
        QVERIFY(preferences);
        for (const char* page : {"SoundButtonCanvas", "ConstantsButtonCanvas", "ProxyButtonCanvas", "GeneralButtonCanvas"}) {
            auto* button = preferences->findChild<QWidget*>(page);
            QVERIFY2(button, page);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QTest::qWait(20);
        }
        preferences->close();

        QVERIFY(!Mapped("libQt6Network"));
        QVERIFY(!Mapped("tallymoor-net"));
    }

    void theFirstRequestMapsIt()
    {
        LocalListener server;
        QVERIFY(server.Listening());
        BasicHTTP& client = CalcWindow::instance().BasicHTTPsocket();
        QVERIFY(!Mapped("libQt6Network"));  // a client alone loads nothing

        QSignalSpy connected(&client, &BasicHTTP::SockConnected);
        client.Get(server.Url("/tallymoor/exchange_rates.html"));
        QTRY_COMPARE(connected.size(), 1);
        QVERIFY(Mapped("tallymoor-net"));
        QVERIFY(Mapped("libQt6Network"));
        client.Stop();
    }

    void cleanupTestCase()
    {
        if (CalcWindow* window = CalcWindow::existing())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestNetworkOnFirstUse)
#include "tst_networkonfirstuse.moc"
