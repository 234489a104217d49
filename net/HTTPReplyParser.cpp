/*
 * A state machine that reads a reply from one growing input buffer. Feed() appends bytes, and
 * Next() runs the step for the current state and returns one event. The owner answers a Header
 * event with NextHeader() or BeginBody() before any body byte is read. pos marks the first unused
 * byte, scanFrom where a line search resumes so that a line split across reads is not scanned
 * again from its start, and lineStart the header line being checked. Decoded body bytes collect in
 * out until TakeBody(), and Compact() drops used input after each body read.
 */
#include "net/HTTPReplyParser.h"

#include "net/HTTPModule.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <limits>

// maxHeader limits both the header's text and each chunk-size line.
HTTPReplyParser::HTTPReplyParser(qint64 maxHeaderBytes) : maxHeader(maxHeaderBytes) {}

// Puts the parser back in its constructed state for a new reply and drops all buffered input;
// maxHeader is kept.
void HTTPReplyParser::Reset()
{
    input.clear();
    pos = 0;
    scanFrom = 0;
    lineStart = 0;
    state = State::Header;
    fault = Fault::None;
    inputEnded = false;
    code = 0;
    headers.Clear();
    endLine.clear();
    framing = Framing::UntilClose;
    length = remaining = received = limit = 0;
    chunk = Chunk::SizeLine;
    out.clear();
}

// After Finished or Failed the bytes are dropped, so Buffered() counts only the bytes fed before
// that.
void HTTPReplyParser::Feed(QByteArrayView bytes)
{
    if (state == State::Finished || state == State::Failed)
        return;
    input.append(bytes);
}

void HTTPReplyParser::EndOfInput()
{
    inputEnded = true;
}

// Body is returned while out holds bytes, ahead of Complete or Error, so data decoded before an
// end or a failure is still handed over. The owner must call TakeBody() after each Body event;
// otherwise the next call reports the same bytes again. In Decide the parser waits for
// NextHeader() or BeginBody().
HTTPReplyParser::Event HTTPReplyParser::Next()
{
    switch (state) {
    case State::Header:
        return ReadHeader();
    case State::Decide:
    case State::Finished:
        return Event::NeedMore;
    case State::Body:
        // An UntilClose body never reaches Done here; only Length and Chunked bodies are moved to
        // Done by ReadBody.
        ReadBody();
        if (!out.isEmpty())
            return Event::Body;
        if (state == State::Failed)
            return Event::Error;
        if (state == State::Done) {
            // Moving to Finished makes Complete a one-time event; later calls return NeedMore.
            state = State::Finished;
            return Event::Complete;
        }
        return Event::NeedMore;
    case State::Done:
        if (!out.isEmpty())
            return Event::Body;
        state = State::Finished;
        return Event::Complete;
    case State::Failed:
        return out.isEmpty() ? Event::Error : Event::Body;
    }
    return Event::NeedMore;
}

