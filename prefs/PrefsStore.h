#pragma once

#include <QString>

// The preferences store as the preferences window and the proxy password see
// it. The program's store forwards to PrefsModule; a test puts a recording
// store in its place to see the order of the writes and the saves.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual bool GetBooleanValue(const QString& key, bool defaultValue) = 0;
    virtual double GetNumberValue(const QString& key, double defaultValue) = 0;
    virtual QString GetStringValue(const QString& key, const QString& defaultValue) = 0;
    virtual void SetBooleanValue(const QString& key, bool value) = 0;
    virtual void SetNumberValue(const QString& key, double value) = 0;
    virtual void SetStringValue(const QString& key, const QString& value) = 0;
    virtual bool WriteOut() = 0;
};

// The store in use: the program's own unless a test installed another.
PrefsStore& prefsStore();
// Installs a store (the caller keeps it); nullptr returns to the program's own.
void SetPrefsStore(PrefsStore* store);

// The program's store: PrefsModule, every value scrambled.
class ModulePrefsStore : public PrefsStore {
public:
    bool GetBooleanValue(const QString& key, bool defaultValue) override;
    double GetNumberValue(const QString& key, double defaultValue) override;
    QString GetStringValue(const QString& key, const QString& defaultValue) override;
    void SetBooleanValue(const QString& key, bool value) override;
    void SetNumberValue(const QString& key, double value) override;
    void SetStringValue(const QString& key, const QString& value) override;
    bool WriteOut() override;
};
