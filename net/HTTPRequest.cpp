/*
 * Builds the bytes of one request. The standard headers are collected in a fixed order from the
 * fields. The request line and every standard and extra field are then checked for control
 * characters. The text is joined as the request line, the standard headers, the extras, an empty
 * line and the UTF-8 body. Any control character yields an empty array, so no part of the request
 * is built.
 */
#include "net/HTTPRequest.h"

#include "net/HTTPModule.h"

QByteArray HTTPRequest::Text() const
{
    HTTPHeaders standard;
    standard.Add(QStringLiteral("User-Agent"), Client);
    standard.Add(QStringLiteral("Host"), Host);
    standard.Add(QStringLiteral("Connection"), QStringLiteral("close"));
    if (!Cookie.isEmpty())
        standard.Add(QStringLiteral("Cookie"), Cookie);
    const QByteArray body = FormData.toUtf8();
    if (!body.isEmpty()) {
        standard.Add(QStringLiteral("Content-Type"), FormContentType);
        // The length counts the UTF-8 bytes that are written, so "é" counts as 2.
        standard.Add(QStringLiteral("Content-Length"), QString::number(body.size()));
    }
    if (!User.isEmpty() && !Pass.isEmpty())
        standard.Add(QStringLiteral("Authorization"),
                     QStringLiteral("Basic ") + HTTPModule::Base64(User + u':' + Pass));
    if (ViaProxy && !ProxyUser.isEmpty() && !ProxyPass.isEmpty())
        standard.Add(QStringLiteral("Proxy-Authorization"),
                     QStringLiteral("Basic ") + HTTPModule::Base64(ProxyUser + u':' + ProxyPass));

    const QString line = Command + u' ' + Target + QStringLiteral(" HTTP/1.1");
    // Checked before any byte is built: a CR or LF here could begin another header line.
    if (HTTPModule::HasControl(line))
        return {};
    // &standard is a plain pointer and &Extras a pointer to const in this const method; the cast
    // gives the braced list a single element type.
    for (const HTTPHeaders* list : {static_cast<const HTTPHeaders*>(&standard), &Extras})
        for (qsizetype i = 0; i < list->Field.size(); ++i)
            if (HTTPModule::HasControl(list->Field[i]) || HTTPModule::HasControl(list->Value[i]))
                return {};

    QByteArray text = line.toUtf8();
    text += "\r\n";
    // Data() ends each line in CR LF, so the "\r\n" after the extras forms the empty line that
    // closes the header.
    text += standard.Data().toUtf8();
    text += Extras.Data().toUtf8();
    text += "\r\n";
    text += body;
    return text;
}
