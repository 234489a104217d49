/*
 * Text helpers for the HTTP client: searching at a delimiter with letter case ignored, unquoting
 * and trimming, checking a dotted address, percent and form encoding of UTF-8 bytes, Base64 and a
 * control-character test. The functions keep no state and can be called in any order. FormEncode
 * rewrites its text and then passes it to URLEncode with escapes kept, so the "%25" and "%2B" it
 * produced pass through unchanged.
 */
#include "net/HTTPModule.h"

#include <QStringList>
#include <cstring>

namespace HTTPModule {

QString GetAfter(const QString& text, const QString& delimiter)
{
    const qsizetype p = text.indexOf(delimiter, 0, Qt::CaseInsensitive);
    return p < 0 ? QString() : text.mid(p + delimiter.size());
}

QString GetBefore(const QString& text, const QString& delimiter)
{
    const qsizetype p = text.indexOf(delimiter, 0, Qt::CaseInsensitive);
    return p < 0 ? QString() : text.left(p);
}

// A lone '"' is returned as it is: the size test needs two characters, so an opening and a closing
// quote can never be the same character.
QString Unquote(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

QString TrimBlanks(const QString& text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

bool IsIP(const QString& text)
{
    const QStringList fields = text.split(u'.');
    if (fields.size() != 4)
        return false;
    for (const QString& field : fields) {
        if (field.isEmpty() || field.size() > 3)
            return false;
        for (QChar c : field)
            if (c < u'0' || c > u'9')
                return false;
        if (field.toInt() > 255)
            return false;
    }
    return true;
}

static bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

QString URLEncode(const QString& text, bool keepEscapes, bool keepReserved)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::strchr("$-_.+!*(),", c) != nullptr;
        // A "%" is kept only with two more bytes after it, so "%4" at the end of the text becomes
        // "%254".
        const bool escape = keepEscapes && c == '%' && i + 2 < bytes.size() && isHex(bytes[i + 1])
            && isHex(bytes[i + 2]);
        const bool reserved = keepReserved && std::strchr(";/?:@=&", c) != nullptr;
        // strchr also matches the string's terminating NUL when c is '\0', so this test is what
        // makes a NUL byte get encoded.
        if (c != '\0' && (unreserved || escape || reserved)) {
            out.append(c);
        } else {
            // Each byte becomes two hex digits; the UTF-8 bytes C3 A9 of "é" become "%C3%A9".
            const auto b = static_cast<unsigned char>(c);
            out.append('%');
            out.append(hex[b >> 4]);
            out.append(hex[b & 15]);
        }
    }
    return QString::fromLatin1(out);
}

QString FormEncode(const QString& text)
{
    QString s = text;
    s.replace(u'%', QStringLiteral("%25"));
    s.replace(u'+', QStringLiteral("%2B"));
    s.replace(u' ', u'+');
    // Lone CR and LF are widened only when the text holds no CR LF pair at all; a text that has
    // one keeps its other line ends as they are.
    if (!s.contains(QStringLiteral("\r\n"))) {
        QString lines;
        lines.reserve(s.size());
        for (QChar c : s) {
            if (c == u'\r' || c == u'\n')
                lines += QStringLiteral("\r\n");
            else
                lines += c;
        }
        s = lines;
    }
    // keepEscapes lets the "%25" and "%2B" made above pass unchanged rather than becoming "%2525";
    // the "+" that stands for a blank passes because it is unreserved.
    return URLEncode(s, true, false);
}

QString Base64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

bool HasControl(const QString& text)
{
    // Tab, CR and LF count as control characters too.
    for (QChar c : text)
        if (c.unicode() < 32 || c.unicode() == 127)
            return true;
    return false;
}

}
