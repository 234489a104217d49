#pragma once

#include <QString>
#include <functional>

// A store of secrets outside the preferences file: the desktop's keyring.
// Every answer comes later through its callback, or never (a keyring that
// waits for the user to unlock it); callers bound their wait.
class SecretStore {
public:
    enum class Status { Found, Absent, Failed };
    using ReadReply = std::function<void(Status status, const QString& secret)>;
    using WriteReply = std::function<void(bool confirmed)>;

    virtual ~SecretStore() = default;
    virtual void Read(const QString& key, ReadReply reply) = 0;
    // An empty secret removes the key.
    virtual void Write(const QString& key, const QString& secret, WriteReply reply) = 0;
};

// The keyring module's entry: makes a store for the service's secrets.
using CreateSecretStore = SecretStore* (*)(const char* service);
inline constexpr const char* SecretStoreEntry = "tallymoorCreateSecretStore";
inline constexpr const char* SecretStoreService = "Tallymoor";

// The desktop's keyring, its module loaded on the first call; nullptr when the
// module is not installed. Tests install a store of their own.
SecretStore* secretStore();
// Installs a store (the caller keeps it); nullptr returns to the keyring.
void SetSecretStore(SecretStore* store);
