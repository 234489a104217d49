#pragma once

#include <QString>
#include <functional>

// The one reader of the proxy preferences: the start-up version check, the
// version sheet's OK and the exchange-rate download all take their proxy from
// here, so that the defaults, the port's bounds and the way to the password are
// the same everywhere.
namespace ProxySettings {

// Default of "ProxyServerName": a name under the reserved ".invalid" domain,
// which never resolves, so an unset proxy fails visibly instead of reaching a
// stranger's host.
inline const QString DefaultServerName = QStringLiteral("proxy.tallymoor.invalid");
inline const QString DefaultPortText = QStringLiteral("8080");
inline const QString DefaultUser = QStringLiteral("username");

struct Settings {
    bool use = false;  // "UseProxyServer"
    QString server;
    int port = 8080;
    QString user;
};

// "UseProxyServer": whether requests go through the proxy.
bool InUse();

// Reads "UseProxyServer", "ProxyServerName", "ProxyServerPort" and
// "ProxyServerUser" from the preferences store.
Settings Read();

// The port text as a whole number clamped to 1..65535; a text that is not a
// number reads 0 and so 1 (the connection then fails and says so).
int PortFromText(const QString& text);

// Hands the proxy password to `receive` before a request is sent. Today the
// answer comes at once, from the preferences store; a keyring may answer
// later, so callers start their request in `receive`, never after this call.
void WithPassword(std::function<void(const QString& password)> receive);

// Replaces where WithPassword gets the password (the keyring); an empty
// function returns to the preferences store.
void SetPasswordSource(std::function<void(std::function<void(const QString&)>)> source);

}
