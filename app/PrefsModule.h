#pragma once

#include <QString>

// The preferences store: typed named values in memory, read from and written to
// the preferences file.
namespace PrefsModule {

void SetName(const QString& fileName, const QString& creatorCode);
bool GetBooleanValue(const QString& key, bool defaultValue, bool scrambled);
double GetNumberValue(const QString& key, double defaultValue, bool scrambled);
QString GetStringValue(const QString& key, const QString& defaultValue, bool scrambled);
void SetBooleanValue(const QString& key, bool value, bool scrambled);
void SetNumberValue(const QString& key, double value, bool scrambled);
void SetStringValue(const QString& key, const QString& value, bool scrambled);
// Writes the store to the file; false when the file could not be written.
bool WriteOut();

}
