#include "net/HTTPURL.h"

#include "net/HTTPModule.h"

#include <QList>
#include <algorithm>

namespace {

QString trimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Only U+0020 is trimmed, from both ends; tabs and other whitespace stay and reach the later
    // checks.
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

bool startsWithCI(const QString& text, QStringView prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// RFC 3986 §5.2.4.
QString removeDotSegments(const QString& path)
{
    // Each pass consumes one prefix of input: dot segments are dropped, "/.." also cuts the last
    // segment already written, and anything else moves one segment across. E.g. "/a/b/../c": "/a"
    // and "/b" are copied, then "/../c" becomes "/c" and cuts output back to "/a", giving "/a/c".
    QString input = path;
    QString output;
    while (!input.isEmpty()) {
        if (input.startsWith(u"../")) {
            input.remove(0, 3);
        } else if (input.startsWith(u"./")) {
            input.remove(0, 2);
        } else if (input.startsWith(u"/./")) {
            input.remove(0, 2);
        } else if (input == u"/.") {
            input = QStringLiteral("/");
        } else if (input.startsWith(u"/../") || input == u"/..") {
            // A bare "/.." (size 3) leaves "/" so the result keeps a final slash; for "/../x" the
            // slash of "/x" stays at the front of input.
            input = input.size() == 3 ? QStringLiteral("/") : input.mid(3);
            const qsizetype slash = output.lastIndexOf(u'/');
            output.truncate(slash < 0 ? 0 : slash);
        } else if (input == u"." || input == u"..") {
            input.clear();
        } else {
            // A segment runs to the next "/", searched from index 1 so that its own leading slash
            // is included.
            qsizetype next = input.indexOf(u'/', input.startsWith(u'/') ? 1 : 0);
            if (next < 0)
                next = input.size();
            output += input.left(next);
            input.remove(0, next);
        }
    }
    return output;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// RFC 4291 §2.2: eight groups of one to four hex digits, the last two of which
// may be a dotted IPv4 address, and one "::" standing for one or more zero groups.
bool isIPv6(QStringView text)
{
    // A second "::" is refused; ":::" finds one at index 1.
    const qsizetype gap = text.indexOf(u"::");
    if (gap >= 0 && text.indexOf(u"::", gap + 1) >= 0)
        return false;
    int groups = 0;
    // Counts the groups of one side of the gap; only the text's last group may be IPv4.
    auto count = [&groups](QStringView side, bool endsTheText) {
        if (side.isEmpty())
            return true;
        const QList<QStringView> pieces = side.split(u':');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const QStringView piece = pieces[i];
            if (endsTheText && i == pieces.size() - 1 && piece.contains(u'.')) {
                if (!HTTPModule::IsIP(piece.toString()))
                    return false;
                // A dotted IPv4 tail, when HTTPModule::IsIP accepts it, fills two of the eight
                // groups.
                groups += 2;
                continue;
            }
            // An empty piece comes from a stray single ":" such as in ":1::", and is refused.
            if (piece.isEmpty() || piece.size() > 4 || !std::all_of(piece.begin(), piece.end(), isHexDigit))
                return false;
            ++groups;
        }
        return true;
    };
    if (gap < 0)
        return count(text, true) && groups == 8;
    // The "::" stands for at least one zero group, so the written groups must be seven or fewer;
    // "::1" counts one. Only the right side may end in IPv4.
    return count(text.first(gap), false) && count(text.sliced(gap + 2), true) && groups <= 7;
}

struct Parts {
    bool hasAuthority = false;
    QString authority;
    QString path;
    bool hasQuery = false;
    QString query;
};

// A reference without its scheme, split into authority, path and query (the fragment dropped).
Parts split(QString ref)
{
    // An authority is recognised only after a leading "//" and runs to the next "/" or "?";
    // hasAuthority and hasQuery tell an empty part (as in "//" or a trailing "?") from an absent
    // one.
    Parts p;
    const qsizetype hash = ref.indexOf(u'#');
    if (hash >= 0)
        ref.truncate(hash);
    if (ref.startsWith(u"//")) {
        p.hasAuthority = true;
        qsizetype end = 2;
        while (end < ref.size() && ref[end] != u'/' && ref[end] != u'?')
            ++end;
        p.authority = ref.mid(2, end - 2);
        ref.remove(0, end);
    }
    const qsizetype q = ref.indexOf(u'?');
    if (q >= 0) {
        p.hasQuery = true;
        p.query = ref.mid(q + 1);
        ref.truncate(q);
    }
    p.path = ref;
    return p;
}

}

bool HTTPURL::Parse(const QString& url, HTTPURL& out)
{
    // The reset comes first, so a false return leaves the fields of the partial parse, not those
    // of an earlier URL.
    out = HTTPURL();
    QString s = trimBlanks(url);
    if (HTTPModule::HasControl(s))
        return false;
    out.Scheme = QStringLiteral("http");
    // The prefixes match in any letter case; a URL with neither, e.g. "example.com/x", counts as
    // http.
    if (startsWithCI(s, u"http://"))
        s.remove(0, 7);
    if (startsWithCI(s, u"ftp://")) {
        s.remove(0, 6);
        out.Scheme = QStringLiteral("ftp");
    }

    qsizetype end = 0;
    while (end < s.size() && s[end] != u'/' && s[end] != u'?' && s[end] != u'#')
        ++end;
    QString authority = s.left(end);
    QString rest = s.mid(end);

    // A password may hold "@"; the host never does.
    const qsizetype at = authority.lastIndexOf(u'@');
    if (at >= 0) {
        const QString userInfo = authority.left(at);
        // User and password split at the first ":", so a user name cannot hold ":" while a
        // password can.
        const qsizetype colon = userInfo.indexOf(u':');
        out.User = colon < 0 ? userInfo : userInfo.left(colon);
        out.Pass = colon < 0 ? QString() : userInfo.mid(colon + 1);
        authority.remove(0, at + 1);
    }
    // The port follows the host: after an IPv6 literal's "]", else after the first ":".
    const bool literal = authority.startsWith(u'[');
    // For a literal, hostEnd is one past "]", and a missing "]" makes it 0, refused below;
    // otherwise it is the first ":" or -1.
    const qsizetype hostEnd = literal ? authority.indexOf(u']') + 1 : authority.indexOf(u':');
    if (literal && hostEnd == 0)
        return false;
    out.Host = hostEnd < 0 ? authority : authority.left(hostEnd);
    const QString afterHost = hostEnd < 0 ? QString() : authority.mid(hostEnd);
    if (afterHost.isEmpty()) {
        out.Port = 80;
    } else {
        const QString portText = afterHost.mid(1);
        // At most five digits keep the running value within int (99999) before the 1..65535 check;
        // "[::1]x" fails for lacking the ":".
        if (!afterHost.startsWith(u':') || portText.isEmpty() || portText.size() > 5)
            return false;
        int port = 0;
        for (QChar c : portText) {
            if (c < u'0' || c > u'9')
                return false;
            port = port * 10 + (c.unicode() - u'0');
        }
        out.Port = port;
    }
    if (!IsValidHost(out.Host) || (!literal && !out.Host.contains(u'.')) || out.Port < 1 || out.Port > 65535)
        return false;

    const qsizetype hash = rest.indexOf(u'#');
    if (hash >= 0)
        rest.truncate(hash);
    const qsizetype q = rest.indexOf(u'?');
    const QString pathPart = q < 0 ? rest : rest.left(q);
    // rest begins at the "/", "?" or "#" that ended the authority, so a non-empty path already
    // starts with "/"; an empty one becomes "/".
    out.EncodedPath = HTTPModule::URLEncode(pathPart.isEmpty() ? QStringLiteral("/") : pathPart, true, true);
    // The query is encoded together with its "?", so ServerPath joins the two fields directly.
    out.EncodedQuery = q < 0 ? QString() : HTTPModule::URLEncode(rest.mid(q), true, true);
    return true;
}

bool HTTPURL::IsValidHost(const QString& host)
{
    // The brackets are stripped before the IPv6 check; "[]" is too short and falls through to the
    // character loop, where "[" fails.
    if (host.startsWith(u'[') && host.endsWith(u']') && host.size() > 2)
        return isIPv6(QStringView(host).sliced(1, host.size() - 2));
    if (host.isEmpty())
        return false;
    for (QChar c : host) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
            || u == u'-' || u == u'_' || u == u'.';
        if (!allowed)
            return false;
    }
    return true;
}

