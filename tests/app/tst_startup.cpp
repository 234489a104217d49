// What the program's own start-up has loaded by the time its first window is
// shown: the real start-up runs in this process, with its own application
// object, and the libraries mapped are read once the window is on the screen.
#include "app/TallymoorApp.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

QByteArray mapsAtFirstWindow;

// Watches for the first window that is exposed, then reads the mapped files
// once the events of that showing have run, and ends the event loop.
class FirstWindowWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen && event->type() == QEvent::Expose) {
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) {
                seen = true;
                QTimer::singleShot(0, [] {
                    QFile maps(QStringLiteral("/proc/self/maps"));
                    if (maps.open(QIODevice::ReadOnly))
                        mapsAtFirstWindow = maps.readAll();
                    QCoreApplication::exit(0);
                });
            }
        }
        return false;
    }
    bool seen = false;
};

void watchForTheFirstWindow()
{
    qApp->installEventFilter(new FirstWindowWatch(qApp));
}

}

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        static QTemporaryDir home;
        QVERIFY(home.isValid());
        // A first run: no preferences file.
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
        qAddPreRoutine(watchForTheFirstWindow);
        char name[] = "tallymoor";
        char* argv[] = {name, nullptr};
        int argc = 1;
        QCOMPARE(TallymoorApp::run(argc, argv), 0);
        QVERIFY(!mapsAtFirstWindow.isEmpty());
    }

    void notLoadedBeforeTheFirstWindow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("image-format plugins (the program's pictures are PNG)") << "/imageformats/";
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
