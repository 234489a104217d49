/*
 * Table-driven Qt tests for the HTTP client's text handling: splitting and refusing URLs,
 * resolving a Location against a fixed base, form, URL and Base64 encodings, small string helpers,
 * header lists, cookie parsing and date reading, and the bytes of a request. Each *_data function
 * fills rows, and the matching test fetches their columns by name and type, so the order of
 * addColumn calls must match the order of the << values in every newRow. initTestCase moves the
 * process time zone before any row runs, so a date read in local time would miss its UTC
 * expectation.
 */
#include <QtTest>
#include <ctime>

#include "net/HTTPCookie.h"
#include "net/HTTPHeaders.h"
#include "net/HTTPModule.h"
#include "net/HTTPRequest.h"
#include "net/HTTPURL.h"

// The client's text work: URLs, encodings, header lists, cookies and their
// dates, and the request text.
class TestHTTPText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void urlsSplitAtTheAuthority_data();
    void urlsSplitAtTheAuthority();
    void badUrlsAreRefused_data();
    void badUrlsAreRefused();
    void locationsResolveLikeABrowser_data();
    void locationsResolveLikeABrowser();
    void encodings_data();
    void encodings();
    void textHelpers();
    void headerList();
    void cookies_data();
    void cookies();
    void cookieDatesAreUtc_data();
    void cookieDatesAreUtc();
    void requestText_data();
    void requestText();
};

void TestHTTPText::initTestCase()
{
    // Far from UTC, so that a date read in local time shows.
    qputenv("TZ", "Pacific/Auckland");
    // tzset makes the C library reread TZ after qputenv; without it the earlier zone can stay in
    // force for local-time conversions in this process.
    tzset();
}

