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
// The old file stays as it was until the new content is complete.
bool WriteOut();
// Replaces the four lists with the file's records; run by SetName.
void ReadIn();

// Returns the store to its state at program start: unnamed and empty.
void ResetForTesting();

}
