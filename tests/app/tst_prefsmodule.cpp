/*
 * Checks PrefsModule, the static store that loads a file once SetName names it, answers Get and
 * Set calls from memory, and writes everything out on WriteOut. The file lives in the folder the
 * platform gives. For each test, init supplies an empty temporary folder through FakePlatform and
 * a reset store, and records each failure-handler call with FilePath and WriteError as they stood
 * then. The tests check file bytes and modes, how entries are kept and grouped, and the move of a
 * file from the old folder. They also check that failed, refused or killed saves leave the old
 * file and the folder entries as they were; resource limits, a forked child, named pipes and
 * symlinks produce those failures.
 */
#include "app/PrefsFile.h"
#include "app/PrefsModule.h"
#include "platform/QtPlatform.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <future>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The file name every test uses in its temporary folder; Creator is passed with it to SetName.
const QString FileName = "Tallymoor4 Preferences";
const QString Creator = "PREF";
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The permission bits of the file itself, without the ones Qt adds for the
// current user.
QFileDevice::Permissions ModeOf(const QString& path)
{
    // QFile::permissions also sets the User bits from what the running user may do. Masking them
    // leaves the file's own owner, group and other bits, so mode 0600 compares equal to OwnerOnly.
    constexpr QFileDevice::Permissions userBits =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    return QFile::permissions(path) & ~userBits;
}

QByteArray BigEndian16(int value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xFF);
}

QByteArray Record(int type, int flag, const QByteArray& key, const QByteArray& value = {})
{
    return QByteArray(1, char(type)) + char(flag) + BigEndian16(key.size()) + key + value;
}

// A scrambled (flag 1) number record: the key is Encoded, and the eight value bytes, whole part
// then fraction, go in as given.
QByteArray NumberRecord(const QByteArray& key, const char* wholeAndFractionHex)
{
    return Record(7, 1, PrefsFile::Encode(key), QByteArray::fromHex(wholeAndFractionHex));
}

// Sets the file-size limit of this process for as long as it lives.
class FileSizeLimit {
public:
    // Only the soft limit changes, and the saved values are put back by the destructor. A write
    // past the limit raises SIGXFSZ, which kills the process by default, or fails with EFBIG when
    // the signal is ignored.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved{};
};

// No file can be opened while one lives: the lowest free descriptor is
// beyond the limit. Binds the superuser too, unlike a file's permissions.
class FileDescriptorLimit {
public:
    // dup(0) returns the lowest free descriptor number, which is closed again at once. Setting the
    // soft limit to that number leaves every allowed number in use, so open fails with EMFILE.
    FileDescriptorLimit()
    {
        getrlimit(RLIMIT_NOFILE, &saved);
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit limit = saved;
        limit.rlim_cur = rlim_t(lowestFree);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~FileDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved); }

private:
    rlimit saved{};
};

}  // namespace

class TestPrefsModule : public QObject {
    Q_OBJECT

    FakePlatform fake;
    // A new temporary folder for each test; replacing the pointer deletes the old QTemporaryDir
    // and the folder with it.
    std::unique_ptr<QTemporaryDir> folder;
    // Each failed save as "path: reason", as the failure handler saw it.
    QStringList reports;

