#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "net/HTTPHeaders.h"

// Reads one HTTP reply from the bytes of a connection, fed in pieces of any
// size: the header (every line ending as the status line does, in CR LF, CR
// or LF, up to the first empty line), then the body by its announced length,
// by chunks, or up to the peer's close. Numbers are read as digits with an
// overflow check. Each call of Next() works through the bytes fed so far and
// stops at the first thing the owner must see.
class HTTPReplyParser {
public:
    enum class Event {
        NeedMore,  // every byte fed so far has been used
        Header,    // a header was read: Code() and Headers(); answer with NextHeader() or BeginBody()
        Body,      // decoded body bytes wait in TakeBody()
        Complete,  // the body is complete (reported once)
        Error,     // the reply cannot be read: Failure()
    };
    // BadLength: an unreadable length, or two that differ. BadCoding: a
    // transfer coding other than one "chunked" at the end, or a content
    // coding other than identity. BadHeader: a CR or LF in the header that is
    // not the status line's line end, or a field line that is not a token, a
    // colon and its value. BadStatus: a status line that is not "HTTP/",
    // digit, ".", digit, one blank and three digits, then a blank or its end.
    enum class Fault { None, HeaderTooLarge, BadLength, BadChunk, TooLarge, BadCoding, BadHeader, BadStatus };
    enum class Framing { Length, Chunked, UntilClose };

    explicit HTTPReplyParser(qint64 maxHeaderBytes = 64 * 1024);

    void Reset();
    void Feed(QByteArrayView bytes);
    // No byte follows the ones fed (the peer closed): a CR that ends them
    // ends its line, with no LF to wait for.
    void EndOfInput();
    Event Next();

    int Code() const { return code; }
    const HTTPHeaders& Headers() const { return headers; }
    // "\r\n", "\r" or "\n": the line end of the last header.
    QString EndLine() const { return endLine; }

    // After an informational (1xx) header: the next header follows.
    void NextHeader();
    // After a final header: reads the body as the header frames it. resumeSize
    // is subtracted from a "Content-Range" total; limit (0: none) bounds the
    // body's bytes. A 204 or 304 reply and a reply to a HEAD request
    // (toHead) have no body, whatever the header says. False, with Failure()
    // set, when the header's framing is unreadable or contradicts itself, the
    // body is coded in a way that cannot be undone, or it would pass the limit.
    bool BeginBody(qint64 resumeSize, qint64 limit, bool toHead = false);
    Framing BodyFraming() const { return framing; }
    // Body bytes the header announced; -1 when it announced none.
    qint64 BodyLength() const { return framing == Framing::Length ? length : -1; }
    // The body is complete (Complete is reported, or about to be).
    bool BodyDone() const { return state == State::Done || state == State::Finished; }
    // The body ends with the peer's close.
    bool EndsAtClose() const { return state == State::Body && framing == Framing::UntilClose; }

    QByteArray TakeBody();
    // Appends a body piece to a page, reserving the announced length (-1:
    // unknown) at once and otherwise doubling the room: growing by each piece
    // costs more than the parse.
    static void AppendToPage(QByteArray& page, const QByteArray& piece, qint64 announced);
    Fault Failure() const { return fault; }
    // Bytes fed and not yet used.
    qsizetype Buffered() const { return input.size() - pos; }

    // A field's value as the client reads it: before any ";", without blanks
    // and tabs at its ends, unquoted.
    static QString FieldValue(const QString& value);
    // A "Location" value: a path's parameters and a query may hold ";", so
    // it is only trimmed of blanks and tabs and unquoted.
    static QString LocationValue(const QString& value);
    // A field's bytes (the header is read one byte to a character) taken as
    // UTF-8, as a server writes a location: bytes that are not UTF-8 become
    // "%XX" escapes, so that none is encoded twice or lost; a leading
    // byte-order mark is kept.
    static QString Utf8Value(const QString& value);
    // 1*DIGIT that fits a qint64; -1 otherwise.
    static qint64 ReadDigits(QStringView text);
    // A chunk-size line's number: 1 to 16 hex digits before any ";" (blanks
    // and tabs allowed before it) that fit a qint64; -1 otherwise.
    static qint64 ReadChunkSize(QByteArrayView line);

private:
    enum class State { Header, Decide, Body, Done, Finished, Failed };
    enum class Chunk { SizeLine, Data, DataEnd };

    static constexpr qsizetype StatusCodeAt = 9;  // after "HTTP/1.1 "
    static bool IsStatusLine(QByteArrayView line);
    // A field name that is a token, then a colon.
    static bool IsFieldLine(QByteArrayView line);
    // The codings a coding field lists, identity left out.
    static QStringList Codings(const QString& value);

    Event ReadHeader();
    void ReadBody();
    bool ReadChunked();
    // Length of the line end at position at: 1 or 2; 0 when more bytes are
    // needed; -1 when there is none.
    int LineEndAt(qsizetype at) const;
    void Fail(Fault f);
    // A header that cannot be read: no code and no fields to act on.
    void FailHeader(Fault f);
    void Compact();

    qint64 maxHeader;
    QByteArray input;
    qsizetype pos = 0;
    qsizetype scanFrom = 0;
    qsizetype lineStart = 0;  // of the header line being read
    State state = State::Header;
    Fault fault = Fault::None;
    bool inputEnded = false;

    int code = 0;
    HTTPHeaders headers;
    QString endLine;

    Framing framing = Framing::UntilClose;
    qint64 length = 0;     // announced body bytes
    qint64 remaining = 0;  // of the announced length, or of the current chunk
    qint64 received = 0;   // decoded body bytes so far
    qint64 limit = 0;
    Chunk chunk = Chunk::SizeLine;
    QByteArray out;
};
