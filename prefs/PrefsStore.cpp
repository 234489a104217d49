/*
 * Chooses the preferences store in use and forwards the program's own store to PrefsModule.
 * prefsStore returns the store installed through SetPrefsStore when there is one, else a
 * ModulePrefsStore of its own. Each ModulePrefsStore call passes the same call to PrefsModule with
 * scrambled set to true, and WriteOut returns PrefsModule's result unchanged.
 */
#include "prefs/PrefsStore.h"

#include "app/PrefsModule.h"

namespace {
constexpr bool scrambled = true;
PrefsStore* installed = nullptr;
}

PrefsStore& prefsStore()
{
    // Built on the first call and kept until exit, so any code that returns to the program's
    // store, after a test store is removed, gets the same object again.
    static ModulePrefsStore own;
    return installed ? *installed : own;
}

void SetPrefsStore(PrefsStore* store)
{
    installed = store;
}

bool ModulePrefsStore::GetBooleanValue(const QString& key, bool defaultValue)
{
    return PrefsModule::GetBooleanValue(key, defaultValue, scrambled);
}

double ModulePrefsStore::GetNumberValue(const QString& key, double defaultValue)
{
    return PrefsModule::GetNumberValue(key, defaultValue, scrambled);
}

QString ModulePrefsStore::GetStringValue(const QString& key, const QString& defaultValue)
{
    return PrefsModule::GetStringValue(key, defaultValue, scrambled);
}

void ModulePrefsStore::SetBooleanValue(const QString& key, bool value)
{
    PrefsModule::SetBooleanValue(key, value, scrambled);
}

void ModulePrefsStore::SetNumberValue(const QString& key, double value)
{
    PrefsModule::SetNumberValue(key, value, scrambled);
}

void ModulePrefsStore::SetStringValue(const QString& key, const QString& value)
{
    PrefsModule::SetStringValue(key, value, scrambled);
}

bool ModulePrefsStore::WriteOut()
{
    return PrefsModule::WriteOut();
}
