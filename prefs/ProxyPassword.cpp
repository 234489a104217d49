#include "prefs/ProxyPassword.h"

#include "net/ProxySettings.h"
#include "prefs/PrefsStore.h"
#include "prefs/SecretStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <memory>
#include <optional>
#include <type_traits>

namespace ProxyPassword {

namespace {

constexpr int defaultWait = 5000;
int wait = defaultWait;

// What this run learnt of the keyring. A keyring that failed or kept silent
// is not asked again: every later request would wait for it once more.
struct KeyringState {
    bool unusable = false;
    std::optional<QString> holds;  // the password the keyring is known to hold
    int pending = 0;
    int generation = 0;
};
KeyringState state;

QString key()
{
    return QString::fromLatin1(Key);
}

QString fileRecord()
{
    return prefsStore().GetStringValue(key(), QString());
}

SecretStore* keyring()
{
    return state.unusable ? nullptr : secretStore();
}

// Runs `answer` with the keyring's reply or, after the wait, with `timeout`;
// only the first of the two counts.
template <class... Args>
struct Bounded {
    std::function<void(Args...)> answer;
    std::function<void()> timeout;
    bool done = false;
};

template <class... Args>
std::shared_ptr<Bounded<Args...>> bounded(std::type_identity_t<std::function<void(Args...)>> answer,
                                          std::function<void()> timeout)
{
    auto call = std::make_shared<Bounded<Args...>>();
    call->answer = std::move(answer);
    call->timeout = std::move(timeout);
    const int generation = state.generation;
    QTimer::singleShot(wait, QCoreApplication::instance(), [call, generation] {
        if (call->done || generation != state.generation)
            return;
        call->done = true;
        call->timeout();
    });
    return call;
}

// Puts the password into the keyring; once it confirms, empties the file's
// record, if it still holds that password, and saves the file.
void MoveToKeyring(const QString& password)
{
    SecretStore* secrets = keyring();
    if (!secrets)
        return;
    ++state.pending;
    const int generation = state.generation;
    auto call = bounded<bool>(
        [password, generation](bool confirmed) {
            if (generation != state.generation)
                return;
            --state.pending;
            if (!confirmed) {
                state.unusable = true;
                return;
            }
            state.holds = password;
            if (!password.isEmpty() && fileRecord() == password) {
                prefsStore().SetStringValue(key(), QString());
                prefsStore().WriteOut();
            }
        },
        [] {
            --state.pending;
            state.unusable = true;
        });
    secrets->Write(key(), password, [call](bool confirmed) {
        if (call->done)
            return;
        call->done = true;
        call->answer(confirmed);
    });
}

}

void Install()
{
    ProxySettings::SetPasswordSource([](std::function<void(const QString&)> receive) {
        Load([receive = std::move(receive)](const QString& password, bool) { receive(password); });
    });
}

void Load(std::function<void(const QString& password, bool known)> receive)
{
    const QString inFile = fileRecord();
    if (!inFile.isEmpty()) {
        receive(inFile, true);
        MoveToKeyring(inFile);
        return;
    }
    SecretStore* secrets = keyring();
    if (!secrets) {
        // No keyring at all: the file is the only place, and it holds none.
        receive(QString(), !state.unusable);
        return;
    }
    auto call = bounded<SecretStore::Status, const QString&>(
        [receive](SecretStore::Status status, const QString& secret) {
            switch (status) {
            case SecretStore::Status::Found:
                state.holds = secret;
                receive(secret, true);
                break;
            case SecretStore::Status::Absent:
                state.holds = QString();
                receive(QString(), true);
                break;
            case SecretStore::Status::Failed:
                state.unusable = true;
                receive(QString(), false);
                break;
            }
        },
        [receive] {
            state.unusable = true;
            receive(QString(), false);
        });
    secrets->Read(key(), [call](SecretStore::Status status, const QString& secret) {
        if (call->done)
            return;
        call->done = true;
        call->answer(status, secret);
    });
}

void Store(const QString& password, bool known)
{
    if (!known) {
        // Written back as it stands, so that the stored secret stays.
        prefsStore().SetStringValue(key(), fileRecord());
        return;
    }
    if (state.holds == password && fileRecord().isEmpty()) {
        prefsStore().SetStringValue(key(), QString());
        return;
    }
    prefsStore().SetStringValue(key(), password);
    if (password.isEmpty() && !state.holds)
        return;
    MoveToKeyring(password);
}

int Pending()
{
    return state.pending;
}

void FinishPending()
{
    // Every write in flight has its timer, so each wait for the next event
    // ends by then at the latest.
    const QDeadlineTimer deadline(wait);
    while (state.pending > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int WaitMilliseconds()
{
    return wait;
}

void SetWaitForTesting(int milliseconds)
{
    wait = milliseconds;
}

void ResetForTesting()
{
    const int generation = state.generation + 1;
    state = KeyringState();
    state.generation = generation;
    wait = defaultWait;
}

}
