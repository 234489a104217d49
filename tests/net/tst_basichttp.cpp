#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "net/BasicHTTP.h"

#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/stat.h>
#include <unistd.h>

// Names ending in ".test" stand for what a resolver would answer, whatever the
// machine's own: "two.test" has an address on which nothing listens, then
// 127.0.0.1; "none.test" has none. Every other name reaches the system.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result)
{
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    // The system's own getaddrinfo is found once, on the first call, through RTLD_NEXT: the next
    // definition after this one in lookup order. Every lookup that is not scripted is passed on to
    // it unchanged.
    static const auto system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    // A null node, as in a lookup by service alone, counts as length 0 and so always goes to the
    // system.
    const std::size_t length = node ? std::strlen(node) : 0;
    // The length check keeps the suffix comparison inside the string: "two.test" has 8 characters,
    // so the comparison starts at offset 3 and reads ".test".
    if (length < 5 || std::strcmp(node + length - 5, ".test") != 0)
        return system(node, service, hints, result);
    // Every ".test" name other than "two.test" gets EAI_NONAME, which the client reports as
    // TCPError:HostNotFoundError.
    if (std::strcmp(node, "two.test") != 0)
        return EAI_NONAME;
    // The caller's hints are replaced: a numeric host makes the system parse the literal without
    // any lookup, and the stream type keeps to one entry per address.
    addrinfo numeric{};
    numeric.ai_flags = AI_NUMERICHOST;
    numeric.ai_socktype = SOCK_STREAM;
    addrinfo* second = nullptr;
    if (const int failed = system("127.0.0.2", service, &numeric, result))
        return failed;
    if (const int failed = system("127.0.0.1", service, &numeric, &second)) {
        freeaddrinfo(*result);
        return failed;
    }
    addrinfo* last = *result;
    while (last->ai_next)
        last = last->ai_next;
    last->ai_next = second;
    return 0;
}

// A web server on 127.0.0.1 that answers each connection with the next
// scripted reply and keeps every request it read.
class ScriptedServer : public QObject {
    Q_OBJECT
public:
    // Tests build replies by aggregate initialisation in field order, as R{{pieces}, close,
    // gapMs}; trickleMs is set by name where needed.
    struct Reply {
        // An empty list writes nothing, so the server accepts and reads the request yet never
        // answers.
        QList<QByteArray> pieces;  // written in turn, gapMs apart
        bool close = true;         // close after the last piece
        int gapMs = 0;
        int trickleMs = 0;         // then one body byte every trickleMs, forever
    };

    // The server listens as soon as it is built, so Port() and Url() are ready before any reply is
    // added.
    ScriptedServer()
    {
        // No port is given, so the system picks a free one; each server in a test therefore has
        // its own port.
        server.listen(QHostAddress(QStringLiteral("127.0.0.1")));
        connect(&server, &QTcpServer::newConnection, this, &ScriptedServer::Accept);
    }
    quint16 Port() const { return server.serverPort(); }
    QString Url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(path); }
    // A whole reply as one piece, written at once, then the connection is closed.
    void Add(const QByteArray& whole) { replies.append(Reply{{whole}}); }
    void Add(const Reply& reply) { replies.append(reply); }

    // Each entry is one request exactly as read, header and body, in the order the requests were
    // completed.
    QList<QByteArray> requests;
    // Taken from the front, one per completed request; replies left over are never used, as in the
    // tests that queue seven but expect six requests.
    QList<Reply> replies;

private:
    // Drains every pending connection; each socket is parented to this server, so sockets still
    // open die with it at the end of a test.
    void Accept()
    {
        while (QTcpSocket* s = server.nextPendingConnection()) {
            s->setParent(this);
            // The request buffer lives on the heap so that the readyRead lambda can keep adding to
            // it across calls; it is deleted when its socket is destroyed.
            auto* got = new QByteArray;
            connect(s, &QObject::destroyed, [got] { delete got; });
            // Requests may arrive in several reads, so each read appends and then checks whether
            // the request is whole yet.
            connect(s, &QTcpSocket::readyRead, this, [this, s, got] {
                *got += s->readAll();
                // The client's requests end their header with CR LF CR LF; until that arrives
                // nothing is served.
                const qsizetype end = got->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                // Reads Content-Length without regard to case: "content-length:" has 15
                // characters, so mid(15) is the value, and "Content-Length: 28" gives 28; with no
                // such line the body length is 0.
                qsizetype length = 0;
                for (const QByteArray& line : got->left(end).split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                // The request is whole at header end plus 4 plus the body length: a header ending
                // at offset 200 with a length of 28 needs 232 bytes. The "served" flag keeps any
                // later bytes on the same connection from taking a second reply.
                if (got->size() < end + 4 + length || s->property("served").toBool())
                    return;
                s->setProperty("served", true);
                requests.append(*got);
                // With the queue empty a 500 reply is sent, so an unscripted request still gets an
                // answer and a closed connection instead of waiting.
                Serve(s, replies.isEmpty() ? Reply{{"HTTP/1.1 500 No script\r\n\r\n"}} : replies.takeFirst(), 0);
            });
        }
    }
    // Writes the pieces in turn; the reply is taken by value so that each timer lambda carries its
    // own copy past the return of this call.
    void Serve(QTcpSocket* s, Reply reply, int next)
    {
        // With no gap every piece is written before this returns, one recursion per piece; with a
        // gap the next piece waits on a single-shot timer owned by the socket, so the timer dies
        // with the socket and never writes to a deleted one.
        if (next < reply.pieces.size()) {
            s->write(reply.pieces[next]);
            s->flush();
            if (reply.gapMs == 0)
                return Serve(s, reply, next + 1);
            QTimer::singleShot(reply.gapMs, s, [this, s, reply, next] { Serve(s, reply, next + 1); });
            return;
        }
        // After the last piece, a trickle keeps the connection open and writes one "x" every
        // trickleMs until the socket is destroyed, so the reply never ends on its own.
        if (reply.trickleMs > 0) {
            auto* timer = new QTimer(s);
            connect(timer, &QTimer::timeout, s, [s] { s->write("x"); });
            timer->start(reply.trickleMs);
        } else if (reply.close) {
            // A reply with close false leaves the connection open, so the client has to end the
            // reply by its framing or by a timeout.
            s->disconnectFromHost();
        }
    }

    QTcpServer server;
};

// Everything a client raised, as text, in order.
struct Log {
    QStringList events;
    int ends = 0;  // PageReceived, FileReceived, Cancelled

    // The connections have no context object, so they last as long as the client; several Logs
    // made on one client all record every later event, and each test phase reads only the Log made
    // for it.
    explicit Log(BasicHTTP& http)
    {
        // Status texts are kept with a "status:" prefix so Main() can leave them out.
        QObject::connect(&http, &BasicHTTP::ProgressChange, [this](const QString& s) { events << "status:" + s; });
        QObject::connect(&http, &BasicHTTP::SockConnected, [this] { events << "SockConnected"; });
        QObject::connect(&http, &BasicHTTP::GotHeaders, [this](int code, const HTTPHeaders&, bool info, bool only) {
            // An interim reply shows as "GotHeaders:100:1xx", a HEAD reply as
            // "GotHeaders:200:headers-only", a plain one as "GotHeaders:200".
            events << QStringLiteral("GotHeaders:%1%2%3").arg(code).arg(info ? ":1xx" : "").arg(only ? ":headers-only" : "");
        });
        QObject::connect(&http, &BasicHTTP::DataProgress, [this](qint64 r, qint64 e, qint64 p) {
            // The three counts are written as given, slash-separated, e.g. "DataProgress:5/5/5".
            events << QStringLiteral("DataProgress:%1/%2/%3").arg(r).arg(e).arg(p);
        });
        QObject::connect(&http, &BasicHTTP::PageReceived, [this](const QString& type, const QByteArray& content, bool grab) {
            // The content is taken as Latin-1, one character per byte, and ":grab" marks a
            // delivery asked for by Grab; an empty type gives "PageReceived::abc".
            events << "PageReceived:" + type + ":" + QString::fromLatin1(content) + (grab ? ":grab" : "");
            ++ends;
        });
        QObject::connect(&http, &BasicHTTP::FileReceived, [this](const QString& type, const QString&, bool grab) {
            // Only the type is kept, not the path, since the tests read the file themselves.
            events << "FileReceived:" + type + (grab ? ":grab" : "");
            ++ends;
        });
        QObject::connect(&http, &BasicHTTP::FileUpdated, [this](const QString&, bool final) {
            // "more" for a file that is still growing, "final" once nothing more will be written
            // to it.
            events << QStringLiteral("FileUpdated:%1").arg(final ? "final" : "more");
        });
        QObject::connect(&http, &BasicHTTP::Cancelled, [this] {
            // A failure is always followed by Cancelled in the expected lists, so counting
            // Cancelled as an end lets WaitForEnd return on failures too.
            events << "Cancelled";
            ++ends;
        });
        QObject::connect(&http, &BasicHTTP::TCPError, [this](NetError::Code code) {
            // The code's enum key name is logged, e.g. "TCPError:RemoteHostClosedError", so
            // expected lists stay readable.
            events << QStringLiteral("TCPError:") + QMetaEnum::fromType<NetError::Code>().valueToKey(code);
        });
        QObject::connect(&http, &BasicHTTP::ProtocolError,
                         [this](int code, const HTTPHeaders&) { events << QStringLiteral("ProtocolError:%1").arg(code); });
        QObject::connect(&http, &BasicHTTP::OperationError, [this](const QString& message, int code) {
            // The message and its code, e.g. "OperationError:Bad URL!:1".
            events << QStringLiteral("OperationError:%1:%2").arg(message).arg(code);
        });
        QObject::connect(&http, &BasicHTTP::BadRedirection, [this](const QString& l) { events << "BadRedirection:" + l; });
        QObject::connect(&http, &BasicHTTP::CookieReceived, [this](const HTTPCookie& c, bool expired) {
            // The cookie's data, with ":expired" added when the flag is set.
            events << "CookieReceived:" + c.Data() + (expired ? ":expired" : "");
        });
    }
    // The events without the status texts and progress counts.
    QStringList Main() const
    {
        // Status texts and progress counts are left out, as their number depends on how many reads
        // the bytes took; the remaining events must match exactly.
        QStringList main;
        for (const QString& e : events)
            if (!e.startsWith(u"status:") && !e.startsWith(u"DataProgress:"))
                main << e;
        return main;
    }
    // Waits for the end, then a little longer, so that a second end shows.
    bool WaitForEnd(int ms = 5000)
    {
        // qWaitFor runs the event loop until an end is counted or the time runs out, and its
        // result is the return value; the further 30 ms let a second, wrong end be counted so that
        // a check of ends == 1 can catch it.
        const bool ended = QTest::qWaitFor([this] { return ends > 0; }, ms);
        QTest::qWait(30);
        return ended;
    }
};

