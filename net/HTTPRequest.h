#pragma once

#include <QByteArray>
#include <QString>

#include "net/HTTPHeaders.h"

// The text of one request: the request line, the standard headers in their
// fixed order, the extra headers, the empty line and a form body.
class HTTPRequest {
public:
    QString Command = QStringLiteral("GET");
    QString Target;      // the server path, or the absolute URL for a proxy
    QString Client;      // "User-Agent"
    QString Host;        // "Host", with ":port" unless 80
    QString Cookie;      // "" for none
    QString FormData;    // the body; "" for none
    QString FormContentType;
    QString User, Pass;  // "Authorization" when both are set
    bool ViaProxy = false;
    QString ProxyUser, ProxyPass;  // "Proxy-Authorization" when via a proxy and both are set
    HTTPHeaders Extras;

    // The bytes to write; empty when the request line or a header would carry
    // a control character (the request is then not sent at all).
    QByteArray Text() const;
};