HTTPReplyParser::Event HTTPReplyParser::ReadHeader()
{
    // Every line of a header ends as its status line does. Any other CR or LF
    // is refused rather than guessed at: a server that echoes a bare CR into a
    // CR LF header must not end the header early and make its own text the body,
    // nor may a CR LF in a CR header (its blank line's CR included) make the
    // rest of a CR LF header the body.
    const qsizetype n = input.size();
    const char* d = input.constData();
    const qsizetype room = maxHeader + 4;  // the header and the line ends that close it
    // Resumes after the bytes already checked; pos stays at the header's first byte.
    qsizetype i = std::max(pos, scanFrom);
    bool emptyLine = false;
    for (; i < n; ++i) {
        // Counted from pos, so the whole header, with the two line ends that close it, must fit in
        // maxHeader + 4 bytes.
        if (i - pos >= room) {
            FailHeader(Fault::HeaderTooLarge);
            return Event::Error;
        }
        const char c = d[i];
        if (c != '\r' && c != '\n')
            continue;
        // A CR may be the first half of a CR LF that the next read completes.
        if (c == '\r' && endLine != u"\n" && i + 1 >= n && !inputEnded)
            break;
        const bool crlf = c == '\r' && i + 1 < n && d[i + 1] == '\n';
        // The first line end found, the status line's, fixes endLine for the rest of this header:
        // after "HTTP/1.1 200 OK\n", every later line must end in a lone LF.
        if (endLine.isEmpty())
            endLine = crlf ? QStringLiteral("\r\n") : c == '\r' ? QStringLiteral("\r") : QStringLiteral("\n");
        const qsizetype end = endLine.size();
        // For CR LF, a CR must be followed by LF, and an LF on its own fails; for a one-byte end,
        // only that byte standing alone passes, so a CR LF inside a CR header fails too.
        const bool lineEnd = end == 2 ? crlf : c == endLine[0] && !crlf;
        if (!lineEnd) {
            FailHeader(Fault::BadHeader);
            return Event::Error;
        }
        // An empty line ends the header. The test i != pos keeps an empty first line from
        // counting; that line is then checked as a status line and refused.
        if (i == lineStart && i != pos) {
            emptyLine = true;
            break;
        }
        // A line that is neither a status line nor a field (a token, a colon,
        // the value) is refused rather than guessed at: "Transfer-Encoding :
        // chunked" would be a field no one reads as the one it looks like, and
        // the chunks would become the page. A line that starts with a blank or
        // a tab continues the field before it.
        if (lineStart == pos) {
            if (!IsStatusLine(QByteArrayView(d + pos, i - pos))) {
                FailHeader(Fault::BadStatus);
                return Event::Error;
            }
        } else if (d[lineStart] != ' ' && d[lineStart] != '\t'
                   && !IsFieldLine(QByteArrayView(d + lineStart, i - lineStart))) {
            FailHeader(Fault::BadHeader);
            return Event::Error;
        }
        // Steps over a two-byte end; the loop's ++i then lands on the next line's first byte.
        lineStart = i + end;
        i += end - 1;
    }
    if (!emptyLine) {
        // The next call resumes at the unfinished line, or at a CR whose LF may still arrive.
        scanFrom = i;
        return Event::NeedMore;
    }

    const qsizetype end = endLine.size();
    // For "HTTP/1.1 200 OK\r\n\r\n", the empty line's CR is at 17, so headerSize is 17 - 2 - 0 =
    // 15, the status line alone.
    const qsizetype headerSize = i - end - pos;  // without the last line's end
    if (headerSize > maxHeader) {
        FailHeader(Fault::HeaderTooLarge);
        return Event::Error;
    }
    // Latin-1 maps each byte to one character, so no byte is lost or refused; Utf8Value() can
    // later recover the original bytes.
    const QString text = QString::fromLatin1(d + pos, headerSize);
    pos = i + end;
    scanFrom = lineStart = pos;

    const qsizetype firstEnd = text.indexOf(endLine);
    // IsStatusLine() has already accepted the first line, so three digits stand at StatusCodeAt
    // and ReadDigits cannot return -1 here.
    code = int(ReadDigits(QStringView(text).sliced(StatusCodeAt, 3)));
    headers.Clear();
    // A header made of a status line alone holds no endLine in text, so the field list stays
    // empty.
    if (firstEnd >= 0)
        headers.Parse(text.mid(firstEnd + endLine.size()), endLine);
    state = State::Decide;
    return Event::Header;
}

bool HTTPReplyParser::IsStatusLine(QByteArrayView line)
{
    const auto digit = [&line](qsizetype at) { return line[at] >= '0' && line[at] <= '9'; };
    constexpr qsizetype codeEnd = StatusCodeAt + 3;
    // The size test comes first, so every index read after it exists. "HTTP/1.1 200" alone passes;
    // "HTTP/1.1 200OK" and "HTTP/1.1  200" do not.
    return line.size() >= codeEnd && line.startsWith("HTTP/") && digit(5) && line[6] == '.' && digit(7) && line[8] == ' '
        && digit(9) && digit(10) && digit(11) && (line.size() == codeEnd || line[codeEnd] == ' ');
}

bool HTTPReplyParser::IsFieldLine(QByteArrayView line)
{
    // RFC 9110 §5.6.2: a name is a token.
    static constexpr char tokenMarks[] = "!#$%&'*+-.^_`|~";
    const qsizetype colon = line.indexOf(':');
    // colon 0 means an empty name; -1 means no colon.
    if (colon <= 0)
        return false;
    for (const char c : line.first(colon)) {
        const bool token = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || (c != '\0' && std::strchr(tokenMarks, c));
        if (!token)
            return false;
    }
    return true;
}