void TestHTTPText::urlsSplitAtTheAuthority_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("parts");  // user, pass, host, port, server path, Host header, proxy target, address
    QTest::addColumn<QString>("cookieDomain");
    QTest::addColumn<QString>("cookiePath");

    QTest::newRow("rates page") << "http://www.example.com/tallymoor/exchange_rates.html"
                                << QStringList{"", "", "www.example.com", "80", "/tallymoor/exchange_rates.html", "www.example.com",
                                               "http://www.example.com/tallymoor/exchange_rates.html", "www.example.com"}
                                << ".example.com" << "/tallymoor/";
    // The @ comes after the first slash, so it belongs to the path and the host stays 127.0.0.1.
    // The non-default port shows in the Host header and the proxy target but not in the connect
    // address.
    QTest::newRow("port and @ in the path") << "http://127.0.0.1:8080/a/b@evil.org/x"
                                            << QStringList{"", "", "127.0.0.1", "8080", "/a/b@evil.org/x", "127.0.0.1:8080",
                                                           "http://127.0.0.1:8080/a/b@evil.org/x", "127.0.0.1"}
                                            << "127.0.0.1" << "/a/b@evil.org/x";
    // A query with no path gets a "/" put in front, giving "/?q=1".
    QTest::newRow("query without a path") << "http://a.b?q=1"
                                          << QStringList{"", "", "a.b", "80", "/?q=1", "a.b", "http://a.b/?q=1", "a.b"} << ".a.b" << "";
    // The fragment is dropped from both the server path and the absolute form.
    QTest::newRow("fragment not sent") << "http://a.b/p#frag"
                                       << QStringList{"", "", "a.b", "80", "/p", "a.b", "http://a.b/p", "a.b"} << ".a.b" << "/p";
    QTest::newRow("user and password") << "http://u:p@a.b/x"
                                       << QStringList{"u", "p", "a.b", "80", "/x", "a.b", "http://a.b/x", "a.b"} << ".a.b" << "/x";
    QTest::newRow("user without password") << "http://u@a.b:81/"
                                           << QStringList{"u", "", "a.b", "81", "/", "a.b:81", "http://a.b:81/", "a.b"} << ".a.b" << "";
    // Outer blanks are trimmed and inner blanks become %20 in both the path and the query.
    QTest::newRow("blanks around, blank inside") << "  http://a.b/x y?q=a b  "
                                                 << QStringList{"", "", "a.b", "80", "/x%20y?q=a%20b", "a.b", "http://a.b/x%20y?q=a%20b", "a.b"}
                                                 << ".a.b" << "/x%20y";
    // Existing escapes are not escaped again, and ; ? & = pass through unchanged.
    QTest::newRow("escapes and reserved kept") << "http://a.b/%20x;y?k=v&w=1"
                                               << QStringList{"", "", "a.b", "80", "/%20x;y?k=v&w=1", "a.b", "http://a.b/%20x;y?k=v&w=1", "a.b"}
                                               << ".a.b" << "/%20x;y";
    // Text with no scheme is taken as http, with the given port kept.
    QTest::newRow("no scheme") << "a.b:8000/dir/"
                               << QStringList{"", "", "a.b", "8000", "/dir/", "a.b:8000", "http://a.b:8000/dir/", "a.b"} << ".a.b" << "/dir";
    // An ftp URL keeps its scheme in the proxy target, but its port is still 80.
    QTest::newRow("ftp over HTTP") << "ftp://files.a.b/f.txt"
                                   << QStringList{"", "", "files.a.b", "80", "/f.txt", "files.a.b", "ftp://files.a.b/f.txt", "files.a.b"}
                                   << ".files.a.b" << "/";
    // Non-ASCII path text is escaped as its UTF-8 bytes: ü is C3 BC and € is E2 82 AC.
    QTest::newRow("UTF-8 path") << QString::fromUtf8("http://a.b/ü€")
                                << QStringList{"", "", "a.b", "80", "/%C3%BC%E2%82%AC", "a.b", "http://a.b/%C3%BC%E2%82%AC", "a.b"}
                                << ".a.b" << "/%C3%BC%E2%82%AC";
    // The user information ends at the last @, so the password keeps its own @ as "p@ss".
    QTest::newRow("user information ends at the last @")
        << "http://u:p@ss@a.b/x"
        << QStringList{"u", "p@ss", "a.b", "80", "/x", "a.b", "http://a.b/x", "a.b"} << ".a.b" << "/x";
    QTest::newRow("underscore and dash in the host")
        << "http://my_host-1.a.b/" << QStringList{"", "", "my_host-1.a.b", "80", "/", "my_host-1.a.b", "http://my_host-1.a.b/",
                                                  "my_host-1.a.b"}
        << ".my_host-1.a.b" << "";
    // The brackets stay in the host, the Host header and the cookie domain, which has no leading
    // dot. ConnectAddress strips them to give "::1".
    QTest::newRow("IPv6 literal and port")
        << "http://[::1]:8080/x" << QStringList{"", "", "[::1]", "8080", "/x", "[::1]:8080", "http://[::1]:8080/x", "::1"}
        << "[::1]" << "/x";
    QTest::newRow("IPv6 literal with an IPv4 end")
        << "http://u@[2001:DB8::ffff:1.2.3.4]/"
        << QStringList{"u", "", "[2001:DB8::ffff:1.2.3.4]", "80", "/", "[2001:DB8::ffff:1.2.3.4]",
                       "http://[2001:DB8::ffff:1.2.3.4]/", "2001:DB8::ffff:1.2.3.4"}
        << "[2001:DB8::ffff:1.2.3.4]" << "";
}

void TestHTTPText::urlsSplitAtTheAuthority()
{
    QFETCH(QString, url);
    QFETCH(QStringList, parts);
    QFETCH(QString, cookieDomain);
    QFETCH(QString, cookiePath);
    HTTPURL u;
    QVERIFY(HTTPURL::Parse(url, u));
    // All eight parts go into one list, so a failing row shows every mismatch at once.
    QCOMPARE((QStringList{u.User, u.Pass, u.Host, QString::number(u.Port), u.ServerPath(), u.HostHeader(), u.Absolute(),
                          HTTPURL::ConnectAddress(u.Host)}),
             parts);
    QCOMPARE(u.CookieDomain(), cookieDomain);
    QCOMPARE(u.CookiePath(), cookiePath);
}