QString HTTPURL::ConnectAddress(const QString& host)
{
    if (host.startsWith(u'[') && host.endsWith(u']'))
        return host.mid(1, host.size() - 2);
    return host;
}

QString HTTPURL::HostHeader() const
{
    // Port 80 is omitted whatever the scheme, ftp included.
    return Port == 80 ? Host : Host + u':' + QString::number(Port);
}

QString HTTPURL::Absolute() const
{
    // User and Pass are left out, so credentials never enter the request target.
    return Scheme + QStringLiteral("://") + HostHeader() + ServerPath();
}

QString HTTPURL::CookieDomain() const
{
    if (startsWithCI(Host, u"www."))
        return Host.mid(3);
    if (HTTPModule::IsIP(Host) || Host.startsWith(u'['))
        return Host;
    return u'.' + Host;
}

QString HTTPURL::CookiePath() const
{
    // Works on the encoded path: a trailing "/" is dropped, then a last segment holding "." is
    // taken for a file and cut, so "/dir/page.html" gives "/dir/" and "/dir/" gives "/dir".
    QString p = EncodedPath;
    if (p.endsWith(u'/'))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf(u'/');
    if (slash >= 0 && p.mid(slash + 1).contains(u'.'))
        p.truncate(slash + 1);
    return p;
}