void HTTPReplyParser::NextHeader()
{
    // Acts only after a Header event; a call at any other time changes nothing.
    if (state != State::Decide)
        return;
    state = State::Header;
    scanFrom = lineStart = pos;
    endLine.clear();  // the next header's own status line decides
}

// For ` "chunked" ; q=1`, the part before ";" is trimmed to `"chunked"`, then unquoted and trimmed
// again to chunked.
QString HTTPReplyParser::FieldValue(const QString& value)
{
    const qsizetype semicolon = value.indexOf(u';');
    return HTTPModule::TrimBlanks(
        HTTPModule::Unquote(HTTPModule::TrimBlanks(semicolon < 0 ? value : value.left(semicolon))));
}

QString HTTPReplyParser::LocationValue(const QString& value)
{
    return HTTPModule::TrimBlanks(HTTPModule::Unquote(HTTPModule::TrimBlanks(value)));
}

QString HTTPReplyParser::Utf8Value(const QString& value)
{
    // The header was decoded as Latin-1, so toLatin1() restores the received bytes exactly.
    const QByteArray bytes = value.toLatin1();
    // A byte-order mark stays: skipped, it would turn a text that is no
    // address into one.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = utf8(bytes);
    // On any decoding error the text is rebuilt byte by byte: ASCII is kept and each byte of 0x80
    // or more is escaped, so a lone byte E9 becomes "%E9".
    if (!utf8.hasError())
        return decoded;
    static const char hex[] = "0123456789ABCDEF";
    QString escaped;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            escaped += QLatin1Char(c);
        } else {
            escaped += u'%';
            escaped += QLatin1Char(hex[b >> 4]);
            escaped += QLatin1Char(hex[b & 15]);
        }
    }
    return escaped;
}

// Empty text and any non-digit give -1. The test before each step keeps value * 10 + digit within
// qint64, so "9223372036854775808" gives -1.
qint64 HTTPReplyParser::ReadDigits(QStringView text)
{
    if (text.isEmpty())
        return -1;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        const int digit = c.unicode() - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

qint64 HTTPReplyParser::ReadChunkSize(QByteArrayView line)
{
    const qsizetype semicolon = line.indexOf(';');
    QByteArrayView size = semicolon < 0 ? line : line.first(semicolon);
    while (!size.isEmpty() && (size.back() == ' ' || size.back() == '\t'))
        size.chop(1);
    // Sixteen hex digits are at most 2^64 - 1, so the quint64 cannot wrap. The test after the loop
    // refuses values above qint64's maximum, such as "8000000000000000". Leading zeros count
    // toward the sixteen.
    if (size.isEmpty() || size.size() > 16)
        return -1;
    quint64 value = 0;
    for (char c : size) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        value = value * 16 + quint64(digit);
    }
    if (value > quint64(std::numeric_limits<qint64>::max()))
        return -1;
    return qint64(value);
}

QStringList HTTPReplyParser::Codings(const QString& value)
{
    QStringList codings;
    // Each comma-separated element goes through FieldValue(), so parameters and quotes are
    // removed: "gzip, identity, chunked" gives gzip and chunked.
    for (const QString& element : value.split(u','))
        if (const QString coding = FieldValue(element);
            !coding.isEmpty() && coding.compare(u"identity", Qt::CaseInsensitive) != 0)
            codings.append(coding);
    return codings;
}

