/*
 * Tests the application's menu bar: its overflow arrow, the order and items of its five menus, and
 * items starting disabled. It checks enabling code and handlers that belong to the active window
 * and end with it, and that the bar outlives the windows showing it. It also covers check marks,
 * shortcuts that act only where their item is enabled, the MenuConstant array, and Quit closing
 * the main window. The constructor makes only the menu bar, and each test binds its own handlers
 * to a FrontWindow, which is made active before menus open or items trigger.
 */
#include "app/DesktopStyle.h"
#include "app/Menu.h"
#include "app/MenuConstant.h"
#include "app/Resources.h"
#include "app/TallymoorApp.h"
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QtTest>

namespace {

Menu& bar()
{
    // The menu bar held by App(), made by _NewAppInstance in the test's constructor.
    return *App().MenuBar;
}

QMenu* menuNamed(const char* name)
{
    // Menus are found by object name among the bar's children, e.g. UntitledMenu1 for Edit.
    return bar().findChild<QMenu*>(QLatin1String(name));
}

// A window showing the menu bar, as the main window does.
struct FrontWindow {
    QMainWindow window;
    FrontWindow()
    {
        // The shared bar is handed to this window; closing such a window must leave the bar alive,
        // as a later test checks.
        window.setMenuBar(App().MenuBar);
        window.resize(300, 200);
        window.show();
        window.activateWindow();
    }
};

}

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    // The arrow that opens the menus the window is too narrow for is the
    // style's own picture, in each of its sizes, read when it is first drawn.
    void overflowArrowShowsTheStylesPicture()
    {
        DesktopStyle style;
        const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!icon.isNull());
        // At sides 8, 16 and 32, each picture size must be an exact size of the icon and match the
        // resource image pixel for pixel at scale 1.
        for (const int side : {8, 16, 32}) {
            const QImage picture =
                ReadPicture(QString(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png").arg(side));
            QVERIFY(!picture.isNull());
            QCOMPARE(icon.actualSize(picture.size()), picture.size());
            // Both images are converted to one format, so pixels are compared rather than storage
            // formats.
            QCOMPARE(icon.pixmap(picture.size(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    void menusStandInMenuBarOrder()
    {
        const QList<QAction*> titles = bar().actions();
        QStringList names, texts;
        for (const QAction* title : titles) {
            names << title->objectName();
            texts << title->text();
        }
        // Object names differ from titles: UntitledMenu2 is File and stands before UntitledMenu1,
        // which is Edit.
        QCOMPARE(names, QStringList({"UntitledMenu2", "UntitledMenu1", "ConstantsMenu", "SpeechMenu", "HelpMenu"}));
        QCOMPARE(texts, QStringList({"File", "Edit", "Constants", "Speech", "Help"}));
    }

    void itemsFollowTheMenuTables_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("rows");  // name|text|shortcut, "-" as text for a separator
        QTest::newRow("File") << "UntitledMenu2"
                              << QStringList{"FileSaveTape|Save Tape...|", "Separator1|-|",
                                             "FileTapeControlMenu|Show Tape|Ctrl+T", "Separator2|-|",
                                             "FilePageSetup|Page Setup...|", "FilePrintTape|Print Tape...|",
                                             "Separator3|-|", "FileQuit|Quit|Ctrl+Q"};
        QTest::newRow("Edit") << "UntitledMenu1"
                              << QStringList{"EditUndo|Undo|Ctrl+Z",   "EditSeparator2|-|",
                                             "EditCut|Cut|Ctrl+X",     "EditCopy|Copy|Ctrl+C",
                                             "EditPaste|Paste|Ctrl+V", "EditClear|Clear|",
                                             "EditSeparator3|-|",      "EditSelectAll|Select All|Ctrl+A",
                                             "EditSeparator1|-|",      "EditPreferences|Preferences...|"};
        QTest::newRow("Constants") << "ConstantsMenu"
                                   << QStringList{"MenuConstant||", "MenuConstantsSeparator|-|",
                                                  "MenuCustomize|Customize...|"};
        QTest::newRow("Speech") << "SpeechMenu"
                                << QStringList{"SpeechSpeakButtonMenu|Speak Button|",
                                               "SpeechSpeakTotalMenu|Speak Total|"};
        QTest::newRow("Help") << "HelpMenu"
                              << QStringList{"VisitOurWebSiteMenu|Visit Our Website|",
                                             "DonateMenu|Make a Donation|", "AppleAbout|About Tallymoor...|",
                                             "AppleMenuSeparator|-|",
                                             "CheckForUpdatesMenu|Check for Updates...|Ctrl+Shift+U"};
    }
    void itemsFollowTheMenuTables()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, rows);
        QMenu* m = menuNamed(menu.toLatin1());
        QVERIFY(m);
        QStringList actual;
        for (const QAction* item : m->actions()) {
            // Separators are written as -, so a row reads e.g. EditCut|Cut|Ctrl+X.
            const QString text = item->isSeparator() ? QStringLiteral("-") : item->text();
            actual << item->objectName() + "|" + text + "|" + item->shortcut().toString(QKeySequence::PortableText);
            // Item must find each item, separators included, by its object name.
            QCOMPARE(bar().Item(item->objectName()), item);
        }
        QCOMPARE(actual, rows);
    }

    void onlyQuitIsEnabledUntilSomeoneEnablesItems()
    {
        QStringList enabled, checked;
        for (const QMenu* m : bar().findChildren<QMenu*>())
            for (const QAction* item : m->actions()) {
                if (item->isSeparator())
                    continue;
                if (item->isEnabled())
                    enabled << item->objectName();
                if (item->isChecked())
                    checked << item->objectName();
            }
        // Only FileQuit starts enabled and nothing starts checked, while all five titles stay
        // enabled so the menus can always open.
        QCOMPARE(enabled, QStringList{"FileQuit"});
        QVERIFY(checked.isEmpty());
        for (const QAction* title : bar().actions())
            QVERIFY2(title->isEnabled(), qPrintable(title->objectName()));
    }

    void openingAMenuRunsTheFrontWindowsEnablingCode()
    {
        FrontWindow front;
        QVERIFY(QTest::qWaitForWindowActive(&front.window));
        QWidget other;
        other.show();
        int runs = 0;
        // The enabling code is bound to the window and runs when a menu opens while that window is
        // active.
        bar().AddEnableMenuItemsHandler(&front.window, [&] {
            ++runs;
            bar().Item("EditCut")->setEnabled(true);
        });
        // Opening a menu must first disable every item the code does not enable again, but
        // FileQuit stays on.
        bar().Item("EditUndo")->setEnabled(true);  // left over from an earlier enabling

        emit menuNamed("UntitledMenu1")->aboutToShow();
        QCOMPARE(runs, 1);
        QVERIFY(bar().Item("EditCut")->isEnabled());
        QVERIFY(!bar().Item("EditUndo")->isEnabled());
        QVERIFY(bar().Item("FileQuit")->isEnabled());

        // Another window in front: the window's code does not run, its items go dark.
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        emit menuNamed("UntitledMenu2")->aboutToShow();
        // The count stays 1, and EditCut goes dark with the rest.
        QCOMPARE(runs, 1);
        QVERIFY(!bar().Item("EditCut")->isEnabled());
        QVERIFY(bar().Item("FileQuit")->isEnabled());
    }

    void theFrontWindowsHandlerRunsBeforeTheApplications_data()
    {
        QTest::addColumn<bool>("windowInFront");
        QTest::addColumn<bool>("windowHandles");
        QTest::addColumn<QString>("expected");
        QTest::newRow("window in front, handled") << true << true << "window";
        // A handler returning false passes the item on, window first and then application; true
        // stops at the window.
        QTest::newRow("window in front, passed on") << true << false << "window application";
        // With another window active, only the application's handler runs.
        QTest::newRow("other window in front") << false << true << "application";
    }
    void theFrontWindowsHandlerRunsBeforeTheApplications()
    {
        QFETCH(bool, windowInFront);
        QFETCH(bool, windowHandles);
        QFETCH(QString, expected);
        FrontWindow window;
        QWidget other;
        other.show();
        QObject application;
        QStringList calls;
        // The application's handler is bound to an object that is not a window, so it runs
        // whichever window is active.
        bar().AddMenuHandler(&application, "EditCut", [&] {
            calls << "application";
            return false;
        });
        bar().AddMenuHandler(&window.window, "EditCut", [&] {
            calls << "window";
            return windowHandles;
        });
        QWidget* front = windowInFront ? static_cast<QWidget*>(&window.window) : &other;
        front->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(front));

        QAction* cut = bar().Item("EditCut");
        cut->setEnabled(true);
        cut->trigger();
        QCOMPARE(calls.join(' '), expected);
    }

    void handlersEndWithTheirWindow()
    {
        int calls = 0;
        {
            FrontWindow window;
            QVERIFY(QTest::qWaitForWindowActive(&window.window));
            bar().AddMenuHandler(&window.window, "EditCut", [&] { return ++calls > 0; });
            bar().AddEnableMenuItemsHandler(&window.window, [&] { ++calls; });
        }
        // The first window was destroyed at the end of the block, so its handler and enabling code
        // must be gone and calls stays 0.
        FrontWindow next;
        QVERIFY(QTest::qWaitForWindowActive(&next.window));
        bar().EnableMenuItems();
        bar().Item("EditCut")->setEnabled(true);
        bar().Item("EditCut")->trigger();
        QCOMPARE(calls, 0);
    }

    void theMenuBarOutlivesTheWindowsThatShowIt()
    {
        QPointer<Menu> menu = App().MenuBar;
        for (int round = 0; round < 3; ++round) {
            auto* window = new QMainWindow;
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->setMenuBar(menu);
            window->show();
            QCOMPARE(window->menuBar(), menu.data());
            window->close();
            // Each closed window is deleted here; over three rounds the bar must survive, have no
            // parent, be hidden and keep its five menus.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(menu);
            QVERIFY(!menu->parent());
            QVERIFY(!menu->isVisible());
        }
        QCOMPARE(menu->actions().size(), 5);
    }

    void aCheckMarkChangesOnlyThroughItsHandler()
    {
        FrontWindow window;
        QVERIFY(QTest::qWaitForWindowActive(&window.window));
        QAction* speak = bar().Item("SpeechSpeakButtonMenu");
        // Triggering alone must not toggle the check; it changes only when the handler sets it, so
        // the three triggers leave it off, then on, then still on.
        bool turnOn = false;
        bar().AddMenuHandler(&window.window, "SpeechSpeakButtonMenu", [&] {
            if (turnOn)
                speak->setChecked(!speak->isChecked());
            return true;
        });
        speak->setEnabled(true);
        speak->trigger();
        QVERIFY(!speak->isChecked());
        turnOn = true;
        speak->trigger();
        QVERIFY(speak->isChecked());
        turnOn = false;
        speak->trigger();
        QVERIFY(speak->isChecked());
        // Left unchecked for the tests that follow.
        speak->setChecked(false);
    }

    void shortcutsActWhereTheirItemIsEnabled_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<int>("expected");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // expected counts handler calls; Ctrl+U without Shift must not reach Check for Updates.
        QTest::newRow("Ctrl+T, tape item enabled") << "FileTapeControlMenu" << int(Qt::Key_T) << ctrl << true << 1;
        QTest::newRow("Ctrl+T, tape item not enabled")
            << "FileTapeControlMenu" << int(Qt::Key_T) << ctrl << false << 0;
        QTest::newRow("Ctrl+Shift+U checks for updates")
            << "CheckForUpdatesMenu" << int(Qt::Key_U) << ctrlShift << true << 1;
        QTest::newRow("Ctrl+U stays a calculator key") << "CheckForUpdatesMenu" << int(Qt::Key_U) << ctrl << true << 0;
        QTest::newRow("Ctrl+A where Select All is off") << "EditSelectAll" << int(Qt::Key_A) << ctrl << false << 0;
    }
    void shortcutsActWhereTheirItemIsEnabled()
    {
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, enable);
        QFETCH(int, expected);
        FrontWindow window;
        QVERIFY(QTest::qWaitForWindowActive(&window.window));
        int calls = 0;
        // Through the window's enabling code, enable decides whether the key reaches the handler.
        bar().AddEnableMenuItemsHandler(&window.window, [&] { bar().Item(item)->setEnabled(enable); });
        bar().AddMenuHandler(&window.window, item, [&] { return ++calls > 0; });
        // The shortcut works whatever the item reads.
        if (item == "FileTapeControlMenu")
            bar().Item(item)->setText("Hide Tape");

        QTest::keyClick(&window.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(calls, expected);
        // The title is put back for later tests.
        bar().Item("FileTapeControlMenu")->setText("Show Tape");
    }

    void newConstantsJoinTheArrayAboveTheSeparator()
    {
        // Member 0 is always there, and new members take the next index.
        QCOMPARE(bar().MenuConstantCount(), 1);
        auto* first = new MenuConstant;
        auto* second = new MenuConstant;
        auto* third = new MenuConstant;
        QCOMPARE(first->Index(), 1);
        QCOMPARE(second->Index(), 2);
        QCOMPARE(third->Index(), 3);
        QCOMPARE(bar().MenuConstant(2), second);
        // There is no member past the last.
        QVERIFY(!bar().MenuConstant(4));
        third->setText("c");

        QStringList order;
        for (const QAction* item : menuNamed("ConstantsMenu")->actions())
            order << item->objectName() + (item == third ? "(c)" : "");
        QCOMPARE(order, QStringList({"MenuConstant", "MenuConstant", "MenuConstant", "MenuConstant(c)",
                                     "MenuConstantsSeparator", "MenuCustomize"}));

        for (int i = 1; i <= 3; ++i)
            bar().MenuConstant(i)->Close();
        // Closing member 0 leaves it in place, so the count is back to 1 and the menu back to
        // three items.
        bar().MenuConstant(0)->Close();  // member 0 stays
        QCOMPARE(bar().MenuConstantCount(), 1);
        QCOMPARE(menuNamed("ConstantsMenu")->actions().size(), 3);
        auto* again = new MenuConstant;
        // Indices are reused: with 1 to 3 closed, the next member is 1 again.
        QCOMPARE(again->Index(), 1);
        again->Close();
    }

    void choosingAConstantPassesItsIndex()
    {
        FrontWindow window;
        QVERIFY(QTest::qWaitForWindowActive(&window.window));
        QList<int> chosen;
        bar().AddMenuArrayHandler(&window.window, "MenuConstant", [&](int index) {
            chosen << index;
            return false;
        });
        auto* member = new MenuConstant;
        bar().EnableMenuItems();
        // No enabling code is bound here, so EnableMenuItems leaves the new member disabled.
        QVERIFY(!member->isEnabled());  // nobody enabled the constants
        member->setEnabled(true);
        bar().MenuConstant(0)->setEnabled(true);
        member->trigger();
        bar().MenuConstant(0)->trigger();
        // The array handler gets each member's index in trigger order: 1, then 0.
        QCOMPARE(chosen, QList<int>({1, 0}));
        member->Close();
    }

    void quitClosesTheMainWindowSoThatItsClosingRuns()
    {
        // Preferences go to a temporary folder named through the fake platform.
        QTemporaryDir prefs;
        fake.prefsFolder = prefs.path();
        QPointer<CalcWindow> main = &CalcWindow::instance();
        main->show();
        bar().EnableMenuItems();
        bar().Item("FileQuit")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        // The preferences file shows the main window's closing code ran, and the menu bar survives
        // the main window.
        QVERIFY(QFileInfo::exists(prefs.filePath("Tallymoor4 Preferences")));
        QVERIFY(App().MenuBar);
    }

public:
    TestMenu()
    {
        // Menu bar only: the application's own handlers and enabling code
        // work on the main window, and these tests bind their own.
        app._NewAppInstance();
    }

private:
    // Declared before the app, so the fake platform is built first and destroyed last.
    FakePlatform fake;
    TallymoorApp app;
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
