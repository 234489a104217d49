/*
 * Tests HTTPReplyParser, an incremental reader of HTTP/1.x replies, by feeding replies whole and
 * in pieces and checking how each one ends. Outcome drives the parser's pull loop: Feed the bytes,
 * call EndOfInput after the last piece, then call Next until it asks for more. Along the way it
 * skips 1xx headers with NextHeader, starts the body with BeginBody and gathers it with TakeBody.
 * Table tests cover framing by length, chunks and close, line-end styles, status and field syntax,
 * number reading and replies that carry no body. A seeded random test checks that splitting never
 * changes the result and that buffering stays bounded.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "net/HTTPReplyParser.h"

// How one reply ends when fed in pieces of `piece` bytes (0: all at once) and
// then closed by the peer: "page:<body>", "closed:<body>" (the body ended with
// the close), "cut:<body>" (the close came too early) or "error:<fault>".
// 1xx headers are skipped; the body is bounded by limit (0: none); toHead
// reads the reply to a HEAD request.
static QString Outcome(const QByteArray& reply, const QList<qsizetype>& cuts, qint64 limit = 0,
                       qsizetype* largestBuffered = nullptr, bool toHead = false)
{
    // The tests measure buffering against this 1024, allowing 1024 + 4 + one piece.
    HTTPReplyParser parser(1024);
    QByteArray body;
    int ends = 0;
    QString result;
    qsizetype from = 0;
    // The reply's end is added as the last cut, so the final piece always reaches reply.size() and
    // triggers EndOfInput. With no cuts, the single piece is the whole reply.
    QList<qsizetype> points = cuts;
    points.append(reply.size());
    for (qsizetype to : points) {
        // Each slice runs from the previous cut to this one. For example, cuts {7, 14} on a
        // 20-byte reply feed bytes 0..7, 7..14 and 14..20.
        parser.Feed(QByteArrayView(reply).sliced(from, to - from));
        from = to;
        if (to == reply.size())
            parser.EndOfInput();
        // Buffered is sampled after each feed and before Next drains anything, so the caller sees
        // the peak the parser held.
        if (largestBuffered)
            *largestBuffered = std::max(*largestBuffered, parser.Buffered());
        // One piece can hold several events, such as a 1xx header, the final header, body and
        // completion. So Next is pulled until it asks for more or the reply ends.
        for (bool more = true; more;) {
            switch (parser.Next()) {
            case HTTPReplyParser::Event::NeedMore:
                more = false;
                break;
            case HTTPReplyParser::Event::Header:
                // Interim 1xx replies are dropped with NextHeader, and parsing moves on to the
                // next status line. Any other code starts the body with the caller's limit and
                // HEAD flag.
                if (parser.Code() >= 100 && parser.Code() < 200)
                    parser.NextHeader();
                else
                    parser.BeginBody(0, limit, toHead);
                break;
            case HTTPReplyParser::Event::Body:
                body += parser.TakeBody();
                // A gathered body longer than the limit stops the run with a marker string, and
                // the random test rejects that marker.
                if (limit > 0 && body.size() > limit)
                    return QStringLiteral("over the limit");
                break;
            case HTTPReplyParser::Event::Complete:
                ++ends;
                result = QStringLiteral("page:") + QString::fromLatin1(body);
                more = false;
                break;
            case HTTPReplyParser::Event::Error:
                ++ends;
                // The fault's enum number goes into the string so it matches the expected strings
                // built in the data tables.
                result = QStringLiteral("error:%1").arg(int(parser.Failure()));
                more = false;
                break;
            }
        }
        // Once the reply has ended, later pieces are not fed.
        if (ends)
            break;
    }
    if (ends > 1)
        return QStringLiteral("ended twice");
    if (ends == 1)
        return result;
    // No Complete or Error arrived, so EndsAtClose decides. An unframed body ends validly at the
    // close ("closed:"); a length or chunked body still short is "cut:".
    return (parser.EndsAtClose() ? QStringLiteral("closed:") : QStringLiteral("cut:")) + QString::fromLatin1(body);
}

// Cut points every step bytes, stopping short of size. For example, step 7 and size 20 give {7,
// 14}, and step 0 gives none, so the reply is fed whole.
static QList<qsizetype> Every(qsizetype step, qsizetype size)
{
    QList<qsizetype> cuts;
    if (step > 0)
        for (qsizetype at = step; at < size; at += step)
            cuts.append(at);
    return cuts;
}

class TestHTTPReplyParser : public QObject {
    Q_OBJECT
private slots:
    void repliesEndAsFramed_data();
    void repliesEndAsFramed();
    void headerLinesEndAsTheStatusLineDoes_data();
    void headerLinesEndAsTheStatusLineDoes();
    void noBodyWhateverTheHeaderSays_data();
    void noBodyWhateverTheHeaderSays();
    void headerFieldsAndCode_data();
    void headerFieldsAndCode();
    void headerFaultAfterAnInterimReplyLeavesNoCodeOrFields_data();
    void headerFaultAfterAnInterimReplyLeavesNoCodeOrFields();
    void fieldValuesLoseOnlyBlanksAndTabs_data();
    void fieldValuesLoseOnlyBlanksAndTabs();
    void numbersAreDigitsWithAnOverflowCheck_data();
    void numbersAreDigitsWithAnOverflowCheck();
    void randomRepliesEndOnceWhateverTheSplit();
};

void TestHTTPReplyParser::repliesEndAsFramed_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("outcome");

    // Each fault is expected as "error:" followed by its enum number, the form Outcome produces.
    const QString tooLarge = QStringLiteral("error:%1").arg(int(HTTPReplyParser::Fault::TooLarge));
    const QString badChunk = QStringLiteral("error:%1").arg(int(HTTPReplyParser::Fault::BadChunk));
    const QString badLength = QStringLiteral("error:%1").arg(int(HTTPReplyParser::Fault::BadLength));
    const QString headerTooLarge = QStringLiteral("error:%1").arg(int(HTTPReplyParser::Fault::HeaderTooLarge));
    const QString badCoding = QStringLiteral("error:%1").arg(int(HTTPReplyParser::Fault::BadCoding));
    const QString badStatus = QStringLiteral("error:%1").arg(int(HTTPReplyParser::Fault::BadStatus));

    // Header lines may end with CR LF, LF or CR alone, as the first three rows show.
    QTest::newRow("CR LF, length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << 0ll << "page:hello";
    QTest::newRow("LF alone") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 5\n\nhello") << 0ll << "page:hello";
    QTest::newRow("CR alone") << QByteArray("HTTP/1.1 200 OK\rContent-Length: 5\r\rhello") << 0ll << "page:hello";
    // In LF style the header stops at the first LF LF, so the later CR LF CR LF is body. With no
    // length, that body runs to the close.
    QTest::newRow("earliest empty line ends an LF header")
        << QByteArray("HTTP/1.1 200 OK\nX: 1\n\nab\r\n\r\ncd") << 0ll << "closed:ab\r\n\r\ncd";
    // Bytes past Content-Length are dropped rather than reported.
    QTest::newRow("surplus dropped") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef") << 0ll << "page:abc";
    QTest::newRow("Content-Length 0 completes at once") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n") << 0ll << "page:";
    // Repeated Content-Length fields are accepted only when they are equal.
    QTest::newRow("two lengths that differ")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\nContent-Length: 2\r\n\r\nabc") << 0ll << badLength;
    QTest::newRow("two equal lengths")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nabc") << 0ll << "page:ab";
    QTest::newRow("no length ends at close") << QByteArray("HTTP/1.1 200 OK\r\n\r\nabc") << 0ll << "closed:abc";
    QTest::newRow("short body is cut") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc") << 0ll << "cut:abc";
    QTest::newRow("chunked with extension")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2;x=y\r\nde\r\n0\r\n\r\n") << 0ll << "page:abcde";
    // Chunked framing takes precedence over Content-Length.
    QTest::newRow("chunked overrides length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n") << 0ll << "page:abc";
    // Repeated Transfer-Encoding fields read as one comma list, ignoring case and empty items.
    // Chunked must come last and appear only once, and any other coding besides identity gives
    // BadCoding.
    QTest::newRow("chunked last of the combined field")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: identity\r\nTransfer-Encoding: , Chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n")
        << 0ll << "page:abc";
    QTest::newRow("a coding the client cannot undo") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nabc")
                                                    << 0ll << badCoding;
    QTest::newRow("gzip under chunked")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n") << 0ll << badCoding;
    QTest::newRow("chunked not last")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n\r\n3\r\nabc\r\n0\r\n\r\n")
        << 0ll << badCoding;
    QTest::newRow("chunked twice")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked, chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n") << 0ll << badCoding;
    // Chunk sizes are hexadecimal, so 1A means 26 bytes. Chunk lines follow the LF style here.
    QTest::newRow("chunk size in hex, LF line ends")
        << QByteArray("HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n1A\n") + QByteArray(26, 'x') + "\n0\n\n" << 0ll
        << QStringLiteral("page:") + QString(26, u'x');
    QTest::newRow("chunked cut before its 0-chunk")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n") << 0ll << "cut:abc";
    // The bytes right after a chunk's data must be a line end; an extra X there gives BadChunk.
    QTest::newRow("chunk data without a line end")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcX\r\n0\r\n\r\n") << 0ll << badChunk;
    QTest::newRow("unreadable chunk size")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n") << 0ll << badChunk;
    // Chunk sizes that are too long or past qint64 are unreadable.
    QTest::newRow("17 hex digits")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000000000000000\r\n") << 0ll << badChunk;
    QTest::newRow("chunk size past qint64")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFFFFFFFF\r\n") << 0ll << badChunk;
    // The chunk size alone is checked against the limit, before any of its data arrives.
    QTest::newRow("chunk past the memory limit")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7FFFFFFFFFFFFFFF\r\n") << 100ll << tooLarge;
    // A Content-Length over the limit fails at the header. An unsized body fails once its 101st
    // byte arrives.
    QTest::newRow("length past the memory limit")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 101\r\n\r\n") << 100ll << tooLarge;
    QTest::newRow("unsized body past the memory limit")
        << QByteArray("HTTP/1.1 200 OK\r\n\r\n") + QByteArray(101, 'x') << 100ll << tooLarge;
    // Content-Length must be plain decimal digits that fit in qint64. A sign, an exponent or
    // overflow gives BadLength.
    QTest::newRow("length past qint64")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n") << 0ll << badLength;
    QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nabc") << 0ll << badLength;
    QTest::newRow("length with a fraction") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1e3\r\n\r\nabc") << 0ll << badLength;
    // A 206 without a length is framed by the Content-Range total: 0-2/3 gives 3 bytes, so the "d"
    // is dropped. A "*" total cannot frame the body.
    QTest::newRow("Content-Range total") << QByteArray("HTTP/1.1 206 OK\r\nContent-Range: bytes 0-2/3\r\n\r\nabcd") << 0ll << "page:abc";
    QTest::newRow("Content-Range without a total") << QByteArray("HTTP/1.1 206 OK\r\nContent-Range: bytes 0-2/*\r\n\r\nabc") << 0ll << badLength;
    QTest::newRow("100 Continue, then the reply")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok") << 0ll << "page:ok";
    // An interim reply's Content-Length frames nothing. Its "hello" is read as the next status
    // line and fails as BadStatus.
    QTest::newRow("a 100's length frames nothing")
        << QByteArray("HTTP/1.1 100 Continue\r\nContent-Length: 5\r\n\r\nhelloHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")
        << 0ll << badStatus;
    // Only SP and HTAB around a value are trimmed. FF, VT, 0x85 and 0xA0 stay in the value and
    // make it unreadable, as the next rows show.
    QTest::newRow("blanks and tabs around the length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: \t5 \t\r\n\r\nhello") << 0ll << "page:hello";
    QTest::newRow("FF after the length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\x0c\r\n\r\nhello") << 0ll << badLength;
    QTest::newRow("A0 before the length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: \xA0" "5\r\n\r\nhello") << 0ll
                                          << badLength;
    QTest::newRow("VT after chunked")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\x0b\r\n\r\n3\r\nabc\r\n0\r\n\r\n") << 0ll << badCoding;
    QTest::newRow("85 after the range's total")
        << QByteArray("HTTP/1.1 206 OK\r\nContent-Range: bytes 0-2/3\x85\r\n\r\nabc") << 0ll << badLength;
    // A Content-Encoding other than identity is refused too, including one that arrives in a later
    // repeated field.
    QTest::newRow("a content coding the client cannot undo")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc") << 0ll << badCoding;
    QTest::newRow("gzip after identity in a second field")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\nContent-Encoding: Identity, gzip\r\n\r\nabc") << 0ll
        << badCoding;
    QTest::newRow("identity content coding")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\nContent-Length: 3\r\n\r\nabc") << 0ll << "page:abc";
    // Header bytes past the 1024 limit fail with HeaderTooLarge, whether or not the header ever
    // ends.
    QTest::newRow("header past the limit") << QByteArray("HTTP/1.1 200 OK\r\nX: ") + QByteArray(1100, 'a') + "\r\n\r\n" << 0ll << headerTooLarge;
    QTest::newRow("endless header line") << QByteArray("HTTP/1.1 200 OK\r\nX: ") + QByteArray(2000, 'a') << 0ll << headerTooLarge;
}

void TestHTTPReplyParser::repliesEndAsFramed()
{
    QFETCH(QByteArray, reply);
    QFETCH(qint64, limit);
    QFETCH(QString, outcome);
    // Each row is run whole and in pieces of 1, 2 and 7 bytes, and every run must give the same
    // outcome.
    for (qsizetype step : {0, 1, 2, 7}) {
        qsizetype largest = 0;
        QCOMPARE(Outcome(reply, Every(step, reply.size()), limit, &largest), outcome);
        // The peak allowed is the 1024 limit plus 4 plus one fed piece. For step 7 that is 1035;
        // fed whole, the piece is the entire reply.
        QVERIFY2(largest <= 1024 + 4 + std::max<qsizetype>(step, step ? 0 : reply.size()), "buffered past the header limit");
    }
}

void TestHTTPReplyParser::headerLinesEndAsTheStatusLineDoes_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("outcome");
    const QString badHeader = QStringLiteral("error:%1").arg(int(HTTPReplyParser::Fault::BadHeader));

    // The status line's line end sets the header's style. Every field line must end the same way,
    // and the other line ends are ordinary bytes once the body starts.
    QTest::newRow("CR LF, other line ends in the body")
        << QByteArray("HTTP/1.1 200 OK\r\nX: a\r\n b : c\r\nContent-Length: 4\r\n\r\n\r\r\n\n") << "page:\r\r\n\n";
    QTest::newRow("LF, CR LF in the body") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 4\n\n\r\n\r\n") << "page:\r\n\r\n";
    QTest::newRow("CR, LF in the body") << QByteArray("HTTP/1.1 200 OK\rContent-Length: 3\r\ra\n\n") << "page:a\n\n";
    // In CR style, an LF after the blank line's CR is a fault (as a later row shows), so the byte
    // after that CR matters. Here the close settles it, and the unframed body is empty.
    QTest::newRow("CR, the blank line's CR the last byte before the close")
        << QByteArray("HTTP/1.1 200 OK\rX: 1\r\r") << "closed:";
    // Each reply, interim or final, sets its own line-end style.
    QTest::newRow("1xx in CR LF, then a reply in LF")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\nContent-Length: 2\n\nok") << "page:ok";

    // A line end of another style inside a header gives BadHeader; it is never taken as a field
    // boundary.
    QTest::newRow("bare CR inside a CR LF header")
        << QByteArray("HTTP/1.1 200 OK\r\nX-Echo: a\r\rTlmr 9.9.9\r\nContent-Length: 3\r\n\r\nabc") << badHeader;
    QTest::newRow("bare LF inside a CR LF header")
        << QByteArray("HTTP/1.1 200 OK\r\nX-Echo: a\nContent-Length: 3\r\n\r\nabc") << badHeader;
    QTest::newRow("LF LF inside a CR LF header") << QByteArray("HTTP/1.1 200 OK\r\nX: a\n\nfake\r\n\r\n") << badHeader;
    QTest::newRow("status line in CR LF, fields in LF")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\n\nabc") << badHeader;
    QTest::newRow("CR inside an LF header") << QByteArray("HTTP/1.1 200 OK\nX: a\rb\nContent-Length: 3\n\nabc") << badHeader;
    QTest::newRow("CR LF inside an LF header") << QByteArray("HTTP/1.1 200 OK\nX: a\r\nContent-Length: 3\n\nabc") << badHeader;
    QTest::newRow("LF inside a CR header") << QByteArray("HTTP/1.0 302 Found\rLocation: x\n\n") << badHeader;
    QTest::newRow("CR LF inside a CR header") << QByteArray("HTTP/1.1 200 OK\rX: a\r\nContent-Length: 3\r\rabc") << badHeader;
    QTest::newRow("CR CR LF after a CR status line")
        << QByteArray("HTTP/1.1 200 OK\r\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nhello") << badHeader;
    // A CR header whose blank line is followed by LF is unreadable, whether or not body bytes
    // follow.
    QTest::newRow("CR header, LF after the blank line's CR")
        << QByteArray("HTTP/1.1 200 OK\rContent-Length: 3\r\r\nab") << badHeader;
    // A field name ends at the colon, so a blank or tab before the colon gives BadHeader.
    QTest::newRow("blank before the colon")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding : chunked\r\nContent-Length: 3\r\n\r\nabc") << badHeader;
    QTest::newRow("tab before the colon") << QByteArray("HTTP/1.1 200 OK\nContent-Length\t: 3\n\nabc") << badHeader;
}

// Split anywhere (a CR LF between two reads among the rest), a header reads alike.
void TestHTTPReplyParser::headerLinesEndAsTheStatusLineDoes()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, outcome);
    for (qsizetype step : {0, 1, 2, 7})
        QCOMPARE(Outcome(reply, Every(step, reply.size())), outcome);
}

// Replies with code 204 or 304, and replies to HEAD, carry no body. Their lengths and codings,
// even conflicting or refused ones, go unchecked, and any bytes after the header are ignored, so
// each ends as an empty page.
void TestHTTPReplyParser::noBodyWhateverTheHeaderSays_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("toHead");
    QTest::newRow("204 with a length") << QByteArray("HTTP/1.1 204 No Content\r\nContent-Length: 3\r\n\r\nabc") << false;
    QTest::newRow("204 without a length") << QByteArray("HTTP/1.1 204 No Content\r\n\r\nabc") << false;
    QTest::newRow("304 chunked") << QByteArray("HTTP/1.1 304 Not Modified\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n")
                                 << false;
    QTest::newRow("HEAD with a length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc") << true;
    QTest::newRow("HEAD with a coding") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nabc") << true;
    QTest::newRow("204 with a content coding") << QByteArray("HTTP/1.1 204 No Content\r\nContent-Encoding: gzip\r\n\r\n") << false;
    QTest::newRow("HEAD with lengths that differ")
        << QByteArray("HTTP/1.1 404 No\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabc") << true;
}

void TestHTTPReplyParser::noBodyWhateverTheHeaderSays()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, toHead);
    for (qsizetype step : {0, 1, 5})
        QCOMPARE(Outcome(reply, Every(step, reply.size()), 0, nullptr, toHead), QString("page:"));
}

// A code of 0: the header cannot be read, and gives neither code nor fields.
void TestHTTPReplyParser::headerFieldsAndCode_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("fields");

    // Field values lose the blanks around them, so "  b " reads as "b".
    QTest::newRow("status and fields") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nX-A:  b \r\n\r\n") << 404
                                       << QStringList{"Content-Type=text/html", "X-A=b"};
    // The reason text may be missing, with or without the blank after the code.
    QTest::newRow("no reason text") << QByteArray("HTTP/1.0 200\nX: 1\n\n") << 200 << QStringList{"X=1"};
    QTest::newRow("blank, no reason text") << QByteArray("HTTP/1.1 302 \r\n\r\n") << 302 << QStringList{};
    // The status line must be "HTTP/" digit "." digit, one SP and exactly three digits, then SP or
    // the line end. An extra blank, a tab, another protocol, lower case, a leading byte-order mark
    // or two or four digits all leave code 0.
    QTest::newRow("two blanks before the code") << QByteArray("HTTP/1.1  200 OK\r\n\r\n") << 0 << QStringList{};
    QTest::newRow("no code") << QByteArray("HTTP/1.1\n\n") << 0 << QStringList{};
    QTest::newRow("code of four digits") << QByteArray("HTTP/1.1 2000 OK\n\n") << 0 << QStringList{};
    QTest::newRow("code of two digits") << QByteArray("HTTP/1.1 20 OK\n\n") << 0 << QStringList{};
    QTest::newRow("tab after the code") << QByteArray("HTTP/1.1 200\tOK\n\n") << 0 << QStringList{};
    QTest::newRow("another protocol") << QByteArray("ICY 200 OK\r\nX: 1\r\n\r\n") << 0 << QStringList{};
    QTest::newRow("no protocol") << QByteArray("XYZ 200 OK\r\n\r\n") << 0 << QStringList{};
    QTest::newRow("small letters") << QByteArray("http/1.1 200 OK\r\n\r\n") << 0 << QStringList{};
    QTest::newRow("version without its minor digit") << QByteArray("HTTP/2 200 OK\r\n\r\n") << 0 << QStringList{};
    QTest::newRow("byte-order mark first") << QByteArray("\xEF\xBB\xBFHTTP/1.1 200 OK\r\n\r\n") << 0 << QStringList{};
    QTest::newRow("VT before the code") << QByteArray("HTTP/1.1 \x0b" "200 OK\r\n\r\n") << 0 << QStringList{};
    QTest::newRow("FF after the code") << QByteArray("HTTP/1.1 200\x0c OK\r\n\r\n") << 0 << QStringList{};
    QTest::newRow("85 after the code") << QByteArray("HTTP/1.1 200\x85 OK\r\n\r\n") << 0 << QStringList{};
    QTest::newRow("A0 before the code") << QByteArray("HTTP/1.1 \xA0" "200 OK\r\n\r\n") << 0 << QStringList{};
    // Folded continuation lines that start with blanks or tabs join the previous value with one
    // space each: "first", "second" and "third" become "first second third".
    QTest::newRow("folded line") << QByteArray("HTTP/1.0 200 OK\nX-Long: first\n  second\n\tthird\n\n") << 200
                                 << QStringList{"X-Long=first second third"};
    // Names may use every token character, and a value keeps any colons after the first.
    QTest::newRow("every token character in a name") << QByteArray("HTTP/1.1 200 OK\r\n!#$%&'*+-.^_`|~09aZ: a:b\r\n\r\n")
                                                     << 200 << QStringList{"!#$%&'*+-.^_`|~09aZ=a:b"};
    // A line without a colon, a blank or VT in a name, or an empty name fails the whole header.
    QTest::newRow("field without a colon") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding chunked\r\n\r\n") << 0
                                           << QStringList{};
    QTest::newRow("VT before the colon") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding\x0b: chunked\r\n\r\n") << 0
                                         << QStringList{};
    QTest::newRow("blank inside the name") << QByteArray("HTTP/1.1 200 OK\nContent Length: 3\n\n") << 0 << QStringList{};
    QTest::newRow("empty name") << QByteArray("HTTP/1.1 200 OK\n: v\n\n") << 0 << QStringList{};
    QTest::newRow("CR CR LF") << QByteArray("HTTP/1.1 200 OK\r\r\nContent-Type: text/plain\r\n\r\n") << 0 << QStringList{};
}

void TestHTTPReplyParser::headerFieldsAndCode()
{
    QFETCH(QByteArray, header);
    QFETCH(int, code);
    QFETCH(QStringList, fields);
    // Each row is fed whole and then byte by byte, without EndOfInput, stopping at the first event
    // other than NeedMore. Code 0 rows must end in Error.
    for (qsizetype step : {0, 1}) {
        HTTPReplyParser parser;
        HTTPReplyParser::Event event = HTTPReplyParser::Event::NeedMore;
        for (qsizetype at = 0; at < header.size() && event == HTTPReplyParser::Event::NeedMore;) {
            const qsizetype piece = step ? step : header.size();
            // The last piece is clamped to the bytes left, so the slice never runs past the
            // header.
            parser.Feed(QByteArrayView(header).sliced(at, std::min(piece, header.size() - at)));
            at += piece;
            event = parser.Next();
        }
        QCOMPARE(event, code ? HTTPReplyParser::Event::Header : HTTPReplyParser::Event::Error);
        QCOMPARE(parser.Code(), code);
        QStringList seen;
        // Fields are listed in arrival order as name=value.
        for (int i = 0; i < parser.Headers().Count(); ++i)
            seen << parser.Headers().Field[i] + u'=' + parser.Headers().Value[i];
        QCOMPARE(seen, fields);
    }
}

// The interim reply's code and fields must not stand for a final header that
// cannot be read.
void TestHTTPReplyParser::headerFaultAfterAnInterimReplyLeavesNoCodeOrFields_data()
{
    QTest::addColumn<QByteArray>("final");
    QTest::addColumn<HTTPReplyParser::Fault>("fault");
    QTest::newRow("bare CR") << QByteArray("HTTP/1.1 200 OK\r\nX: a\rb\r\n\r\n") << HTTPReplyParser::Fault::BadHeader;
    QTest::newRow("field without a colon") << QByteArray("HTTP/1.1 200 OK\r\nX\r\n\r\n") << HTTPReplyParser::Fault::BadHeader;
    QTest::newRow("unreadable status line") << QByteArray("HTTP/1.1 20O OK\r\n\r\n") << HTTPReplyParser::Fault::BadStatus;
    QTest::newRow("past the size limit") << QByteArray("HTTP/1.1 200 OK\r\nX: ") + QByteArray(1100, 'x')
                                         << HTTPReplyParser::Fault::HeaderTooLarge;
}

void TestHTTPReplyParser::headerFaultAfterAnInterimReplyLeavesNoCodeOrFields()
{
    QFETCH(QByteArray, final);
    QFETCH(HTTPReplyParser::Fault, fault);
    HTTPReplyParser parser(1024);
    // The 103 header and the faulty final header arrive in one feed, so the parser already holds
    // both when NextHeader is called.
    parser.Feed("HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\n" + final);
    QCOMPARE(parser.Next(), HTTPReplyParser::Event::Header);
    QCOMPARE(parser.Code(), 103);
    QCOMPARE(parser.Headers().Count(), 1);
    parser.NextHeader();
    // Once the final header fails, Code reads 0 and Headers is empty, rather than still showing
    // 103 and its Link field.
    QCOMPARE(parser.Next(), HTTPReplyParser::Event::Error);
    QCOMPARE(parser.Failure(), fault);
    QCOMPARE(parser.Code(), 0);
    QCOMPARE(parser.Headers().Count(), 0);
}

// Only SP and HTAB are blanks in a header; the header's bytes are read one to
// a character, so 0x85 and 0xA0 are parts of letters, not white space.
void TestHTTPReplyParser::fieldValuesLoseOnlyBlanksAndTabs_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("read");
    // FieldValue keeps the text before the first ";", trims SP and HTAB, strips surrounding quotes
    // and trims again. For example, the second row's text becomes the quoted " a/b ", then "a/b".
    QTest::newRow("parameters dropped") << "text/html; charset=utf-8" << "text/html";
    QTest::newRow("blanks and tabs, quotes") << " \t\" a/b \"\t ;x" << "a/b";
    QTest::newRow("VT kept") << "\x0b" "a/b" << "\x0b" "a/b";
    QTest::newRow("FF kept") << "a/b\x0c" << "a/b\x0c";
    QTest::newRow("85 kept") << QString::fromLatin1("a/b\x85") << QString::fromLatin1("a/b\x85");
    QTest::newRow("A0 kept") << QString::fromLatin1("\xA0" "a/b") << QString::fromLatin1("\xA0" "a/b");
}

void TestHTTPReplyParser::fieldValuesLoseOnlyBlanksAndTabs()
{
    QFETCH(QString, value);
    QFETCH(QString, read);
    QCOMPARE(HTTPReplyParser::FieldValue(value), read);
}

// ReadDigits reads decimal text, while ReadChunkSize reads hex with an optional ";" extension
// after optional blanks; -1 marks unreadable text. For example, "12" reads as 12 and as 0x12 = 18.
// Both refuse empty text, signs, prefixes, inner blanks and values past qint64.
void TestHTTPReplyParser::numbersAreDigitsWithAnOverflowCheck_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("chunk");

    QTest::newRow("12") << QByteArray("12") << 12ll << 0x12ll;
    QTest::newRow("empty") << QByteArray("") << -1ll << -1ll;
    QTest::newRow("blank inside") << QByteArray("1 2") << -1ll << -1ll;
    QTest::newRow("ff with extension") << QByteArray("ff;name=v") << -1ll << 255ll;
    QTest::newRow("blank before extension") << QByteArray("a \t;x") << -1ll << 10ll;
    QTest::newRow("largest qint64") << QByteArray("9223372036854775807") << 9223372036854775807ll << -1ll;
    QTest::newRow("one past qint64") << QByteArray("9223372036854775808") << -1ll << -1ll;
    QTest::newRow("16 hex digits") << QByteArray("7FFFFFFFFFFFFFFF") << -1ll << 9223372036854775807ll;
    QTest::newRow("sign") << QByteArray("+5") << -1ll << -1ll;
    QTest::newRow("hex prefix") << QByteArray("0x5") << -1ll << -1ll;
}

void TestHTTPReplyParser::numbersAreDigitsWithAnOverflowCheck()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, length);
    QFETCH(qint64, chunk);
    // ReadDigits takes a QString, while ReadChunkSize takes the raw bytes.
    QCOMPARE(HTTPReplyParser::ReadDigits(QString::fromLatin1(text)), length);
    QCOMPARE(HTTPReplyParser::ReadChunkSize(text), chunk);
}

// Random, mutated and split replies: each ends once (or waits for the close),
// in the same way whatever the split, with every buffer within its limit.
void TestHTTPReplyParser::randomRepliesEndOnceWhateverTheSplit()
{
    // A fixed seed makes every run build the same 4000 replies.
    QRandomGenerator random(20261212);
    const QList<QByteArray> ends = {"\r\n", "\n", "\r"};
    const QList<QByteArray> numbers = {"0", "3", "10", "FFFFFFFFFFFFFFFF", "99999999999999999999", "-1", "1e9",
                                       "7fffffffffffffff", "", " 4", "1.5", "0x10", "18446744073709551616"};
    for (int round = 0; round < 4000; ++round) {
        const QByteArray& end = ends[random.bounded(ends.size())];
        // Codes from 100 to 599 include interim replies. Each reply picks one line-end style for
        // its header.
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(random.bounded(100, 600)) + " X" + end;
        // Framing 0 adds a Content-Length drawn from numbers, which may be unreadable. Framing 1
        // adds chunked, and framing 2 leaves the body unframed.
        const int framing = random.bounded(3);
        if (framing == 0)
            reply += "Content-Length: " + numbers[random.bounded(numbers.size())] + end;
        else if (framing == 1)
            reply += "Transfer-Encoding: chunked" + end;
        // The padding field holds 0 to 1199 bytes, so some headers pass the 1024 limit.
        reply += "X-Pad: " + QByteArray(random.bounded(0, 1200), 'p') + end + end;
        if (framing == 1) {
            // Adds one to four chunks of 0 to 7 bytes. About a quarter declare a size drawn from
            // numbers, which may not match the data or be unreadable.
            for (int c = random.bounded(4); c >= 0; --c) {
                const int n = random.bounded(8);
                reply += (random.bounded(4) == 0 ? numbers[random.bounded(numbers.size())] : QByteArray::number(n, 16))
                    + (random.bounded(3) == 0 ? ";ext=1" : "") + "\r\n" + QByteArray(n, 'c') + "\r\n";
            }
            reply += "0\r\n\r\n";
        } else {
            reply += QByteArray(random.bounded(40), 'b');
        }
        // Applies up to three mutations: overwrite a byte, insert a number string, or remove 1 to
        // 5 bytes.
        for (int m = random.bounded(4); m > 0; --m) {
            const qsizetype at = random.bounded(reply.size() + 1);
            switch (random.bounded(3)) {
            case 0:
                if (at < reply.size())
                    reply[at] = char(random.bounded(256));
                break;
            case 1:
                reply.insert(at, numbers[random.bounded(numbers.size())]);
                break;
            case 2:
                reply.remove(at, random.bounded(1, 6));
                break;
            }
        }
        // Half of the rounds use a 64-byte body limit, and the other half none.
        const qint64 limit = random.bounded(2) ? 64 : 0;
        // The whole-reply run is the reference, and the split run must match it exactly.
        const QString whole = Outcome(reply, {}, limit);
        QList<qsizetype> cuts;
        // Cuts fall every 1 to 39 bytes.
        for (qsizetype at = random.bounded(1, 40); at < reply.size(); at += random.bounded(1, 40))
            cuts.append(at);
        qsizetype largest = 0;
        const QString split = Outcome(reply, cuts, limit, &largest);
        // Neither marker may come from the whole run: the parser must end the reply once and
        // report TooLarge before handing out more than the limit.
        QVERIFY2(whole != u"ended twice" && whole != u"over the limit", qPrintable(whole));
        QCOMPARE(split, whole);
        // The peak may reach 1024 + 4 plus the largest piece, which is under 40 bytes.
        QVERIFY(largest <= 1024 + 4 + 40);
    }
}

QTEST_GUILESS_MAIN(TestHTTPReplyParser)
#include "tst_httpreplyparser.moc"
