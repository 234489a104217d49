#include "app/PrefsModule.h"

#include "app/PrefsFile.h"
#include "platform/Platform.h"
#include "platform/WriteWhole.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace PrefsModule {
namespace {

bool set = false;
QString PrefsName;
// Kept for the file's creator code; this platform's files have none to set.
QString CreatorType;
PrefsLists lists;
QString writeError;
std::function<void()> writeFailed;
// Why the file that ReadIn found was not read; empty when it was read or
// none was there. No save is made over it: it would replace settings that
// the run never saw.
QString unreadReason;

// Far more than the settings of any use take. The reader refuses a larger
// file, so the writer writes none.
constexpr qint64 LargestFile = 32 * 1024 * 1024;
const QString NotRegularFile = QStringLiteral("Not a regular file");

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

// A save that is killed between writing its new file and renaming it over
// the old one leaves the new file beside it, under the file's name, a point
// and six letters (the temporary names QSaveFile makes): a full copy, proxy
// password included. Only regular files of exactly that name are removed.
void RemoveLeftoverCopies(const QString& folder)
{
    const QString prefix = PrefsName + QLatin1Char('.');
    constexpr qsizetype RandomLetters = 6;
    QDirIterator entries(folder, QDir::Files | QDir::NoSymLinks);
    while (entries.hasNext()) {
        const QString name = entries.nextFileInfo().fileName();
        if (name.size() != prefix.size() + RandomLetters || !name.startsWith(prefix))
            continue;
        const QStringView letters = QStringView(name).sliced(prefix.size());
        if (std::all_of(letters.begin(), letters.end(), [](QChar c) {
                return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
            }))
            QFile::remove(entries.filePath());
    }
}

QString NotRead(const QString& why)
{
    return QStringLiteral("It was not read when the program started, as %1").arg(why);
}

// Reads the whole file at `path`, which exists, into `content`; returns why
// it could not, or nothing.
QString ReadWhole(const QString& path, QByteArray& content)
{
    // Opening a named pipe would wait for a writer for ever.
    if (!QFileInfo(path).isFile())
        return NotRegularFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return NotRead(QStringLiteral("it could not be opened (%1)").arg(file.errorString()));
    const qint64 size = file.size();
    if (size > LargestFile)
        return NotRead(QStringLiteral("it is larger than 32 MiB"));
    content = file.read(size);
    if (file.error() != QFileDevice::NoError)
        return NotRead(QStringLiteral("it could not be read whole (%1)").arg(file.errorString()));
    if (content.size() != size)
        return NotRead(QStringLiteral("it could not be read whole"));
    return {};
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
    unreadReason.clear();
    const QString path = FilePath();
    if (path.isEmpty())
        return;
    const QString folder = platform().preferencesFolder();
    MoveFromOldFolder(folder);
    RemoveLeftoverCopies(folder);
    if (!QFileInfo::exists(path))
        return;
    QByteArray content;
    unreadReason = ReadWhole(path, content);
    if (unreadReason.isEmpty())
        lists = PrefsFile::Parse(content);
}

bool WriteOut()
{
    writeError.clear();
    if (!set)
        return false;
    const QString path = FilePath();
    if (path.isEmpty())
        return Failed(QStringLiteral("No preferences folder"));
    if (!unreadReason.isEmpty())
        return Failed(unreadReason);
    // A save would rename its new file over whatever stands at the path.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return Failed(NotRegularFile);
    const QByteArray content = PrefsFile::Serialize(lists);
    if (content.size() > LargestFile)
        return Failed(QStringLiteral("The settings would take more than 32 MiB"));

    // The new content goes to a temporary file in the same folder, which only
    // replaces the old file once it is complete; a failure or a crash midway
    // leaves the old file whole. The file holds the proxy password, so only its
    // owner may read it; the permissions are set before any byte is written.
    QSaveFile file(path);
    // Unbuffered, so that a failed write shows in write()'s result rather than
    // in a flush that commit() does not check.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(file.errorString());
    const bool written =
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && WriteWhole(file, content);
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
    unreadReason.clear();
}

}
