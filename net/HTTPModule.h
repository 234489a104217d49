#pragma once

#include <QByteArray>
#include <QString>

// Text functions shared by the HTTP client, its header list and its cookies.
// Searches ignore letter case.
namespace HTTPModule {

// The text after the first delimiter; "" when it does not occur.
QString GetAfter(const QString& text, const QString& delimiter);
// The text before the first delimiter; "" when it does not occur.
QString GetBefore(const QString& text, const QString& delimiter);
// Without one pair of enclosing double quotes.
QString Unquote(const QString& text);
// Without the blanks and tabs at its ends. A header's bytes are read one to a
// character, so the other white space of QString::trimmed() (0x85, 0xA0) is
// the last byte of a UTF-8 letter there.
QString TrimBlanks(const QString& text);
// A dotted four-part numeric address ("192.168.0.1").
bool IsIP(const QString& text);

// Percent-encoding of the text's UTF-8 bytes: letters, digits and
// "$-_.+!*()," pass; with keepEscapes a "%" followed by two hexadecimal digits
// passes; with keepReserved ";/?:@=&" pass; everything else becomes "%XX".
QString URLEncode(const QString& text, bool keepEscapes, bool keepReserved);
// One form name or value: "%" as "%25", "+" as "%2B", a blank as "+", lone CR
// or LF as CR LF, then URLEncode without reserved characters.
QString FormEncode(const QString& text);
// Base64 (RFC 4648) of the text's UTF-8 bytes.
QString Base64(const QString& text);

// True when the text holds a control character (0-31 or 127).
bool HasControl(const QString& text);

}
