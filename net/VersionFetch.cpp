/*
 * Starts the version-page request, directly or through the proxy of the preferences.
 */
#include "net/VersionFetch.h"

#include "app/WebAddresses.h"
#include "net/BasicHTTP.h"
#include "net/ProxySettings.h"

#include <QPointer>

namespace VersionFetch {

void Start(BasicHTTP& client)
{
    if (!ProxySettings::InUse()) {
        client.ClearProxy();
        client.Get(WebAddresses::VersionPage());
        return;
    }
    const ProxySettings::Settings proxy = ProxySettings::Read();
    // The settings are read and copied into the callback up front; the QPointer lets a late
    // callback skip a deleted client.
    ProxySettings::WithPassword([guarded = QPointer<BasicHTTP>(&client), proxy](const QString& password) {
        if (!guarded)
            return;
        guarded->SetProxy(proxy.server, proxy.port, proxy.user, password);
        guarded->Get(WebAddresses::VersionPage());
    });
}

}
