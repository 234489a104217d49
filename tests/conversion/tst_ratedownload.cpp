// The exchange-rate download against a server on 127.0.0.1, directly and with
// the server as the proxy: what the tab shows while it runs, what a good page
// stores and saves, and that every download without good rates, and a
// cancelled one, leaves rates and preferences as they were.
#include "app/PrefsFile.h"
#include "app/PrefsModule.h"
#include "app/WebAddresses.h"
#include "conversion/CurrencyTable.h"
#include "conversion/RatesPage.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "net/BasicHTTP.h"
#include "net/ProxySettings.h"
#include "net/VersionUpdateErrorWindow.h"
#include "prefs/PrefsTestDoubles.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

namespace {

const QString prefsFileName = QStringLiteral("Tallymoor4 Preferences");
const QString failureMessage = QStringLiteral(
    "Error: Could not connect to server. Currency exchange rates were not updated. Please check your network "
    "settings.");

// Serves one canned reply to every request once its header is in (or holds
// it until told, or never answers when the reply is empty).
class RatesServer : public QObject {
public:
    QTcpServer server;
    QList<QByteArray> requests;
    QByteArray reply;
    bool hold = false;

    RatesServer()
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                clients.append(socket);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    QByteArray& buffer = buffers[socket];
                    buffer += socket->readAll();
                    if (!buffer.contains("\r\n\r\n") || answered.contains(socket))
                        return;
                    answered.insert(socket);
                    requests.append(buffer);
                    if (!hold)
                        answer(socket);
                });
            }
        });
    }
    QString host() const { return "127.0.0.1:" + QString::number(server.serverPort()); }
    void release()
    {
        hold = false;
        for (const auto& socket : clients)
            if (socket && answered.contains(socket.data()))
                answer(socket);
    }

private:
    QList<QPointer<QTcpSocket>> clients;
    QHash<QTcpSocket*, QByteArray> buffers;
    QSet<QTcpSocket*> answered;

    void answer(QTcpSocket* socket)
    {
        if (reply.isEmpty())
            return;
        socket->write(reply);
        socket->disconnectFromHost();
    }
};

QByteArray pageReply(const QByteArray& body, const QByteArray& type = "text/html")
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray statusReply(const QByteArray& status, const QByteArray& headers = {})
{
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: 0\r\nConnection: close\r\n\r\n";
}

QString name(int i)
{
    return QString::fromUtf8(CurrencyTable::Rows()[i].name);
}

// A page with the cases the server's format allows: a short number carrying
// the line end and the next line, a number longer than ten characters, an
// unavailable rate and a last rate that the page's end cuts short.
QByteArray goodPage(const QString& euroEntry = "Euro: 1.2219")
{
    QString text = "<html><body><pre>\n" + euroEntry + "\n";
    for (int i = 1; i < CurrencyTable::Count - 1; ++i) {
        QString rate = QString::number(2 + i * 0.5);
        if (i == 1)
            rate = "110.1234567890";
        if (i == 4)
            rate = "---";
        text += name(i) + ": " + rate + "\n";
    }
    return (text + "</pre></body></html>\nVenezuelan bolivar: 4.3").toUtf8();
}

struct StoredPrefs {
    bool exists = false;
    PrefsLists lists;
    std::optional<QString> text(const QString& key) const
    {
        for (const auto& entry : lists.Strings)
            if (entry.key == key)
                return entry.value;
        return std::nullopt;
    }
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

StoredPrefs readStoredPrefs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {true, PrefsFile::Parse(file.readAll())};
}

}

