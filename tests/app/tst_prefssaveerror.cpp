// A save of the settings that fails is told: once per run in a caution sheet
// on the main window, and at quit in a message box before the program ends.
#include "app/PrefsModule.h"
#include "app/PrefsSaveErrorWindow.h"
#include "app/TallymoorApp.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "prefs/PreferencesWindow.h"
#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

const QString prefsFileName = QStringLiteral("Tallymoor4 Preferences");

PrefsSaveErrorWindow* shownSheet()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<PrefsSaveErrorWindow*>(w); sheet && sheet->isVisible())
            return sheet;
    return nullptr;
}

// Counts the save-error sheets shown, also those gone again by the time the
// test looks.
class SheetWatch : public QObject {
public:
    SheetWatch() { qApp->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<PrefsSaveErrorWindow*>(watched))
            ++shown;
        return false;
    }
};

}

class TestPrefsSaveError : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<FakePlatform> fake;
    CalcWindow* calc = nullptr;

    // Deep enough that the path takes more than one line of the sheet.
    QString folder() const
    {
        return home.filePath("a-rather-long-folder-name/of-someone-with-a-long-user-name/.config/Tallymoor");
    }
    QString prefsPath() const { return QDir(folder()).filePath(prefsFileName); }
    QByteArray fileBytes() const
    {
        QFile file(prefsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void openMain()
    {
        calc = &CalcWindow::instance();
        calc->show();
        QVERIFY(QTest::qWaitForWindowExposed(calc));
        QTRY_VERIFY(!calc->StartupMessageTimer->isActive());
    }

    // One save: the closing of the preferences window.
    void saveThroughThePreferencesWindow()
    {
        App()._EditPreferences_Action();
        QVERIFY(PreferencesWindow::existing());
        PreferencesWindow::existing()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QLocale::setDefault(QLocale::c());
    }

    void init()
    {
        QVERIFY(QDir().mkpath(folder()));
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = folder();
        PrefsModule::ResetForTesting();
        PrefsSaveErrorWindow::ResetForTesting();
        openMain();
    }

    void cleanup()
    {
        if (PreferencesWindow* window = PreferencesWindow::existing())
            window->close();
        if (calc)
            calc->close();
        calc = nullptr;
        if (TapeWindow* tape = TapeWindow::existing())
            tape->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(folder()).removeRecursively();
        fake.reset();
    }

    void failedSavesShowOneSheetPerRun_data()
    {
        QTest::addColumn<bool>("folderAtThePath");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << false << QString::fromLocal8Bit(std::strerror(EFBIG));
        QTest::newRow("folder at the path") << true << "Not a regular file";
    }
    void failedSavesShowOneSheetPerRun()
    {
        QFETCH(bool, folderAtThePath);
        QFETCH(QString, reason);
        saveThroughThePreferencesWindow();
        QVERIFY(!shownSheet());
        QByteArray old = fileBytes();
        QVERIFY(!old.isEmpty());
        if (folderAtThePath) {
            QVERIFY(QFile::remove(prefsPath()));
            QVERIFY(QDir().mkdir(prefsPath()));
            old.clear();
        }

        for (int save = 0; save < 2; ++save) {
            const FileSizeLimit fullDisk(16);
            saveThroughThePreferencesWindow();
        }
        PrefsSaveErrorWindow* sheet = shownSheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->parentWidget(), calc);
        QCOMPARE(sheet->Message->text(),
                 QString("The settings could not be saved to the file \"%1\": %2.").arg(prefsPath(), reason));
        QCOMPARE(fileBytes(), old);

        // Shown whole: every line of the wrapped text, and the button below it.
        const QLabel* message = sheet->Message;
        const QRect needed = message->fontMetrics().boundingRect(QRect(0, 0, message->width(), 10000),
                                                                 Qt::TextWordWrap, message->text());
        QVERIFY2(needed.width() <= message->width() && needed.height() <= message->height(),
                 qPrintable(QString("%1x%2 in %3x%4").arg(needed.width()).arg(needed.height())
                                .arg(message->width()).arg(message->height())));
        QVERIFY(needed.height() > message->fontMetrics().height());
        QVERIFY(QRect(QPoint(), sheet->size()).contains(sheet->OKButton->geometry()));
        QVERIFY(sheet->OKButton->y() >= message->geometry().bottom());

        QTest::mouseClick(sheet->OKButton, Qt::LeftButton);
        QVERIFY(!shownSheet());
        {
            const FileSizeLimit fullDisk(16);
            saveThroughThePreferencesWindow();
        }
        QVERIFY(!shownSheet());
        QVERIFY(fake->messages.isEmpty());
    }

    // A file that was there at the start but not read is kept: the run's
    // saves fail, and the sheet says why.
    void fileNotReadAtTheStartIsToldAndKept()
    {
        calc->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QFile::resize(prefsPath(), 32 * 1024 * 1024 + 1));
        const QByteArray old = fileBytes();
        PrefsModule::ResetForTesting();
        openMain();
        const SheetWatch sheets;
        saveThroughThePreferencesWindow();
        saveThroughThePreferencesWindow();
        PrefsSaveErrorWindow* sheet = shownSheet();
        QVERIFY(sheet);
        QCOMPARE(sheets.shown, 1);
        QCOMPARE(sheet->Message->text(),
                 QString("The settings could not be saved to the file \"%1\": It was not read when the program "
                         "started, as it is larger than 32 MiB.")
                     .arg(prefsPath()));
        QVERIFY(fileBytes() == old);
    }

    // At quit both saves fail, the preferences window's and the main
    // window's; one message box tells it, and then the program ends.
    void failedSaveAtQuitIsToldInAMessageBox()
    {
        QVERIFY(QDir().mkdir(prefsPath()));
        App()._EditPreferences_Action();
        QVERIFY(PreferencesWindow::existing());
        const SheetWatch sheets;
        QTimer::singleShot(0, calc, [this] { calc->close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(fake->messages,
                 QStringList{QString("The settings could not be saved to the file \"%1\": Not a regular file.")
                                 .arg(prefsPath())});
        QCOMPARE(sheets.shown, 0);
        QVERIFY(QFileInfo(prefsPath()).isDir());
        calc = nullptr;
    }
};

QTEST_MAIN(TestPrefsSaveError)
#include "tst_prefssaveerror.moc"