void TestHTTPText::badUrlsAreRefused_data()
{
    QTest::addColumn<QString>("url");
    // Every row here must make Parse return false. Even https is refused.
    QTest::newRow("https") << "https://www.example.com/";
    QTest::newRow("host without a dot") << "http://localhost/";
    // A port must be a number from 1 to 65535. 0, an empty port, letters and 65536 are all
    // refused.
    QTest::newRow("port 0") << "http://a.b:0/";
    QTest::newRow("port not a number") << "http://a.b:x/";
    QTest::newRow("empty port") << "http://a.b:/";
    QTest::newRow("port past 65535") << "http://a.b:65536/";
    // Control characters are refused anywhere in the URL; a line feed here would otherwise end the
    // request line and start a new header line.
    QTest::newRow("line feed") << "http://a.b\nX: 1/";
    QTest::newRow("tab in the path") << "http://a.b/x\ty";
    QTest::newRow("DEL") << QStringLiteral("http://a.b/\x7f");
    QTest::newRow("host in the query only") << "http://?h=a.b";
    QTest::newRow("blank in the host") << "http://a b.c/";
    QTest::newRow("backslash in the host") << "http://a.b\\c.d/";
    QTest::newRow("@ in the host, no user") << "http://a.b@/";
    // A percent escape in the host is refused rather than decoded.
    QTest::newRow("escape in the host") << "http://a%2eb.c/";
    QTest::newRow("letter outside ASCII") << QString::fromUtf8("http://bü.de/");
    // An IPv6 literal needs brackets, closed and followed only by a port or path. It takes hex
    // groups only, at most eight of them, one "::", and it cannot be empty.
    QTest::newRow("IPv6 without brackets") << "http://::1/";
    QTest::newRow("IPv6 bracket not closed") << "http://[::1/";
    QTest::newRow("IPv6 text after the bracket") << "http://[::1]x/";
    QTest::newRow("IPv6 not hex") << "http://[::g]/";
    QTest::newRow("IPv6 nine groups") << "http://[1:2:3:4:5:6:7:8:9]/";
    QTest::newRow("IPv6 two gaps") << "http://[1::2::3]/";
    QTest::newRow("IPv6 empty") << "http://[]/";
}

void TestHTTPText::badUrlsAreRefused()
{
    QFETCH(QString, url);
    HTTPURL u;
    QVERIFY(!HTTPURL::Parse(url, u));
}

void TestHTTPText::locationsResolveLikeABrowser_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("otherScheme");
    // other only names the flag value so each row reads as "other scheme" or "not".
    const bool other = true;
    QTest::newRow("absolute path") << "/next" << "http://a.b:8080/next" << !other;
    // A relative file replaces the last segment, so page.html becomes next.html under /dir/.
    QTest::newRow("relative file") << "next.html" << "http://a.b:8080/dir/next.html" << !other;
    QTest::newRow("query only") << "?q=2" << "http://a.b:8080/dir/page.html?q=2" << !other;
    // A network path replaces the whole authority, so port 8080 is dropped.
    QTest::newRow("network path") << "//h.x/y" << "http://h.x/y" << !other;
    // Worked through: "/dir/" plus "./a/./b/../c" gives /dir/a/b/../c, and removing the dot
    // segments leaves /dir/a/c.
    QTest::newRow("dot segments") << "./a/./b/../c" << "http://a.b:8080/dir/a/c" << !other;
    // Each ".." climbs one level, and climbing past the root stays at "/": /dir/ goes to /, then
    // stays /, giving /up.
    QTest::newRow("above the root") << "../../up" << "http://a.b:8080/up" << !other;
    // A fragment alone returns the base unchanged, its query included, with no fragment added.
    QTest::newRow("fragment only") << "#f" << "http://a.b:8080/dir/page.html?x=1" << !other;
    // The scheme is matched regardless of case and returned as written.
    QTest::newRow("absolute http") << "HTTP://c.d/e" << "HTTP://c.d/e" << !other;
    QTest::newRow("URL in the query") << "/x?u=http://y" << "http://a.b:8080/x?u=http://y" << !other;
    QTest::newRow("https") << "https://a.b/" << "https://a.b/" << other;
    QTest::newRow("ftp") << "ftp://a.b/" << "ftp://a.b/" << other;
    QTest::newRow("mailto") << "mailto:x@a.b" << "mailto:x@a.b" << other;
    // A colon before the first slash counts as a scheme, so the text comes back unchanged and is
    // flagged as other.
    QTest::newRow("a colon before the first slash") << "1a:b/c" << "1a:b/c" << other;
    QTest::newRow("http: without //") << "http:x" << "http:x" << other;
    QTest::newRow("byte-order mark before http://") << QString(QChar(0xFEFF)) + "http://c.d/" << QString(QChar(0xFEFF)) + "http://c.d/"
                                                    << other;
    QTest::newRow("a colon after the first slash") << "./a:b" << "http://a.b:8080/dir/a:b" << !other;
    QTest::newRow("a colon in the query") << "?q=a:b" << "http://a.b:8080/dir/page.html?q=a:b" << !other;
}

