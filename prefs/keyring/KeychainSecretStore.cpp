// The desktop's keyring through QtKeychain, in a module of its own so that the
// keyring libraries are loaded only when a password is needed.
#include "prefs/SecretStore.h"

#include <qt6keychain/keychain.h>

namespace {

class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service) : service(std::move(service)) {}

    void Read(const QString& key, ReadReply reply) override
    {
        auto* job = new QKeychain::ReadPasswordJob(service);
        prepare(job, key);
        QObject::connect(job, &QKeychain::Job::finished, [reply = std::move(reply)](QKeychain::Job* done) {
            // The error text is not passed on: it may quote what the keyring holds.
            switch (done->error()) {
            case QKeychain::NoError:
                reply(Status::Found, static_cast<QKeychain::ReadPasswordJob*>(done)->textData());
                break;
            case QKeychain::EntryNotFound:
                reply(Status::Absent, QString());
                break;
            default:
                reply(Status::Failed, QString());
                break;
            }
        });
        job->start();
    }

    void Write(const QString& key, const QString& secret, WriteReply reply) override
    {
        QKeychain::Job* job = nullptr;
        if (secret.isEmpty()) {
            job = new QKeychain::DeletePasswordJob(service);
        } else {
            auto* write = new QKeychain::WritePasswordJob(service);
            write->setTextData(secret);
            job = write;
        }
        prepare(job, key);
        const bool removing = secret.isEmpty();
        QObject::connect(job, &QKeychain::Job::finished, [reply = std::move(reply), removing](QKeychain::Job* done) {
            reply(done->error() == QKeychain::NoError || (removing && done->error() == QKeychain::EntryNotFound));
        });
        job->start();
    }

private:
    static void prepare(QKeychain::Job* job, const QString& key)
    {
        job->setKey(key);
        // The password belongs in the keyring or in our own owner-only file,
        // never in a second plain file.
        job->setInsecureFallback(false);
        job->setAutoDelete(true);
    }

    QString service;
};

}

extern "C" Q_DECL_EXPORT SecretStore* tallymoorCreateSecretStore(const char* service)
{
    return new KeychainSecretStore(QString::fromUtf8(service));
}