    QString filePath() const { return QDir(folder->path()).filePath(FileName); }
    QByteArray fileBytes() const
    {
        QFile file(filePath());
        // An empty array stands for a missing or unopenable file as well as for an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes) const
    {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    PrefsLists savedLists() const { return PrefsFile::Parse(fileBytes()); }
    QStringList folderEntries() const
    {
        // Hidden and system entries are listed too, so leftover temporary files, pipes, links and
        // folders all show up.
        return QDir(folder->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // An old file with one number, and the store changed since it was loaded.
    void prepareUnsavedChange()
    {
        PrefsModule::SetName(FileName, Creator);
        PrefsModule::SetNumberValue("SavedStorageValue1", 42, true);
        // Now 42 is on disk. After the two Sets the store holds 1/3 and a 5000-byte text, so a
        // save of them differs from the old file.
        QVERIFY(PrefsModule::WriteOut());
        PrefsModule::SetNumberValue("SavedStorageValue1", 1.0 / 3, true);
        PrefsModule::SetStringValue("ProxyPassword", QString(5000, 'p'), true);
    }
    // A fresh store loading the file must find 42 again, which shows the old file is still whole
    // and readable, not just byte-equal.
    void verifyOldFileKept(const QByteArray& old)
    {
        QCOMPARE(fileBytes(), old);
        PrefsModule::ResetForTesting();
        PrefsModule::SetName(FileName, Creator);
        QCOMPARE(PrefsModule::GetNumberValue("SavedStorageValue1", 0, true), 42.0);
    }

private slots:
    // The fake platform points the store at the new folder, so ResetForTesting and SetName read
    // and write only there.
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        fake.prefsFolder = folder->path();
        PrefsModule::ResetForTesting();
        reports.clear();
        // The handler runs at the moment of failure, so FilePath and WriteError give that save's
        // path and reason.
        PrefsModule::SetWriteFailedHandler(
            [this] { reports << PrefsModule::FilePath() + ": " + PrefsModule::WriteError(); });
    }

    // Removes the handler, whose lambda captures this, before the next test installs its own.
    void cleanup()
    {
        PrefsModule::SetWriteFailedHandler(nullptr);
    }

    // Before SetName, Gets return the default and Sets are dropped. WriteOut returns false without
    // calling the failure handler and creates nothing.
    void storeDoesNothingUntilNamed()
    {
        QCOMPARE(PrefsModule::GetNumberValue("LeftPosition", 220, true), 220.0);
        PrefsModule::SetBooleanValue("TapeOn", true, true);
        QCOMPARE(PrefsModule::GetBooleanValue("TapeOn", false, true), false);
        QVERIFY(!PrefsModule::WriteOut());
        QVERIFY(reports.isEmpty());
        QVERIFY(folderEntries().isEmpty());

        // After SetName, the same Get records 220 as an entry, so the save writes it: 220 is 0xDC,
        // with a zero fraction.
        PrefsModule::SetName(FileName, Creator);
        QCOMPARE(PrefsModule::GetNumberValue("LeftPosition", 220, true), 220.0);
        QVERIFY(PrefsModule::WriteOut());
        QCOMPARE(fileBytes(), NumberRecord("LeftPosition", "000000DC00000000"));
    }

    // A file left in the folder of earlier versions is moved once, keeping its
    // owner-only mode; a file already in the preferences folder wins.
    void fileInTheOldFolderIsMovedOnce_data()
    {
        QTest::addColumn<bool>("newFileExists");
        QTest::newRow("only the old file") << false;
        QTest::newRow("both files") << true;
    }
    // The first save is moved into a subfolder named Tallymoor with mode 0600. With newFileExists,
    // a second save then writes 9 at the normal path.
    void fileInTheOldFolderIsMovedOnce()
    {
        QFETCH(bool, newFileExists);
        PrefsModule::SetName(FileName, Creator);
        PrefsModule::SetNumberValue("SavedStorageValue1", 7, true);
        QVERIFY(PrefsModule::WriteOut());
        const QString oldFolder = QDir(folder->path()).filePath("Tallymoor");
        QVERIFY(QDir().mkpath(oldFolder));
        const QString oldPath = QDir(oldFolder).filePath(FileName);
        QVERIFY(QFile::rename(filePath(), oldPath));
        QVERIFY(QFile::setPermissions(oldPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (newFileExists) {
            PrefsModule::SetNumberValue("SavedStorageValue1", 9, true);
            QVERIFY(PrefsModule::WriteOut());
        }

        // On the next SetName the moved file gives 7, or else the normal file gives 9 and the old
        // one stays. When the file is moved, it keeps mode 0600 and the emptied old folder is
        // removed.
        PrefsModule::ResetForTesting();
        PrefsModule::SetName(FileName, Creator);
        QCOMPARE(PrefsModule::GetNumberValue("SavedStorageValue1", 0, true), newFileExists ? 9.0 : 7.0);
        QCOMPARE(QFileInfo::exists(oldPath), newFileExists);
        QCOMPARE(ModeOf(filePath()), OwnerOnly);
        QCOMPARE(QFileInfo::exists(oldFolder), newFileExists);
    }

    // QtPlatform is built while XDG_CONFIG_HOME points at the temporary folder. The variable is
    // restored before the checks, so a failing check leaves it unchanged.
    void preferencesFolderIsTheProgramsConfigFolder()
    {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", folder->path().toUtf8());
        QtPlatform desktop;
        const QString prefsFolder = desktop.preferencesFolder();
        qputenv("XDG_CONFIG_HOME", saved);
        // The folder is the config home joined with Tallymoor, and it must exist as a folder once
        // it has been asked for.
        QCOMPARE(prefsFolder, QDir(folder->path()).filePath("Tallymoor"));
        QVERIFY(QFileInfo(prefsFolder).isDir());
    }

    void firstSaveCreatesAnOwnerOnlyFile()
    {
        PrefsModule::SetName(FileName, Creator);
        PrefsModule::SetBooleanValue("TapeOn", true, true);
        QVERIFY(PrefsModule::WriteOut());
        // These are the same eleven bytes as the scrambled boolean in the file-format test. The
        // file is the only entry in the folder, so no temporary file remains.
        QCOMPARE(fileBytes(), QByteArray::fromHex("010100065A67766B557401"));
        QCOMPARE(ModeOf(filePath()), OwnerOnly);
        QCOMPARE(folderEntries(), QStringList{FileName});
    }

    void saveTightensTheOldFilesPermissions()
    {
        writeFile({});
        // An existing empty file that group and others can read (0644) must end up 0600 after the
        // save.
        QVERIFY(QFile::setPermissions(filePath(), OwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        PrefsModule::SetName(FileName, Creator);
        PrefsModule::SetStringValue("ProxyPassword", "secret", true);
        QVERIFY(PrefsModule::WriteOut());
        QCOMPARE(ModeOf(filePath()), OwnerOnly);
    }

    // The first Get of a key stores its default and flag; later Gets return the stored value
    // whatever default or flag they pass. A Set changes both value and flag, so Tab is saved
    // scrambled and Launches is not.
    void firstReadRecordsTheDefaultAndKeepsTheFlag()
    {
        PrefsModule::SetName(FileName, Creator);
        QCOMPARE(PrefsModule::GetNumberValue("Launches", 1, false), 1.0);
        QCOMPARE(PrefsModule::GetNumberValue("Launches", 2, true), 1.0);
        QCOMPARE(PrefsModule::GetStringValue("Tab", "Tab1", false), QString("Tab1"));
        QCOMPARE(PrefsModule::GetStringValue("Tab", "Tab3", true), QString("Tab1"));
        PrefsModule::SetStringValue("Tab", "Tab2", true);
        QVERIFY(PrefsModule::WriteOut());

        const PrefsLists saved = savedLists();
        QCOMPARE(saved.Numbers.size(), 1);
        QCOMPARE(saved.Numbers[0].scrambled, false);
        QCOMPARE(saved.Strings.size(), 1);
        QCOMPARE(saved.Strings[0].value, QString("Tab2"));
        QCOMPARE(saved.Strings[0].scrambled, true);
    }

    // Setting TapeOn again keeps it in first place. Keys are case-sensitive, so tapeon is a third
    // boolean, and the number TapeOn is a separate entry in the number list.
    void entriesKeepTheirPlaceAndKeysMatchExactly()
    {
        PrefsModule::SetName(FileName, Creator);
        PrefsModule::SetBooleanValue("TapeOn", true, true);
        PrefsModule::SetBooleanValue("TapeVisible", true, true);
        PrefsModule::SetBooleanValue("TapeOn", false, true);
        PrefsModule::SetBooleanValue("tapeon", true, true);
        PrefsModule::SetNumberValue("TapeOn", 7, true);
        QCOMPARE(PrefsModule::GetBooleanValue("TapeOn", true, true), false);
        QCOMPARE(PrefsModule::GetNumberValue("TapeOn", 0, true), 7.0);
        QVERIFY(PrefsModule::WriteOut());

        const PrefsLists saved = savedLists();
        QCOMPARE(saved.Booleans.size(), 3);
        QCOMPARE(saved.Booleans[0].key, QString("TapeOn"));
        QCOMPARE(saved.Booleans[0].value, false);
        QCOMPARE(saved.Booleans[1].key, QString("TapeVisible"));
        QCOMPARE(saved.Booleans[2].key, QString("tapeon"));
        QCOMPARE(saved.Numbers.size(), 1);
    }

    // Two number records share the key N, holding 1 and 2. Get and Set use the first, the second
    // stays as it was, and the save writes both in order.
    void duplicateKeyActsOnTheFirstEntryAndBothAreSaved()
    {
        writeFile(NumberRecord("N", "0000000100000000") + NumberRecord("N", "0000000200000000"));
        PrefsModule::SetName(FileName, Creator);
        QCOMPARE(PrefsModule::GetNumberValue("N", 0, true), 1.0);
        PrefsModule::SetNumberValue("N", 3, true);
        QVERIFY(PrefsModule::WriteOut());
        QCOMPARE(fileBytes(), NumberRecord("N", "0000000300000000") + NumberRecord("N", "0000000200000000"));
    }

    // A second SetName with another name and creator does not switch files. The unsaved 2 is
    // dropped, X reads 1 as on disk, and the save writes only the first file.
    void secondSetNameReloadsTheFirstFile()
    {
        PrefsModule::SetName(FileName, Creator);
        PrefsModule::SetNumberValue("X", 1, true);
        QVERIFY(PrefsModule::WriteOut());
        PrefsModule::SetNumberValue("X", 2, true);
        PrefsModule::SetName("Other", "XXXX");
        QCOMPARE(PrefsModule::GetNumberValue("X", 0, true), 1.0);
        QVERIFY(PrefsModule::WriteOut());
        QCOMPARE(folderEntries(), QStringList{FileName});
    }

    // Records of every kind in any order, old number types, an unknown type and
    // a flag byte of 2: the save keeps every entry, turns the old numbers into
    // number records, drops the unknown record and groups the rest by type.
    void olderFileLoadsAndSavesInGroups()
    {
        // These six bytes are TapeOn Encoded. With a flag of 2 they are read as a plain key, so
        // the Get below passes them as Latin-1 and finds the entry.
        const QByteArray scrambledTapeOn = QByteArray::fromHex("5A67766B5574");
        const QByteArray colour = Record(6, 0, "Col", "\x10\x20\xFF");
        const QByteArray text = Record(5, 1, PrefsFile::Encode("Name"), BigEndian16(5) + PrefsFile::Encode("hello"));
        writeFile(Record(9, 0, "Skipped record with a long key")
                  + Record(2, 0, "A", QByteArray::fromHex("FFFEEE90"))
                  + Record(3, 0, "B", "\xFB")
                  + Record(4, 0, "C", "\x12\x34")
                  + Record(1, 2, scrambledTapeOn, "\x01")
                  + colour
                  + text);

        PrefsModule::SetName(FileName, Creator);
        // The old records hold a signed 32-bit integer (FFFEEE90 is -70000), a signed byte (FB is
        // -5) and a 16-bit integer (0x1234 is 4660).
        QCOMPARE(PrefsModule::GetNumberValue("A", 0, true), -70000.0);
        QCOMPARE(PrefsModule::GetNumberValue("B", 0, true), -5.0);
        QCOMPARE(PrefsModule::GetNumberValue("C", 0, true), 4660.0);
        QCOMPARE(PrefsModule::GetBooleanValue(QString::fromLatin1(scrambledTapeOn), false, true), true);
        QCOMPARE(PrefsModule::GetStringValue("Name", "", true), QString("hello"));
        PrefsModule::SetBooleanValue("NewBool", true, true);
        PrefsModule::SetNumberValue("NewNumber", 0.5, true);
        QVERIFY(PrefsModule::WriteOut());

        // The saved order is booleans, strings, colours, then numbers, each group in load order
        // with new entries after. The flag of 2 becomes 0, the old numbers become type 7 records
        // with a zero fraction, and the unknown record is gone.
        const QByteArray expected = Record(1, 0, scrambledTapeOn, "\x01")
            + Record(1, 1, PrefsFile::Encode("NewBool"), "\x01")
            + text
            + colour
            + Record(7, 0, "A", QByteArray::fromHex("FFFEEE9000000000"))
            + Record(7, 0, "B", QByteArray::fromHex("FFFFFFFB00000000"))
            + Record(7, 0, "C", QByteArray::fromHex("0000123400000000"))
            + NumberRecord("NewNumber", "0000000000000005");
        QCOMPARE(fileBytes(), expected);
    }

    // 5e9 is beyond the 32-bit whole part and 1.05 loses its leading zero, so both travel in the
    // text record beside the number. The empty password must come back empty, not as the default
    // x.
    void settingsSurviveASaveAndALoad()
    {
        PrefsModule::SetName(FileName, Creator);
        PrefsModule::SetStringValue("ConstantName0", QString::fromUtf8("µ₀ (magnetic constant) 😀"), true);
        PrefsModule::SetStringValue("ProxyPassword", "", true);
        PrefsModule::SetNumberValue("SavedStorageValue1", 1.05, true);
        PrefsModule::SetNumberValue("SavedStorageValue2", 5e9, true);
        PrefsModule::SetNumberValue("NumberOfConstants", -1, true);
        QVERIFY(PrefsModule::WriteOut());

        PrefsModule::ResetForTesting();
        PrefsModule::SetName(FileName, Creator);
        QCOMPARE(PrefsModule::GetStringValue("ConstantName0", "", true), QString::fromUtf8("µ₀ (magnetic constant) 😀"));
        QCOMPARE(PrefsModule::GetStringValue("ProxyPassword", "x", true), QString());
        QCOMPARE(PrefsModule::GetNumberValue("SavedStorageValue1", 0, true), 1.05);
        QCOMPARE(PrefsModule::GetNumberValue("SavedStorageValue2", 0, true), 5e9);
        QCOMPARE(PrefsModule::GetNumberValue("NumberOfConstants", 0, true), -1.0);
    }

    void failedSaveReportsFalseAndKeepsTheOldFile()
    {
        prepareUnsavedChange();
        const QByteArray old = fileBytes();
        {
            // Writes past a few bytes fail, as on a full disk.
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            // Eight bytes is far below the new file's size, since it holds a 5000-byte text.
            FileSizeLimit limit(8);
            QVERIFY(!PrefsModule::WriteOut());
            std::signal(SIGXFSZ, previousHandler);
        }
        // There is exactly one report, with the path and the text of EFBIG. The folder holds only
        // the file, so the failed temporary copy was removed.
        QCOMPARE(reports, QStringList{filePath() + ": " + QString::fromLocal8Bit(std::strerror(EFBIG))});
        QCOMPARE(folderEntries(), QStringList{FileName});
        verifyOldFileKept(old);
        // Without the limit the same unsaved data saves, WriteError is empty again, and the
        // handler is not called a second time.
        QVERIFY(PrefsModule::WriteOut());
        QVERIFY(PrefsModule::WriteError().isEmpty());
        QCOMPARE(reports.size(), 1);
    }

    // With the folder set to r-x, no new entry can be made in it, so the save fails with EACCES.
    void unwritableFolderReportsFalseAndKeepsTheOldFile()
    {
        if (geteuid() == 0)
            QSKIP("folder permissions do not bind the superuser");
        prepareUnsavedChange();
        const QByteArray old = fileBytes();
        QVERIFY(QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const bool saved = PrefsModule::WriteOut();
        // Write permission is restored before any check can end the test, so QTemporaryDir can
        // still remove the folder.
        QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!saved);
        QCOMPARE(reports, QStringList{filePath() + ": " + QString::fromLocal8Bit(std::strerror(EACCES))});
        verifyOldFileKept(old);
    }

    void crashDuringSaveKeepsTheOldFile()
    {
        prepareUnsavedChange();
        const QByteArray old = fileBytes();
        // The save runs in a forked child, so the kill ends only that copy of the store; the
        // parent still holds the same unsaved change.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The kernel kills the process when it writes past the limit,
            // in the middle of the save.
            std::signal(SIGXFSZ, SIG_DFL);
            // 64 bytes is well below the 5000-byte text, so the kernel stops the child partway
            // through writing.
            FileSizeLimit limit(64);
            PrefsModule::WriteOut();
            // _exit skips atexit handlers and static destructors. Reaching it means the save was
            // not killed, which the check below reports.
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ, "the save was not cut off");

        // The half-written temporary file was already owner-only.
        for (const QString& name : folderEntries())
            QCOMPARE(ModeOf(QDir(folder->path()).filePath(name)), OwnerOnly);
        // The old file still loads 42, and a later save in the parent succeeds over whatever the
        // child left.
        verifyOldFileKept(old);
        QVERIFY(PrefsModule::WriteOut());
    }

    // The value of one constant can be longer than a record's length field
    // can tell; it is cut, and every other setting is still saved.
    void oneLongTextDoesNotStopTheSave()
    {
        // 25,000 euro signs are 75,000 bytes, and the stored text keeps 65,535 / 3 = 21,845 of
        // them. The number after it is saved as well, with no report.
        const QString euro = QString::fromUtf8("€");
        PrefsModule::SetName(FileName, Creator);
        PrefsModule::SetStringValue("ConstantValue0", euro.repeated(25000), true);
        PrefsModule::SetNumberValue("LeftPosition", 7, true);
        QVERIFY(PrefsModule::WriteOut());
        QVERIFY(reports.isEmpty());

        PrefsModule::ResetForTesting();
        PrefsModule::SetName(FileName, Creator);
        QCOMPARE(PrefsModule::GetNumberValue("LeftPosition", 220, true), 7.0);
        QCOMPARE(PrefsModule::GetStringValue("ConstantValue0", "", true), euro.repeated(21845));
    }

    // A path that is not a regular file is not read (opening a named pipe
    // waits for a writer for ever): the run starts with the defaults, and its
    // saves leave the path as it is and report that they failed.
    void pathThatIsNoRegularFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a named pipe") << "link";
    }
    void pathThatIsNoRegularFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        // For the link row, the pipe is a separate entry named pipe and the preferences path is a
        // symlink to it, so the store meets the pipe through the link.
        const QString pipe = kind == "link" ? QDir(folder->path()).filePath("pipe") : filePath();
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(filePath()));
        } else {
            // mkfifo creates the pipe with mode 0600. Nothing opens it for writing unless the wait
            // below times out.
            QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            if (kind == "link")
                QVERIFY(QFile::link(pipe, filePath()));
        }
        const QStringList entries = folderEntries();

        // Read on a thread of its own, so that a wait shows as a failure.
        std::promise<void> read;
        std::future<void> done = read.get_future();
        std::thread reader([&read] {
            PrefsModule::SetName(FileName, Creator);
            read.set_value();
        });
        // If SetName has not returned within five seconds, the read counts as blocked.
        const bool returned = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        if (!returned) {
            // A writer lets the waiting open go on.
            QFile writer(pipe);
            writer.open(QIODevice::WriteOnly);
        }
        // join returns now, since either SetName came back or the writer above let its open go on.
        reader.join();
        QVERIFY2(returned, "the store waited for the path");
        QCOMPARE(PrefsModule::GetNumberValue("LeftPosition", 220, true), 220.0);

        PrefsModule::SetNumberValue("LeftPosition", 7, true);
        // The save fails; afterwards the pipe, folder or link is still the same kind of entry, and
        // no temporary file is left behind.
        QVERIFY(!PrefsModule::WriteOut());
        QCOMPARE(reports, QStringList{filePath() + ": Not a regular file"});
        QCOMPARE(folderEntries(), entries);
        const QFileInfo path(filePath());
        QCOMPARE(path.isSymLink(), kind == "link");
        QCOMPARE(path.isDir(), kind == "folder");
        QVERIFY(!path.isFile());
    }

    // A file that is there but was not read, whole, is never saved over: the
    // run starts with the defaults, and each of its saves fails, saying why.
    void fileNotReadIsNeverSavedOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");  // empty: read, and saved over
        const QString notRead = "It was not read when the program started, as ";
        // A file of exactly 32 MiB is still read and saved over; one byte more is refused.
        QTest::newRow("32 MiB") << "32 MiB" << QString();
        QTest::newRow("one byte over 32 MiB") << "32 MiB and a byte" << notRead + "it is larger than 32 MiB";
        QTest::newRow("cannot be opened")
            << "no file descriptor left"
            << notRead + "it could not be opened (" + QString::fromLocal8Bit(std::strerror(EMFILE)) + ")";
        QTest::newRow("read comes back short") << "shorter than its size" << notRead + "it could not be read whole";
    }
    void fileNotReadIsNeverSavedOver()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        writeFile(NumberRecord("LeftPosition", "0000000700000000"));
        // The file is padded with zero bytes to 32 MiB, or to 32 MiB plus one.
        if (kind.startsWith("32 MiB")) {
            // Zero bytes after the record, each four of them a record the reader skips.
            QVERIFY(QFile::resize(filePath(), 32 * 1024 * 1024 + (kind.endsWith("byte") ? 1 : 0)));
        } else if (kind == "shorter than its size") {
            // A kernel attribute file tells a size of a page and holds a few bytes.
            const QString shortFile = "/sys/devices/system/cpu/online";
            const QFileInfo info(shortFile);
            // Skipped unless that path is a file showing a size above 16 bytes.
            if (!info.isFile() || info.size() <= 16)
                QSKIP("no kernel attribute file here");
            QVERIFY(QFile::remove(filePath()));
            // The preferences path becomes a symlink to the kernel file, so the store reads
            // through it.
            QVERIFY(QFile::link(shortFile, filePath()));
        }
        const QByteArray old = fileBytes();
        const QStringList entries = folderEntries();

        std::optional<FileDescriptorLimit> noneLeft;
        if (kind == "no file descriptor left")
            noneLeft.emplace();
        PrefsModule::SetName(FileName, Creator);
        // The descriptor limit is lifted right after SetName, so the checks below can open files
        // again.
        noneLeft.reset();
        // A file that was read gives 7; one that was not leaves the default 220.
        QCOMPARE(PrefsModule::GetNumberValue("LeftPosition", 220, true), reason.isEmpty() ? 7.0 : 220.0);
        PrefsModule::SetNumberValue("LeftPosition", 9, true);
        if (reason.isEmpty()) {
            QVERIFY(PrefsModule::WriteOut());
            QCOMPARE(fileBytes(), NumberRecord("LeftPosition", "0000000900000000"));
            return;
        }
        QVERIFY(!PrefsModule::WriteOut());
        // The second save fails for the same reason, so the refusal holds for the whole run, not
        // for one save.
        QVERIFY(!PrefsModule::WriteOut());
        // QStringList(2, ...) holds two copies of the same report, one per failed save.
        QCOMPARE(reports, QStringList(2, filePath() + ": " + reason));
        QVERIFY(fileBytes() == old);
        QCOMPARE(folderEntries(), entries);
    }