void TestHTTPText::locationsResolveLikeABrowser()
{
    QFETCH(QString, location);
    QFETCH(QString, target);
    QFETCH(bool, otherScheme);
    // The flag starts as the opposite of the expected value, which proves that Resolve writes it
    // in both directions instead of leaving it alone.
    bool other = !otherScheme;
    QCOMPARE(HTTPURL::Resolve(QStringLiteral("http://a.b:8080/dir/page.html?x=1"), location, other), target);
    QCOMPARE(other, otherScheme);
}

void TestHTTPText::encodings_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");

    // Form encoding turns a blank into + and escapes a literal + as %2B.
    QTest::newRow("form: blank and plus") << "form" << "a b+c" << "a+b%2Bc";
    // The % itself becomes %25, so the server does not decode a typed escape.
    QTest::newRow("form: a typed escape stays text") << "form" << "%41" << "%2541";
    QTest::newRow("form: reserved") << "form" << "a=b&c/d" << "a%3Db%26c%2Fd";
    // A lone CR or a lone LF becomes CR LF.
    QTest::newRow("form: CR alone") << "form" << "l1\rl2" << "l1%0D%0Al2";
    QTest::newRow("form: LF alone") << "form" << "l1\nl2" << "l1%0D%0Al2";
    // When the text already holds a CR LF pair, line ends are left as they are: the last lone LF
    // stays %0A.
    QTest::newRow("form: CR LF keeps every line end") << "form" << "l1\r\nl2\n" << "l1%0D%0Al2%0A";
    QTest::newRow("form: UTF-8") << "form" << QString::fromUtf8("ü€") << "%C3%BC%E2%82%AC";
    QTest::newRow("url: blank, tilde") << "url" << " ~" << "%20%7E";
    // These marks pass unescaped, while blank and tilde above are escaped.
    QTest::newRow("url: marks pass") << "url" << "$-_.+!*()," << "$-_.+!*(),";
    // Valid escapes are kept with the case of their hex digits unchanged.
    QTest::newRow("url: escape kept") << "url" << "%20%2b" << "%20%2b";
    // A % not followed by two hex digits becomes %25: "%2" gives "%252", "%zz" gives "%25zz", and
    // the final "%" gives "%25".
    QTest::newRow("url: broken escapes") << "url" << "%2%zz%" << "%252%25zz%25";
    QTest::newRow("url: reserved kept") << "url" << ";/?:@=&" << ";/?:@=&";
    QTest::newRow("url: UTF-8") << "url" << QString::fromUtf8("ü€") << "%C3%BC%E2%82%AC";
    // With both flags false, the reserved marks and # are escaped as well.
    QTest::newRow("url: reserved encoded") << "url-strict" << ";/?:@=&#" << "%3B%2F%3F%3A%40%3D%26%23";
    QTest::newRow("base64: empty") << "base64" << "" << "";
    // One input byte gives two padding signs and two bytes give one, as standard Base64 does.
    QTest::newRow("base64: one byte") << "base64" << "a" << "YQ==";
    QTest::newRow("base64: two bytes") << "base64" << "ab" << "YWI=";
    QTest::newRow("base64: alice") << "base64" << "alice:secret" << "YWxcN1T6w3LerkR7";
    // The Base64 is taken over the UTF-8 bytes of the text.
    QTest::newRow("base64: UTF-8") << "base64" << QString::fromUtf8("p:Müller€") << "cDpNw7xsbGVy4oKs";
}

void TestHTTPText::encodings()
{
    QFETCH(QString, function);
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    // Every function name other than form, url or url-strict goes to Base64.
    if (function == u"form")
        QCOMPARE(HTTPModule::FormEncode(text), encoded);
    else if (function == u"url")
        QCOMPARE(HTTPModule::URLEncode(text, true, true), encoded);
    else if (function == u"url-strict")
        QCOMPARE(HTTPModule::URLEncode(text, false, false), encoded);
    else
        QCOMPARE(HTTPModule::Base64(text), encoded);
}

