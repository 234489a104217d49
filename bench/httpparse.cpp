// Reply parser benchmark: a 1 MiB page fed in 1,460-byte pieces (one TCP
// segment each), sized by Content-Length and chunked, gathered into one page
// as the client does. Reports the median and the slowest of many runs and
// fails when the median reaches 5 ms.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <cstdio>

#include "net/HTTPReplyParser.h"

// Parses one reply as the client would and returns the nanoseconds it took, or -1 when the parser
// reports an error or the gathered page is incomplete or of the wrong size.
static qint64 ParseOnce(const QByteArray& reply, qint64 expected)
{
    QElapsedTimer clock;
    clock.start();
    HTTPReplyParser parser;
    QByteArray page;
    bool complete = false;
    // Feeds slices of 1,460 bytes, the last one shorter, and stops feeding once Complete is seen.
    for (qsizetype at = 0; at < reply.size() && !complete; at += 1460) {
        parser.Feed(QByteArrayView(reply).sliced(at, std::min<qsizetype>(1460, reply.size() - at)));
        // Drains every event the fed bytes allow; NeedMore ends only this inner loop, so the next
        // slice is fed.
        for (bool more = true; more;) {
            switch (parser.Next()) {
            case HTTPReplyParser::Event::Header:
                parser.BeginBody(0, 1024 * 1024);
                break;
            case HTTPReplyParser::Event::Body:
                HTTPReplyParser::AppendToPage(page, parser.TakeBody(), parser.BodyLength());
                break;
            case HTTPReplyParser::Event::Complete:
                complete = true;
                more = false;
                break;
            case HTTPReplyParser::Event::NeedMore:
                more = false;
                break;
            case HTTPReplyParser::Event::Error:
                std::fprintf(stderr, "parse error\n");
                return -1;
            }
        }
    }
    // The clock is read before the check, so only parsing and gathering are timed.
    const qint64 ns = clock.nsecsElapsed();
    if (!complete || page.size() != expected) {
        std::fprintf(stderr, "incomplete page: %lld bytes\n", static_cast<long long>(page.size()));
        return -1;
    }
    return ns;
}

int main()
{
    const qint64 size = 1024 * 1024;
    QByteArray body(size, 'r');
    // A line feed every 61 bytes gives lines of 60 letters.
    for (qint64 i = 0; i < size; i += 61)
        body[i] = '\n';

    QByteArray sized = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(size)
        + "\r\n\r\n" + body;
    QByteArray chunked = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Chunk sizes are written in hex: 1,048,576 bytes make 262 chunks of 4,000 and a last one of
    // 576, then the zero chunk ends the body.
    for (qint64 at = 0; at < size; at += 4000) {
        const qint64 n = std::min<qint64>(4000, size - at);
        chunked += QByteArray::number(n, 16) + "\r\n" + body.mid(at, n) + "\r\n";
    }
    chunked += "0\r\n\r\n";

    bool ok = true;
    for (const auto& [name, reply] : {std::pair{"Content-Length", sized}, std::pair{"chunked", chunked}}) {
        QList<qint64> runs;
        // An odd count of 101 runs, so after sorting, runs[50] is the exact median.
        for (int i = 0; i < 101; ++i) {
            const qint64 ns = ParseOnce(reply, size);
            // Exit code 2 reports a failed parse, apart from 1 for a median that reaches 5 ms.
            if (ns < 0)
                return 2;
            runs.append(ns);
        }
        std::sort(runs.begin(), runs.end());
        const double median = runs[runs.size() / 2] / 1e6;
        std::printf("%-15s median %.2f ms, slowest %.2f ms (target < 5 ms)\n", name, median, runs.last() / 1e6);
        ok = ok && median < 5.0;
    }
    return ok ? 0 : 1;
}
