#pragma once

#include <QString>

#include <functional>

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
// The old file stays as it was until the new content is complete, and a path
// that is not a regular file (a named pipe, a device, a folder) is left alone,
// as is a file that ReadIn found but could not read. Content over 32 MiB,
// which ReadIn would refuse, is not written.
bool WriteOut();
// Replaces the four lists with the file's records; run by SetName. Only a
// regular file of at most 32 MiB is read, and only whole: any other leaves the
// lists empty and is kept from being saved over. Removes the copies that
// saves killed before their end left in the preferences folder.
void ReadIn();

// The store's file; empty before SetName or without a preferences folder.
QString FilePath();
// Why the last WriteOut failed, in the system's words; empty after one that
// worked and after one before SetName, which has nothing to save.
QString WriteError();
// Runs after every WriteOut that failed, so that the user can be told.
void SetWriteFailedHandler(std::function<void()> handler);

// Returns the store to its state at program start: unnamed and empty.
void ResetForTesting();

}
