// What `cmake --install` puts on the desktop: a valid desktop entry that starts
// the installed program, and its icon in the hicolor theme.
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Installs the build once into a temporary prefix in initTestCase, and each test then reads the
// installed desktop entry or icon from there. The prefix folder is removed with the test object.
class TestDesktopEntry : public QObject {
    Q_OBJECT

    QTemporaryDir prefix;
    QString entryPath() const { return prefix.filePath("share/applications/tallymoor.desktop"); }

    // Runs a program with stdout and stderr merged and returns its output. exitCode is -1 after a
    // crash, or after two minutes without finishing, when the text only says it did not finish.
    static QString run(const QString& program, const QStringList& arguments, int& exitCode)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(120000)) {
            exitCode = -1;
            return QStringLiteral("did not finish");
        }
        exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromLocal8Bit(process.readAll());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        int code = 0;
        // TALLYMOOR_CMAKE and TALLYMOOR_BUILD_DIR are string macros given to the test build,
        // naming the cmake program and the build folder.
        const QString output = run(QStringLiteral(TALLYMOOR_CMAKE),
                                   {"--install", QStringLiteral(TALLYMOOR_BUILD_DIR), "--prefix", prefix.path()}, code);
        QVERIFY2(code == 0, qPrintable(output));
    }

    void entryPassesTheValidator()
    {
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is not installed");
        int code = 0;
        const QString output = run(validator, {entryPath()}, code);
        // The validator must exit 0 and also print nothing, so warnings fail the test too.
        QVERIFY2(code == 0 && output.trimmed().isEmpty(), qPrintable(output));
    }

    void entryNamesTheProgramAndItsMenuPlace_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("type") << "Type" << "Application";
        QTest::newRow("name") << "Name" << "Tallymoor";
        QTest::newRow("categories") << "Categories" << "Utility;Calculator;";
        QTest::newRow("icon") << "Icon" << "tallymoor";
    }
    void entryNamesTheProgramAndItsMenuPlace()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFile file(entryPath());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        // Matches whole lines, so key=value must appear exactly, e.g.
        // Categories=Utility;Calculator; with its trailing semicolon.
        QVERIFY2(lines.contains(key + '=' + value), qPrintable(lines.join('\n')));
    }

    void entryStartsTheInstalledProgram()
    {
        QFile file(entryPath());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QString exec;
        // Keeps the value of the last Exec= line, without its 5-character key.
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
            if (line.startsWith("Exec="))
                exec = line.mid(5);
        // Installed under a staging prefix here: the entry names the program at
        // the configured prefix, whose name and folder the staged copy shares.
        QVERIFY2(QFileInfo(exec).isAbsolute(), qPrintable(exec));
        QCOMPARE(QFileInfo(exec).fileName(), QString("tallymoor"));
        QVERIFY(QFileInfo(prefix.filePath("bin/tallymoor")).isExecutable());
        QVERIFY(exec.endsWith("/bin/tallymoor"));
    }

    void iconIsInTheHicolorTheme()
    {
        // The icon must be a readable image of exactly 48 by 48; a missing file gives an invalid
        // size and fails.
        QImageReader icon(prefix.filePath("share/icons/hicolor/48x48/apps/tallymoor.png"));
        QCOMPARE(icon.size(), QSize(48, 48));
    }
};

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