    // The writer writes no file that the reader would refuse.
    void saveOverThirtyTwoMebibytesFailsAndKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("over");  // bytes over 32 MiB
        QTest::newRow("32 MiB") << 0;
        QTest::newRow("one byte more") << 1;
    }
    void saveOverThirtyTwoMebibytesFailsAndKeepsTheOldFile()
    {
        QFETCH(int, over);
        writeFile(NumberRecord("LeftPosition", "0000000700000000"));
        const QByteArray old = fileBytes();
        PrefsModule::SetName(FileName, Creator);
        // Text records of 6 + 4 + 65,535 bytes, then one that brings them
        // and the number record to 32 MiB and `over`.
        constexpr int fullRecords = 511;
        // The old file is one 24-byte number record: 4 header bytes, the 12-byte Encoded key and 8
        // value bytes.
        const qsizetype numberRecord = old.size();
        for (int i = 0; i < fullRecords; ++i)
            PrefsModule::SetStringValue(QString("K%1").arg(i, 3, 10, QChar('0')), QString(65535, 'x'), false);
        // Each full record is 6 + 4 + 65,535 = 65,545 bytes, and 511 of them make 33,493,495; a
        // 512th would pass 32 MiB. With 32 MiB at 33,554,432, rest = 33,554,432 + over - 24 -
        // 33,493,495 = 60,913 + over.
        const qsizetype rest = 32 * 1024 * 1024 + over - numberRecord - fullRecords * (6 + 4 + 65535);
        // The last record has 6 header bytes and the one-byte key F, so its text is rest - 7
        // bytes. For 32 MiB that is 60,906, under the 65,535 limit, so nothing is cut.
        PrefsModule::SetStringValue("F", QString(rest - 7, 'x'), false);
        // The number keeps 7 from the file, and 7 needs no text record, so the total has no
        // further part.
        QCOMPARE(PrefsModule::GetNumberValue("LeftPosition", 220, true), 7.0);

        if (over == 0) {
            QVERIFY(PrefsModule::WriteOut());
            QCOMPARE(QFileInfo(filePath()).size(), 32 * 1024 * 1024);
            return;
        }
        QVERIFY(!PrefsModule::WriteOut());
        // The save is refused with a report naming the limit, and the old file and the folder are
        // untouched.
        QCOMPARE(reports, QStringList{filePath() + ": The settings would take more than 32 MiB"});
        QCOMPARE(fileBytes(), old);
        QCOMPARE(folderEntries(), QStringList{FileName});
    }

    // Only our own save's copies, only in the preferences folder.
    void startRemovesCopiesThatKilledSavesLeft()
    {
        // Each copy made below is written with the bytes of the real file.
        writeFile(NumberRecord("LeftPosition", "0000000700000000"));
        const QDir dir(folder->path());
        // The names removed are the exact file name, a dot and six letters of either case. Kept
        // are names with a digit among the six, five or seven characters, a hyphen, a tilde, the
        // name in other case, or another name. Also kept are a folder and a symlink whose suffixes
        // are six letters, and the link's target.
        const QStringList ours{FileName + ".mOmyBq", FileName + ".ABCDEF", FileName + ".zzzzzz"};
        const QStringList others{FileName + ".abc12Z", FileName + ".abcde", FileName + ".abcdefg",
                                 FileName + ".abcd-f", FileName + "~", "tallymoor4 preferences.abcdef",
                                 "Other.abcdef", FileName + ".folder", FileName + ".linkto", "target"};
        for (const QString& name : ours + others) {
            if (name.endsWith(".folder")) {
                QVERIFY(dir.mkdir(name));
            } else if (name.endsWith(".linkto")) {
                QVERIFY(QFile::link(dir.filePath("target"), dir.filePath(name)));
            } else {
                QFile file(dir.filePath(name));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(fileBytes());
            }
        }
        // A copy matching the pattern inside the old Tallymoor subfolder must survive, since only
        // the preferences folder itself is cleaned.
        QVERIFY(dir.mkdir("Tallymoor"));
        QFile oldFolderCopy(dir.filePath("Tallymoor/" + FileName + ".abcdef"));
        QVERIFY(oldFolderCopy.open(QIODevice::WriteOnly));
        oldFolderCopy.close();

        PrefsModule::SetName(FileName, Creator);
        QCOMPARE(PrefsModule::GetNumberValue("LeftPosition", 220, true), 7.0);
        // What remains is every other entry, the real file and the old folder. Sorting both lists
        // makes the comparison ignore listing order.
        QStringList kept = others + QStringList{FileName, "Tallymoor"};
        kept.sort();
        QStringList entries = folderEntries();
        entries.sort();
        QCOMPARE(entries, kept);
        QVERIFY(oldFolderCopy.exists());
    }

    void saveWithoutAFolderFails()
    {
        // The platform gives an empty preferences folder. SetName still accepts the name, and the
        // Set goes into memory.
        fake.prefsFolder.clear();
        PrefsModule::SetName(FileName, Creator);
        PrefsModule::SetBooleanValue("TapeOn", true, true);
        QVERIFY(!PrefsModule::WriteOut());
        // No file of that name appears in the current directory either, where a relative path
        // would put it.
        QVERIFY(!QFile::exists(FileName));
        // FilePath is empty, so the report starts with the colon.
        QCOMPARE(reports, QStringList{": No preferences folder"});
    }
};

QTEST_GUILESS_MAIN(TestPrefsModule)
#include "tst_prefsmodule.moc"
