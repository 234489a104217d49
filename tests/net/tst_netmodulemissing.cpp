// Without the sockets' module (this test runs from a folder that has none
// beside it) a request fails as one to a host that cannot be found, which is
// what a user without a network meets: the client's own events, then the
// error sheets of the rate download and of the version check.
#include "app/WebAddresses.h"
#include "mainwindow/CalcWindow.h"
#include "net/BasicHTTP.h"
#include "net/VersionUpdateErrorWindow.h"
#include "net/VersionUpdateWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include "WithoutQtNetwork.h"

#include <QMetaEnum>
#include <QTemporaryDir>
#include <QtTest>

class TestNetModuleMissing : public QObject {
    Q_OBJECT
    QTemporaryDir prefsDir;
    // Prefs go to the temporary folder, which QTemporaryDir removes when the test object is
    // destroyed.
    FakePlatform fake;
    // A local listener whose Accepted count shows that no connection was ever made.
    LocalListener server;

    // Returns null when the window fails to open, so each caller checks it with QVERIFY.
    std::unique_ptr<CalcWindow> openWindow(int tab)
    {
        auto window = std::make_unique<CalcWindow>();
        if (!OpenWithoutStartupTasks(*window, tab))
            return nullptr;
        return window;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prefsDir.isValid());
        QVERIFY(server.Listening());
        fake.prefsFolder = prefsDir.path();
        // The maker host points at the local listener, so any connection that got through would be
        // counted there.
        WebAddresses::SetMakerHost(QStringLiteral("127.0.0.1:%1").arg(server.port));
    }

    void aRequestFailsAsAnUnknownHost()
    {
        BasicHTTP http;
        QStringList events;
        connect(&http, &BasicHTTP::ProgressChange, this, [&events](const QString& status) { events << status; });
        connect(&http, &BasicHTTP::SockConnected, this, [&events] { events << "SockConnected"; });
        connect(&http, &BasicHTTP::TCPError, this, [&events](NetError::Code code) {
            events << QStringLiteral("TCPError:") + QMetaEnum::fromType<NetError::Code>().valueToKey(code);
        });
        connect(&http, &BasicHTTP::Cancelled, this, [&events] { events << "Cancelled"; });
        http.Get(server.Url("/p"));
        // LookingUpHost arrives inside Get, before the event loop runs; the error and Cancelled
        // follow only later.
        QCOMPARE(events, QStringList{BasicHTTP::LookingUpHost});
        QTRY_COMPARE(events, (QStringList{BasicHTTP::LookingUpHost, "TCPError:HostNotFoundError", "Cancelled"}));
        // Waiting and then counting again shows that no late or repeated events follow.
        QTest::qWait(50);
        QCOMPARE(events.size(), 3);
        QVERIFY(!http.IsBusy());
        QCOMPARE(server.Accepted(), 0);
        // The network library must still not be loaded after a request.
        QVERIFY(!Mapped("libQt6Network"));

        // A stopped request reports nothing more.
        events.clear();
        http.Get(server.Url("/p"));
        // Stopping right after Get yields DownloadCancelled in place of the error and Cancelled
        // events.
        http.Stop();
        QTest::qWait(50);
        QCOMPARE(events, (QStringList{BasicHTTP::LookingUpHost, BasicHTTP::DownloadCancelled}));
    }

    void theRateDownloadShowsItsError()
    {
        const auto window = openWindow(1);
        QVERIFY(window);
        // Switching to category 1 makes the update button visible, which the next line waits for.
        window->ConversionCategoryPopup->setCurrentIndex(1);
        QTRY_VERIFY(window->UpdateCurrencyButton->isVisible());
        QTest::mouseClick(window->UpdateCurrencyButton, Qt::LeftButton);
        QTRY_VERIFY(VersionUpdateErrorWindow::existing());
        QCOMPARE(VersionUpdateErrorWindow::existing()->ErrorMessage->text(),
                 "Error: Could not connect to server. Currency exchange rates were not updated. Please check your "
                 "network settings.");
        // After the failure, the button reads Update again and the rates are still shown as never
        // updated.
        QCOMPARE(window->UpdateCurrencyButton->text(), "Update");
        QCOMPARE(window->CurrencyConversionInfo->text(), "Last updated: NEVER");
        VersionUpdateErrorWindow::existing()->close();
    }

    void theVersionCheckShowsItsError()
    {
        const auto window = openWindow(-1);
        QVERIFY(window);
        VersionUpdateWindow::Show(*window);
        QPointer<VersionUpdateWindow> sheet = VersionUpdateWindow::existing();
        QVERIFY(sheet);
        QTest::mouseClick(sheet->ButtonOK, Qt::LeftButton);
        QTRY_VERIFY(VersionUpdateErrorWindow::existing());
        QCOMPARE(VersionUpdateErrorWindow::existing()->ErrorMessage->text(),
                 VersionUpdateErrorWindow::ErrorPrefix + VersionUpdateErrorWindow::MakerServerUnreachable);
        VersionUpdateErrorWindow::existing()->close();
        // The version check also failed without any connection reaching the listener.
        QCOMPARE(server.Accepted(), 0);
    }
};

QTEST_MAIN(TestNetModuleMissing)
#include "tst_netmodulemissing.moc"
