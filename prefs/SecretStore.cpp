#include "prefs/SecretStore.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {
SecretStore* installed = nullptr;
}

SecretStore* secretStore()
{
    if (installed)
        return installed;
    // Loaded here, not at start-up: the keyring libraries are needed only when
    // a password is.
    static SecretStore* keyring = [] {
        QLibrary module(QCoreApplication::applicationDirPath()
                        + QStringLiteral("/../lib/tallymoor/tallymoor-keyring"));
        auto create = reinterpret_cast<CreateSecretStore>(module.resolve(SecretStoreEntry));
        return create ? create(SecretStoreService) : nullptr;
    }();
    return keyring;
}

void SetSecretStore(SecretStore* store)
{
    installed = store;
}
