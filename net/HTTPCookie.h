#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One cookie of a "Set-Cookie" header: its attributes, its expiry and whether
// it applies to a request. Texts are compared with letter case ignored.
class HTTPCookie {
public:
    QString Name;
    QDateTime Expires;  // invalid: lasts until the owner drops it
    QString Domain;
    QString Path;
    QString Value;
    bool Secure = false;

    // Fills the cookie from a "Set-Cookie" value; true when it applies to the
    // request (defaultDomain and requestPath). now is the moment of parsing.
    bool Parse(const QString& header, const QString& defaultDomain, const QString& defaultPath,
               const QString& requestPath, const QDateTime& now = QDateTime::currentDateTimeUtc());
    // "name=value", as the cookie is sent back.
    QString Data() const;
    bool Match(const QString& domain, const QString& path,
               const QDateTime& now = QDateTime::currentDateTimeUtc()) const;
    // Sets Expires from an "expires" date (UTC, any form a browser reads) or a
    // "max-age" number of seconds after now. An unreadable text changes nothing.
    void SetDate(const QString& text, bool isMaxAge, const QDateTime& now = QDateTime::currentDateTimeUtc());
    bool Expired(const QDateTime& now = QDateTime::currentDateTimeUtc()) const;
    // Trimmed, with a leading "/" and without a trailing one ("" and "/" give "/").
    static QString CleanPath(const QString& path);
    // Same name, domain and path.
    bool Compare(const HTTPCookie& other) const;

    // A cookie date as browsers read it ("Wed, 09 Jun 2021 10:18:14 GMT",
    // "Wednesday, 09-Jun-2021 10:18:14 GMT", ...), in UTC; invalid when unreadable.
    static QDateTime ParseDate(const QString& text);
};

Q_DECLARE_METATYPE(HTTPCookie)
