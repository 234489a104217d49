#pragma once

#include "prefs/PrefsStore.h"
#include "prefs/SecretStore.h"

#include <QHash>
#include <QStringList>
#include <QTimer>

// The program's store, with a log of every write in order ("key=value") and
// the number of saves.
class RecordingPrefsStore : public ModulePrefsStore {
public:
    // The store is installed as the program's store for exactly this object's lifetime.
    RecordingPrefsStore() { SetPrefsStore(this); }
    ~RecordingPrefsStore() override { SetPrefsStore(nullptr); }

    void SetBooleanValue(const QString& key, bool value) override
    {
        // Each write is logged as key=value before it is passed on, so tests can check the order;
        // booleans log as True or False.
        writes << key + "=" + (value ? "True" : "False");
        ModulePrefsStore::SetBooleanValue(key, value);
    }
    void SetNumberValue(const QString& key, double value) override
    {
        writes << key + "=" + QString::number(value);
        ModulePrefsStore::SetNumberValue(key, value);
    }
    void SetStringValue(const QString& key, const QString& value) override
    {
        writes << key + "=" + value;
        ModulePrefsStore::SetStringValue(key, value);
    }
    bool WriteOut() override
    {
        // Counts every save, also one that fails.
        ++writeOuts;
        return ModulePrefsStore::WriteOut();
    }

    QStringList writes;
    int writeOuts = 0;
};

// A keyring that answers (a moment later, as a real one does), fails, or
// never answers.
class FakeSecretStore : public SecretStore {
public:
    enum class Mode { Answers, Fails, Silent };
    explicit FakeSecretStore(Mode mode = Mode::Answers) : mode(mode) { SetSecretStore(this); }
    ~FakeSecretStore() override { SetSecretStore(nullptr); }

    void Read(const QString& key, ReadReply reply) override
    {
        // Reads are counted even in Silent mode, so a test can see a request that was never
        // answered.
        ++reads;
        if (mode == Mode::Silent)
            return;
        // The reply comes from the event loop after answerDelay ms, never from inside Read;
        // because alive is the timer's context, the reply is dropped if this object is destroyed
        // first.
        QTimer::singleShot(answerDelay, &alive, [this, key, reply] {
            // The mode is checked when the answer fires, not when Read was called.
            if (mode == Mode::Fails)
                reply(Status::Failed, QString());
            else if (secrets.contains(key))
                reply(Status::Found, secrets.value(key));
            else
                reply(Status::Absent, QString());
        });
    }

    void Write(const QString& key, const QString& secret, WriteReply reply) override
    {
        ++writes;
        if (mode == Mode::Silent)
            return;
        QTimer::singleShot(answerDelay, &alive, [this, key, secret, reply] {
            if (mode == Mode::Fails) {
                reply(false);
                return;
            }
            // An empty secret removes the key rather than storing an empty value.
            if (secret.isEmpty())
                secrets.remove(key);
            else
                secrets.insert(key, secret);
            reply(true);
        });
    }

    Mode mode;
    int answerDelay = 0;
    // A keyring gone before its answer was due answers nothing.
    QObject alive;
    QHash<QString, QString> secrets;
    int reads = 0;
    int writes = 0;
};
