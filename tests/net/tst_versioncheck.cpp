// The version check against a server of our own on 127.0.0.1: what each page
// or failure shows on the manual road ("Check for Updates...") and on the
// silent road at start-up, the manual sheet's progress, and the proxy.
#include "app/Menu.h"
#include "app/PrefsModule.h"
#include "app/TallymoorApp.h"
#include "app/WebAddresses.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "net/BasicHTTP.h"
#include "net/ProgressWheel.h"
#include "net/ProxySettings.h"
#include "net/VersionFetch.h"
#include "net/VersionUpdateErrorWindow.h"
#include "net/VersionUpdateWindow.h"
#include "support/FakePlatform.h"

#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Name of the preferences file; init deletes it from the temporary folder so each test starts with
// nothing stored.
const QString prefsFileName = QStringLiteral("Tallymoor4 Preferences");
// Marker replies: with silent the server records the request and never writes back; with refuse,
// pointAt aims at a closed port, so the server is never reached.
const QByteArray silent = "(silent)";
const QByteArray refuse = "(refuse)";

// Wraps a body in a minimal 200 response whose Content-Length is the body's byte count, for
// example 10 for "Tlmr 4.5.2".
QByteArray page(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\n\r\n" + body;
}

// Answers every request with one scripted reply and keeps what it was asked.
// A silent server takes the request and never answers.
class ScriptedServer : public QObject {
public:
    // Listening without a port lets the system pick a free loopback port, which port() and host()
    // then report.
    explicit ScriptedServer(QByteArray reply) : reply(std::move(reply))
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // Takes every pending connection, since one signal can stand for several queued ones.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
    }
    quint16 port() const { return server.serverPort(); }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

    QByteArray reply;
    QList<QByteArray> requests;
    int connections = 0;

private:
    void read(QTcpSocket* socket)
    {
        // Bytes are gathered per socket until the blank line that ends the headers, so a request
        // split over several reads is recorded once, and the reply is sent only then.
        QByteArray& pending = buffers[socket];
        pending += socket->readAll();
        if (!pending.contains("\r\n\r\n"))
            return;
        requests << pending;
        pending.clear();
        if (reply == silent)
            return;
        // Writes the whole scripted reply, then closes; disconnectFromHost waits until the written
        // bytes have gone out.
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> buffers;
};

// A port on 127.0.0.1 on which nothing listens.
quint16 closedPort()
{
    // The probe takes a free port and closes it when it goes out of scope at return, so a
    // connection there is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Shorter client time-outs, applied to each client a test drives, so a silent server ends in
// failure well inside the 5000 ms waits below.
const BasicHTTP::Timeouts shortTimeouts{1000, 300, 3000};

}

class TestVersionCheck : public QObject {
    Q_OBJECT
    QTemporaryDir prefsDir;
    // Rebuilt in init and dropped in cleanup, so beeps and opened urls count from zero in each
    // test.
    std::unique_ptr<FakePlatform> fake;
    CalcWindow* window = nullptr;

    // A window whose start-up tasks fetch nothing by themselves.
    void openWindow()
    {
        // Writes both start-up fetch switches off to the file, then resets the store so the window
        // reads them from disk as it does at launch.
        PrefsModule::ResetForTesting();
        PrefsModule::SetName(prefsFileName, "PREF");
        PrefsModule::SetBooleanValue("UpdateExchangeRates", false, true);
        PrefsModule::SetBooleanValue("CheckForUpdates", false, true);
        QVERIFY(PrefsModule::WriteOut());
        PrefsModule::ResetForTesting();
        window = &CalcWindow::instance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Waits until the start-up message timer has stopped, so start-up work is over before the
        // test acts.
        QTRY_VERIFY(!window->StartupMessageTimer->isActive());
    }

    Sheet* showing() const { return Sheet::Showing(window); }
    // An empty name means no sheet is showing, which matches the data rows' null string.
    QString showingName() const { return showing() ? showing()->objectName() : QString(); }

    // Sets the maker's host to the server, or to a closed port.
    void pointAt(ScriptedServer& server)
    {
        // A refuse reply sends the client to a closed port instead of the server, so the
        // connection fails.
        WebAddresses::SetMakerHost(server.reply == refuse ? QStringLiteral("127.0.0.1:%1").arg(closedPort())
                                                         : server.host());
    }

