/*
 * Reads the proxy preferences through PrefsModule and hands out the password from the preferences,
 * or from a callback installed with SetPasswordSource and held in a function-local static.
 */
#include "net/ProxySettings.h"

#include "app/PrefsModule.h"
#include "engine/NumberText.h"

#include <cmath>

namespace ProxySettings {

namespace {
std::function<void(std::function<void(const QString&)>)>& passwordSource()
{
    static std::function<void(std::function<void(const QString&)>)> source;
    return source;
}
}

bool InUse()
{
    return PrefsModule::GetBooleanValue(QStringLiteral("UseProxyServer"), false, true);
}

Settings Read()
{
    Settings settings;
    settings.use = InUse();
    settings.server = PrefsModule::GetStringValue(QStringLiteral("ProxyServerName"), DefaultServerName, true);
    settings.port = PortFromText(PrefsModule::GetStringValue(QStringLiteral("ProxyServerPort"), DefaultPortText, true));
    settings.user = PrefsModule::GetStringValue(QStringLiteral("ProxyServerUser"), DefaultUser, true);
    return settings;
}

int PortFromText(const QString& text)
{
    // A NaN from NumberText::Val reads as 0; fractions are truncated, so "8080.9" gives 8080, and
    // "70000" clamps to 65535.
    double value = NumberText::Val(text);
    if (std::isnan(value))
        value = 0;
    value = std::trunc(value);
    if (value < 1)
        return 1;
    if (value > 65535)
        return 65535;
    return static_cast<int>(value);
}

void WithPassword(std::function<void(const QString& password)> receive)
{
    // An installed source receives the callback itself and may call it later; otherwise receive
    // runs here, before WithPassword returns.
    if (passwordSource()) {
        passwordSource()(std::move(receive));
        return;
    }
    receive(PrefsModule::GetStringValue(QStringLiteral("ProxyServerPassword"), QString(), true));
}

void SetPasswordSource(std::function<void(std::function<void(const QString&)>)> source)
{
    passwordSource() = std::move(source);
}

}
