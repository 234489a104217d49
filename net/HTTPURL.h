#pragma once

#include <QString>

// An http URL split the way the client sends it. The authority ends at the
// first "/", "?" or "#"; a user, password and port are looked for only there,
// the user information ending at the authority's last "@"; the fragment is
// never sent.
class HTTPURL {
public:
    QString Scheme;  // "http", or "ftp" for an "ftp://" URL (still fetched over HTTP; a proxy sees the scheme)
    QString User;
    QString Pass;
    QString Host;  // an IPv6 literal keeps its brackets
    int Port = 80;
    QString EncodedPath;   // percent-encoded, always starting with "/"
    QString EncodedQuery;  // "" or "?" and the percent-encoded query

    // False for a bad URL: a control character, a host that is not a valid
    // host or (an IPv6 literal aside) holds no ".", or a port that is not a
    // number from 1 to 65535. Only blanks around the URL are dropped.
    static bool Parse(const QString& url, HTTPURL& out);

    // A host as the client takes it, in a URL, a redirection or the proxy
    // setting: ASCII letters, digits, "-", "_" and ".", or an IPv6 literal in
    // brackets. Anything else (a blank, "@", a backslash) could make a bad address
    // reach another host than the one it names.
    static bool IsValidHost(const QString& host);
    // The address a socket connects to: an IPv6 literal without its brackets.
    static QString ConnectAddress(const QString& host);

    // Path and query: the request target sent to a server.
    QString ServerPath() const { return EncodedPath + EncodedQuery; }
    // The "Host" header: the host, with ":port" unless the port is 80.
    QString HostHeader() const;
    // The URL without user and password: the request target sent to a proxy.
    QString Absolute() const;
    // The default scope of cookies set by a reply to this URL.
    QString CookieDomain() const;
    QString CookiePath() const;

    // The reference (a redirect's Location) resolved against base (RFC 3986
    // §5). A reference whose text before its first "/", "?" or "#" holds a ":"
    // is absolute and comes back as it is, with otherScheme set unless that
    // text is "http:" in any letter case.
    static QString Resolve(const QString& base, const QString& reference, bool& otherScheme);
};
