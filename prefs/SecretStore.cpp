#include "prefs/SecretStore.h"

#include "platform/ModuleEntry.h"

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
        auto create = reinterpret_cast<CreateSecretStore>(ModuleEntry("tallymoor-keyring", SecretStoreEntry));
        return create ? create(SecretStoreService) : nullptr;
    }();
    return keyring;
}

void SetSecretStore(SecretStore* store)
{
    installed = store;
}