class TestRateDownload : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;
    std::unique_ptr<RatesServer> rates;

    QString prefsPath() const { return prefsDir.filePath(prefsFileName); }

    void openWindow()
    {
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window, 1));
        window->ConversionCategoryPopup->setCurrentIndex(1);
        QTRY_VERIFY(window->UpdateCurrencyButton->isVisible());
        window->BasicHTTPsocket().SetTimeouts({1500, 1500, 4000});
    }

    void useProxy(const QString& server, const QString& port)
    {
        PrefsModule::SetBooleanValue("UseProxyServer", true, true);
        PrefsModule::SetStringValue("ProxyServerName", server, true);
        PrefsModule::SetStringValue("ProxyServerPort", port, true);
        PrefsModule::SetStringValue("ProxyServerUser", "me", true);
        PrefsModule::SetStringValue("ProxyServerPassword", "secret", true);
    }

    void pressUpdate() { QTest::mouseClick(window->UpdateCurrencyButton, Qt::LeftButton); }

    // Reopens the window on rates stored by an update made the day before: its
    // stamp in the label, red since the stored date is not today's.
    void reopenAfterAnEarlierUpdate()
    {
        window.reset();
        for (int i = 0; i < CurrencyTable::Count; ++i)
            PrefsModule::SetStringValue(CurrencyTable::RateKey(i), "1." + QString::number(i), true);
        const QDateTime yesterday = fake->clock.addDays(-1);
        PrefsModule::SetStringValue("CurrencyUpdateTimeAndDate", CurrencyTable::StampText(yesterday), true);
        PrefsModule::SetStringValue("CurrencyUpdateDate", CurrencyTable::ShortDateText(yesterday.date()), true);
        QVERIFY(PrefsModule::WriteOut());
        PrefsModule::ResetForTesting();
        openWindow();
        QCOMPARE(window->CurrencyConversionInfo->text(), "Last updated: " + CurrencyTable::StampText(yesterday));
        QCOMPARE(labelColor(), QColor(255, 0, 0));
    }

    QColor labelColor() const { return window->CurrencyConversionInfo->palette().color(QPalette::WindowText); }

    // What a download that brings no rates must leave as it found it.
    struct Untouched {
        QString label;
        QColor color;
        QString stamp;
        QString date;
        std::array<QString, CurrencyTable::Count> rates;
        QByteArray file;
    };
    Untouched untouched() const
    {
        return {window->CurrencyConversionInfo->text(), labelColor(), window->CurrencyTimeAndDate, window->CurrencyDate,
                window->Currency, fileBytes(prefsPath())};
    }
    void expectUntouched(const Untouched& before, const QString& context = {})
    {
        const Untouched now = untouched();
        QVERIFY2(now.label == before.label, qPrintable(context + " label: " + now.label));
        QVERIFY2(now.color == before.color, qPrintable(context));
        QVERIFY2(now.stamp == before.stamp && now.date == before.date, qPrintable(context + " stamp: " + now.stamp));
        QVERIFY2(now.rates == before.rates, qPrintable(context));
        QVERIFY2(now.file == before.file, qPrintable(context + " file"));
    }

    void expectNothingStored()
    {
        const auto& defaults = CurrencyTable::Rows();
        for (int i = 0; i < CurrencyTable::Count; ++i)
            QCOMPARE(window->Currency[i], QString::fromUtf8(defaults[i].defaultRate));
        QCOMPARE(window->CurrencyTimeAndDate, "NEVER");
        QCOMPARE(window->CurrencyDate, "NEVER");
        QVERIFY(!QFile::exists(prefsPath()));
    }

