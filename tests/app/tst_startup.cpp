// What the program's own start-up has loaded by the time its first window is
// shown: the real start-up runs in this process, with its own application
// object, and the libraries mapped are read once the window is on the screen.
// The window opens in advanced mode on the Math tab, so that it shows the most
// it can at its start.
#include "app/PrefsFile.h"
#include "app/Resources.h"
#include "app/TallymoorApp.h"
#include "mainwindow/CalcWindow.h"
#include "support/FirstWindowShown.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

QByteArray mapsAtFirstWindow;
int tabAtFirstWindow = -1;
// The icon that the first window gives the window manager, and the installed one.
QImage iconAtFirstWindow;
QImage installedIcon;

// Reads the mapped files once the first window is on the screen, and ends
// the event loop.
void watchForTheFirstWindow()
{
    WhenFirstWindowShown([] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (maps.open(QIODevice::ReadOnly))
            mapsAtFirstWindow = maps.readAll();
        if (const CalcWindow* shown = CalcWindow::existing(); shown && shown->ShowAdvancedFeatures)
            tabAtFirstWindow = shown->CalcTabSelector->currentIndex();
        if (const CalcWindow* shown = CalcWindow::existing(); shown && shown->windowHandle())
            iconAtFirstWindow = shown->windowHandle()->icon().pixmap(48, 48).toImage();
        if (const Picture* icon = Tallymoor48x48icon())
            installedIcon = icon->image;
        QCoreApplication::exit(0);
    });
}

}

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        static QTemporaryDir home;
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
        const QString folder = home.path() + "/.config/Tallymoor";
        QVERIFY(QDir().mkpath(folder));
        PrefsLists settings;
        settings.Booleans.append({"StartupWithAdvancedFeatures", true, true});
        QFile file(folder + "/Tallymoor4 Preferences");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PrefsFile::Serialize(settings));
        file.close();
        qAddPreRoutine(watchForTheFirstWindow);
        char name[] = "tallymoor";
        char* argv[] = {name, nullptr};
        int argc = 1;
        QCOMPARE(TallymoorApp::run(argc, argv), 0);
        QVERIFY(!mapsAtFirstWindow.isEmpty());
        QCOMPARE(tabAtFirstWindow, 0);
    }

    // Task bars and window switchers that do not find the desktop entry show
    // the icon the window carries.
    void theWindowCarriesTheProgramsIcon()
    {
        QVERIFY(!installedIcon.isNull());
        QVERIFY(!iconAtFirstWindow.isNull());
        QCOMPARE(iconAtFirstWindow.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 installedIcon.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void notLoadedBeforeTheFirstWindow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("image-format plugins (the program's pictures are PNG)") << "/imageformats/";
        QTest::newRow("expression library (loaded with the first expression)") << "/libmuparser";
    }
    void notLoadedBeforeTheFirstWindow()
    {
        QFETCH(QString, path);
        QStringList mapped;
        for (const QByteArray& line : mapsAtFirstWindow.split('\n'))
            if (line.contains(path.toLatin1()))
                mapped << QString::fromLatin1(line.mid(line.indexOf('/')));
        mapped.removeDuplicates();
        QVERIFY2(mapped.isEmpty(), qPrintable(mapped.join(", ")));
    }
};

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