// A complete 200 reply whose Content-Length is exact: Page("hello") announces 5 bytes and type
// text/html.
static QByteArray Page(const QByteArray& body, const QByteArray& type = "text/html")
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
        + body;
}

// "<missing>" when the file cannot be opened, so the tests compare a missing file like any other
// content.
static QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Each test builds its own server and client; a slot ending in _data supplies QTest's rows for the
// slot of the same name.
class TestBasicHTTP : public QObject {
    Q_OBJECT
private slots:
    void getSendsTheRequestLines();
    void eventsOfAPageInOrder();
    void repliesEndInOneDeliveryOrOneFailure_data();
    void repliesEndInOneDeliveryOrOneFailure();
    void proxyGetsTheAbsoluteUrlAndItsPassword_data();
    void proxyGetsTheAbsoluteUrlAndItsPassword();
    void namesAreLookedUpAndTheirAddressesTriedInTurn();
    void closedPortAndSilentServerFail_data();
    void closedPortAndSilentServerFail();
    void stopLeavesOnlyDownloadCancelled();
    void redirections();
    void locationIsReadAsItStands_data();
    void locationIsReadAsItStands();
    void redirectionToAnotherServerKeepsCredentialsBack();
    void ownerTakesTheRedirectionOver();
    void nextRequestStartedInAPageSlot();
    void authorization();
    void cookiesAndForms();
    void headRequestEndsAtTheHeader();
    void files_data();
    void files();
    void resumeContinuesABrokenDownload();
    void targetThatIsNoRegularFileIsLeftAlone_data();
    void targetThatIsNoRegularFileIsLeftAlone();
    void badUrlNeverConnects_data();
    void badUrlNeverConnects();
};

// Checks the exact bytes of a plain GET: request line with the path alone, User-Agent, Host with
// the port, and Connection: close, with no body and nothing else.
void TestBasicHTTP::getSendsTheRequestLines()
{
    ScriptedServer server;
    server.Add(Page("x"));
    BasicHTTP http;
    Log log(http);
    http.Get(server.Url("/tallymoor/exchange_rates.html"));
    QVERIFY(log.WaitForEnd());
    // Comparing the whole list also shows that exactly one request was made.
    QCOMPARE(server.requests, (QList<QByteArray>{QStringLiteral("GET /tallymoor/exchange_rates.html HTTP/1.1\r\n"
                                                                "User-Agent: BasicHTTP/1.0\r\n"
                                                                "Host: 127.0.0.1:%1\r\n"
                                                                "Connection: close\r\n\r\n")
                                                     .arg(server.Port())
                                                     .toLatin1()}));
}

// The full event sequence of one page, status texts included.
void TestBasicHTTP::eventsOfAPageInOrder()
{
    ScriptedServer server;
    server.Add(Page("hello"));
    BasicHTTP http;
    Log log(http);
    http.Get(server.Url("/p"));
    // Checked before any turn of the event loop: the lookup status is raised inside Get itself.
    QVERIFY(!log.events.isEmpty());
    QVERIFY(log.WaitForEnd());
    // A 5-byte page gives one progress event "5/5/5" before the status text and the delivery.
    QCOMPARE(log.events, (QStringList{"status:Looking Up Host...", "status:Waiting For Reply...", "SockConnected",
                                      "status:Receiving Data...", "GotHeaders:200", "DataProgress:5/5/5",
                                      "status:Download Complete!", "PageReceived:text/html:hello"}));
    // After the delivery the client is idle and ready for another request.
    QVERIFY(!http.IsBusy());
}