void TestHTTPText::textHelpers()
{
    QCOMPARE(HTTPModule::GetAfter("Content-Type: a", ": "), QString("a"));
    // A missing separator gives a null QString rather than the whole text.
    QCOMPARE(HTTPModule::GetAfter("abc", "X"), QString());
    // The search ignores case, since "x" finds "X", and it stops at the first match.
    QCOMPARE(HTTPModule::GetBefore("aXbXc", "x"), QString("a"));
    QCOMPARE(HTTPModule::GetBefore("abc", "X"), QString());
    QCOMPARE(HTTPModule::Unquote("\"a\""), QString("a"));
    // Unquote strips only a matched pair; a lone quote, or one quote sign by itself, is returned
    // as given.
    QCOMPARE(HTTPModule::Unquote("\"a"), QString("\"a"));
    QCOMPARE(HTTPModule::Unquote("\""), QString("\""));
    // IsIP wants exactly four dotted decimal parts, each from 0 to 255 and none empty.
    for (const char* ip : {"192.168.0.1", "0.0.0.0"})
        QVERIFY2(HTTPModule::IsIP(ip), ip);
    for (const char* notIp : {"1.2.3", "1.2.3.4.5", "a.b.c.d", "1..2.3", "256.1.1.1"})
        QVERIFY2(!HTTPModule::IsIP(notIp), notIp);
}

void TestHTTPText::headerList()
{
    HTTPHeaders h;
    QCOMPARE(h.Data(), QString());
    // Add trims blanks from both the field and the value.
    h.Add(" Connection ", " close ");
    h.Add("X", "1");
    // Add keeps both X and x, as two separate entries.
    h.Add("x", "2");
    QCOMPARE(h.Data(), QString("Connection: close\r\nX: 1\r\nx: 2\r\n"));
    QCOMPARE(h.Get("CONNECTION"), QString("close"));
    // Get ignores case and returns the first match.
    QCOMPARE(h.Get("x"), QString("1"));
    h.Remove("X");
    // After Remove, the X entry is gone and x is left with its value 2.
    QCOMPARE(h.Get("x"), QString("2"));
    // Combining the list with itself appends its two remaining entries, so the count goes from 2
    // to 4.
    h.Combine(h);
    QCOMPARE(h.Count(), 4);

    HTTPHeaders parsed;
    // Lines are split on the given separator. A line starting with blanks continues the value
    // before it, joined by one blank. A field ends at the first colon only, the value is trimmed,
    // but "Name " keeps its trailing blank.
    parsed.Parse("Content-Type: text/html\nX-Long: first\n  second\nName:value:more\nName : v", "\n");
    QCOMPARE(parsed.Field, (QStringList{"Content-Type", "X-Long", "Name", "Name "}));
    QCOMPARE(parsed.Value, (QStringList{"text/html", "first second", "value:more", "v"}));
}

