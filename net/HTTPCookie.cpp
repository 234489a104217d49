/*
 * Reads "Set-Cookie" values and decides which cookies go with a request. Parse resets every field
 * and splits the header on ";". The first piece is the name=value pair and the rest are
 * attributes; expires and max-age go to SetDate. Missing domain and path are filled from the
 * request, and Parse ends by asking Match. ParseDate reads dates token by token using the helpers
 * in the anonymous namespace.
 */
#include "net/HTTPCookie.h"

#include "net/HTTPModule.h"

#include <QStringList>
#include <QTimeZone>
#include <limits>

namespace {

// The characters that separate date tokens; every other character belongs to a token.
bool isDelimiter(char16_t c)
{
    return c == 0x09 || (c >= 0x20 && c <= 0x2F) || (c >= 0x3B && c <= 0x40) || (c >= 0x5B && c <= 0x60)
        || (c >= 0x7B && c <= 0x7E);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Leading digits of token, between minDigits and maxDigits of them, followed
// by the end or by a non-digit; -1 when the token does not start so.
int leadingNumber(QStringView token, int minDigits, int maxDigits)
{
    // For example, "2021" with at most 2 digits fails on the third digit, so a year is never taken
    // as a day; with (2, 4) it gives 2021. "9th" with (1, 2) gives 9, because the loop stops at
    // the letter.
    int n = 0;
    int value = 0;
    while (n < token.size() && isDigit(token[n])) {
        if (++n > maxDigits)
            return -1;
        value = value * 10 + (token[n - 1].unicode() - u'0');
    }
    return n < minDigits ? -1 : value;
}

// Needs three fields of one or two digits separated by ":". "10:18:14" and "1:2:3" pass, "10:18"
// fails, and "10:18:145" fails on the extra digit. The outputs are written only on success, so a
// failed try leaves the caller's values untouched.
bool readTime(QStringView token, int& h, int& m, int& s)
{
    int fields[3] = {0, 0, 0};
    qsizetype i = 0;
    for (int f = 0; f < 3; ++f) {
        int digits = 0;
        while (i < token.size() && isDigit(token[i]) && digits < 2) {
            fields[f] = fields[f] * 10 + (token[i].unicode() - u'0');
            ++i;
            ++digits;
        }
        if (digits == 0)
            return false;
        if (f < 2) {
            if (i >= token.size() || token[i] != u':')
                return false;
            ++i;
        } else if (i < token.size() && isDigit(token[i])) {
            return false;
        }
    }
    h = fields[0];
    m = fields[1];
    s = fields[2];
    return true;
}

// Only the first three letters are compared, with case ignored, so "June" and "JUNE" both give 6.
// Returns 1 to 12, or 0 for no month.
int monthOf(QStringView token)
{
    static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    if (token.size() < 3)
        return 0;
    for (int i = 0; i < 12; ++i)
        if (token.left(3).compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

}

QDateTime HTTPCookie::ParseDate(const QString& text)
{
    bool foundTime = false, foundDay = false, foundMonth = false, foundYear = false;
    int hour = 0, minute = 0, second = 0, day = 0, month = 0, year = 0;
    qsizetype i = 0;
    // Each token tries time, then day, then month, then year, skipping kinds already found; the
    // first that fits wins. For "Wed, 09 Jun 2021 10:18:14 GMT": "Wed" fits none, "09" becomes day
    // 9, "Jun" month 6, "2021" the year because the day is taken, "10:18:14" the time, and "GMT"
    // is ignored.
    while (i < text.size()) {
        while (i < text.size() && isDelimiter(text[i].unicode()))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !isDelimiter(text[i].unicode()))
            ++i;
        const QStringView token = QStringView(text).mid(start, i - start);
        if (token.isEmpty())
            continue;
        int n;
        if (!foundTime && readTime(token, hour, minute, second)) {
            foundTime = true;
        } else if (!foundDay && (n = leadingNumber(token, 1, 2)) >= 0) {
            foundDay = true;
            day = n;
        } else if (!foundMonth && (n = monthOf(token)) > 0) {
            foundMonth = true;
            month = n;
        } else if (!foundYear && (n = leadingNumber(token, 2, 4)) >= 0) {
            foundYear = true;
            year = n;
        }
    }
    // Two-digit years: "98" gives 1998 and "21" gives 2021. A three-digit year such as 100 stays
    // as it is and then fails the 1601 test.
    if (foundYear && year >= 70 && year <= 99)
        year += 1900;
    else if (foundYear && year >= 0 && year <= 69)
        year += 2000;
    if (!foundTime || !foundDay || !foundMonth || !foundYear || day < 1 || day > 31 || year < 1601
        || hour > 23 || minute > 59 || second > 59)
        return {};
    // QDate rejects days the month lacks, such as 31 in February, which the range test above lets
    // through.
    const QDate date(year, month, day);
    if (!date.isValid())
        return {};
    return QDateTime(date, QTime(hour, minute, second), QTimeZone::utc());
}

void HTTPCookie::SetDate(const QString& text, bool isMaxAge, const QDateTime& now)
{
    if (!isMaxAge) {
        const QDateTime moment = ParseDate(text);
        if (moment.isValid())
            Expires = moment;
        return;
    }
    // Max-age allows an optional "-" followed by digits only. Any other character, or no digits at
    // all, leaves Expires unchanged.
    const QString t = text.trimmed();
    const bool negative = t.startsWith(u'-');
    const QStringView digits = QStringView(t).mid(negative ? 1 : 0);
    if (digits.isEmpty())
        return;
    qint64 seconds = 0;
    for (QChar c : digits) {
        if (!isDigit(c))
            return;
        // Anything past a century is as good as forever; the cap keeps the sum in range.
        seconds = std::min<qint64>(seconds * 10 + (c.unicode() - u'0'), qint64(100) * 366 * 24 * 3600);
    }
    // Zero or negative sets Expires to now, and Expired's >= makes that count as expired at once.
    // The cap is 3,162,240,000 seconds.
    Expires = (negative || seconds == 0) ? now : now.addSecs(seconds);
}

bool HTTPCookie::Expired(const QDateTime& now) const
{
    // An invalid Expires never expires; the moment equal to Expires already counts as expired.
    return Expires.isValid() && now >= Expires;
}

QString HTTPCookie::CleanPath(const QString& path)
{
    QString p = path.trimmed();
    // Only one trailing slash is dropped: "/a//" becomes "/a/".
    if (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    if (!p.startsWith(u'/'))
        p.prepend(u'/');
    return p;
}

bool HTTPCookie::Match(const QString& domain, const QString& path, const QDateTime& now) const
{
    if (Expired(now))
        return false;
    // A plain prefix test with case ignored, so Path "/a" also matches "/ab".
    if (!CleanPath(path).startsWith(Path, Qt::CaseInsensitive))
        return false;
    // A domain needs a leading dot unless it is an IP, and more than two dot-separated parts.
    // ".example.org" splits into "", "example", "org" (three) and passes; ".org" gives two and
    // fails. The request domain must then end with it.
    if (!Domain.startsWith(u'.') && !HTTPModule::IsIP(Domain))
        return false;
    if (Domain.split(u'.').size() <= 2)
        return false;
    return domain.endsWith(Domain, Qt::CaseInsensitive);
}

bool HTTPCookie::Parse(const QString& header, const QString& defaultDomain, const QString& defaultPath,
                       const QString& requestPath, const QDateTime& now)
{
    Domain.clear();
    Name.clear();
    Path.clear();
    Value.clear();
    Secure = false;
    Expires = QDateTime();

    // Quotes are removed throughout the header before splitting, so quoted values lose them. split
    // always returns at least one piece, so first() exists even for an empty header.
    QString t = header.trimmed();
    t.remove(u'"');
    const QStringList fields = t.split(u';');
    const QString& first = fields.first();
    const qsizetype eq = first.indexOf(u'=');
    Name = (eq < 0 ? first : first.left(eq)).trimmed();
    Value = eq < 0 ? QString() : first.mid(eq + 1).trimmed();

    // Attribute names ignore case and unknown ones are skipped. A repeated path or domain
    // overwrites the earlier one. For expires and max-age, the last readable one wins.
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString& field = fields[i];
        const qsizetype e = field.indexOf(u'=');
        const QString name = (e < 0 ? field : field.left(e)).trimmed();
        const QString value = e < 0 ? QString() : field.mid(e + 1).trimmed();
        if (name.compare(u"expires", Qt::CaseInsensitive) == 0)
            SetDate(value, false, now);
        else if (name.compare(u"path", Qt::CaseInsensitive) == 0)
            Path = CleanPath(value);
        else if (name.compare(u"domain", Qt::CaseInsensitive) == 0)
            Domain = value;
        else if (name.compare(u"max-age", Qt::CaseInsensitive) == 0)
            SetDate(value, true, now);
        else if (name.compare(u"secure", Qt::CaseInsensitive) == 0)
            Secure = true;
    }
    if (Domain.isEmpty())
        Domain = defaultDomain;
    if (Path.isEmpty())
        Path = CleanPath(defaultPath);
    // Whether or not the cookie applies, its fields stay filled.
    return Match(defaultDomain, requestPath, now);
}

QString HTTPCookie::Data() const
{
    return Name + u'=' + Value;
}

// Value, Expires and Secure are ignored, so a newer cookie with the same name, domain and path
// counts as the same cookie.
bool HTTPCookie::Compare(const HTTPCookie& other) const
{
    return Name.compare(other.Name, Qt::CaseInsensitive) == 0
        && Domain.compare(other.Domain, Qt::CaseInsensitive) == 0
        && Path.compare(other.Path, Qt::CaseInsensitive) == 0;
}
