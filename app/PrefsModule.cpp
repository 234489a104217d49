#include "app/PrefsModule.h"

#include "app/PrefsFile.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace PrefsModule {
namespace {

bool set = false;
QString PrefsName;
// Kept for the file's creator code; this platform's files have none to set.
QString CreatorType;
PrefsLists lists;
QString writeError;
std::function<void()> writeFailed;

// Far more than any file the program writes: a larger one is damaged.
constexpr qint64 LargestFile = 32 * 1024 * 1024;

template <typename T>
PrefsEntry<T>* Lookup(QList<PrefsEntry<T>>& list, const QString& key)
{
    for (PrefsEntry<T>& entry : list) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

template <typename T>
void SetValue(QList<PrefsEntry<T>>& list, const QString& key, const T& value, bool scrambled)
{
    if (!set)
        return;
    if (PrefsEntry<T>* entry = Lookup(list, key)) {
        entry->value = value;
        entry->scrambled = scrambled;
    } else {
        list.append({key, value, scrambled});
    }
}

template <typename T>
T GetValue(QList<PrefsEntry<T>>& list, const QString& key, const T& defaultValue, bool scrambled)
{
    if (!set)
        return defaultValue;
    if (const PrefsEntry<T>* entry = Lookup(list, key))
        return entry->value;
    // Recording the default makes the next save write every setting ever asked for.
    list.append({key, defaultValue, scrambled});
    return defaultValue;
}

// Earlier versions kept the file one folder deeper, in a folder of this name
// inside the preferences folder.
const QString OldFolderName = QStringLiteral("Tallymoor");

// Moves a file left in the earlier folder to the preferences folder, once:
// only while the preferences folder holds none of its own. A rename keeps the
// file's owner-only permissions.
void MoveFromOldFolder(const QString& folder)
{
    const QDir oldFolder(QDir(folder).filePath(OldFolderName));
    const QString oldPath = oldFolder.filePath(PrefsName);
    const QString path = QDir(folder).filePath(PrefsName);
    if (QFileInfo::exists(path) || !QFileInfo::exists(oldPath))
        return;
    if (QFile::rename(oldPath, path))
        QDir().rmdir(oldFolder.path());  // only when nothing else is left there
}

bool Failed(const QString& reason)
{
    writeError = reason;
    if (writeFailed)
        writeFailed();
    return false;
}

}  // namespace

QString FilePath()
{
    const QString folder = platform().preferencesFolder();
    if (folder.isEmpty() || PrefsName.isEmpty())
        return {};
    return QDir(folder).filePath(PrefsName);
}

QString WriteError()
{
    return writeError;
}

void SetWriteFailedHandler(std::function<void()> handler)
{
    writeFailed = std::move(handler);
}

void SetName(const QString& fileName, const QString& creatorCode)
{
    if (!set) {
        PrefsName = fileName;
        CreatorType = creatorCode;
        set = true;
        lists = {};
    }
    ReadIn();
}

bool GetBooleanValue(const QString& key, bool defaultValue, bool scrambled)
{
    return GetValue(lists.Booleans, key, defaultValue, scrambled);
}

double GetNumberValue(const QString& key, double defaultValue, bool scrambled)
{
    return GetValue(lists.Numbers, key, defaultValue, scrambled);
}

QString GetStringValue(const QString& key, const QString& defaultValue, bool scrambled)
{
    return GetValue(lists.Strings, key, defaultValue, scrambled);
}

void SetBooleanValue(const QString& key, bool value, bool scrambled)
{
    SetValue(lists.Booleans, key, value, scrambled);
}

void SetNumberValue(const QString& key, double value, bool scrambled)
{
    SetValue(lists.Numbers, key, value, scrambled);
}

void SetStringValue(const QString& key, const QString& value, bool scrambled)
{
    SetValue(lists.Strings, key, value, scrambled);
}

void ReadIn()
{
    if (!set)
        return;
    lists = {};
    const QString path = FilePath();
    if (path.isEmpty())
        return;
    MoveFromOldFolder(platform().preferencesFolder());
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > LargestFile)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    lists = PrefsFile::Parse(file.readAll());
}

bool WriteOut()
{
    writeError.clear();
    if (!set)
        return false;
    const QString path = FilePath();
    if (path.isEmpty())
        return Failed(QStringLiteral("No preferences folder"));
    // A save would rename its new file over whatever stands at the path.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return Failed(QStringLiteral("Not a regular file"));
    const QByteArray content = PrefsFile::Serialize(lists);

    // The new content goes to a temporary file in the same folder, which only
    // replaces the old file once it is complete; a failure or a crash midway
    // leaves the old file whole. The file holds the proxy password, so only its
    // owner may read it; the permissions are set before any byte is written.
    QSaveFile file(path);
    // Unbuffered, so that a failed write shows in write()'s result rather than
    // in a flush that commit() does not check.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(file.errorString());
    bool written = file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write is no error by itself; the write after it tells the reason.
    for (qsizetype done = 0; written && done < content.size();) {
        const qint64 count = file.write(content.constData() + done, content.size() - done);
        written = count > 0;
        done += written ? count : 0;
    }
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failed(reason);
    }
    if (!file.commit())
        return Failed(file.errorString());
    return true;
}

void ResetForTesting()
{
    set = false;
    PrefsName.clear();
    CreatorType.clear();
    lists = {};
    writeError.clear();
}

}