void TestHTTPText::cookies_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("host");  // the request's default domain and path come from http://host/tallymoor/x.html
    QTest::addColumn<QStringList>("cookie");  // name, value, domain, path, expires (UTC), secure
    QTest::addColumn<bool>("matches");

    // An explicit path=/ replaces the default path, while the domain still comes from the host.
    QTest::newRow("common date")
        << "id=42; path=/; expires=Wed, 09 Jun 2021 10:18:14 GMT" << "www.example.com"
        << QStringList{"id", "42", ".example.com", "/", "2021-06-09T10:18:14Z", "no"} << true;
    // With no path attribute, the default path is /tallymoor, and the dashed weekday form is read
    // as well.
    QTest::newRow("dash date") << "id=42; expires=Wednesday, 09-Jun-2021 10:18:14 GMT" << "www.example.com"
                               << QStringList{"id", "42", ".example.com", "/tallymoor", "2021-06-09T10:18:14Z", "no"} << true;
    // An unreadable expiry leaves Expires invalid and the cookie still applies.
    QTest::newRow("unreadable date ignored") << "k=v; expires=soon" << "a.example.com"
                                             << QStringList{"k", "v", ".a.example.com", "/tallymoor", "", "no"} << true;
    // An expiry before the fixed now of 2020-01-01 makes Parse return false.
    QTest::newRow("past date") << "k=v; expires=Sun, 06 Nov 1994 08:49:37 GMT" << "www.example.com"
                               << QStringList{"k", "v", ".example.com", "/tallymoor", "1994-11-06T08:49:37Z", "no"} << false;
    QTest::newRow("quoted value with =") << "k=\"a=b\"" << "www.example.com"
                                         << QStringList{"k", "a=b", ".example.com", "/tallymoor", "", "no"} << true;
    QTest::newRow("Secure") << "k=v; Secure" << "www.example.com"
                            << QStringList{"k", "v", ".example.com", "/tallymoor", "", "yes"} << true;
    QTest::newRow("secure=1") << "k=v; secure=1" << "www.example.com"
                              << QStringList{"k", "v", ".example.com", "/tallymoor", "", "yes"} << true;
    // max-age counts from now. 0 expires at now itself and does not apply, while 3600 gives
    // 01:00:00 the same day.
    QTest::newRow("max-age=0") << "k=v; max-age=0" << "www.example.com"
                               << QStringList{"k", "v", ".example.com", "/tallymoor", "2020-01-01T00:00:00Z", "no"} << false;
    QTest::newRow("max-age=3600") << "k=v; max-age=3600" << "www.example.com"
                                  << QStringList{"k", "v", ".example.com", "/tallymoor", "2020-01-01T01:00:00Z", "no"} << true;
    // A max-age that is not a plain integer is ignored, as if it were absent.
    QTest::newRow("max-age not a number") << "k=v; max-age=1e3" << "www.example.com"
                                          << QStringList{"k", "v", ".example.com", "/tallymoor", "", "no"} << true;
    // The domain attribute is stored as given, but without a leading dot it never matches.
    QTest::newRow("domain without a dot never matches") << "k=v; domain=example.com" << "www.example.com"
                                                        << QStringList{"k", "v", "example.com", "/tallymoor", "", "no"} << false;
    // path=/b/ is stored as /b and does not cover /tallymoor.
    QTest::newRow("other path") << "k=v; path=/b/" << "www.example.com"
                                << QStringList{"k", "v", ".example.com", "/b", "", "no"} << false;
    // A numeric host is used as the domain without a leading dot.
    QTest::newRow("numeric host") << "k=v" << "127.0.0.1"
                                  << QStringList{"k", "v", "127.0.0.1", "/tallymoor", "", "no"} << true;
}

void TestHTTPText::cookies()
{
    QFETCH(QString, header);
    QFETCH(QString, host);
    QFETCH(QStringList, cookie);
    QFETCH(bool, matches);
    HTTPURL url;
    QVERIFY(HTTPURL::Parse("http://" + host + "/tallymoor/x.html", url));
    // A fixed UTC now gives the max-age rows exact expected times.
    const QDateTime now(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::utc());
    HTTPCookie c;
    // Parse's result says whether the cookie applies to this request; the fields are filled either
    // way.
    QCOMPARE(c.Parse(header, url.CookieDomain(), url.CookiePath(), url.EncodedPath, now), matches);
    QCOMPARE((QStringList{c.Name, c.Value, c.Domain, c.Path,
                          c.Expires.isValid() ? c.Expires.toUTC().toString(Qt::ISODate) : QString(), c.Secure ? "yes" : "no"}),
             cookie);
    // Data gives only name=value, never the attributes.
    QCOMPARE(c.Data(), c.Name + "=" + c.Value);
}

void TestHTTPText::cookieDatesAreUtc_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("utc");
    QTest::newRow("RFC 1123") << "Wed, 09 Jun 2021 10:18:14 GMT" << "2021-06-09T10:18:14Z";
    // A two-digit year of 21 is read as 2021.
    QTest::newRow("RFC 850") << "Wednesday, 09-Jun-21 10:18:14 GMT" << "2021-06-09T10:18:14Z";
    QTest::newRow("asctime") << "Sun Nov  6 08:49:37 1994" << "1994-11-06T08:49:37Z";
    // A two-digit year below 70 is read as 20xx, so 69 gives 2069. Single-digit time parts are
    // accepted.
    QTest::newRow("two-digit year before 70") << "09 Jun 69 1:2:3" << "2069-06-09T01:02:03Z";
    // A date with no time of day is refused, giving an invalid QDateTime.
    QTest::newRow("no time") << "Wed, 09 Jun 2021" << "";
    // Impossible dates and hour 24 are refused rather than rolled over into the next day.
    QTest::newRow("30 February") << "30 Feb 2021 10:00:00" << "";
    QTest::newRow("hour 24") << "09 Jun 2021 24:00:00" << "";
    QTest::newRow("empty") << "" << "";
}