// Each row is one whole reply and the main events expected after SockConnected; every row must end
// in exactly one delivery or one Cancelled.
void TestBasicHTTP::repliesEndInOneDeliveryOrOneFailure_data()
{
    QTest::addColumn<ScriptedServer::Reply>("reply");
    QTest::addColumn<QStringList>("events");

    // The start of a chunked reply, reused by the chunked rows.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    using R = ScriptedServer::Reply;
    // Without a Content-Type the page is delivered with an empty type.
    QTest::newRow("CR LF") << R{{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc"}}
                           << QStringList{"GotHeaders:200", "PageReceived::abc"};
    // Header lines ending in LF alone are read like CR LF ones.
    QTest::newRow("LF alone") << R{{"HTTP/1.1 200 OK\nContent-Type: text/plain\nContent-Length: 3\n\nabc"}}
                              << QStringList{"GotHeaders:200", "PageReceived:text/plain:abc"};
    // Lines ending in CR alone are read too, and the type is delivered without its charset
    // parameter: "text/plain; charset=utf-8" gives "text/plain".
    QTest::newRow("CR alone") << R{{"HTTP/1.1 200 OK\rContent-Type: text/plain; charset=utf-8\rContent-Length: 3\r\rabc"}}
                              << QStringList{"GotHeaders:200", "PageReceived:text/plain:abc"};
    // A CR-ended header whose blank line comes right before the close gives an empty page.
    QTest::newRow("CR alone, the blank line's CR last before the close") << R{{"HTTP/1.1 200 OK\rContent-Type: text/plain\r\r"}}
                                                                      << QStringList{"GotHeaders:200", "PageReceived:text/plain:"};
    // Line endings that change inside one header make it unreadable; ProtocolError:0, with no
    // GotHeaders, marks a header that could not be read at all.
    QTest::newRow("CR CR LF after a CR status line")
        << R{{"HTTP/1.1 200 OK\r\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nhello"}}
        << QStringList{"ProtocolError:0", "Cancelled"};
    // The status code, a CR LF pair and the body are split across pieces 20 ms apart; the result
    // must equal the unsplit reply.
    QTest::newRow("header in pieces")
        << R{{"HTTP/1.1 2", "00 OK\r", "\nContent-Le", "ngth: 3\r", "\n\r", "\nab", "c"}, true, 20}
        << QStringList{"GotHeaders:200", "PageReceived::abc"};
    // Chunk sizes are hex and an extension after ";" is skipped: sizes 3 and 2 give "abcde", and
    // the 0-chunk ends the page.
    QTest::newRow("chunked") << R{{chunked + "3\r\nabc\r\n2;x=y\r\nde\r\n0\r\n\r\n"}}
                             << QStringList{"GotHeaders:200", "PageReceived::abcde"};
    // The server stays connected, so only the 0-chunk and its final CR LF can end this page.
    QTest::newRow("chunked in pieces") << R{{chunked + "3\r", "\nab", "c\r\n2;x=y\r\nde\r", "\n0\r\n\r\n"}, false, 20}
                                       << QStringList{"GotHeaders:200", "PageReceived::abcde"};
    // Bytes past the Content-Length are dropped: 3 of the 6 body bytes are delivered.
    QTest::newRow("surplus dropped") << R{{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef"}}
                                     << QStringList{"GotHeaders:200", "PageReceived::abc"};
    // A length of 0 ends the page at the header, without waiting for a close that never comes.
    QTest::newRow("Content-Length 0 while the server stays") << R{{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}, false}
                                                             << QStringList{"GotHeaders:200", "PageReceived::"};
    // With neither a length nor chunking the body runs until the close.
    QTest::newRow("no length, ends at close") << R{{"HTTP/1.1 200 OK\r\n\r\nabc"}}
                                              << QStringList{"GotHeaders:200", "PageReceived::abc"};
    // A 204 has no body whatever its Content-Length says, so the page ends at the header even on
    // an open connection.
    QTest::newRow("204 with a length while the server stays")
        << R{{"HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\n"}, false} << QStringList{"GotHeaders:204", "PageReceived::"};
    // Bytes after a 204's header are ignored.
    QTest::newRow("204 with stray bytes") << R{{"HTTP/1.1 204 No Content\r\n\r\nstray"}}
                                          << QStringList{"GotHeaders:204", "PageReceived::"};
    // A transfer coding other than chunked is refused after the header, with the reply's status
    // code.
    QTest::newRow("a coding the client cannot undo") << R{{"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n\x1f\x8b"}}
                                                    << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"};
    // Two different Content-Length values are refused.
    QTest::newRow("two lengths that differ")
        << R{{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 3\r\n\r\nabcde"}}
        << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"};
    // The interim reply is reported as one, and the final reply that follows is delivered.
    QTest::newRow("100 Continue first") << R{{"HTTP/1.1 100 Continue\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}, true, 20}
                                        << QStringList{"GotHeaders:100:1xx", "GotHeaders:200", "PageReceived::ok"};
    // The five interim replies are reported, and the sixth is refused with its own code.
    QTest::newRow("six 1xx headers") << R{{QByteArray("HTTP/1.1 102 P\r\n\r\n").repeated(6)}, false}
                                     << QStringList{"GotHeaders:102:1xx", "GotHeaders:102:1xx", "GotHeaders:102:1xx",
                                                    "GotHeaders:102:1xx", "GotHeaders:102:1xx", "ProtocolError:102", "Cancelled"};
    // An interim reply's type and cookie have no effect: no cookie is reported, and the final page
    // has no type.
    QTest::newRow("an interim reply's fields act on nothing")
        << R{{"HTTP/1.1 103 Early\r\nContent-Type: image/png\r\nSet-Cookie: id=1; path=/\r\n\r\n",
              "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}, true, 20}
        << QStringList{"GotHeaders:103:1xx", "GotHeaders:200", "PageReceived::ok"};
    // An interim reply's Content-Length frames no body, so the bytes after it are read as the next
    // status line, which cannot be read.
    QTest::newRow("a 100's length frames nothing")
        << R{{"HTTP/1.1 100 Continue\r\nContent-Length: 5\r\n\r\nhelloHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}}
        << QStringList{"GotHeaders:100:1xx", "ProtocolError:0", "Cancelled"};
    // A header that cannot be read after an interim reply also gives code 0.
    QTest::newRow("unreadable header after a 100")
        << R{{"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}}
        << QStringList{"GotHeaders:100:1xx", "ProtocolError:0", "Cancelled"};
    // A 404 fails without GotHeaders, with its own code.
    QTest::newRow("404") << R{{"HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nno!"}}
                         << QStringList{"ProtocolError:404", "Cancelled"};
    // With no NeedAuthorization handler a 401 is reported and then refused.
    QTest::newRow("401 not answered") << R{{"HTTP/1.1 401 Who\r\nWWW-Authenticate: Basic\r\nContent-Length: 0\r\n\r\n"}}
                                      << QStringList{"GotHeaders:401", "ProtocolError:401", "Cancelled"};
    // A redirection status without a Location is refused.
    QTest::newRow("302 without a Location") << R{{"HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n"}}
                                            << QStringList{"GotHeaders:302", "ProtocolError:302", "Cancelled"};
    // The status line is read strictly: an extra blank, another protocol name, a byte-order mark,
    // or a 0xA0 byte before the code each make it unreadable.
    QTest::newRow("two blanks before the code") << R{{"HTTP/1.1  200 OK\r\n\r\n"}}
                                                << QStringList{"ProtocolError:0", "Cancelled"};
    QTest::newRow("another protocol") << R{{"ICY 200 OK\r\nContent-Length: 2\r\n\r\nok"}}
                                      << QStringList{"ProtocolError:0", "Cancelled"};
    QTest::newRow("byte-order mark before the status line") << R{{"\xEF\xBB\xBFHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}}
                                                            << QStringList{"ProtocolError:0", "Cancelled"};
    QTest::newRow("A0 before the code") << R{{"HTTP/1.1 \xA0" "200 OK\r\nContent-Length: 2\r\n\r\nok"}}
                                        << QStringList{"ProtocolError:0", "Cancelled"};
    // A field with no colon, a VT before the colon, or a blank before the colon make the header
    // unreadable.
    QTest::newRow("field without a colon") << R{{"HTTP/1.1 200 OK\r\nTransfer-Encoding chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}}
                                           << QStringList{"ProtocolError:0", "Cancelled"};
    QTest::newRow("VT before a field's colon")
        << R{{"HTTP/1.1 200 OK\r\nTransfer-Encoding\x0b: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}}
        << QStringList{"ProtocolError:0", "Cancelled"};
    // A VT after "chunked" still leaves the header readable, but the coding is not recognised and
    // the reply is refused with its code.
    QTest::newRow("VT after chunked") << R{{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\x0b\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}}
                                      << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"};
    // A form feed after the length makes the length unreadable, refused after GotHeaders.
    QTest::newRow("FF after the length") << R{{"HTTP/1.1 200 OK\r\nContent-Length: 5\x0c\r\n\r\nhello"}}
                                         << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"};
    // A page with a content coding is refused, since the client delivers bytes as they came.
    QTest::newRow("a page still coded") << R{{"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 2\r\n\r\n\x1f\x8b"}}
                                        << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"};
    // A lone CR inside a CR LF header is not taken as a line end, and the header is refused as
    // unreadable.
    QTest::newRow("bare CR inside a CR LF header")
        << R{{"HTTP/1.1 200 OK\r\nX-Echo: a\r\rTlmr 9.9.9\r\nContent-Length: 3\r\n\r\nabc"}}
        << QStringList{"ProtocolError:0", "Cancelled"};
    QTest::newRow("blank before a field's colon") << R{{QByteArray(chunked).replace(": ", " : ") + "3\r\nabc\r\n0\r\n\r\n"}}
                                                  << QStringList{"ProtocolError:0", "Cancelled"};
    // A Location with another scheme is reported as BadRedirection with its text, then cancelled,
    // with no second request.
    QTest::newRow("Location of another scheme") << R{{"HTTP/1.1 301 Moved\r\nLocation: https://a.b/\r\n\r\n"}}
                                                << QStringList{"GotHeaders:301", "BadRedirection:https://a.b/", "Cancelled"};
    // Location is acted on only with a redirection status; in a 200 it is ignored.
    QTest::newRow("Location in a 200 ignored") << R{{"HTTP/1.1 200 OK\r\nLocation: /x\r\nContent-Length: 1\r\n\r\nz"}}
                                               << QStringList{"GotHeaders:200", "PageReceived::z"};
    // A body shorter than its length, chunked data without its 0-chunk, or a header cut by the
    // close each end as RemoteHostClosedError.
    QTest::newRow("short body") << R{{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc"}}
                                << QStringList{"GotHeaders:200", "TCPError:RemoteHostClosedError", "Cancelled"};
    QTest::newRow("chunked cut before its 0-chunk") << R{{chunked + "3\r\nabc\r\n"}}
                                                    << QStringList{"GotHeaders:200", "TCPError:RemoteHostClosedError", "Cancelled"};
    QTest::newRow("closed before the header ends") << R{{"HTTP/1.1 200 OK\r\n"}}
                                                   << QStringList{"TCPError:RemoteHostClosedError", "Cancelled"};
    // A chunk size with trailing junk, or one too large to accept, is refused with the reply's
    // code.
    QTest::newRow("unreadable chunk size") << R{{chunked + "3x\r\nabc\r\n0\r\n\r\n"}}
                                           << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"};
    QTest::newRow("huge chunk size") << R{{chunked + "FFFFFFFFFFFFFFF\r\nabc\r\n0\r\n\r\n"}}
                                     << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"};
    // A Content-Length with trailing junk is refused.
    QTest::newRow("unreadable length") << R{{"HTTP/1.1 200 OK\r\nContent-Length: 3abc\r\n\r\nabc"}}
                                       << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"};
    // 1048577 is one byte past 1 MiB: an announced length that large is refused at the header,
    // while the server stays connected.
    QTest::newRow("page past 1 MiB") << R{{"HTTP/1.1 200 OK\r\nContent-Length: 1048577\r\n\r\n"}, false}
                                     << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"};
    // Without a length, the page is refused once its body passes 1 MiB.
    QTest::newRow("unsized page past 1 MiB") << R{{"HTTP/1.1 200 OK\r\n\r\n", QByteArray(1048577, 'x')}, false}
                                             << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"};
    // A header of more than 65536 bytes that has not ended is refused with code 0.
    QTest::newRow("header past 64 KiB") << R{{"HTTP/1.1 200 OK\r\nX: " + QByteArray(65536, 'h')}, false}
                                        << QStringList{"ProtocolError:0", "Cancelled"};
}

// One shared body for every row: the same server, client and checks, with the row's reply and
// expected events.
void TestBasicHTTP::repliesEndInOneDeliveryOrOneFailure()
{
    QFETCH(ScriptedServer::Reply, reply);
    QFETCH(QStringList, events);
    ScriptedServer server;
    server.Add(reply);
    BasicHTTP http;
    Log log(http);
    http.Get(server.Url("/p"));
    QVERIFY(log.WaitForEnd());
    // SockConnected always comes first, as every row's server accepts the connection.
    QCOMPARE(log.Main(), QStringList{"SockConnected"} + events);
    // Exactly one end, so no reply both delivers and fails or fails twice.
    QCOMPARE(log.ends, 1);
    QVERIFY(!http.IsBusy());
}

// The extraLines column holds the header lines expected after Connection: close.
void TestBasicHTTP::proxyGetsTheAbsoluteUrlAndItsPassword_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("extraLines");
    QTest::newRow("alice") << "alice" << "secret" << "http://www.example.com/tallymoor/exchange_rates.html"
                           << QByteArray("Proxy-Authorization: Basic YWxpY2U6c2VjcmV0\r\n");
    // The default user with an empty password sends no Proxy-Authorization line.
    QTest::newRow("default user, no password") << "username" << "" << "http://www.example.com/tallymoor/exchange_rates.html"
                                               << QByteArray();
    QTest::newRow("UTF-8 password") << "p" << QString::fromUtf8("Müller€") << "http://www.example.com/tallymoor/exchange_rates.html"
                                    << QByteArray("Proxy-Authorization: Basic cDpNw7xsbGVy4oKs\r\n");
    // The URL's own user and password go to the server as Authorization; the proxy gets the
    // absolute URL with its port but without the user part and the fragment.
    QTest::newRow("URL user and port left out") << "alice" << "secret"
                                                << "http://u:p@www.example.com:8080/tallymoor/exchange_rates.html#top"
                                                << QByteArray("Authorization: Basic dTpw\r\nProxy-Authorization: Basic YWxpY2U6c2VjcmV0\r\n");
}

// Through a proxy, the request line carries the absolute URL while Host still names the server.
void TestBasicHTTP::proxyGetsTheAbsoluteUrlAndItsPassword()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, url);
    QFETCH(QByteArray, extraLines);
    ScriptedServer proxy;
    proxy.Add(Page("rates"));
    BasicHTTP http;
    Log log(http);
    http.SetProxy("127.0.0.1", proxy.Port(), user, password);
    http.Get(url);
    QVERIFY(log.WaitForEnd());
    QCOMPARE(log.Main().last(), QString("PageReceived:text/html:rates"));
    // Only the row with ":8080" expects the port in the request line and in Host.
    const bool port = url.contains(":8080");
    QCOMPARE(proxy.requests.value(0),
             QByteArray("GET http://www.example.com") + (port ? ":8080" : "")
                 + "/tallymoor/exchange_rates.html HTTP/1.1\r\nUser-Agent: BasicHTTP/1.0\r\nHost: www.example.com"
                 + (port ? ":8080" : "") + "\r\nConnection: close\r\n" + extraLines + "\r\n");

    // Without a proxy host the request goes straight to the server, and the
    // proxy's password stays at home.
    ScriptedServer direct;
    // The same client, reused: an empty proxy host turns the proxy off.
    direct.Add(Page("direct"));
    http.SetProxy("", 0, user, password);
    http.Get(direct.Url("/d"));
    QVERIFY(log.WaitForEnd());
    // Proxy credentials are not sent to a server reached directly, and the request line holds the
    // path alone.
    QVERIFY(!direct.requests.value(0).contains("Proxy-Authorization"));
    QVERIFY(direct.requests.value(0).startsWith("GET /d HTTP/1.1\r\n"));
}

void TestBasicHTTP::namesAreLookedUpAndTheirAddressesTriedInTurn()
{
    ScriptedServer server;
    server.Add(Page("found"));
    BasicHTTP http;
    Log log(http);
    http.Get(QStringLiteral("http://two.test:%1/p").arg(server.Port()));
    QVERIFY(log.WaitForEnd());
    QCOMPARE(log.Main(), (QStringList{"SockConnected", "GotHeaders:200", "PageReceived:text/html:found"}));
    // Host keeps the name as written in the URL, not the address that answered.
    QVERIFY(server.requests.value(0).contains(QStringLiteral("Host: two.test:%1\r\n").arg(server.Port()).toLatin1()));

    // A second Log on the same client, so this request's events are seen apart from the first.
    Log unknown(http);
    http.Get(QStringLiteral("http://none.test:%1/p").arg(server.Port()));
    QVERIFY(unknown.WaitForEnd());
    // An unknown name ends before any connection: no SockConnected.
    QCOMPARE(unknown.Main(), (QStringList{"TCPError:HostNotFoundError", "Cancelled"}));
    // Still the single request from the first part.
    QCOMPARE(server.requests.size(), 1);
}

// The server column picks a setup in the test; the events are what the client must raise for it.
void TestBasicHTTP::closedPortAndSilentServerFail_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("closed port") << "closed" << QStringList{"TCPError:ConnectionRefusedError", "Cancelled"};
    QTest::newRow("server that never accepts") << "full" << QStringList{"TCPError:SocketTimeoutError", "Cancelled"};
    QTest::newRow("silent server") << "silent" << QStringList{"SockConnected", "TCPError:SocketTimeoutError", "Cancelled"};
    QTest::newRow("header that never ends") << "endless-header"
                                            << QStringList{"SockConnected", "TCPError:SocketTimeoutError", "Cancelled"};
    QTest::newRow("a byte now and then") << "trickle"
                                         << QStringList{"SockConnected", "GotHeaders:200", "TCPError:SocketTimeoutError", "Cancelled"};
}

// Each row sets up a server that never delivers; the client must fail within its short timeouts.
void TestBasicHTTP::closedPortAndSilentServerFail()
{
    QFETCH(QString, server);
    QFETCH(QStringList, events);
    ScriptedServer scripted;
    QString url = scripted.Url("/p");
    QTcpServer full;
    QList<QTcpSocket*> queue;
    // The guard deletes the queued sockets when the test returns, including after a failed
    // QVERIFY.
    auto dropQueue = qScopeGuard([&] { qDeleteAll(queue); });
    if (server == u"full") {
        // A listening port whose waiting line is full: the handshake is never answered.
        full.setListenBacklogSize(0);
        // Paused, the server never takes connections off its queue, so the queue stays occupied.
        QVERIFY(full.listen(QHostAddress("127.0.0.1")));
        full.pauseAccepting();
        // Three sockets fill the waiting line before the client tries, so the client's own
        // connection attempt is left unanswered.
        for (int i = 0; i < 3; ++i) {
            queue.append(new QTcpSocket);
            queue.last()->connectToHost(QHostAddress("127.0.0.1"), full.serverPort());
        }
        // Gives the three sockets time to take their places before the client connects.
        QTest::qWait(100);
        url = QStringLiteral("http://127.0.0.1:%1/p").arg(full.serverPort());
    } else if (server == u"closed") {
        // The server is destroyed at the end of this block, so its port is closed and connecting
        // to it is refused.
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress("127.0.0.1")));
        url = QStringLiteral("http://127.0.0.1:%1/p").arg(gone.serverPort());
    } else if (server == u"silent") {
        // The connection is accepted but nothing is ever written.
        scripted.Add(ScriptedServer::Reply{{}, false});
    } else if (server == u"endless-header") {
        // Header lines keep coming 60 ms apart, but the blank line that would end the header never
        // does.
        scripted.Add(ScriptedServer::Reply{{"HTTP/1.1 200 OK\r\n", "X: 1\r\n", "X: 2\r\n", "X: 3\r\n", "X: 4\r\n", "X: 5\r\n"}, false, 60});
    } else {
        // The header is complete, then one byte comes every 40 ms without end.
        ScriptedServer::Reply r{{"HTTP/1.1 200 OK\r\n\r\n"}, false};
        r.trickleMs = 40;
        scripted.Add(r);
    }
    BasicHTTP http;
    // Short timeouts so each row fails quickly.
    http.SetTimeouts({200, 200, 300});
    Log log(http);
    QElapsedTimer clock;
    clock.start();
    http.Get(url);
    QVERIFY(log.WaitForEnd());
    QCOMPARE(log.Main(), events);
    // The ending within 2 seconds shows that the failure came from the short timeouts set here.
    QVERIFY(clock.elapsed() < 2000);
}

// The body's second half comes 100 ms after the first, so Stop lands in between.
void TestBasicHTTP::stopLeavesOnlyDownloadCancelled()
{
    ScriptedServer server;
    server.Add(ScriptedServer::Reply{{"HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nabc", "def"}, true, 100});
    BasicHTTP http;
    Log log(http);
    http.Get(server.Url("/p"));
    // The first 3 of 6 bytes have arrived.
    QVERIFY(QTest::qWaitFor([&] { return log.events.contains("DataProgress:3/6/3"); }, 5000));
    const qsizetype before = log.events.size();
    // Stop raises only the status text: no Cancelled signal, so ends stays 0.
    http.Stop();
    // Long enough for the second piece to have arrived, had the client still been reading.
    QTest::qWait(300);
    QCOMPARE(log.events.mid(before), QStringList{"status:Download Cancelled"});
    QVERIFY(!http.IsBusy());

    // Stop on an idle client only says so.
    http.Stop();
    // An idle client given Stop still says "Download Cancelled".
    QCOMPARE(log.events.last(), QString("status:Download Cancelled"));

    // A stopped download keeps what arrived, for Resume to continue.
    QTemporaryDir dir;
    // The stopped file keeps the 3 bytes that arrived, and the last FileUpdated is "final".
    const QString path = dir.filePath("part.bin");
    server.Add(ScriptedServer::Reply{{"HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nabc", "def"}, true, 100});
    Log fileLog(http);
    http.Download(server.Url("/f"), path);
    QVERIFY(QTest::qWaitFor([&] { return fileLog.events.contains("DataProgress:3/6/3"); }, 5000));
    const qsizetype started = fileLog.events.size();
    http.Stop();
    QTest::qWait(300);
    QCOMPARE(fileLog.events.mid(started), (QStringList{"FileUpdated:final", "status:Download Cancelled"}));
    QCOMPARE(ReadFile(path), QByteArray("abc"));
}

// Redirections are followed until a page or a refusal, each on a new connection.
void TestBasicHTTP::redirections()
{
    // Relative locations are followed on the same server.
    ScriptedServer server;
    // A redirection's body is never delivered: its coding does not matter.
    server.Add("HTTP/1.1 302 Found\r\nLocation: /next\r\nContent-Encoding: gzip\r\nContent-Length: 0\r\n\r\n");
    // "page.html?q=2" is resolved against "/next", giving "/page.html?q=2".
    server.Add("HTTP/1.1 301 Moved\r\nLocation: page.html?q=2\r\n\r\n");
    server.Add(Page("there"));
    BasicHTTP http;
    Log log(http);
    http.Get(server.Url("/dir/start"));
    QVERIFY(log.WaitForEnd());
    // Each hop opens its own connection and reports its header; only the last reply is delivered.
    QCOMPARE(log.Main(), (QStringList{"SockConnected", "GotHeaders:302", "SockConnected", "GotHeaders:301", "SockConnected",
                                      "GotHeaders:200", "PageReceived:text/html:there"}));
    QCOMPARE(server.requests.size(), 3);
    QVERIFY(server.requests[1].startsWith("GET /next HTTP/1.1\r\n"));
    QVERIFY(server.requests[2].startsWith("GET /page.html?q=2 HTTP/1.1\r\n"));

    // The sixth redirection in a row is refused.
    ScriptedServer loop;
    // Seven redirections are queued, but only six requests come: the first and five followed ones.
    for (int i = 0; i < 7; ++i)
        loop.Add("HTTP/1.1 302 Found\r\nLocation: /again\r\n\r\n");
    Log loopLog(http);
    http.Get(loop.Url("/"));
    QVERIFY(loopLog.WaitForEnd());
    QCOMPARE(loop.requests.size(), 6);
    // The refusal reports the last redirection's header and code.
    QCOMPARE(loopLog.Main().mid(loopLog.Main().size() - 3), (QStringList{"GotHeaders:302", "ProtocolError:302", "Cancelled"}));

    // A location is UTF-8: its bytes are sent as escapes, each once; bytes that
    // are not UTF-8 are escaped as they came.
    ScriptedServer utf8;
    // A UTF-8 location's bytes are sent as percent escapes, in both path and query.
    utf8.Add("HTTP/1.1 302 Found\r\nLocation: /caf\xC3\xA9?q=\xC3\xA9\r\n\r\n");
    // A single byte that is not UTF-8 is escaped as it came, not reinterpreted.
    utf8.Add("HTTP/1.1 302 Found\r\nLocation: /caf\xE9\r\n\r\n");
    utf8.Add(Page("caf\xC3\xA9"));
    Log utf8Log(http);
    http.Get(utf8.Url("/"));
    QVERIFY(utf8Log.WaitForEnd());
    QCOMPARE(utf8.requests.size(), 3);
    QVERIFY(utf8.requests[1].startsWith("GET /caf%C3%A9?q=%C3%A9 HTTP/1.1\r\n"));
    QVERIFY(utf8.requests[2].startsWith("GET /caf%E9 HTTP/1.1\r\n"));

    // A location whose host holds a blank or a backslash is a bad URL.
    for (const QByteArray& host : {QByteArray("a b.c"), QByteArray("a.b\\c.d")}) {
        // A new client for each host, so no state carries over; the bad location is refused before
        // any second connection.
        ScriptedServer badHost;
        badHost.Add("HTTP/1.1 302 Found\r\nLocation: http://" + host + "/\r\n\r\n");
        BasicHTTP client;
        Log badHostLog(client);
        client.Get(badHost.Url("/"));
        QVERIFY(badHostLog.WaitForEnd());
        QCOMPARE(badHostLog.Main(), (QStringList{"SockConnected", "GotHeaders:302", "OperationError:Bad URL!:1", "Cancelled"}));
    }

    // A line feed inside a location of a CR-ended header makes the header unreadable.
    ScriptedServer injected;
    // The status line ends in CR, so the LF inside the Location value makes the header unreadable
    // rather than splitting it.
    injected.Add("HTTP/1.1 302 Found\rLocation: http://a.b\nX: 1/\r\r");
    Log injectedLog(http);
    http.Get(injected.Url("/"));
    QVERIFY(injectedLog.WaitForEnd());
    QCOMPARE(injectedLog.Main(), (QStringList{"SockConnected", "ProtocolError:0", "Cancelled"}));
}

// Each row is one Location value and what the client then requests or reports.
void TestBasicHTTP::locationIsReadAsItStands_data()
{
    QTest::addColumn<QByteArray>("location");  // "{port}" stands for the server's port
    QTest::addColumn<QByteArray>("requested");  // the second request's first line; empty: none
    QTest::addColumn<QStringList>("ending");

    // What a followed redirection ends with: the second reply's page.
    const QStringList page{"GotHeaders:200", "PageReceived:text/html:here"};
    // The last byte of the UTF-8 sequence is kept and escaped, not trimmed off as a blank.
    QTest::newRow("last byte A0") << QByteArray("/caf\xC3\xA0") << QByteArray("GET /caf%C3%A0 HTTP/1.1") << page;
    QTest::newRow("last byte 85") << QByteArray("/\xC3\x85") << QByteArray("GET /%C3%85 HTTP/1.1") << page;
    // Blanks and tabs around the location are removed.
    QTest::newRow("blanks and tabs around") << QByteArray(" \t/x\t ") << QByteArray("GET /x HTTP/1.1") << page;
    // Semicolons in path and query are kept as they are.
    QTest::newRow("parameters and query after a ;")
        << QByteArray("/a;v=1/b;c?q=1;2") << QByteArray("GET /a;v=1/b;c?q=1;2 HTTP/1.1") << page;
    // The byte-order mark is kept in the location, so it is not read as an http URL and is
    // reported whole.
    const QString bom(QChar(0xFEFF));
    QTest::newRow("byte-order mark before http://")
        << QByteArray("\xEF\xBB\xBFhttp://127.0.0.1:{port}/elsewhere") << QByteArray()
        << QStringList{"BadRedirection:" + bom + "http://127.0.0.1:{port}/elsewhere", "Cancelled"};
    // A "://" inside the query does not make a relative location absolute.
    QTest::newRow("a path whose query holds ://")
        << QByteArray("/x?u=http://a.b/") << QByteArray("GET /x?u=http://a.b/ HTTP/1.1") << page;
    QTest::newRow("a UTF-8 path whose query holds ://")
        << QByteArray("/\xC3\xA9?u=http://a") << QByteArray("GET /%C3%A9?u=http://a HTTP/1.1") << page;
    // The scheme is matched without regard to case.
    QTest::newRow("HTTP: in capitals") << QByteArray("HTTP://127.0.0.1:{port}/elsewhere")
                                       << QByteArray("GET /elsewhere HTTP/1.1") << page;
    // A colon in the first segment makes the location refused, not read as a relative path.
    QTest::newRow("a colon in the first segment")
        << QByteArray("1a:b/c") << QByteArray() << QStringList{"BadRedirection:1a:b/c", "Cancelled"};
    // "http:" without "//" is refused rather than taken as a path.
    QTest::newRow("http: without //") << QByteArray("http:x/y") << QByteArray() << QStringList{"BadRedirection:http:x/y", "Cancelled"};
}

// The location is placed in a 302 whose target, if followed, is a page.
void TestBasicHTTP::locationIsReadAsItStands()
{
    QFETCH(QByteArray, location);
    QFETCH(QByteArray, requested);
    QFETCH(QStringList, ending);
    ScriptedServer server;
    const QByteArray port = QByteArray::number(server.Port());
    // "{port}" is replaced in the fetched copy of the row's location by this server's port.
    server.Add("HTTP/1.1 302 Found\r\nLocation: " + location.replace("{port}", port) + "\r\nContent-Length: 0\r\n\r\n");
    server.Add(Page("here"));
    BasicHTTP http;
    Log log(http);
    http.Get(server.Url("/start"));
    QVERIFY(log.WaitForEnd());
    // When the row expects no second request, the client must stop at the redirection.
    QCOMPARE(server.requests.size(), requested.isEmpty() ? 1 : 2);
    if (!requested.isEmpty())
        QVERIFY2(server.requests[1].startsWith(requested + "\r\n"), server.requests[1].constData());
    const QStringList main = log.Main();
    // Only the last events are compared, with "{port}" replaced in them too.
    QCOMPARE(main.mid(main.size() - ending.size()), ending.replaceInStrings("{port}", port));
}

void TestBasicHTTP::redirectionToAnotherServerKeepsCredentialsBack()
{
    ScriptedServer first, second;
    first.Add("HTTP/1.1 302 Found\r\nLocation: " + second.Url("/x").toLatin1() + "\r\n\r\n");
    second.Add("HTTP/1.1 401 Who\r\nWWW-Authenticate: Basic\r\n\r\n");
    BasicHTTP http;
    int asked = 0;
    // The handler counts its calls; it must never be asked for the second server's 401.
    http.NeedAuthorization = [&](QString& u, QString& p) {
        ++asked;
        u = "u";
        p = "p";
        return true;
    };
    http.Extras.Add("Authorization", "Basic c2VjcmV0");
    http.Extras.Add("Cookie", "session=1");
    http.Extras.Add("X-Kept", "yes");
    Log log(http);
    http.Get(first.Url("/a"));
    QVERIFY(log.WaitForEnd());
    QVERIFY(first.requests.value(0).contains("Authorization: Basic c2VjcmV0\r\nCookie: session=1\r\nX-Kept: yes\r\n"));
    // The second request carries X-Kept alone among the extras.
    QCOMPARE(second.requests.value(0), QStringLiteral("GET /x HTTP/1.1\r\nUser-Agent: BasicHTTP/1.0\r\nHost: 127.0.0.1:%1\r\n"
                                                      "Connection: close\r\nX-Kept: yes\r\n\r\n")
                                           .arg(second.Port())
                                           .toLatin1());
    // The 401 after the redirection fails without asking for credentials.
    QCOMPARE(asked, 0);
    QCOMPARE(log.Main().mid(log.Main().size() - 2), (QStringList{"ProtocolError:401", "Cancelled"}));
}

// With HandleRedirection returning true, the client stops at the redirection and hands over the
// location.
void TestBasicHTTP::ownerTakesTheRedirectionOver()
{
    ScriptedServer server;
    server.Add("HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n");
    BasicHTTP http;
    Log log(http);
    QString seen;
    http.HandleRedirection = [&](const QString& location) {
        seen = location;
        return true;
    };
    http.Get(server.Url("/a"));
    // Waits for the handler, then a little more to show that no delivery or ending follows.
    QVERIFY(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 5000));
    QTest::qWait(50);
    // The location arrives resolved to an absolute URL on the same server.
    QCOMPARE(seen, server.Url("/elsewhere"));
    QCOMPARE(log.Main(), (QStringList{"SockConnected", "GotHeaders:302"}));
    QVERIFY(!http.IsBusy());

    // A request the owner starts in the handler runs on.
    server.Add("HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n");
    // The handler starts a request of its own; that request runs on and is the one delivered.
    server.Add(Page("mine"));
    http.HandleRedirection = [&](const QString& location) {
        http.Get(location + "?by=owner");
        return true;
    };
    http.Get(server.Url("/a"));
    QVERIFY(log.WaitForEnd());
    QCOMPARE(log.Main().last(), QString("PageReceived:text/html:mine"));
    QVERIFY(server.requests.last().startsWith("GET /elsewhere?by=owner HTTP/1.1"));
}

// A new Get called inside the PageReceived slot must start and deliver its own page.
void TestBasicHTTP::nextRequestStartedInAPageSlot()
{
    ScriptedServer server;
    server.Add(Page("one"));
    server.Add(Page("two", "text/plain"));
    BasicHTTP http;
    QStringList pages;
    connect(&http, &BasicHTTP::PageReceived, this, [&](const QString& type, const QByteArray& content, bool) {
        // Only the first delivery starts another request, so there are exactly two.
        if (pages.isEmpty())
            http.Get(server.Url("/2"));
        pages << type + ":" + QString::fromLatin1(content);
    });
    http.Get(server.Url("/1"));
    QVERIFY(QTest::qWaitFor([&] { return pages.size() == 2; }, 5000));
    QCOMPARE(pages, (QStringList{"text/html:one", "text/plain:two"}));
}

// A 401 whose handler gives credentials is retried with them.
void TestBasicHTTP::authorization()
{
    ScriptedServer server;
    // The 401's coded body is never delivered, so its coding does not matter.
    server.Add("HTTP/1.1 401 Who\r\nWWW-Authenticate: Basic realm=x\r\nContent-Encoding: gzip\r\nContent-Length: 5\r\n\r\nnope!");
    server.Add(Page("welcome"));
    BasicHTTP http;
    QStringList asked;
    http.NeedAuthorization = [&](QString& u, QString& p) {
        asked << u + ":" + p;
        u = "u";
        p = "p";
        return true;
    };
    Log log(http);
    http.Get(server.Url("/secret"));
    QVERIFY(log.WaitForEnd());
    // The handler is first called with an empty user and password, logged as ":".
    QCOMPARE(asked, QStringList{":"});
    QVERIFY(server.requests.value(1).contains("Authorization: Basic dTpw\r\n"));
    // Two connections, and no GotHeaders for the answered 401: only the final reply is reported.
    QCOMPARE(log.Main(), (QStringList{"SockConnected", "SockConnected", "GotHeaders:200", "PageReceived:text/html:welcome"}));

    // Credentials in the URL: only a user with a password is sent.
    server.Add(Page("1"));
    // Two pages for the two requests with credentials in the URL.
    server.Add(Page("2"));
    http.Get(QStringLiteral("http://u:p@127.0.0.1:%1/a").arg(server.Port()));
    QVERIFY(QTest::qWaitFor([&] { return server.requests.size() == 3; }, 5000));
    QVERIFY(server.requests[2].contains("Authorization: Basic dTpw\r\n"));
    http.Get(QStringLiteral("http://u@127.0.0.1:%1/a").arg(server.Port()));
    QVERIFY(QTest::qWaitFor([&] { return server.requests.size() == 4; }, 5000));
    QVERIFY(!server.requests[3].contains("Authorization"));

    // A server that never accepts: five retries, then the refusal.
    ScriptedServer stubborn;
    // Seven 401 replies, six requests: the first and five retries, then the refusal.
    for (int i = 0; i < 7; ++i)
        stubborn.Add("HTTP/1.1 401 Who\r\nWWW-Authenticate: Basic\r\n\r\n");
    Log stubbornLog(http);
    http.Get(stubborn.Url("/"));
    QVERIFY(stubbornLog.WaitForEnd());
    QCOMPARE(stubborn.requests.size(), 6);
    QCOMPARE(stubbornLog.Main().mid(stubbornLog.Main().size() - 2), (QStringList{"ProtocolError:401", "Cancelled"}));

    // An interim reply asks for nothing.
    ScriptedServer early;
    // The interim reply's WWW-Authenticate is ignored and the page that follows is delivered.
    early.Add(ScriptedServer::Reply{{"HTTP/1.1 103 Early\r\nWWW-Authenticate: Basic\r\n\r\n", Page("fine")}, true, 20});
    // Cleared, so only calls from this part count.
    asked.clear();
    Log earlyLog(http);
    http.Get(early.Url("/"));
    QVERIFY(earlyLog.WaitForEnd());
    QCOMPARE(asked, QStringList{});
    QCOMPARE(earlyLog.Main().last(), QString("PageReceived:text/html:fine"));
}

// Cookies from the reply are reported, and cookies to send are asked for per request.
void TestBasicHTTP::cookiesAndForms()
{
    ScriptedServer server;
    server.Add("HTTP/1.1 200 OK\r\nSet-Cookie: id=42; path=/\r\nSet-Cookie: other=1; path=/elsewhere\r\n"
               "Content-Length: 2\r\n\r\nok");
    server.Add(Page("posted"));
    server.Add(Page("queried"));
    BasicHTTP http;
    QStringList asked;
    // The handler gets the host without its port and the path, and its text is sent as a Cookie
    // line.
    http.AddCookies = [&](const QString& domain, const QString& path) {
        asked << domain + path;
        return QStringLiteral("id=42");
    };
    Log log(http);
    http.Get(server.Url("/a/b.html"));
    QVERIFY(log.WaitForEnd());
    QVERIFY(log.Main().contains("CookieReceived:id=42"));
    // The cookie whose path does not cover "/a/b.html" is not reported.
    QVERIFY(!log.Main().join(' ').contains("other=1"));
    QCOMPARE(asked, QStringList{"127.0.0.1/a/b.html"});
    // The Cookie line comes after Connection: close.
    QVERIFY(server.requests[0].contains("Connection: close\r\nCookie: id=42\r\n\r\n"));

    // Without a handler no Cookie line is sent.
    http.AddCookies = nullptr;
    // Sent as a POST body: the pair with an empty field name is skipped; blanks become "+", "+"
    // and "&" are escaped, and "ü" is sent as its UTF-8 bytes escaped.
    http.SetForm({"name", "", "text"}, {"a b+c", "skipped", QString::fromUtf8("x&ü")}, true);
    Log postLog(http);
    http.Get(server.Url("/form"));
    QVERIFY(postLog.WaitForEnd());
    // Content-Length 28 counts the body: 12 for "name=a+b%2Bc", 1 for "&", 15 for
    // "text=x%26%C3%BC".
    QCOMPARE(server.requests[1], QStringLiteral("POST /form HTTP/1.1\r\nUser-Agent: BasicHTTP/1.0\r\nHost: 127.0.0.1:%1\r\n"
                                                "Connection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                                "Content-Length: 28\r\n\r\nname=a+b%2Bc&text=x%26%C3%BC")
                                     .arg(server.Port())
                                     .toLatin1());
    QCOMPARE(http.Command(), QString());  // a 2xx reply forgets the form

    // With the last argument false the form goes into the query of a GET, with no body or length.
    http.SetForm({"q"}, {"1"}, false);
    Log getLog(http);
    http.Get(server.Url("/search"));
    QVERIFY(getLog.WaitForEnd());
    QVERIFY(server.requests[2].startsWith("GET /search?q=1 HTTP/1.1\r\n"));
    QVERIFY(!server.requests[2].contains("Content-Length"));
}

// A HEAD request ends at the header, even though the reply announces 100 bytes and the server
// stays connected.
void TestBasicHTTP::headRequestEndsAtTheHeader()
{
    ScriptedServer server;
    server.Add(ScriptedServer::Reply{{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n"}, false});
    server.Add(Page("after"));
    BasicHTTP http;
    Log log(http);
    http.GetHeaders(server.Url("/h"));
    // No end is raised for a HEAD, so the wait is on the last event being GotHeaders.
    QVERIFY(QTest::qWaitFor([&] { return !log.events.isEmpty() && log.events.last().startsWith(u"GotHeaders"); }, 5000));
    QTest::qWait(50);
    QVERIFY(server.requests.value(0).startsWith("HEAD /h HTTP/1.1\r\n"));
    // The header-only reply closes the sequence: nothing follows it.
    QCOMPARE(log.events, (QStringList{"status:Looking Up Host...", "status:Waiting For Reply...", "SockConnected",
                                      "status:Receiving Data...", "GotHeaders:200:headers-only"}));
    QVERIFY(!http.IsBusy());
    // The client is usable again, and the next request takes the next reply.
    http.Get(server.Url("/h"));
    QVERIFY(log.WaitForEnd());
    QVERIFY(server.requests.value(1).startsWith("GET /h HTTP/1.1\r\n"));
}

// The file column holds the target's content afterwards; the test writes "old" there first.
void TestBasicHTTP::files_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<ScriptedServer::Reply>("reply");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QByteArray>("file");  // "<missing>" when there is none

    using R = ScriptedServer::Reply;
    // 40000 bytes: the header and the first 35000 come first, the last 5000 follow 50 ms later, so
    // one FileUpdated:more shows before the file is received.
    const QByteArray big(40000, 'b');
    QTest::newRow("download, known length")
        << "Download" << R{{Page(big, "application/octet-stream").chopped(5000), big.right(5000)}, true, 50}
        << QStringList{"GotHeaders:200", "FileUpdated:more", "FileReceived:application/octet-stream"} << big;
    // A body ended by the close is reported as final before the file is received.
    QTest::newRow("download, ends at close")
        << "Download" << R{{"HTTP/1.1 200 OK\r\nContent-Type: a/b\r\n\r\nxyz"}}
        << QStringList{"GotHeaders:200", "FileUpdated:final", "FileReceived:a/b"} << QByteArray("xyz");
    QTest::newRow("download, chunked, decoded")
        << "Download" << R{{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n"}}
        << QStringList{"GotHeaders:200", "FileReceived:"} << QByteArray("abcde");
    QTest::newRow("download, surplus dropped")
        << "Download" << R{{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef"}}
        << QStringList{"GotHeaders:200", "FileReceived:"} << QByteArray("abc");
    // A broken download keeps the bytes that arrived.
    QTest::newRow("download, broken: the part stays")
        << "Download" << R{{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcd"}}
        << QStringList{"GotHeaders:200", "FileUpdated:final", "TCPError:RemoteHostClosedError", "Cancelled"}
        << QByteArray("abcd");
    // After a 404 the target that held "old" no longer exists.
    QTest::newRow("download, 404 leaves no file")
        << "Download" << R{{"HTTP/1.1 404 No\r\n\r\n"}} << QStringList{"ProtocolError:404", "Cancelled"} << QByteArray("<missing>");
    // A Grab keeps a text reply in memory and leaves the target file as it was.
    QTest::newRow("grab, text stays in memory, file kept")
        << "Grab" << R{{Page("page", "text/plain")}} << QStringList{"GotHeaders:200", "PageReceived:text/plain:page:grab"}
        << QByteArray("old");
    // A reply with no type is kept in memory too.
    QTest::newRow("grab, no type stays in memory")
        << "Grab" << R{{"HTTP/1.1 200 OK\r\n\r\nraw"}} << QStringList{"GotHeaders:200", "PageReceived::raw:grab"}
        << QByteArray("old");
    // A picture is written to the target, replacing "old".
    QTest::newRow("grab, picture to the file")
        << "Grab" << R{{Page("PNG", "image/png")}} << QStringList{"GotHeaders:200", "FileReceived:image/png:grab"}
        << QByteArray("PNG");
    // A coded body is refused by Download, and the target is gone.
    QTest::newRow("download, still coded")
        << "Download" << R{{"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\nxyz"}}
        << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"} << QByteArray("<missing>");
    // A coded picture is refused by Grab, and the target keeps "old".
    QTest::newRow("grab, a coded picture leaves the file")
        << "Grab" << R{{"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Encoding: x-gzip\r\nContent-Length: 3\r\n\r\nPNG"}}
        << QStringList{"GotHeaders:200", "ProtocolError:200", "Cancelled"} << QByteArray("old");
    // The type of the interim reply does not decide where the final reply goes.
    QTest::newRow("grab, an interim reply's type decides nothing")
        << "Grab" << R{{"HTTP/1.1 103 Early\r\nContent-Type: image/png\r\n\r\n", "HTTP/1.1 200 OK\r\n\r\nraw"}, true, 20}
        << QStringList{"GotHeaders:103:1xx", "GotHeaders:200", "PageReceived::raw:grab"} << QByteArray("old");
    // A path inside folders that do not exist fails after the header.
    QTest::newRow("unwritable file")
        << "Unwritable" << R{{Page("x", "a/b")}}
        << QStringList{"GotHeaders:200", "OperationError:Unable to write to file!:0", "Cancelled"} << QByteArray("<missing>");
}

// The target is prepared with "old", so each row shows whether the file was replaced, kept or
// removed.
void TestBasicHTTP::files()
{
    QFETCH(QString, method);
    QFETCH(ScriptedServer::Reply, reply);
    QFETCH(QStringList, events);
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    QString path = dir.filePath("target.bin");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ScriptedServer server;
    server.Add(reply);
    BasicHTTP http;
    Log log(http);
    if (method == u"Grab") {
        http.Grab(server.Url("/f"), path);
    } else if (method == u"Unwritable") {
        // The folders in this path are never created.
        path = dir.filePath("no/such/folder/f.bin");
        http.Download(server.Url("/f"), path);
    } else {
        http.Download(server.Url("/f"), path);
    }
    QVERIFY(log.WaitForEnd());
    QCOMPARE(log.Main(), QStringList{"SockConnected"} + events);
    QCOMPARE(ReadFile(path), file);
}

// A download cut after 5 of its 11 bytes is continued by Resume from what the file holds.
void TestBasicHTTP::resumeContinuesABrokenDownload()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("part.bin");
    ScriptedServer server;
    server.Add("HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nhello");
    server.Add("HTTP/1.1 206 Partial\r\nContent-Range: bytes 5-10/11\r\nContent-Length: 6\r\n\r\n world");
    server.Add(Page("page"));
    BasicHTTP http;
    Log log(http);
    http.Download(server.Url("/f"), path);
    QVERIFY(log.WaitForEnd());
    // The first download stops at the close, leaving the 5 bytes.
    QCOMPARE(ReadFile(path), QByteArray("hello"));

    Log resumed(http);
    http.Resume(server.Url("/f"), path);
    QVERIFY(resumed.WaitForEnd());
    // The range starts at the file's size, 5, and is open-ended.
    QVERIFY(server.requests[1].contains("Connection: close\r\nRange: bytes=5-\r\n\r\n"));
    QCOMPARE(resumed.Main(), (QStringList{"SockConnected", "GotHeaders:206", "FileReceived:"}));
    // The total 11 includes the 5 bytes held, and the last figure counts the 6 new ones.
    QVERIFY(resumed.events.contains("DataProgress:11/11/6"));
    QCOMPARE(ReadFile(path), QByteArray("hello world"));

    // The range belonged to that download: the next page comes whole.
    Log next(http);
    // A plain request after the resume carries no Range.
    http.Get(server.Url("/p"));
    QVERIFY(next.WaitForEnd());
    QVERIFY(!server.requests[2].contains("Range"));

    // A server that answers with the whole file is refused; the file stays.
    server.Add(Page("whole file"));
    // A 200 answer to a Resume is refused, and the file keeps its 11 bytes.
    Log refused(http);
    http.Resume(server.Url("/f"), path);
    QVERIFY(refused.WaitForEnd());
    QCOMPARE(refused.Main(), (QStringList{"SockConnected", "GotHeaders:200", "OperationError:Server Doesn't Support Resuming:1",
                                          "Cancelled"}));
    QCOMPARE(ReadFile(path), QByteArray("hello world"));

    // A length that, with the bytes held, passes what a count can hold is refused.
    server.Add("HTTP/1.1 206 Partial\r\nContent-Length: 9223372036854775807\r\n\r\nmore");
    // 9223372036854775807 is the largest qint64, so adding the 11 held bytes would overflow; the
    // reply is refused after its header, and the file is unchanged.
    Log huge(http);
    http.Resume(server.Url("/f"), path);
    QVERIFY(huge.WaitForEnd());
    QCOMPARE(huge.Main(), (QStringList{"SockConnected", "GotHeaders:206", "ProtocolError:206", "Cancelled"}));
    QCOMPARE(ReadFile(path), QByteArray("hello world"));
}

// Rows that end before any connection expect no SockConnected.
void TestBasicHTTP::targetThatIsNoRegularFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("target");  // "pipe", "folder", "link to a pipe", "link to nothing"
    QTest::addColumn<QByteArray>("type");  // of the reply
    QTest::addColumn<QStringList>("events");

    const QStringList refused{"OperationError:Unable to write to file!:0", "Cancelled"};
    // A Grab learns whether to write a file only from the reply's type, so its refusal comes after
    // the header.
    const QStringList refusedAtTheHeader = QStringList{"SockConnected", "GotHeaders:200"} + refused;
    QTest::newRow("download onto a named pipe") << "Download" << "pipe" << QByteArray("a/b") << refused;
    QTest::newRow("resume onto a named pipe") << "Resume" << "pipe" << QByteArray("a/b") << refused;
    QTest::newRow("grab a picture onto a named pipe") << "Grab" << "pipe" << QByteArray("image/png") << refusedAtTheHeader;
    // A text page is kept in memory, so the pipe is never touched.
    QTest::newRow("grab a page beside a named pipe")
        << "Grab" << "pipe" << QByteArray("text/plain") << QStringList{"SockConnected", "GotHeaders:200", "PageReceived:text/plain:x:grab"};
    QTest::newRow("download onto a folder") << "Download" << "folder" << QByteArray("a/b") << refused;
    QTest::newRow("resume onto a link to a named pipe") << "Resume" << "link to a pipe" << QByteArray("a/b") << refused;
    QTest::newRow("grab a picture onto a link to nothing")
        << "Grab" << "link to nothing" << QByteArray("image/png") << refusedAtTheHeader;
}

// Deleting a pipe or a device, or opening a pipe that nobody reads, must not
// happen: the target is refused and left as it was.
void TestBasicHTTP::targetThatIsNoRegularFileIsLeftAlone()
{
    QFETCH(QString, method);
    QFETCH(QString, target);
    QFETCH(QByteArray, type);
    QFETCH(QStringList, events);
    QTemporaryDir dir;
    const QString path = dir.filePath("target");
    // For the "pipe" row the target is the pipe itself; otherwise the pipe sits beside the target
    // under the name "pipe".
    const QString pipe = target == u"pipe" ? path : dir.filePath("pipe");
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    // A reader that never waits: without it, the unmended client would block
    // on the pipe instead of failing.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    // The reader is opened before any client runs.
    QVERIFY(reader >= 0);
    // The reader is closed on every way out of the test.
    auto closeReader = qScopeGuard([reader] { ::close(reader); });
    // The links are relative, so "pipe" resolves to the pipe in the same folder, and "nothing" to
    // a path that does not exist.
    if (target == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (target == u"link to a pipe")
        QVERIFY(QFile::link("pipe", path));
    else if (target == u"link to nothing")
        QVERIFY(QFile::link("nothing", path));
    // lstat does not follow links, so a link is seen as a link; a path that does not exist gives
    // 0.
    const auto kind = [](const QString& file) {
        struct stat st;
        return ::lstat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & S_IFMT) : 0;
    };
    // The kind is recorded before the request, to show afterwards that the target was neither
    // replaced nor removed.
    const int kindBefore = kind(path);

    ScriptedServer server;
    server.Add(Page("x", type));
    BasicHTTP http;
    Log log(http);
    if (method == u"Download")
        http.Download(server.Url("/f"), path);
    else if (method == u"Resume")
        http.Resume(server.Url("/f"), path);
    else
        http.Grab(server.Url("/f"), path);
    QVERIFY(log.WaitForEnd());
    QCOMPARE(log.Main(), events);
    QVERIFY(!http.IsBusy());
    // The target keeps its kind: the pipe, folder or link is still there as it was.
    QCOMPARE(kind(path), kindBefore);
    // The pipe itself is still a pipe.
    QCOMPARE(kind(pipe), int(S_IFIFO));
    char byte;
    QCOMPARE(::read(reader, &byte, 1), ssize_t(0));  // no writer ever opened the pipe
    // Download and Resume refuse such a target before connecting, so the server never sees a
    // request.
    if (method != u"Grab")
        QCOMPARE(server.requests.size(), 0);
}

// "server" in the url column stands for this test's server URL.
void TestBasicHTTP::badUrlNeverConnects_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("extra");  // the value of an extra header
    QTest::addColumn<QString>("proxy");  // the proxy's host, with the server's port
    QTest::newRow("https") << "https://www.example.com/" << "" << "";
    QTest::newRow("no dot") << "http://localhost/" << "" << "";
    QTest::newRow("control character") << "http://127.0.0.1/a\rb" << "" << "";
    // A value holding CR LF would add a line of its own to the request.
    QTest::newRow("control character in a header") << "server" << "1\r\nInjected: yes" << "";
    // A proxy host with a trailing blank or a user part is a bad URL too.
    QTest::newRow("blank in the proxy host") << "server" << "" << "127.0.0.1 ";
    QTest::newRow("user in the proxy host") << "server" << "" << "me@127.0.0.1";
}

// Each row must fail inside Get with a bad URL and send nothing.
void TestBasicHTTP::badUrlNeverConnects()
{
    QFETCH(QString, url);
    QFETCH(QString, extra);
    QFETCH(QString, proxy);
    ScriptedServer server;
    BasicHTTP http;
    if (!proxy.isEmpty())
        http.SetProxy(proxy, server.Port(), "", "");
    if (!extra.isEmpty()) {
        // The extra header is appended directly as a field and value pair.
        http.Extras.Field << "X";
        http.Extras.Value << extra;
    }
    Log log(http);
    http.Get(url == u"server" ? server.Url("/") : url);
    // Compared with no event loop turn: the refusal is raised inside Get, with no status text
    // before it.
    QCOMPARE(log.events, (QStringList{"OperationError:Bad URL!:1", "Cancelled"}));
    QVERIFY(!http.IsBusy());
    // Gives a connection time to arrive, had one been made.
    QTest::qWait(50);
    QVERIFY(server.requests.isEmpty());
}

// QTest's main with a core application and no GUI.
QTEST_GUILESS_MAIN(TestBasicHTTP)
#include "tst_basichttp.moc"
