// The main window closed while one of its handlers still runs an event loop of
// its own: the handler goes on without touching the deleted window, or the
// window is deleted only once the handler is done. Under the sanitizers a
// window touched after its deletion ends the test with the sanitizer's report.
#include "app/Menu.h"
#include "app/PrefsModule.h"
#include "app/TallymoorApp.h"
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QAction>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestWindowLifetime : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;
    QPointer<CalcWindow> window;

    // Closes the window from the next turn of whichever event loop runs, as
    // its close box would.
    void closeInTheNextTurn(const std::function<void()>& before = {})
    {
        QTimer::singleShot(0, window.data(), [this, before] {
            if (before)
                before();
            window->close();
        });
    }

public:
    enum class Handler { TypedKey, EditClear, Combinations, QueuedKeyClick };
    Q_ENUM(Handler)

private slots:
    void initTestCase()
    {
        QVERIFY(prefsDir.isValid());
        QLocale::setDefault(QLocale::c());
    }

    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        PrefsModule::ResetForTesting();
        window = &CalcWindow::instance();
        QVERIFY(OpenWithoutStartupTasks(*window));
    }

    void cleanup()
    {
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fake.reset();
    }

    void aWindowClosedUnderItsOwnHandlerIsNotUsedAfterItIsGone_data()
    {
        QTest::addColumn<Handler>("handler");
        // The key waits 7 ticks in the event loop before its action.
        QTest::newRow("typed key, closed during its pressed look") << Handler::TypedKey;
        QTest::newRow("Edit > Clear, closed during the C key's pressed look") << Handler::EditClear;
        // The calculator goes on with its state after the computation returns.
        QTest::newRow("C(n,k) with progress, closed while it computes") << Handler::Combinations;
        // A click during a key's look waits for the look's end, and runs later.
        QTest::newRow("key click queued behind a key's look, window closed meanwhile") << Handler::QueuedKeyClick;
    }
    void aWindowClosedUnderItsOwnHandlerIsNotUsedAfterItIsGone()
    {
        QFETCH(Handler, handler);
        switch (handler) {
        case Handler::TypedKey:
            closeInTheNextTurn();
            QTest::keyClick(window.data(), Qt::Key_7);
            break;
        case Handler::EditClear:
            App().MenuBar->EnableMenuItems();
            closeInTheNextTurn();
            App().MenuBar->Item("EditClear")->trigger();
            break;
        case Handler::Combinations:
            // 100, C(n,k), 3, = : C(100,3) shows its progress sheet.
            window->Button1Action();
            window->Button0Action();
            window->Button0Action();
            window->CombinationsButtonAction();
            window->Button3Action();
            closeInTheNextTurn();
            window->ButtonEqualAction();
            // The window waited for the calculator to finish.
            QVERIFY(window);
            QVERIFY(!window->isVisible());
            break;
        case Handler::QueuedKeyClick:
            closeInTheNextTurn([this] { window->Button8->click(); });
            window->Button7->Push();
            break;
        }
        // Gone once the event loop has had its turn, and whatever waited has run.
        QTRY_VERIFY(!window);
        QCoreApplication::processEvents();
        QVERIFY(!CalcWindow::existing());
    }
};

QTEST_MAIN(TestWindowLifetime)
#include "tst_windowlifetime.moc"