    // "Check for Updates..." as the user chooses it.
    static void chooseCheckForUpdates()
    {
        App().MenuBar->EnableMenuItems();
        App().MenuBar->Item(QStringLiteral("CheckForUpdatesMenu"))->trigger();
    }

    VersionUpdateWindow* openManualSheet()
    {
        chooseCheckForUpdates();
        VersionUpdateWindow* sheet = VersionUpdateWindow::existing();
        // The sheet's own client gets the short time-outs before OK can start its fetch.
        if (sheet)
            sheet->CheckForUpdateSocket->SetTimeouts(shortTimeouts);
        return sheet;
    }

private slots:
    void initTestCase() { QVERIFY(prefsDir.isValid()); }

    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        QFile::remove(QDir(prefsDir.path()).filePath(prefsFileName));
        ProxySettings::SetPasswordSource(nullptr);
        // Opens a fresh window after the preferences file is gone, so each test starts with the
        // start-up fetches off.
        openWindow();
    }

    void cleanup()
    {
        // Closes sheets until none shows, processing events each time because closing one can
        // bring forward a sheet waiting behind it.
        while (Sheet* sheet = Sheet::Showing(window)) {
            sheet->close();
            QCoreApplication::processEvents();
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = nullptr;
        // Puts the default maker host back for the next test.
        WebAddresses::SetMakerHost(WebAddresses::DefaultMakerHost);
        fake.reset();
    }

    void pagesAndEndingsOnBothRoads_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("manual");  // the sheet the manual check ends on
        QTest::addColumn<QString>("silent");  // the sheet the start-up check shows, if any
        // On the silent road only a newer version shows anything; up to date and every failure
        // stay quiet, marked by the null string nothing. The rows treat 4.5.2 as equal to this
        // program's version.
        const QString upToDate = "VersionUpToDateWindow", newer = "VersionUpdateDownloadWindow",
                      error = "VersionUpdateErrorWindow", nothing;
        QTest::newRow("equal") << page("Tlmr 4.5.2") << upToDate << nothing;
        QTest::newRow("small letters, colon") << page("tlmr:4.5.2") << upToDate << nothing;
        QTest::newRow("dash") << page("<p>Tlmr-4.5.2</p>\n") << upToDate << nothing;
        QTest::newRow("older") << page("Tlmr 4.5.1") << upToDate << nothing;
        // A missing part counts as 0, so 4.5 reads as 4.5.0, which is older than 4.5.2.
        QTest::newRow("shorter, older") << page("Tlmr 4.5") << upToDate << nothing;
        QTest::newRow("first marker counts") << page("Tlmr 4.5.2 and later Tlmr 9.9.9") << upToDate << nothing;
        QTest::newRow("newer") << page("Tlmr 4.5.3") << newer << newer;
        QTest::newRow("newer, two-digit patch") << page("Tlmr 4.5.21") << newer << newer;
        // The body comes in two chunks of 5 bytes, "Tlmr " and "4.6.0", so the marker and the
        // number are found only once the chunks are joined.
        QTest::newRow("newer, chunked") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                      "5\r\nTlmr \r\n5\r\n4.6.0\r\n0\r\n\r\n")
                                        << newer << newer;
        // Without a separator after the marker the page is unreadable and ends on the error sheet.
        QTest::newRow("no separator") << page("Tlmr4.5.2") << error << nothing;
        QTest::newRow("no marker (a portal's page)") << page("<html>Please log in</html>") << error << nothing;
        QTest::newRow("empty page") << page("") << error << nothing;
        // The body would read as a newer version, yet the 404 status alone makes the check fail.
        QTest::newRow("404") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nTlmr 4.6.") << error
                             << nothing;
        QTest::newRow("refused connection") << refuse << error << nothing;
        QTest::newRow("silent server") << silent << error << nothing;
    }
    void pagesAndEndingsOnBothRoads()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, manual);
        QFETCH(QString, silent);
        // One server serves both roads, so the silent road's request count is taken after the
        // manual road's.
        ScriptedServer server(reply);
        pointAt(server);

        // Manual road.
        QPointer<VersionUpdateWindow> sheet = openManualSheet();
        QVERIFY(sheet && sheet->isVisible());
        QTest::mouseClick(sheet->ButtonOK, Qt::LeftButton);
        // After OK the progress sheet goes away and the result sheet takes its place.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet || !sheet->isVisible(), 5000);
        QTRY_COMPARE(showingName(), manual);
        // Only the error ending beeps, and only once.
        QCOMPARE(fake->beeps, manual == "VersionUpdateErrorWindow" ? 1 : 0);
        if (manual == "VersionUpdateErrorWindow") {
            QCOMPARE(VersionUpdateErrorWindow::existing()->ErrorMessage->text(),
                     "Error: Could not connect to Fennwick Software server.");
            QCOMPARE(VersionUpdateErrorWindow::existing()->windowTitle(), "Update Check Failed");
        }
        // Nothing more arrives: one failure, one sheet.
        QTest::qWait(100);
        QCOMPARE(showingName(), manual);
        // Nothing is left waiting behind the shown sheet.
        QCOMPARE(Sheet::Waiting(window), 0);
        QCOMPARE(fake->beeps, manual == "VersionUpdateErrorWindow" ? 1 : 0);
        showing()->close();
        QTRY_VERIFY(!showing());

        // Silent road.
        window->CheckForUpdateSocket().SetTimeouts(shortTimeouts);
        QSignalSpy progress(&window->CheckForUpdateSocket(), &BasicHTTP::ProgressChange);
        const int requestsBefore = server.requests.size();
        window->StartSilentVersionCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!window->CheckForUpdateSocket().IsBusy(), 5000);
        // Gives a result sheet queued after the client went idle time to appear before the check.
        QTest::qWait(50);
        QCOMPARE(showingName(), silent);
        // The beep count is still the manual road's: the silent road never beeps, even when it
        // fails.
        QCOMPARE(fake->beeps, manual == "VersionUpdateErrorWindow" ? 1 : 0);
        // A refused connection never reaches the server; every other reply means exactly one more
        // request.
        if (reply != refuse)
            QCOMPARE(server.requests.size(), requestsBefore + 1);
        if (reply == refuse || reply == silent)  // the silent road stops its client on TCPError
            QCOMPARE(progress.last().at(0).toString(), BasicHTTP::DownloadCancelled);
        // Neither road opens a web page by itself.
        QVERIFY(fake->urls.isEmpty());
    }

    void manualSheetShowsItsProgress()
    {
        ScriptedServer server(silent);
        pointAt(server);
        QPointer<VersionUpdateWindow> sheet = openManualSheet();
        // The manual sheet's size and each control's place are fixed; the progress controls are
        // placed but hidden until OK.
        QCOMPARE(sheet->size(), QSize(450, 120));
        const QList<std::pair<QString, QRect>> places{{"Canvas1", {24, 17, 40, 40}},
                                                      {"CheckForUpdateMessage", {78, 20, 344, 49}},
                                                      {"ButtonCancel", {262, 72, 70, 20}},
                                                      {"ButtonOK", {344, 72, 70, 20}},
                                                      {"InternetUpdateStatus", {90, 72, 160, 20}},
                                                      {"CheckForUpdateChasingArrows", {66, 74, 16, 16}}};
        for (const auto& [name, place] : places) {
            QWidget* control = sheet->findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            QCOMPARE(control->geometry(), place);
        }
        QCOMPARE(sheet->CheckForUpdateMessage->text(),
                 "An Internet connection is required for this function. Click OK to proceed.");
        QCOMPARE(sheet->ButtonCancel->text(), "Cancel");
        QVERIFY(sheet->ButtonOK->isEnabled());
        QVERIFY(sheet->ButtonOK->isDefault());
        QVERIFY(!sheet->InternetUpdateStatus->isVisible());
        QVERIFY(!sheet->CheckForUpdateChasingArrows->isVisible());

        QTest::keyClick(sheet, Qt::Key_Return);  // OK is the default button
        // Once OK starts the fetch, OK is disabled, the status text shows and the arrows turn,
        // seen as their step changing.
        QVERIFY(!sheet->ButtonOK->isEnabled());
        QVERIFY(sheet->InternetUpdateStatus->isVisible());
        QCOMPARE(sheet->InternetUpdateStatus->text(), "Connecting to server...");
        QVERIFY(sheet->CheckForUpdateChasingArrows->isVisible());
        const int step = sheet->CheckForUpdateChasingArrows->Step();
        QTRY_VERIFY(sheet->CheckForUpdateChasingArrows->Step() != step);

        // The silent server never answers, yet the status moves on to comparing, and the server
        // has received exactly one GET for the version page.
        QTRY_COMPARE(sheet->InternetUpdateStatus->text(), "Comparing versions...");
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(server.requests.first().startsWith("GET /tallymoor/tlmr_version.html HTTP/1.1\r\n"));

        QTest::mouseClick(sheet->ButtonCancel, Qt::LeftButton);
        // Cancel deletes the sheet; running the deferred deletes makes the QPointer null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!sheet);
        QTest::qWait(400);  // past the idle time-out the client would have had
        QVERIFY(!showing());
        // A cancelled check ends silently: no later error sheet and no beep.
        QCOMPARE(fake->beeps, 0);
    }

    void cancelOrEscapeBeforeOKConnectsToNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    // Leaving the sheet before OK, by button or by key, must not open even one connection to the
    // server.
    void cancelOrEscapeBeforeOKConnectsToNothing()
    {
        QFETCH(bool, escape);
        ScriptedServer server(page("Tlmr 4.5.3"));
        pointAt(server);
        QPointer<VersionUpdateWindow> sheet = openManualSheet();
        if (escape)
            QTest::keyClick(sheet, Qt::Key_Escape);
        else
            QTest::mouseClick(sheet->ButtonCancel, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!sheet);
        QTest::qWait(100);
        QCOMPARE(server.connections, 0);
        QVERIFY(!showing());
    }

    // Choosing the item while its sheet is up does not stack a second sheet: the window keeps
    // exactly one VersionUpdateWindow child.
    void checkForUpdatesItemShowsOneSheet()
    {
        chooseCheckForUpdates();
        chooseCheckForUpdates();
        QCOMPARE(showingName(), "VersionUpdateWindow");
        QCOMPARE(window->findChildren<VersionUpdateWindow*>().size(), 1);
    }

    void ctrlShiftUAsksTheMakersServerAndOffersTheDownload()
    {
        ScriptedServer server(page("Tlmr 4.5.3"));
        pointAt(server);
        // The program builds its window once; each test here builds another,
        // and the menu bar, left by the window before, comes back hidden.
        App().MenuBar->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(showingName(), "VersionUpdateWindow");
        // The shortcut only opens the sheet; the fetch waits for Return, which presses the default
        // OK.
        QCOMPARE(server.connections, 0);
        QTest::keyClick(showing(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(showingName(), "VersionUpdateDownloadWindow", 5000);
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(server.requests.first().startsWith("GET /tallymoor/tlmr_version.html HTTP/1.1\r\n"));
        // The Host header carries the host and port that the maker host was set to.
        QVERIFY(server.requests.first().contains("\r\nHost: " + server.host().toLatin1() + "\r\n"));
        QTest::mouseClick(showing()->findChild<QPushButton*>("ButtonDownload"), Qt::LeftButton);
        QTRY_VERIFY(!showing());
        // Download opens the maker's download page, built from the same host the check used.
        QCOMPARE(fake->urls, QStringList{"http://" + server.host() + "/download"});
        QCOMPARE(fake->beeps, 0);
    }

    void downloadOpensTheMakersDownloadPage()
    {
        ScriptedServer server(page("Tlmr 4.5.3"));
        pointAt(server);
        // The silent road shows the download sheet by itself when the page is newer.
        window->StartSilentVersionCheck();
        QTRY_COMPARE(showingName(), "VersionUpdateDownloadWindow");
        QTest::keyClick(showing(), Qt::Key_Return);
        QTRY_VERIFY(!showing());
        QCOMPARE(fake->urls, QStringList{"http://" + server.host() + "/download"});
    }

    // Rebuilds the window with the update check on and a launch count of 50, at which the donation
    // reminder shows first; the version request goes out at once, but its result waits behind the
    // reminder until Escape closes it.
    void startUpCheckWaitsBehindTheDonationReminder()
    {
        ScriptedServer server(page("Tlmr 4.6"));
        pointAt(server);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrefsModule::ResetForTesting();
        PrefsModule::SetName(prefsFileName, "PREF");
        PrefsModule::SetBooleanValue("UpdateExchangeRates", false, true);
        PrefsModule::SetBooleanValue("CheckForUpdates", true, true);
        PrefsModule::SetNumberValue("NumberOfLaunchesVal", 50, true);
        QVERIFY(PrefsModule::WriteOut());
        PrefsModule::ResetForTesting();

        window = &CalcWindow::instance();
        window->show();
        QTRY_COMPARE(showingName(), "DonationRequestWindow");
        QTRY_COMPARE(Sheet::Waiting(window), 1);
        QCOMPARE(server.requests.size(), 1);
        QTest::keyClick(showing(), Qt::Key_Escape);
        QTRY_COMPARE(showingName(), "VersionUpdateDownloadWindow");
        QCOMPARE(fake->beeps, 1);  // the reminder's
    }

    // VersionFetch reads the proxy preferences on each start: while UseProxyServer is on, the
    // proxy gets an absolute-URL request with Basic credentials from the stored user and password
    // and the maker sees nothing; once it is off, the same client asks the maker directly with no
    // proxy header.
    void fetchGoesThroughTheProxyOnlyWhileItIsOn()
    {
        ScriptedServer maker(page("Tlmr 4.5.2"));
        ScriptedServer proxy(page("Tlmr 4.5.2"));
        WebAddresses::SetMakerHost(maker.host());
        PrefsModule::SetBooleanValue("UseProxyServer", true, true);
        PrefsModule::SetStringValue("ProxyServerName", "127.0.0.1", true);
        PrefsModule::SetStringValue("ProxyServerPort", QString::number(proxy.port()), true);
        PrefsModule::SetStringValue("ProxyServerUser", "alice", true);
        PrefsModule::SetStringValue("ProxyServerPassword", "secret", true);
        BasicHTTP client;
        QSignalSpy pages(&client, &BasicHTTP::PageReceived);
        VersionFetch::Start(client);
        QTRY_COMPARE(pages.size(), 1);
        QCOMPARE(proxy.requests.size(), 1);
        QVERIFY(proxy.requests[0].startsWith("GET http://" + maker.host().toLatin1()
                                             + "/tallymoor/tlmr_version.html HTTP/1.1\r\n"));
        QVERIFY(proxy.requests[0].contains("\r\nProxy-Authorization: Basic YWxpY2U6c2VjcmV0\r\n"));
        QCOMPARE(maker.requests.size(), 0);

        PrefsModule::SetBooleanValue("UseProxyServer", false, true);
        VersionFetch::Start(client);
        QTRY_COMPARE(pages.size(), 2);
        QCOMPARE(maker.requests.size(), 1);
        QVERIFY(maker.requests[0].startsWith("GET /tallymoor/tlmr_version.html HTTP/1.1\r\n"));
        QVERIFY(!maker.requests[0].contains("Proxy-Authorization"));
        QCOMPARE(proxy.requests.size(), 1);
    }

    void proxyRequestWaitsForThePassword()
    {
        ScriptedServer proxy(page("Tlmr 4.5.2"));
        PrefsModule::SetBooleanValue("UseProxyServer", true, true);
        PrefsModule::SetStringValue("ProxyServerName", "127.0.0.1", true);
        PrefsModule::SetStringValue("ProxyServerPort", QString::number(proxy.port()), true);
        std::function<void(const QString&)> answer;
        // The password source holds the answer, so the fetch cannot start until the test calls it.
        ProxySettings::SetPasswordSource([&](std::function<void(const QString&)> receive) { answer = receive; });
        auto client = std::make_unique<BasicHTTP>();
        QSignalSpy pages(client.get(), &BasicHTTP::PageReceived);
        VersionFetch::Start(*client);
        QTest::qWait(100);
        // No connection is made while the password is outstanding.
        QCOMPARE(proxy.connections, 0);
        answer("later");
        QTRY_COMPARE(pages.size(), 1);
        QCOMPARE(proxy.requests.size(), 1);

        // A client gone before the password arrives fetches nothing.
        VersionFetch::Start(*client);
        client.reset();
        // The answer arrives after the client is destroyed, and no second connection follows.
        answer("too late");
        QTest::qWait(100);
        QCOMPARE(proxy.connections, 1);
        // Clears the source, whose stored answer refers to this test's local variables.
        ProxySettings::SetPasswordSource(nullptr);
    }

    void unreadableProxyPortFailsVisibly()
    {
        PrefsModule::SetBooleanValue("UseProxyServer", true, true);
        PrefsModule::SetStringValue("ProxyServerName", "127.0.0.1", true);
        PrefsModule::SetStringValue("ProxyServerPort", "abc", true);
        QPointer<VersionUpdateWindow> sheet = openManualSheet();
        QTest::mouseClick(sheet->ButtonOK, Qt::LeftButton);
        // The port "abc" reads as 1, so the client aims at port 1 on the loopback and the check
        // ends on the error sheet with its one beep.
        QCOMPARE(sheet->CheckForUpdateSocket->ProxyPort(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(showingName(), "VersionUpdateErrorWindow", 5000);
        QCOMPARE(fake->beeps, 1);
    }
};

QTEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