QString HTTPURL::Resolve(const QString& base, const QString& reference, bool& otherScheme)
{
    // A relative reference holds no ":" before its first "/", "?" or "#"
    // (RFC 3986 §4.2): one that does is absolute, and whatever stands before
    // its colon is taken for a scheme, even where no scheme could be spelt so.
    qsizetype first = 0;
    while (first < reference.size() && reference[first] != u'/' && reference[first] != u'?' && reference[first] != u'#')
        ++first;
    const QStringView head = QStringView(reference).first(first);
    otherScheme = false;
    if (head.contains(u':')) {
        // Only "http:" in any case clears otherScheme, while "https:" or "mailto:" set it; the
        // reference comes back unresolved either way.
        otherScheme = head.compare(u"http:", Qt::CaseInsensitive) != 0;
        return reference;
    }

    QString baseRest = base;
    // A base without "://" is resolved as http, and the whole of it goes to split.
    const qsizetype sep = baseRest.indexOf(QStringLiteral("://"));
    const QString scheme = sep < 0 ? QStringLiteral("http") : baseRest.left(sep);
    if (sep >= 0)
        baseRest.remove(0, sep + 1);  // keep "//" so the authority is found
    const Parts b = split(baseRest);
    const Parts r = split(reference);

    QString authority = b.authority;
    QString path;
    bool hasQuery = r.hasQuery;
    QString query = r.query;
    // A new authority or an absolute path replaces the base's; an empty path keeps the base path
    // and, lacking its own query, the base query; a relative path is merged with the base
    // directory.
    if (r.hasAuthority) {
        authority = r.authority;
        path = removeDotSegments(r.path);
    } else if (r.path.isEmpty()) {
        path = b.path;
        if (!r.hasQuery) {
            hasQuery = b.hasQuery;
            query = b.query;
        }
    } else if (r.path.startsWith(u'/')) {
        path = removeDotSegments(r.path);
    } else {
        QString merged;
        if (b.path.isEmpty())
            merged = u'/' + r.path;
        else
            merged = b.path.left(b.path.lastIndexOf(u'/') + 1) + r.path;
        path = removeDotSegments(merged);
    }
    // The result never carries a fragment, as split drops it from both inputs.
    QString result = scheme + QStringLiteral("://") + authority + path;
    if (hasQuery)
        result += u'?' + query;
    return result;
}