void TestHTTPText::cookieDatesAreUtc()
{
    QFETCH(QString, text);
    QFETCH(QString, utc);
    const QDateTime moment = HTTPCookie::ParseDate(text);
    // The result is compared in UTC ISO form, so a date taken as Auckland local time would be
    // hours off.
    QCOMPARE(moment.isValid() ? moment.toUTC().toString(Qt::ISODate) : QString(), utc);
}

void TestHTTPText::requestText_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QByteArray>("text");

    // Each request starts with these three headers in this order, before any credentials or
    // extras.
    const QByteArray head = "User-Agent: BasicHTTP/1.0\r\nHost: www.example.com\r\nConnection: close\r\n";
    QTest::newRow("plain GET") << "plain" << "GET /tallymoor/exchange_rates.html HTTP/1.1\r\n" + head + "\r\n";
    // Through a proxy, the request line carries the absolute URL and Proxy-Authorization carries
    // the Base64 of alice:secret.
    QTest::newRow("proxy with password")
        << "proxy" << "GET http://www.example.com/tallymoor/exchange_rates.html HTTP/1.1\r\n" + head
               + "Proxy-Authorization: Basic YWxcN1T6w3LerkR7\r\n\r\n";
    // A proxy user with an empty password sends no Proxy-Authorization at all.
    QTest::newRow("proxy user without password") << "proxy-nopass"
                                                 << "GET http://www.example.com/tallymoor/exchange_rates.html HTTP/1.1\r\n" + head + "\r\n";
    // The proxy credentials are set but ViaProxy is false, so they are not sent.
    QTest::newRow("no proxy, proxy password kept back") << "direct-proxypass"
                                                        << "GET /tallymoor/exchange_rates.html HTTP/1.1\r\n" + head + "\r\n";
    // After the three fixed headers come Cookie, Authorization and then the extras in the order
    // they were added. dTpw is the Base64 of u:p.
    QTest::newRow("credentials, cookie, extras in order")
        << "full" << "GET /x HTTP/1.1\r\n" + head
               + "Cookie: a=1\r\nAuthorization: Basic dTpw\r\nRange: bytes=5-\r\nX-B: 2\r\n\r\n";
    // A user with an empty password sends no Authorization.
    QTest::newRow("user without password") << "user-only" << "GET /x HTTP/1.1\r\n" + head + "\r\n";
    // Content-Length 8 is the byte count of "a=%C3%BC", and the body follows the blank line.
    QTest::newRow("form body") << "post"
                               << "POST /f HTTP/1.1\r\n" + head
                                      + "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 8\r\n\r\na=%C3%BC";
    // An empty expected text means Text refuses to build the request.
    QTest::newRow("control character in a header") << "bad-extra" << QByteArray();
    QTest::newRow("control character in the request line") << "bad-target" << QByteArray();
}

void TestHTTPText::requestText()
{
    QFETCH(QString, state);
    QFETCH(QByteArray, text);
    HTTPRequest r;
    r.Client = "BasicHTTP/1.0";
    r.Host = "www.example.com";
    r.Target = "/tallymoor/exchange_rates.html";
    // startsWith covers both proxy states.
    if (state.startsWith(u"proxy")) {
        r.ViaProxy = true;
        r.Target = "http://www.example.com/tallymoor/exchange_rates.html";
    }
    // The proxy credentials are set for every state, so only ViaProxy decides whether they are
    // sent.
    r.ProxyUser = state == u"proxy-nopass" ? "username" : "alice";
    r.ProxyPass = state == u"proxy-nopass" ? "" : "secret";
    if (state == u"full" || state == u"user-only") {
        r.Target = "/x";
        r.User = "u";
        r.Pass = state == u"full" ? "p" : "";
    }
    if (state == u"full") {
        r.Cookie = "a=1";
        r.Extras.Add("Range", "bytes=5-");
        r.Extras.Add("X-B", "2");
    }
    if (state == u"post") {
        r.Command = "POST";
        r.Target = "/f";
        r.FormData = "a=%C3%BC";
        r.FormContentType = "application/x-www-form-urlencoded";
    }
    if (state == u"bad-extra") {
        // Writing into Field and Value directly skips Add's trimming, so the CR LF inside the
        // value reaches Text.
        r.Extras.Field << "X";
        r.Extras.Value << "1\r\nInjected: yes";
    }
    // A line feed inside the target must also make Text return nothing.
    if (state == u"bad-target")
        r.Target = "/a\nb";
    QCOMPARE(r.Text(), text);
}

// The tests need no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestHTTPText)
#include "tst_httptext.moc"