bool HTTPReplyParser::BeginBody(qint64 resumeSize, qint64 bodyLimit, bool toHead)
{
    // A second call, or a call before any header, leaves the state alone and reports only whether
    // the parser has failed.
    if (state != State::Decide)
        return state != State::Failed;
    limit = bodyLimit;
    received = 0;
    out.clear();

    // These replies end with their header; the bytes after it are not taken as body and stay in
    // input.
    if (toHead || code == 204 || code == 304) {
        framing = Framing::Length;
        length = remaining = 0;
        state = State::Done;
        return true;
    }

    // The codings of every "Transfer-Encoding" field, in order, as one list.
    QStringList codings;
    bool contentCoded = false;
    bool hasLength = false;
    bool badLength = false;
    qint64 contentLength = 0;
    // Every field is read, not only the first of each name, so repeated fields add their codings
    // or have their lengths compared.
    for (qsizetype i = 0; i < headers.Field.size(); ++i) {
        const QString& name = headers.Field[i];
        if (name.compare(u"Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            codings += Codings(headers.Value[i]);
        } else if (name.compare(u"Content-Encoding", Qt::CaseInsensitive) == 0) {
            contentCoded = contentCoded || !Codings(headers.Value[i]).isEmpty();
        } else if (name.compare(u"Content-Length", Qt::CaseInsensitive) == 0) {
            const qint64 value = ReadDigits(FieldValue(headers.Value[i]));
            // Repeated equal lengths are accepted. An unreadable or differing value marks the
            // length bad, which matters only when no chunked coding is present.
            badLength = badLength || value < 0 || (hasLength && value != contentLength);
            hasLength = true;
            contentLength = value;
        }
    }
    // Only chunked can be undone, and only once, as the last transfer coding;
    // a content coding not at all: a body still coded would be taken for the
    // page or the file.
    if (contentCoded || codings.size() > 1
        || (codings.size() == 1 && codings[0].compare(u"chunked", Qt::CaseInsensitive) != 0)) {
        Fail(Fault::BadCoding);
        return false;
    }
    const bool chunked = codings.size() == 1;

    // Chunked framing takes precedence over any Content-Length. scanFrom restarts at pos because
    // it now marks the search for the chunk-size line.
    if (chunked) {
        framing = Framing::Chunked;
        chunk = Chunk::SizeLine;
        scanFrom = pos;
        state = State::Body;
        return true;
    }
    if (hasLength) {
        if (badLength) {
            Fail(Fault::BadLength);
            return false;
        }
        framing = Framing::Length;
        length = contentLength;
    } else if (const QString range = headers.Get(QStringLiteral("Content-Range")); !range.isEmpty()) {
        const QStringList parts = FieldValue(range).split(u'/');
        const qint64 total = parts.size() >= 2 ? ReadDigits(HTTPModule::TrimBlanks(parts[1])) : -1;
        if (total < 0 || total < resumeSize) {
            Fail(Fault::BadLength);
            return false;
        }
        framing = Framing::Length;
        length = total - resumeSize;
    } else {
        // With neither a length nor a range, the body runs to the peer's close, and the limit is
        // checked as the bytes arrive.
        framing = Framing::UntilClose;
        state = State::Body;
        return true;
    }
    // A known length above the limit fails before any body byte is read.
    if (limit > 0 && length > limit) {
        Fail(Fault::TooLarge);
        return false;
    }
    remaining = length;
    // A zero length is done at once, so Next() reports Complete without waiting for more bytes.
    state = length == 0 ? State::Done : State::Body;
    return true;
}

// An LF on its own always counts as a line end; a CR on its own counts only when the header's own
// line end was a lone CR.
int HTTPReplyParser::LineEndAt(qsizetype at) const
{
    if (at >= input.size())
        return 0;
    const char c = input[at];
    if (c == '\n')
        return 1;
    if (c != '\r')
        return -1;
    if (at + 1 >= input.size())
        return 0;
    if (input[at + 1] == '\n')
        return 2;
    return endLine == u"\r" ? 1 : -1;
}

void HTTPReplyParser::ReadBody()
{
    const qsizetype available = input.size() - pos;
    switch (framing) {
    case Framing::Length: {
        // Bytes past the announced length stay in input, where Buffered() counts them.
        const qsizetype take = qsizetype(std::min<qint64>(remaining, available));
        out.append(input.constData() + pos, take);
        pos += take;
        remaining -= take;
        received += take;
        if (remaining == 0)
            state = State::Done;
        break;
    }
    case Framing::UntilClose:
        // The whole available piece is refused, so none of the bytes that would cross the limit
        // reach out.
        if (limit > 0 && received + available > limit) {
            Fail(Fault::TooLarge);
            return;
        }
        out.append(input.constData() + pos, available);
        pos += available;
        received += available;
        break;
    case Framing::Chunked:
        ReadChunked();
        break;
    }
    Compact();
}

bool HTTPReplyParser::ReadChunked()
{
    for (;;) {
        const qsizetype n = input.size();
        switch (chunk) {
        case Chunk::SizeLine: {
            // The search resumes at scanFrom, so a size line split across reads is scanned only
            // once.
            qsizetype e = std::max(pos, scanFrom);
            const char* d = input.constData();
            while (e < n && d[e] != '\r' && d[e] != '\n')
                ++e;
            // A size line longer than maxHeader fails even before its end arrives, so a line with
            // no end cannot make the search run on forever.
            if (e - pos > maxHeader) {
                Fail(Fault::BadChunk);
                return false;
            }
            scanFrom = e;
            // With no line end yet, the parser waits for more bytes; scanFrom stays at the end of
            // the part already scanned.
            if (e == n)
                return true;
            const int end = LineEndAt(e);
            if (end == 0)
                return true;
            if (end < 0) {
                Fail(Fault::BadChunk);
                return false;
            }
            const qint64 size = ReadChunkSize(QByteArrayView(d + pos, e - pos));
            if (size < 0) {
                Fail(Fault::BadChunk);
                return false;
            }
            pos = e + end;
            if (size == 0) {
                state = State::Done;  // trailer fields, if any, are not read
                return true;
            }
            // Compared as limit - received so that a huge size cannot overflow the sum: with a
            // limit of 1000 and 900 bytes received, a chunk of 101 fails.
            if (limit > 0 && size > limit - received) {
                Fail(Fault::TooLarge);
                return false;
            }
            remaining = size;
            chunk = Chunk::Data;
            break;
        }
        case Chunk::Data: {
            const qsizetype take = qsizetype(std::min<qint64>(remaining, n - pos));
            // None of this chunk's data is buffered yet.
            if (take == 0)
                return true;
            out.append(input.constData() + pos, take);
            pos += take;
            remaining -= take;
            received += take;
            // A chunk's data must be followed by its own line end before the next size line is
            // read.
            if (remaining == 0)
                chunk = Chunk::DataEnd;
            break;
        }
        case Chunk::DataEnd: {
            const int end = LineEndAt(pos);
            if (end == 0)
                return true;
            if (end < 0) {
                Fail(Fault::BadChunk);
                return false;
            }
            pos += end;
            scanFrom = pos;
            chunk = Chunk::SizeLine;
            break;
        }
        }
    }
}

// out is kept, so Next() still hands over the bytes decoded before the failure, then reports
// Error.
void HTTPReplyParser::Fail(Fault f)
{
    fault = f;
    state = State::Failed;
}

void HTTPReplyParser::FailHeader(Fault f)
{
    code = 0;
    headers.Clear();
    Fail(f);
}

// When all input has been used, the buffer is emptied. Otherwise used bytes are removed only once
// they pass 64 KiB and more than half the buffer, so copying the rest stays rare compared with the
// bytes consumed.
void HTTPReplyParser::Compact()
{
    if (pos == input.size()) {
        input.truncate(0);
        scanFrom = 0;
        pos = 0;
    } else if (pos > 65536 && pos > input.size() / 2) {
        input.remove(0, pos);
        // scanFrom moves with the data and never goes below zero.
        scanFrom = std::max<qsizetype>(0, scanFrom - pos);
        pos = 0;
    }
}

QByteArray HTTPReplyParser::TakeBody()
{
    // Leaves out empty, which is what lets Next() move on from a Body event.
    return std::exchange(out, QByteArray());
}

void HTTPReplyParser::AppendToPage(QByteArray& page, const QByteArray& piece, qint64 announced)
{
    const qsizetype needed = page.size() + piece.size();
    if (needed > page.capacity()) {
        // With an empty page, a 1000-byte piece and announced 500000, room is first max(1000, 0,
        // 65536) = 65536, then 500000 because the announced length covers what is needed; with
        // announced -1 it stays 65536 and doubles later.
        qsizetype room = std::max<qsizetype>({needed, 2 * page.capacity(), 64 * 1024});
        if (announced >= needed)
            room = qsizetype(announced);
        page.reserve(room);
    }
    page.append(piece);
}