private slots:
    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        QFile::remove(prefsPath());
        PrefsModule::ResetForTesting();
        rates = std::make_unique<RatesServer>();
        WebAddresses::SetMakerHost(rates->host());
        openWindow();
    }

    void cleanup()
    {
        window.reset();
        rates.reset();
        ProxySettings::SetPasswordSource({});
        WebAddresses::SetMakerHost(WebAddresses::DefaultMakerHost);
        QLocale::setDefault(QLocale::c());
        fake.reset();
        QFile::remove(prefsPath());
    }

    void aGoodPageReplacesStoresAndSavesAllRates()
    {
        rates->reply = pageReply(goodPage());
        rates->hold = true;
        fake->clock = QDateTime(QDate(2026, 3, 4), QTime(15, 7));
        QCOMPARE(window->CurrencyConversionInfo->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        RecordingPrefsStore store;
        pressUpdate();
        QCOMPARE(window->UpdateCurrencyButton->text(), "Cancel");
        QCOMPARE(window->CurrencyConversionInfo->text(), "Connecting to server...");
        QTRY_COMPARE(rates->requests.size(), 1);
        QVERIFY(rates->requests[0].startsWith("GET /tallymoor/exchange_rates.html HTTP/1.1\r\n"));
        QCOMPARE(window->UpdateCurrencyButton->text(), "Cancel");
        QCOMPARE(window->CurrencyConversionInfo->text(), "Connecting to server...");

        rates->release();
        QTRY_COMPARE(window->UpdateCurrencyButton->text(), "Update");
        const QString stamp = CurrencyTable::ShortDateText(QDate(2026, 3, 4)) + " " +
                              QLocale().toString(QTime(15, 7), QLocale::ShortFormat);
        QCOMPARE(window->CurrencyConversionInfo->text(), "Last updated: " + stamp);
        QCOMPARE(window->CurrencyConversionInfo->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(window->Currency[0], "1.2219\nJap");
        QCOMPARE(window->Currency[1], "110.123456");
        QCOMPARE(window->Currency[4], "---\nAustra");
        QCOMPARE(window->Currency[46], "4.3");
        QCOMPARE(window->CurrencyTimeAndDate, stamp);
        QCOMPARE(window->CurrencyDate, CurrencyTable::ShortDateText(QDate(2026, 3, 4)));
        QVERIFY(!VersionUpdateErrorWindow::existing());
        QCOMPARE(fake->beeps, 0);

        // The 47 rates in order, the two stamps, then one save.
        QStringList expectedWrites;
        for (int i = 0; i < CurrencyTable::Count; ++i)
            expectedWrites << CurrencyTable::RateKey(i) + "=" + window->Currency[i];
        expectedWrites << "CurrencyUpdateTimeAndDate=" + stamp << "CurrencyUpdateDate=" + window->CurrencyDate;
        QCOMPARE(store.writes, expectedWrites);
        QCOMPARE(store.writeOuts, 1);

        const StoredPrefs stored = readStoredPrefs(prefsPath());
        QVERIFY(stored.exists);
        for (int i = 0; i < CurrencyTable::Count; ++i)
            QCOMPARE(stored.text(CurrencyTable::RateKey(i)), std::optional<QString>(window->Currency[i]));
        QCOMPARE(stored.text("CurrencyUpdateTimeAndDate"), std::optional<QString>(stamp));
        QCOMPARE(stored.text("CurrencyUpdateDate"), std::optional<QString>(window->CurrencyDate));
    }

    void aPlainTextPageIsReadTheSameWay()
    {
        rates->reply = pageReply(goodPage(), "text/plain");
        pressUpdate();
        QTRY_COMPARE(window->UpdateCurrencyButton->text(), "Update");
        QCOMPARE(window->Currency[46], "4.3");
    }

    void throughTheProxyWithItsCredentials()
    {
        // The maker's host is never looked up: only the proxy is reached.
        WebAddresses::SetMakerHost("rates.tallymoor.invalid");
        useProxy("127.0.0.1", QString::number(rates->server.serverPort()));
        rates->reply = pageReply(goodPage());
        rates->hold = true;
        pressUpdate();
        QTRY_COMPARE(rates->requests.size(), 1);
        QCOMPARE(window->UpdateCurrencyButton->text(), "Cancel");
        QCOMPARE(window->CurrencyConversionInfo->text(), "Connecting to server...");
        rates->release();
        QTRY_COMPARE(window->UpdateCurrencyButton->text(), "Update");
        QCOMPARE(window->Currency[46], "4.3");
        QVERIFY(window->CurrencyConversionInfo->text().startsWith("Last updated: "));
        QCOMPARE(rates->requests.size(), 1);
        QVERIFY(rates->requests[0].startsWith(
            "GET http://rates.tallymoor.invalid/tallymoor/exchange_rates.html HTTP/1.1\r\n"));
        QVERIFY(rates->requests[0].contains("Proxy-Authorization: Basic " + QByteArray("me:secret").toBase64()));

        // Switched off, the next download goes to the server itself.
        WebAddresses::SetMakerHost(rates->host());
        PrefsModule::SetBooleanValue("UseProxyServer", false, true);
        pressUpdate();
        QTRY_COMPARE(window->UpdateCurrencyButton->text(), "Update");
        QCOMPARE(rates->requests.size(), 2);
        QVERIFY(rates->requests[1].startsWith("GET /tallymoor/exchange_rates.html HTTP/1.1\r\n"));
        QVERIFY(!rates->requests[1].contains("Proxy-Authorization"));
    }

    void cancelRestoresTheOldStampSilently()
    {
        rates->reply = pageReply(goodPage());
        pressUpdate();
        QTRY_COMPARE(window->UpdateCurrencyButton->text(), "Update");
        const QString stamp = window->CurrencyTimeAndDate;
        const QByteArray stored = fileBytes(prefsPath());
        QVERIFY(!stored.isEmpty());
        const auto ratesBefore = window->Currency;

        fake->clock = fake->clock.addDays(1);
        rates->reply = pageReply(goodPage("Euro: 9.9"));
        rates->hold = true;
        pressUpdate();
        QTRY_COMPARE(rates->requests.size(), 2);
        QCOMPARE(window->UpdateCurrencyButton->text(), "Cancel");
        pressUpdate();
        QCOMPARE(window->UpdateCurrencyButton->text(), "Update");
        QCOMPARE(window->CurrencyConversionInfo->text(), "Last updated: " + stamp);
        // The page that comes after all changes nothing.
        rates->release();
        QTest::qWait(300);
        QCOMPARE(window->UpdateCurrencyButton->text(), "Update");
        QCOMPARE(window->CurrencyConversionInfo->text(), "Last updated: " + stamp);
        QCOMPARE(window->CurrencyTimeAndDate, stamp);
        QVERIFY(window->Currency == ratesBefore);
        QCOMPARE(fileBytes(prefsPath()), stored);
        QVERIFY(!VersionUpdateErrorWindow::existing());
        QCOMPARE(fake->beeps, 0);
    }

    void aPasswordArrivingAfterCancelStartsNothing()
    {
        useProxy("127.0.0.1", QString::number(rates->server.serverPort()));
        std::function<void(const QString&)> pending;
        ProxySettings::SetPasswordSource([&pending](std::function<void(const QString&)> receive) {
            pending = std::move(receive);
        });
        rates->reply = pageReply(goodPage());
        pressUpdate();
        QVERIFY(pending);
        pressUpdate();
        QCOMPARE(window->UpdateCurrencyButton->text(), "Update");
        pending("late");
        QTest::qWait(300);
        QCOMPARE(rates->requests.size(), 0);
        expectNothingStored();
    }

    void aDownloadWithoutGoodRatesShowsTheErrorOnceAndStoresNothing_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("proxied");
        QTest::newRow("connection refused") << QByteArray() << true << false;
        QTest::newRow("page not found") << statusReply("404 Not Found") << false << false;
        QTest::newRow("proxy wants credentials")
            << statusReply("407 Proxy Authentication Required", "Proxy-Authenticate: Basic realm=\"p\"\r\n") << false
            << false;
        QTest::newRow("server error") << statusReply("500 Internal Server Error") << false << false;
        QTest::newRow("no Euro") << pageReply(goodPage("Eur: 1.2219")) << false << false;
        QTest::newRow("negative rate") << pageReply(goodPage("Euro: -1.5")) << false << false;
        QTest::newRow("rate with group separators") << pageReply(goodPage("Euro: 1,146.70")) << false << false;
        QTest::newRow("rate grouped by a figure space") << pageReply(goodPage("Euro: 1\u2007146.70")) << false << false;
        QTest::newRow("rate grouped by a no-break space reference")
            << pageReply(goodPage("Euro: 1&nbsp;146.70")) << false << false;
        QTest::newRow("Latin-1 page with a no-break space between the groups")
            << pageReply(goodPage("Euro: 1@146.70").replace('@', '\xa0'), "text/html; charset=iso-8859-1") << false
            << false;
        QTest::newRow("rate cut before its point") << pageReply(goodPage("Euro: 1234567890123")) << false << false;
        QTest::newRow("rate whose digits go on in another script")
            << pageReply(goodPage("Euro: 1\u0664\u0666.70")) << false << false;
        QTest::newRow("rate grouped by a comment") << pageReply(goodPage("Euro: 1<!-- x -->146.70")) << false << false;
        QTest::newRow("a comment after the rate") << pageReply(goodPage("Euro: 146.70<!-- x -->")) << false << false;
        QTest::newRow("empty page") << pageReply("") << false << false;
        QTest::newRow("cut off before its length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\nEuro: 1.5") << false << false;
        QTest::newRow("silent server") << QByteArray() << false << false;
        QTest::newRow("proxy refuses the connection") << QByteArray() << true << true;
        QTest::newRow("page not found through the proxy") << statusReply("404 Not Found") << false << true;
        QTest::newRow("no Euro through the proxy") << pageReply(goodPage("Eur: 1.2219")) << false << true;
        QTest::newRow("negative rate through the proxy") << pageReply(goodPage("Euro: -1.5")) << false << true;
        QTest::newRow("silent proxy") << QByteArray() << false << true;
    }
    void aDownloadWithoutGoodRatesShowsTheErrorOnceAndStoresNothing()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, refused);
        QFETCH(bool, proxied);
        reopenAfterAnEarlierUpdate();
        const Untouched before = untouched();
        QVERIFY(!before.file.isEmpty());
        rates->reply = reply;
        if (proxied) {
            useProxy("127.0.0.1", QString::number(rates->server.serverPort()));
            WebAddresses::SetMakerHost("rates.tallymoor.invalid");
        }
        if (refused) {
            const QString host = rates->host();
            rates.reset();
            if (!proxied)
                WebAddresses::SetMakerHost(host);
        }
        pressUpdate();
        QCOMPARE(window->UpdateCurrencyButton->text(), "Cancel");
        QTRY_COMPARE_WITH_TIMEOUT(window->UpdateCurrencyButton->text(), QString("Update"), 8000);
        QTRY_VERIFY(VersionUpdateErrorWindow::existing());
        QCOMPARE(VersionUpdateErrorWindow::existing()->ErrorMessage->text(), failureMessage);
        QCOMPARE(VersionUpdateErrorWindow::existing()->windowTitle(), "Rate Update Failed");
        QTest::qWait(200);
        QCOMPARE(fake->beeps, 1);
        expectUntouched(before);
    }

    // Whatever body arrives, the table is replaced whole or not at all; a body
    // without good rates leaves the stamp, the label and the file as they were.
    void anyPageReplacesAllRatesOrNone()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        const QString good = QString::fromLatin1(goodPage());
        const QString alphabet = "0123456789.-: \n<>&eEuro";
        for (int round = 0; round < 300; ++round) {
            QString body = good;
            if (round % 2 == 0)
                body.truncate(random.bounded(int(body.size()) + 1));
            for (int n = random.bounded(3); n > 0; --n) {
                const int at = random.bounded(int(body.size()) + 1);
                body.insert(at, alphabet[random.bounded(int(alphabet.size()))]);
            }
            for (int i = 0; i < CurrencyTable::Count; ++i)
                window->Currency[i] = "old" + QString::number(i);
            PrefsModule::SetStringValue("CurrencyRate7", "old7", true);
            window->UpdateCurrencyButton->setText("Cancel");
            window->CurrencyConversionInfo->setText("Connecting to server...");
            fake->clock = fake->clock.addSecs(60);
            Untouched before = untouched();
            before.label = "Last updated: " + before.stamp;
            window->BasicHTTPsocket_PageReceived("text/html", body, false);

            const auto expected = RatesPage::Read(body);
            const QString context = QString("seed %1 round %2").arg(seed).arg(round);
            if (expected) {
                for (int i = 0; i < CurrencyTable::Count; ++i)
                    QVERIFY2(window->Currency[i] == (*expected)[i], qPrintable(context));
                QVERIFY2(window->CurrencyTimeAndDate == CurrencyTable::StampText(fake->clock), qPrintable(context));
                QVERIFY2(window->CurrencyConversionInfo->text() == "Last updated: " + window->CurrencyTimeAndDate,
                         qPrintable(context));
            } else {
                expectUntouched(before, context);
                if (QTest::currentTestFailed())
                    return;
            }
            QVERIFY2(PrefsModule::GetStringValue("CurrencyRate7", "", true) == window->Currency[7],
                     qPrintable(context));
            QCOMPARE(window->UpdateCurrencyButton->text(), "Update");
            if (VersionUpdateErrorWindow* sheet = VersionUpdateErrorWindow::existing())
                sheet->close();
        }
    }
};

QTEST_MAIN(TestRateDownload)
#include "tst_ratedownload.moc"
