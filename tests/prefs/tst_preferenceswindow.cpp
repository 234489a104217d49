// The preferences window as the user meets it: opened by "Preferences..." and
// "Customize...", its toolbar and keys, the four pages, the restore sheets and
// the closing that writes the settings and saves the file.
#include "PrefsTestDoubles.h"
#include "app/GlobalStuff.h"
#include "app/Menu.h"
#include "app/MenuConstant.h"
#include "app/PrefsModule.h"
#include "app/Resources.h"
#include "app/TallymoorApp.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "platform/PasteSafeLineEdit.h"
#include "prefs/ConstantsList.h"
#include "prefs/PrefToolbarButton.h"
#include "prefs/PreferencesWindow.h"
#include "prefs/ProxyPassword.h"
#include "prefs/RestoreConstantsConfirmationWindow.h"
#include "prefs/RestoreDefaultSoundsWindow.h"
#include "support/FakePlatform.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <memory>

namespace {

// File name under which the settings are stored. writePrefs passes it to PrefsModule::SetName, and
// prefsPath joins it to the temporary folder, so init can delete the file and a test can read its
// permissions.
const QString prefsFileName = QStringLiteral("Tallymoor4 Preferences");

// The ten constant names expected in the list and in the Constants menu on a first run and after a
// restore. Tests compare them element by element, so their order matters.
const QStringList defaultNames{
    "Avogadro's Number (atoms/mole)",      "Boltzmann Constant (J/K)",     "Electron Charge (Coulombs)",
    "Electron Rest Mass (kg)",             "Faraday Constant (Coulombs/mole)", "Gravitational Constant (N m^2/kg^2)",
    "Neutron Rest Mass (kg)",              "Planck's Constant (m^2 kg/s)", "Proton Rest Mass (kg)",
    "Speed of Light (m/sec)"};
// Index-aligned with defaultNames: entry i is the value of constant i. The first-run test pairs
// them as ConstantNamei and ConstantValuei.
const QStringList defaultValues{"6.02214199e+23", "1.3806503e-23",  "1.602176462e-19", "9.10938188e-31",
                                "96485.3415",     "6.673e-11",      "1.67492716e-27",  "6.62606876e-34",
                                "1.67262158e-27", "299792458"};

// Reads the Constants menu's item texts top to bottom through the app's menu bar, so a test can
// compare what the menu shows with the list page or with defaultNames.
QStringList menuTexts()
{
    QStringList texts;
    for (int i = 0; i < App().MenuBar->MenuConstantCount(); ++i)
        texts << App().MenuBar->MenuConstant(i)->text();
    return texts;
}

// Texts of a list widget's rows in display order; an empty list gives an empty QStringList.
QStringList listRows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Finds a confirmation sheet of type T among the top-level widgets and returns the first visible
// one, or null when none shows. Hidden widgets are skipped, so a sheet already closed but not yet
// deleted is not returned.
template <class T>
T* sheet()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<T*>(w); s && s->isVisible())
            return s;
    return nullptr;
}

// Notes the page shown at every resize of the window.
class ResizeWatch : public QObject {
public:
    // The filter is installed on the window for as long as this object lives. Tests keep it on the
    // stack, and destroying it removes the filter.
    explicit ResizeWatch(PreferencesWindow* window) : window(window) { window->installEventFilter(this); }
    // Index of the page panel at each Resize event, in arrival order. A page switch is expected to
    // log only the empty page, index 4, and a click that changes nothing is expected to log
    // nothing.
    QList<int> pagesWhileResizing;

protected:
    // Only records; returning false lets every event, resizes included, reach the window
    // unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            pagesWhileResizing << window->PreferencesPagePanel->currentIndex();
        return false;
    }

private:
    PreferencesWindow* window;
};

}

// Qt Test runs the private slots in declaration order, each between init and cleanup; a slot with
// a matching _data slot runs once per data row.
class TestPreferencesWindow : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    // Platform double that the tests read for beeps, played sounds and shown messages. It is
    // rebuilt in each init, so every count starts at zero.
    std::unique_ptr<FakePlatform> fake;
    // Keyring double: tests seed its secrets, switch it to Silent so it never answers, and count
    // its reads.
    std::unique_ptr<FakeSecretStore> keyring;
    // The main window singleton while it is open; set to null by closeMain.
    CalcWindow* calc = nullptr;

    // Full path of the settings file in the temporary folder that init gives the platform double
    // as its prefs folder.
    QString prefsPath() const { return QDir(prefsDir.path()).filePath(prefsFileName); }

    // Builds a settings file on disk before the main window opens. The module is reset and named,
    // fill sets the values, and WriteOut saves them. A second reset makes the next start-up read
    // from the file rather than from what the module holds in memory. Callers close the main
    // window first.
    void writePrefs(const std::function<void()>& fill)
    {
        PrefsModule::ResetForTesting();
        PrefsModule::SetName(prefsFileName, "PREF");
        fill();
        QVERIFY(PrefsModule::WriteOut());
        PrefsModule::ResetForTesting();
    }

    // Shows the main window and waits until it is exposed and its start-up message timer has
    // stopped.
    void openMain()
    {
        calc = &CalcWindow::instance();
        calc->show();
        QVERIFY(QTest::qWaitForWindowExposed(calc));
        // The start-up tasks reset the value shown; they run before the test acts.
        QTRY_VERIFY(!calc->StartupMessageTimer->isActive());
    }

    // The same path as the Preferences... menu command. existing() returns the single preferences
    // window, or null if none opened. Posted events are run only when there is a window, before
    // the caller reads its page, size or focus.
    PreferencesWindow* preferences()
    {
        App()._EditPreferences_Action();
        PreferencesWindow* window = PreferencesWindow::existing();
        if (window)
            QCoreApplication::processEvents();
        return window;
    }

    // The same path as Customize...; pending events are always processed before the window, or
    // null, is returned.
    PreferencesWindow* customize()
    {
        App()._MenuCustomize_Action();
        QCoreApplication::processEvents();
        return PreferencesWindow::existing();
    }

    // Closes the window as its close box does, which is the step that writes the settings and
    // saves. Delivering DeferredDelete destroys the window object, so existing() must then be
    // null. With no window open, only the delete and the check run.
    void closePreferences()
    {
        if (PreferencesWindow* window = PreferencesWindow::existing())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!PreferencesWindow::existing());
    }

    // Closing the main window also closes an open preferences window and saves its own settings;
    // pending deletes are then delivered so the singleton is gone before the next openMain.
    void closeMain()
    {
        if (calc)
            calc->close();
        calc = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Refuses a disabled control and names it in the failure, since a click on it would do nothing
    // and the test would fail further on with a less clear message. The press lands at the
    // widget's centre.
    static void click(QWidget* control)
    {
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
    }

    // A check box clicked on its box, not its caption.
    static void tick(QCheckBox* box)
    {
        // Eight pixels in from the left edge and halfway down.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

private slots:
    // Runs once for the whole class. The C locale makes number texts such as "0.333333333" come
    // out as the expected strings. The resources folder, taken from the TALLYMOOR_SOURCE_DIR
    // environment variable, supplies the toolbar pictures and sound files.
    void initTestCase()
    {
        QVERIFY(prefsDir.isValid());
        QLocale::setDefault(QLocale::c());
        SetResourcesFolderOverride(QString::fromUtf8(qgetenv("TALLYMOOR_SOURCE_DIR")) + "/resources");
    }

    // Runs before every test. The fake and its prefs folder are set up before openMain, because
    // start-up reads the settings from that folder. Deleting the file makes each test a first run
    // unless it writes its own. The keyring's wait is set to 300 ms, which
    // passwordSetWithoutTypingIsStored waits out.
    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        QFile::remove(prefsPath());
        PrefsModule::ResetForTesting();
        ProxyPassword::ResetForTesting();
        ProxyPassword::SetWaitForTesting(300);
        keyring = std::make_unique<FakeSecretStore>();
        openMain();
    }

    // Runs after every test, in reverse dependency order: the preferences window closes before the
    // main window, and the doubles go last. The locale is reset because the constant tests change
    // the default.
    void cleanup()
    {
        closePreferences();
        closeMain();
        if (TapeWindow* tape = TapeWindow::existing())
            tape->hide();
        keyring.reset();
        ProxyPassword::ResetForTesting();
        fake.reset();
        QLocale::setDefault(QLocale::c());
    }

    // ---- Frame and toolbar -------------------------------------------------------

    void menuCommandsOpenTheirPage_data()
    {
        // Each row gives the menu command used, the page index expected, the window size for that
        // page and the one toolbar button expected to be selected.
        QTest::addColumn<bool>("viaCustomize");
        QTest::addColumn<int>("page");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Preferences...") << false << 0 << QSize(355, 240) << "GeneralButtonCanvas";
        QTest::newRow("Customize...") << true << 2 << QSize(365, 405) << "ConstantsButtonCanvas";
    }
    void menuCommandsOpenTheirPage()
    {
        QFETCH(bool, viaCustomize);
        QFETCH(int, page);
        QFETCH(QSize, size);
        QFETCH(QString, selected);
        // The window is opened with the row's command; the reverse command is used further down.
        PreferencesWindow* window = viaCustomize ? customize() : preferences();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Tallymoor Preferences"));
        QCOMPARE(window->PreferencesPagePanel->currentIndex(), page);
        QCOMPARE(window->size(), size);
        QStringList selectedButtons;
        for (const PrefToolbarButton* button : window->findChildren<PrefToolbarButton*>())
            if (button->selected)
                selectedButtons << button->objectName();
        // Exactly one button is selected: the list must hold that name and nothing else.
        QCOMPARE(selectedButtons, QStringList{selected});

        // The other command switches the same window at once.
        PreferencesWindow* again = viaCustomize ? preferences() : customize();
        // The second command reuses the open window and never makes a second one.
        QCOMPARE(again, window);
        QCOMPARE(window->PreferencesPagePanel->currentIndex(), viaCustomize ? 0 : 2);
    }

    void toolbarSwitchesPagesThroughTheEmptyPage_data()
    {
        // Rows give a toolbar button, the page it shows and that page's size. The last row puts
        // the window at the top of the screen, to check that the growing window keeps its top-left
        // corner there too.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("Sound") << "SoundButtonCanvas" << 1 << QSize(290, 425) << QPoint(120, 150);
        QTest::newRow("Constants") << "ConstantsButtonCanvas" << 2 << QSize(365, 405) << QPoint(120, 150);
        QTest::newRow("Network") << "ProxyButtonCanvas" << 3 << QSize(365, 310) << QPoint(120, 150);
        QTest::newRow("Sound, at the top of the screen") << "SoundButtonCanvas" << 1 << QSize(290, 425) << QPoint(120, 0);
    }
    void toolbarSwitchesPagesThroughTheEmptyPage()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(QSize, size);
        QFETCH(QPoint, position);
        PreferencesWindow* window = preferences();
        // The corner is read back from geometry after the move, so the comparison holds wherever
        // the move settled.
        window->move(position);
        const QPoint topLeft = window->geometry().topLeft();
        // Installed only after opening, so just the resizes caused by the click are logged.
        ResizeWatch watch(window);
        auto* toolbarButton = window->findChild<PrefToolbarButton*>(button);
        click(toolbarButton);
        QCOMPARE(window->PreferencesPagePanel->currentIndex(), page);
        QCOMPARE(window->size(), size);
        QCOMPARE(window->geometry().topLeft(), topLeft);
        // At least one resize must happen, and every one of them while the empty page (index 4) is
        // shown, so no real page is ever drawn at an in-between size.
        QVERIFY(!watch.pagesWhileResizing.isEmpty());
        for (int shown : watch.pagesWhileResizing)
            QCOMPARE(shown, 4);
        QVERIFY(toolbarButton->selected);
        QVERIFY(!window->GeneralButtonCanvas->selected);

        // The shown page's button changes nothing.
        watch.pagesWhileResizing.clear();
        // A second click on the selected button.
        click(toolbarButton);
        QCOMPARE(window->PreferencesPagePanel->currentIndex(), page);
        QCOMPARE(window->size(), size);
        // No resize at all for the page already shown.
        QVERIFY(watch.pagesWhileResizing.isEmpty());
    }

    void toolbarPicturesAreOurEight()
    {
        // Four pairs of picture ids, an icon and its mask. Each must load, and the mask must be
        // the size of its icon for the masking to line up.
        for (const auto& [icon, mask] : {std::pair{1211, 1213}, {1207, 1209}, {1200, 1202}, {1215, 1216}}) {
            const QImage picture = ToolbarPicture(icon);
            const QImage maskPicture = ToolbarPicture(mask);
            QVERIFY2(!picture.isNull() && !maskPicture.isNull(), qPrintable(QString::number(icon)));
            QCOMPARE(maskPicture.size(), picture.size());
        }
        // Drawn: the icon shows through its mask, above the caption.
        PreferencesWindow* window = preferences();
        // The General button as drawn: icon through mask, with the caption.
        const QImage drawn = window->GeneralButtonCanvas->Composed();
        // At least one of two points inside the icon area is not white, so the icon was drawn.
        QVERIFY(drawn.pixelColor(35, 40) != QColor(Qt::white) || drawn.pixelColor(30, 33) != QColor(Qt::white));
        // The corner shows the background, a grey with value 0.82 in HSV, compared as RGB.
        QCOMPARE(drawn.pixelColor(2, 2).rgb(), QColor::fromHsvF(0, 0, 0.82).rgb());
    }

    // ---- Keys ---------------------------------------------------------------------

    // The keys of the main window's tabs turn the pages as the toolbar does,
    // round the four, wherever the focus is; the toolbar still takes none.
    void pageKeysShowTheNextAndPreviousPage_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("page");
        // Modifiers are kept as int in the data table and turned back into Qt::KeyboardModifiers
        // at the key click.
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Tab") << 0 << int(Qt::Key_Tab) << ctrl << 1;
        // Wrap-around: forward from page 3 goes to page 0, and Ctrl+PageUp from page 0 further
        // down goes to page 3.
        QTest::newRow("Ctrl+Tab on the last page") << 3 << int(Qt::Key_Tab) << ctrl << 0;
        QTest::newRow("Ctrl+PageDown in the constants list") << 2 << int(Qt::Key_PageDown) << ctrl << 3;
        QTest::newRow("Ctrl+Shift+Tab") << 2 << int(Qt::Key_Tab) << ctrlShift << 1;
        QTest::newRow("Ctrl+Shift+Backtab") << 1 << int(Qt::Key_Backtab) << ctrlShift << 0;
        QTest::newRow("Ctrl+PageUp on the first page") << 0 << int(Qt::Key_PageUp) << ctrl << 3;
    }
    void pageKeysShowTheNextAndPreviousPage()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, page);
        // Window size of each page by index, the same sizes the toolbar tests expect.
        const QSize sizes[] = {{355, 240}, {290, 425}, {365, 405}, {365, 310}};
        PreferencesWindow* window = preferences();
        // The starting page is set directly, with its own size, so the toolbar plays no part in
        // the setup.
        window->ShowPage(from, sizes[from].width(), sizes[from].height());
        // The window must be active for the key to reach a focused widget.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focus = window->focusWidget();
        QVERIFY(focus);
        // The key goes to whichever widget holds the focus on the starting page.
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(window->PreferencesPagePanel->currentIndex(), page);
        QCOMPARE(window->size(), sizes[page]);
        QStringList selected;
        for (const PrefToolbarButton* button : window->findChildren<PrefToolbarButton*>()) {
            // No toolbar button can take the focus, whatever page shows.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            if (button->selected)
                selected << button->objectName();
        }
        const char* buttons[] = {"GeneralButtonCanvas", "SoundButtonCanvas", "ConstantsButtonCanvas",
                                 "ProxyButtonCanvas"};
        QCOMPARE(selected, QStringList{buttons[page]});
        QVERIFY(window->focusWidget());
        // The focus moves into the page now shown and does not stay on the old page.
        QVERIFY(window->PreferencesPagePanel->widget(page)->isAncestorOf(window->focusWidget()));
    }

    // The window has no Cancel: the keys close it as its close box does,
    // saving, wherever the focus is.
    void escapeAndCtrlWCloseAndSave_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Each of four controls gets a row for Escape and a row for Ctrl+W, eight rows in all.
        for (const char* focus : {"ShowMemoryButtonsCheckBox", "NumberSoundPopUp", "ConstantsListBox", "NewMenuItemNameEditField"}) {
            QTest::addRow("Escape in %s", focus) << focus << int(Qt::Key_Escape) << 0;
            QTest::addRow("Ctrl+W in %s", focus) << focus << int(Qt::Key_W) << int(Qt::ControlModifier);
        }
    }
    void escapeAndCtrlWCloseAndSave()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // Declared before the window opens, so every write and save made while it is open or
        // closing is recorded as "Key=Value" and counted.
        RecordingPrefsStore store;
        // A QPointer reads null once the window is deleted, rather than dangling.
        const QPointer<PreferencesWindow> window = preferences();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // A change whose write can be looked for after the closing.
        tick(window->ShowMemoryButtonsCheckBox);
        auto* control = window->findChild<QWidget*>(focus);
        QVERIFY(control);
        // The page holding the control is shown so that the control is visible and can take the
        // focus. 365 by 425 is the largest page width and height, so any page fits.
        for (int page = 0; page < 4; ++page)
            if (window->PreferencesPagePanel->widget(page)->isAncestorOf(control))
                window->ShowPage(page, 365, 425);
        control->setFocus();
        // Focus changes arrive through events, so the check retries until the control has the
        // focus.
        QTRY_COMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The window is gone from existing() straight after the key, even before its deferred
        // delete runs.
        QVERIFY(!PreferencesWindow::existing());
        // The key closes with exactly one save, as the close box does.
        QCOMPARE(store.writeOuts, 1);
        QVERIFY(store.writes.contains("ShowMemoryButtonsSetting=True"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // Escape in an open pop-up closes the pop-up alone.
    void escapeInAnOpenPopUpLeavesTheWindowOpen()
    {
        PreferencesWindow* window = preferences();
        // The Sound page; its first pop-up is expected to hold the focus once the page shows.
        window->ShowPage(1, 290, 425);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QComboBox* popUp = window->SoundPopUp[0];
        QCOMPARE(window->focusWidget(), popUp);
        // Space opens the pop-up's list, which becomes the active pop-up widget.
        QTest::keyClick(popUp, Qt::Key_Space);
        QTRY_VERIFY(QApplication::activePopupWidget());
        // Escape goes to the focus widget, which is inside the open list, not the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(PreferencesWindow::existing(), window);
        QVERIFY(window->isVisible());
    }

    // ---- Closing -----------------------------------------------------------------

    void firstRunClosingWritesEverySettingInOrderAndSavesOnce()
    {
        // Records every write made while the window is open and while it closes.
        RecordingPrefsStore store;
        preferences();
        // Writes made while opening are dropped, so only the closing's writes are compared.
        store.writes.clear();
        closePreferences();

        QStringList expected;
        // The expected closing writes, in exact order: the ten name and value pairs, then the
        // count, the five sound numbers, the five sound switches, the proxy settings and the
        // memory-button setting.
        for (int i = 0; i < 10; ++i)
            expected << QString("ConstantName%1=%2").arg(i).arg(defaultNames[i])
                     << QString("ConstantValue%1=%2").arg(i).arg(defaultValues[i]);
        expected << "NumberOfConstants=10" << "NumberSndNumber=6" << "CalculationSndNumber=2" << "ErrorSndNumber=1"
                 << "ClearSndNumber=5" << "ResultSndNumber=10" << "UseNumberSnd=True" << "UseCalculationSnd=True"
                 << "UseErrorSnd=True" << "UseClearSnd=True" << "UseResultSnd=True" << "UseProxyServer=False"
                 << "ProxyServerName=proxy.tallymoor.invalid" << "ProxyServerPort=8080"
                 << "ProxyServerUser=username" << "ProxyServerPassword=" << "ShowMemoryButtonsSetting=False";
        QCOMPARE(store.writes, expected);
        QCOMPARE(store.writeOuts, 1);
        // On closing, the menu is rebuilt from the working list.
        QCOMPARE(menuTexts(), defaultNames);
        QCOMPARE(GlobalStuff::NumberOfConstants, 10);
        // Masking with 0x0fff drops Qt's owner bits and keeps the user, group and other bits. Only
        // read and write for the user may remain, so nobody else may read the saved file, password
        // included.
        QCOMPARE(QFile::permissions(prefsPath()) & 0x0fff, QFile::ReadUser | QFile::WriteUser);
    }

    void closingTheMainWindowFirstKeepsBothSetsOfEdits()
    {
        PreferencesWindow* window = preferences();
        // The two changes are saved by different windows; closing the main window first must keep
        // both.
        click(window->DecimalsUpArrow);  // 8 -> 9, saved by the main window
        tick(window->ShowMemoryButtonsCheckBox);  // saved by the preferences window
        // Closing the main window closes the preferences window with it.
        closeMain();
        QVERIFY(!PreferencesWindow::existing());
        // Resetting and naming the module again rereads the file, so the values checked are the
        // ones on disk.
        PrefsModule::ResetForTesting();
        PrefsModule::SetName(prefsFileName, "PREF");
        QCOMPARE(PrefsModule::GetNumberValue("NumOfDec", -1, true), 9.0);
        QCOMPARE(PrefsModule::GetBooleanValue("ShowMemoryButtonsSetting", false, true), true);
        QCOMPARE(PrefsModule::GetNumberValue("NumberOfConstants", -1, true), 10.0);
    }

    // ---- General -----------------------------------------------------------------

    void decimalArrowsRebuildTheFormats_data()
    {
        // Each row gives the starting decimals, the arrow clicked (+1 up, -1 down, 0 none), the
        // number shown and the four formats. For example, 8 up gives 9, so "-#.#########" has nine
        // '#' and the small positive number is 0.000000001. Ten is the top and 0 the bottom. At 0
        // the formats drop to "-#." and the small numbers stay at 0.1, the same as with 1.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("formats");
        QTest::newRow("8 shown") << 8 << 0 << "8"
                                 << QStringList{"-#.########", "-#.########e+", "0.00000001", "-0.00000001"};
        QTest::newRow("8 up") << 8 << +1 << "9"
                              << QStringList{"-#.#########", "-#.#########e+", "0.000000001", "-0.000000001"};
        QTest::newRow("10 up stays") << 10 << +1 << "10"
                                     << QStringList{"-#.##########", "-#.##########e+", "0.0000000001",
                                                    "-0.0000000001"};
        QTest::newRow("1 down") << 1 << -1 << "0" << QStringList{"-#.", "-#.e+", "0.1", "-0.1"};
        QTest::newRow("0 down stays") << 0 << -1 << "0" << QStringList{"-#.", "-#.e+", "0.1", "-0.1"};
        QTest::newRow("1 shown") << 1 << 0 << "1" << QStringList{"-#.#", "-#.#e+", "0.1", "-0.1"};
    }
    void decimalArrowsRebuildTheFormats()
    {
        QFETCH(int, start);
        QFETCH(int, step);
        QFETCH(QString, shown);
        QFETCH(QStringList, formats);
        // Set before opening, so the window reads this number.
        GlobalStuff::NumberOfDecimals = start;
        PreferencesWindow* window = preferences();
        if (step > 0)
            click(window->DecimalsUpArrow);
        else if (step < 0)
            click(window->DecimalsDownArrow);
        QCOMPARE(window->NumberOfDecimalsEditField->text(), shown);
        QCOMPARE((QStringList{GlobalStuff::NoExponentFormat, GlobalStuff::ExponentFormat,
                              GlobalStuff::SmallPositiveNumber, GlobalStuff::SmallNegativeNumber}),
                 formats);
        // The number can be changed only through the arrows: the field takes no focus and no
        // typing.
        QCOMPARE(window->NumberOfDecimalsEditField->focusPolicy(), Qt::NoFocus);
        QVERIFY(window->NumberOfDecimalsEditField->isReadOnly());
    }

    void decimalsReformatTheDisplayAtOnce()
    {
        // A finished value, 1/3, is set directly. With 9 decimals after the arrow, the display
        // must read "0.333333333".
        calc->Result = 1.0 / 3;
        PreferencesWindow* window = preferences();
        click(window->DecimalsUpArrow);
        QCOMPARE(calc->Display->text(), QString("0.333333333"));
    }

    // A change of decimals redraws a finished value only: an error keeps its
    // text, an entry its own digits and exponent, and the new decimals show
    // from the next value. Opening the window changes none of them either.
    void decimalsRedrawOnlyAFinishedValue_data()
    {
        // Keys typed before the window opens; after closing it, more keys are typed and the
        // display, exponent and result are checked. In the first row, "12e3" and then "4" continue
        // the exponent to 34, so 12 shows with "+34" and the result is 12 × 10^34 = 1.2e35.
        QTest::addColumn<QString>("before");  // typed on the calculator
        QTest::addColumn<int>("step");        // the arrow clicked; 0: the window only opened
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<double>("result");
        const double inf = std::numeric_limits<double>::infinity();
        // The rows with "=" show the new decimals taking effect only at the next finished value.
        // For example, 1.123456789 keeps its typed digits until "=" shows 1.1234568 with seven
        // decimals.
        QTest::newRow("exponent entry, window opened") << "12e3" << 0 << "4" << "12" << "+34" << 1.2e35;
        QTest::newRow("exponent entry, window opened, then =") << "12e3" << 0 << "4=" << "1.2" << "+35" << 1.2e35;
        QTest::newRow("exponent entry, fewer decimals") << "12e3" << -1 << "4" << "12" << "+34" << 1.2e35;
        // "16=√" takes the root of 16, giving 4; "e3" and "4" then make 4e34. The display keeps
        // "4." whichever arrow was clicked.
        QTest::newRow("exponent after a function, fewer decimals") << "16=√e3" << -1 << "4" << "4." << "+34"
                                                                   << 4e34;
        QTest::newRow("exponent after a function, more decimals") << "16=√e3" << +1 << "4" << "4." << "+34"
                                                                  << 4e34;
        QTest::newRow("typed entry, window opened") << "12.50" << 0 << "" << "12.50" << "" << 12.5;
        QTest::newRow("typed entry, fewer decimals") << "1.123456789" << -1 << "" << "1.123456789" << ""
                                                     << 1.123456789;
        QTest::newRow("typed entry, fewer decimals, then =") << "1.123456789" << -1 << "=" << "1.1234568" << ""
                                                             << 1.123456789;
        QTest::newRow("result, fewer decimals") << "2/3=" << -1 << "" << "0.6666667" << "" << 2.0 / 3;
        // Overflow and not-a-number results keep "Error." through both arrows. The result stays
        // infinite, negative infinite or NaN.
        QTest::newRow("overflow, window opened") << "1/0=" << 0 << "" << "Error." << "" << inf;
        QTest::newRow("overflow, more decimals") << "1/0=" << +1 << "" << "Error." << "" << inf;
        QTest::newRow("negative overflow, fewer decimals") << "0-1=/0=" << -1 << "" << "Error." << "" << -inf;
        QTest::newRow("not a number, more decimals") << "0/0=" << +1 << "" << "Error." << ""
                                                     << std::numeric_limits<double>::quiet_NaN();
    }
    void decimalsRedrawOnlyAFinishedValue()
    {
        QFETCH(QString, before);
        QFETCH(int, step);
        QFETCH(QString, after);
        QFETCH(double, result);
        // Types a string on the main window: √ is sent as Ctrl+R and every other character as its
        // Latin-1 key.
        const auto type = [this](const QString& keys) {
            for (QChar key : keys) {
                if (key == u'√')
                    QTest::keyClick(calc, Qt::Key_R, Qt::ControlModifier);
                else
                    QTest::keyClick(calc, key.toLatin1());
            }
        };
        type(before);
        // The message line is captured before the window opens; neither the opening nor the arrow
        // may change it.
        const QString message = calc->MessageText->text();
        PreferencesWindow* window = preferences();
        if (step > 0)
            click(window->DecimalsUpArrow);
        else if (step < 0)
            click(window->DecimalsDownArrow);
        // Closed before the remaining keys, so they reach the main window.
        closePreferences();
        type(after);
        QTEST(calc->Display->text(), "display");
        QTEST(calc->ExponentText->text(), "exponent");
        QCOMPARE(calc->Result, result);
        QCOMPARE(calc->MessageText->text(), message);
    }

    // Start-up brings the stored number of decimals within its bounds and
    // keeps the stored masks. Opening the window shows the number and brings
    // masks that differ from it in line, and a finished value is shown again
    // through them; an entry and an error keep what they show.
    void openingBringsTheMasksInLineWithTheDecimals_data()
    {
        // The stored decimals are brought within 0 to 10 at start-up: 99 becomes 10, -7 becomes 0
        // and 4 stays 4. The stored masks always have eight places, so they differ from every
        // row's decimals. For example, with 10, the result of 10/3 is drawn again as 3.3333333333.
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("exponent");
        QTest::newRow("99, a result") << 99.0 << "10/3=" << 10 << "3.3333333333" << "";
        QTest::newRow("-7, a result") << -7.0 << "10/3=" << 0 << "3." << "";
        QTest::newRow("4, a result") << 4.0 << "10/3=" << 4 << "3.3333" << "";
        // 2e20/3 is about 6.6667e19: the mask gives four places and the exponent shows as "+19".
        QTest::newRow("4, a result with exponent") << 4.0 << "2e20/3=" << 4 << "6.6667" << "+19";
        QTest::newRow("99, typed entry") << 99.0 << "1.125" << 10 << "1.125" << "";
        QTest::newRow("-7, typed entry") << -7.0 << "1.125" << 0 << "1.125" << "";
        QTest::newRow("4, exponent entry") << 4.0 << "12e3" << 4 << "12" << "+3";
        QTest::newRow("-7, error") << -7.0 << "1/0=" << 0 << "Error." << "";
        QTest::newRow("4, error") << 4.0 << "1/0=" << 4 << "Error." << "";
    }
    void openingBringsTheMasksInLineWithTheDecimals()
    {
        QFETCH(double, stored);
        QFETCH(QString, keys);
        QFETCH(int, decimals);
        // The main window saves its settings when it closes, so the file is written only after it
        // has closed, or that save would replace the stored values.
        closeMain();
        writePrefs([stored] {
            PrefsModule::SetNumberValue("NumOfDec", stored, true);
            PrefsModule::SetStringValue("NoExpFormat", "-#.########", true);
            PrefsModule::SetStringValue("ExpFormat", "-#.########e+", true);
            PrefsModule::SetStringValue("SmallPosNumber", "0.00000001", true);
            PrefsModule::SetStringValue("SmallNegNumber", "-0.00000001", true);
        });
        openMain();
        // Start-up has already clamped the number but kept the stored eight-place mask.
        QCOMPARE(GlobalStuff::NumberOfDecimals, decimals);
        QCOMPARE(GlobalStuff::NoExponentFormat, QString("-#.########"));
        for (QChar key : keys)
            QTest::keyClick(calc, key.toLatin1());
        const QString message = calc->MessageText->text();

        PreferencesWindow* window = preferences();
        QCOMPARE(window->NumberOfDecimalsEditField->text(), QString::number(decimals));
        // One '#' per decimal: for 4, the expected mask is "-#.####".
        const QString places(decimals, '#');
        QCOMPARE(GlobalStuff::NoExponentFormat, "-#." + places);
        QCOMPARE(GlobalStuff::ExponentFormat, "-#." + places + "e+");
        QTEST(calc->Display->text(), "display");
        QTEST(calc->ExponentText->text(), "exponent");
        QCOMPARE(calc->MessageText->text(), message);
    }

    // Masks that the number of decimals gives are left as they are, and
    // nothing is drawn again: a value not yet shown stays unshown.
    void openingWithMasksOfItsDecimalsRedrawsNothing()
    {
        // Masks that match 4 decimals exactly.
        closeMain();
        writePrefs([] {
            PrefsModule::SetNumberValue("NumOfDec", 4, true);
            PrefsModule::SetStringValue("NoExpFormat", "-#.####", true);
            PrefsModule::SetStringValue("ExpFormat", "-#.####e+", true);
            PrefsModule::SetStringValue("SmallPosNumber", "0.0001", true);
            PrefsModule::SetStringValue("SmallNegNumber", "-0.0001", true);
        });
        openMain();
        for (QChar key : QString("10/3="))
            QTest::keyClick(calc, key.toLatin1());
        QCOMPARE(calc->Display->text(), QString("3.3333"));
        // Set directly without drawing; if opening redrew the display, "0.6667" would appear
        // instead of "3.3333".
        calc->Result = 2.0 / 3;
        PreferencesWindow* window = preferences();
        QCOMPARE(window->NumberOfDecimalsEditField->text(), QString("4"));
        QCOMPARE(GlobalStuff::NoExponentFormat, QString("-#.####"));
        QCOMPARE(calc->Display->text(), QString("3.3333"));
    }

    void generalBoxesSetTheirSettings()
    {
        PreferencesWindow* window = preferences();
        // Each tick sets its global at once, not only at closing.
        tick(window->SaveDisplayValueCheckBox);
        QVERIFY(GlobalStuff::SaveDisplay);
        tick(window->SaveMemoryBanksCheckBox);
        QVERIFY(GlobalStuff::SaveMemoryBanks);
        // Help tags: the Constants page follows at once, the main window at closing.
        tick(window->ShowHelpTagsCheckBox);
        QVERIFY(window->ConstantsListBox->toolTip().isEmpty());
        QVERIFY(GlobalStuff::ShowHelpTags);
        closePreferences();
        QVERIFY(!GlobalStuff::ShowHelpTags);
        QVERIFY(calc->ButtonEqual->toolTip().isEmpty());
    }

    // ---- Sound -------------------------------------------------------------------

    void soundChoicesPreviewOnceAndOpeningIsSilent()
    {
        PreferencesWindow* window = preferences();
        click(window->SoundButtonCanvas);
        // Opening and switching to the Sound page play nothing.
        QVERIFY(fake->sounds.isEmpty());
        // The defaults 6, 2, 1, 5 and 10, one item further (the last one back).
        const QStringList expected{"Thump.snd", "Clickclack.snd", "Click.snd", "Pop.snd", "Type.snd"};
        for (int row = 0; row < 5; ++row) {
            // The five rows in order: number, calculation, error, clear and result.
            QComboBox* popup = window->SoundPopUp[size_t(row)];
            const int before = int(fake->sounds.size());
            popup->setFocus();
            // Down moves one item forward. The last row starts on its last item, so it moves up
            // instead.
            QTest::keyClick(popup, row == 4 ? Qt::Key_Up : Qt::Key_Down);
            // Exactly one preview per change.
            QCOMPARE(int(fake->sounds.size()), before + 1);
            QVERIFY2(fake->sounds.last().endsWith(expected[row]), qPrintable(fake->sounds.last()));
        }
        // The number sound's pop-up moved from 6 to 7.
        QCOMPARE(GlobalStuff::NumberSound, GlobalStuff::ChooseSoundFromNumber(7));

        // Choosing the item already shown previews it too.
        emit window->SoundPopUp[0]->activated(7);
        QCOMPARE(fake->sounds.size(), 6);
        QVERIFY(fake->sounds.last().endsWith("Thump.snd"));
    }

    void switchedOffRowHasItsPopUpDisabled()
    {
        // Set before opening, so the window starts with the error row off.
        GlobalStuff::UseErrorSound = false;
        PreferencesWindow* window = preferences();
        QVERIFY(!window->SoundCheckBox[2]->isChecked());
        // An unticked row's pop-up is disabled; the other rows stay enabled.
        QVERIFY(!window->SoundPopUp[2]->isEnabled());
        QVERIFY(window->SoundPopUp[1]->isEnabled());
        click(window->SoundButtonCanvas);
        tick(window->SoundCheckBox[0]);
        QVERIFY(!GlobalStuff::UseNumberSound);
        QVERIFY(!window->SoundPopUp[0]->isEnabled());
        tick(window->SoundCheckBox[2]);
        QVERIFY(GlobalStuff::UseErrorSound);
        QVERIFY(window->SoundPopUp[2]->isEnabled());
    }

    void restoringSoundsIsSilentAndTicksEveryRow()
    {
        // Turned off so that the restore must tick this row again.
        GlobalStuff::UseClearSound = false;
        PreferencesWindow* window = preferences();
        click(window->SoundButtonCanvas);
        // A change, so there is something to restore. The preview it plays is cleared on the next
        // line.
        QTest::keyClick(window->SoundPopUp[0], Qt::Key_Down);
        fake->sounds.clear();

        click(window->RestoreSoundDefaults);
        auto* restore = sheet<RestoreDefaultSoundsWindow>();
        QVERIFY(restore);
        // The sheet opens with one beep.
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(restore->Message->text(), QString("Are you sure you want to restore all sounds to their default values?"));
        click(restore->RestoreConstantsButton);
        // Deletes the closed sheet before the rows are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QStringList shown;
        for (QComboBox* popup : window->SoundPopUp)
            shown << popup->currentText();
        // The five default sounds by the names their pop-ups show.
        QCOMPARE(shown, (QStringList{"Pop", "Click", "Boop", "Keyboard", "Typetty"}));
        for (int row = 0; row < 5; ++row) {
            QVERIFY(window->SoundCheckBox[size_t(row)]->isChecked());
            QVERIFY(window->SoundPopUp[size_t(row)]->isEnabled());
        }
        QVERIFY(GlobalStuff::UseClearSound);
        QCOMPARE(GlobalStuff::NumberSound, GlobalStuff::ChooseSoundFromNumber(6));
        // Restoring the defaults plays no preview.
        QVERIFY(fake->sounds.isEmpty());

        // Armed again: the next choice plays.
        QTest::keyClick(window->SoundPopUp[4], Qt::Key_Up);
        QCOMPARE(fake->sounds.size(), 1);
    }

    // ---- Constants ---------------------------------------------------------------

    void constantsPageEditsTheWorkingList()
    {
        // Customize... opens straight onto the Constants page.
        PreferencesWindow* window = customize();
        QListWidget* list = window->ConstantsListBox;
        QCOMPARE(listRows(list), defaultNames);
        // Nothing is selected and the add fields are empty, so both Remove and Add are disabled.
        QVERIFY(!window->RemoveConstantButton->isEnabled() && !window->AddConstantButton->isEnabled());

        // Selecting a row puts its value in the value field.
        list->setCurrentRow(9);
        QCOMPARE(window->ConstantValueEditField->text(), QString("299792458"));
        click(window->MoveUpButton);
        QCOMPARE(list->item(8)->text(), QString("Speed of Light (m/sec)"));
        QCOMPARE(list->currentRow(), 8);
        // Still enabled, since row 8 is not the top.
        QVERIFY(window->MoveUpButton->isEnabled());

        // While open, the menu keeps its names and its constant items are disabled.
        App().MenuBar->EnableMenuItems();
        QVERIFY(!App().MenuBar->MenuConstant(0)->isEnabled());
        QVERIFY(App().MenuBar->Item("MenuCustomize")->isEnabled());
        QCOMPARE(menuTexts(), defaultNames);

        window->ConstantValueEditField->setFocus();
        // Typing in the field is what enables Change. The keys go in at the cursor beside the old
        // value, so setText then gives the exact new value.
        QTest::keyClicks(window->ConstantValueEditField, "3e8");
        QVERIFY(window->ChangeValueButton->isEnabled());
        window->ConstantValueEditField->setText("3e8");
        click(window->ChangeValueButton);
        // Row 8 now holds the constant that was moved up, so the change lands at index 8 of the
        // working values.
        QCOMPARE(GlobalStuff::ConstantValue[8], QString("3e8"));

        list->setCurrentRow(0);
        click(window->RemoveConstantButton);
        QCOMPARE(list->count(), 9);
        // After a removal no row is selected: the value field empties and Remove is disabled.
        QVERIFY(window->ConstantValueEditField->text().isEmpty());
        QVERIFY(!window->RemoveConstantButton->isEnabled());

        closePreferences();
        // Rows 1 to 7 of the defaults, then the two that swapped places. The first constant was
        // removed.
        QStringList expected = defaultNames.mid(1, 7);
        expected << "Speed of Light (m/sec)" << "Proton Rest Mass (kg)";
        QCOMPARE(menuTexts(), expected);
        QCOMPARE(GlobalStuff::NumberOfConstants, 9);
        // Once the window is closed, the constant items enable again.
        App().MenuBar->EnableMenuItems();
        QVERIFY(App().MenuBar->MenuConstant(0)->isEnabled());
    }

    // Add and Change take only a value that the Constants menu reads whole;
    // any other beeps and stays in its field to be put right. A value that
    // reads whole with "." as its point is stored as typed; one read in the
    // locale's own way is stored in that form, so that the menu gives the
    // same number once the locale has changed. A value that both ways read
    // whole as different numbers is refused with a message naming both.
    void constantValueIsTakenOnlyWhenItReadsWhole_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");  // empty: refused
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("message");  // the refusal's message; empty: a beep alone
        // Adds a row labelled by locale and name; its message is empty, so a refusal brings a beep
        // alone.
        const auto row = [](const char* locale, const QString& value, const char* stored, double number,
                            const QString& name = QString()) {
            QTest::addRow("%s %s", locale, qPrintable(name.isEmpty() ? value : name))
                << locale << value << stored << number << QString();
        };
        // Under en_US, "299,792,458" reads whole with grouping and is stored in point form,
        // "299792458". "3,5" reads whole in neither form and is refused.
        row("en_US", "299,792,458", "299792458", 299792458.0, "grouped");
        row("en_US", "3,5", "", 0.0, "comma decimals");
        row("en_US", "6.02214199e+23", "6.02214199e+23", 6.02214199e+23, "exponent as typed");
        // Under de_DE, the comma is the decimal point, so "3,5" is stored as "3.5". "1.50" reads
        // whole as a point form and is kept as typed.
        row("de_DE", "3,5", "3.5", 3.5, "comma decimals");
        row("de_DE", "-1.234,5", "-1234.5", -1234.5, "grouped with decimals");
        row("de_DE", "1.50", "1.50", 1.5, "point form as typed");
        row("de_DE", "0,1", "0.1", 0.1, "a tenth");
        row("fr_FR", "1\u00a0234,5", "1234.5", 1234.5, "no-break space");
        row("fr_FR", "6,673e-11", "6.673e-11", 6.673e-11, "comma exponent");
        row("hi_IN", "1,234,567", "", 0.0, "groups of three");
        row("ar_EG", "٣٫١٤", "3.14", 3.14, "own digits");
        row("ar_EG", "١٬٢٣٤٫٥", "1234.5", 1234.5, "own group separator");
        row("ar_EG", "2.50", "2.50", 2.5, "point form as typed");
        row("de_CH", "1'234.5", "1234.5", 1234.5, "apostrophe");
        row("tr_TR", "3,5 kg", "", 0.0, "trailing letters");
        row("C", "abc", "", 0.0, "letters");
        // Under de_DE, "-12.500" reads whole both ways: as -12.5 in point form and as -12500 with
        // "." as the German group separator. It is refused with a message giving both numbers and
        // how to type each.
        QTest::newRow("de_DE negative, two readings") << "de_DE" << "-12.500" << "" << 0.0
                                               << "\u201c-12.500\u201d can be read as -12.5 or as -12500. "
                                                  "Type -12,5 or -12500.";

        // Each text typed in four locales. "M": both the point form and the
        // locale's own form read it whole, as different numbers; null: refused.
        struct Cell {
            // "M" marks a text that reads whole both ways as different numbers; null marks a
            // refusal; any other text is the stored form.
            const char* stored;
            double number;
        };
        struct Typed {
            const char* value;
            Cell cells[4];
            // Used only for an "M" cell. Every such cell here falls under de_DE, the first locale
            // column.
            const char* message;  // under de_DE, for an "M" cell
        };
        // The column order of every row's cells.
        const char* locales[4] = {"de_DE", "fr_FR", "de_CH", "en_US"};
        // For example, "1,000" is stored as "1" under de_DE and fr_FR, refused under de_CH and
        // stored as "1000" under en_US. "1.234,5" is taken only under de_DE, as "1234.5".
        const Typed table[] = {
            {"12.500", {{"M", 0}, {"12.500", 12.5}, {"12.500", 12.5}, {"12.500", 12.5}},
             "\u201c12.500\u201d can be read as 12.5 or as 12500. Type 12,5 or 12500."},
            {"1.234", {{"M", 0}, {"1.234", 1.234}, {"1.234", 1.234}, {"1.234", 1.234}},
             "\u201c1.234\u201d can be read as 1.234 or as 1234. Type 1,234 or 1234."},
            {"9.807", {{"M", 0}, {"9.807", 9.807}, {"9.807", 9.807}, {"9.807", 9.807}},
             "\u201c9.807\u201d can be read as 9.807 or as 9807. Type 9,807 or 9807."},
            {"1.000", {{"M", 0}, {"1.000", 1}, {"1.000", 1}, {"1.000", 1}},
             "\u201c1.000\u201d can be read as 1 or as 1000. Type 1 or 1000."},
            {"1,000", {{"1", 1}, {"1", 1}, {nullptr, 0}, {"1000", 1000}}, nullptr},
            {"0.500", {{"0.500", 0.5}, {"0.500", 0.5}, {"0.500", 0.5}, {"0.500", 0.5}}, nullptr},
            {"1.234,5", {{"1234.5", 1234.5}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}}, nullptr},
            {"12,500", {{"12.5", 12.5}, {"12.5", 12.5}, {nullptr, 0}, {"12500", 12500}}, nullptr},
            {"3.14159", {{"3.14159", 3.14159}, {"3.14159", 3.14159}, {"3.14159", 3.14159}, {"3.14159", 3.14159}},
             nullptr},
            {"6.02214076e23",
             {{"6.02214076e23", 6.02214076e23}, {"6.02214076e23", 6.02214076e23}, {"6.02214076e23", 6.02214076e23},
              {"6.02214076e23", 6.02214076e23}},
             nullptr},
        };
        // Each table entry becomes four data rows, one per locale.
        for (const Typed& typed : table) {
            for (int i = 0; i < 4; ++i) {
                const Cell& cell = typed.cells[i];
                // Compared as bytes, since the marker is a plain C string.
                const bool twoReadings = cell.stored && QByteArray(cell.stored) == "M";
                QTest::addRow("table: %s under %s", typed.value, locales[i])
                    << locales[i] << QString::fromUtf8(typed.value)
                    << (cell.stored && !twoReadings ? QString::fromUtf8(cell.stored) : QString()) << cell.number
                    << (twoReadings ? QString::fromUtf8(typed.message) : QString());
            }
        }
    }
    void constantValueIsTakenOnlyWhenItReadsWhole()
    {
        QFETCH(QString, locale);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QFETCH(double, number);
        QFETCH(QString, message);
        // Whether the value should be accepted at all.
        const bool taken = !stored.isEmpty();
        // A refusal with a message expects it once per attempt; a plain refusal expects none.
        const QStringList messages = message.isEmpty() ? QStringList() : QStringList{message};
        // The locale is set before the window opens, so both Add and Change read the value under
        // it.
        QLocale::setDefault(QLocale(locale));
        PreferencesWindow* window = customize();

        window->NewMenuItemNameEditField->setText("Answer");
        window->NewMenuItemValueEditField->setText(value);
        click(window->AddConstantButton);
        QCOMPARE(fake->beeps, taken ? 0 : 1);
        QCOMPARE(fake->messages, messages);
        // Ten defaults plus the new constant when it is taken.
        QCOMPARE(window->ConstantsListBox->count(), taken ? 11 : 10);
        // On success both add fields are cleared. On refusal both keep what was typed, for
        // correction.
        QCOMPARE(window->NewMenuItemValueEditField->text(), taken ? QString() : value);
        QCOMPARE(window->NewMenuItemNameEditField->text(), taken ? QString() : QString("Answer"));
        if (taken) {
            // The new constant sits at index 10 and is selected, so its stored form shows in the
            // value field.
            QCOMPARE(GlobalStuff::ConstantValue[10], stored);
            QCOMPARE(window->ConstantValueEditField->text(), stored);
        }

        window->ConstantsListBox->setCurrentRow(0);
        window->ConstantValueEditField->setFocus();
        QTest::keyClick(window->ConstantValueEditField, Qt::Key_End);
        window->ConstantValueEditField->setText(value);
        // Change on row 0 with the same text.
        click(window->ChangeValueButton);
        // A refusal beeps once per attempt, so two in all.
        QCOMPARE(fake->beeps, taken ? 0 : 2);
        QCOMPARE(fake->messages, messages + messages);
        // A refused change leaves the first constant at its default value.
        QCOMPARE(GlobalStuff::ConstantValue[0], taken ? stored : QString("6.02214199e+23"));
        QCOMPARE(window->ConstantValueEditField->text(), taken ? stored : value);
        if (!taken)
            return;
        // Selecting another row and coming back reloads the field from the working list, which
        // must give the stored form.
        window->ConstantsListBox->setCurrentRow(1);
        window->ConstantsListBox->setCurrentRow(0);
        QCOMPARE(window->ConstantValueEditField->text(), stored);

        closePreferences();
        // The stored texts must give the same number under every later locale. Entry 0 is the
        // changed constant and entry 10 the added one.
        for (const char* later : {"en_US", "C", "de_DE"}) {
            QLocale::setDefault(QLocale(later));
            App().MenuBar->EnableMenuItems();
            for (int entry : {0, 10}) {
                // Zeroed first, so a trigger that does nothing cannot pass; every row that reaches
                // this point has a nonzero number.
                calc->Result = 0;
                App().MenuBar->MenuConstant(entry)->trigger();
                QVERIFY2(calc->Result == number, qPrintable(QString("%1, entry %2: %3").arg(later).arg(entry).arg(calc->Result)));
            }
        }
        // Reading from the menu never beeps.
        QCOMPARE(fake->beeps, 0);
    }

    void addingStopsAtTwoHundred()
    {
        PreferencesWindow* window = customize();
        ConstantsList list = window->Constants();
        // Fills the list to 199 directly, named c0, c1 and so on, so the next Add is the 200th.
        while (list.Count() < 199)
            list.Add(QString("c%1").arg(list.Count()), "1");
        // Redraws the list box from the working list.
        window->UpdateConstantsList();

        QTest::keyClicks(window->NewMenuItemNameEditField, "Answer");
        // Add stays disabled until both the name and the value field hold text.
        QVERIFY(!window->AddConstantButton->isEnabled());
        QTest::keyClicks(window->NewMenuItemValueEditField, "42");
        click(window->AddConstantButton);
        // The 200th constant is taken and selected.
        QCOMPARE(window->ConstantsListBox->count(), 200);
        QCOMPARE(window->ConstantsListBox->currentRow(), 199);
        QCOMPARE(window->ConstantValueEditField->text(), QString("42"));
        QVERIFY(window->NewMenuItemNameEditField->text().isEmpty());
        QVERIFY(!window->AddConstantButton->isEnabled());

        QTest::keyClicks(window->NewMenuItemNameEditField, "More");
        QTest::keyClicks(window->NewMenuItemValueEditField, "1");
        // A 201st is refused with a beep and the limit message; the list stays at 200 and the
        // typed name stays in its field.
        click(window->AddConstantButton);
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(fake->messages,
                 QStringList{"Sorry, but you've reached the maximum allowable number of constants. If you really need "
                             "more than 200 constants, please contact Fennwick Software to obtain a free version of "
                             "Tallymoor that can handle additional constants."});
        QCOMPARE(window->ConstantsListBox->count(), 200);
        QCOMPARE(window->NewMenuItemNameEditField->text(), QString("More"));

        closePreferences();
        // The menu takes all 200 constants on closing.
        QCOMPARE(App().MenuBar->MenuConstantCount(), 200);
        QCOMPARE(App().MenuBar->MenuConstant(199)->text(), QString("Answer"));
    }

    void restoringConstantsListsTheTenDefaults()
    {
        PreferencesWindow* window = customize();
        window->ConstantsListBox->setCurrentRow(0);
        // One constant is removed, so the list differs from the defaults.
        click(window->RemoveConstantButton);
        click(window->RestoreDefaultConstantsButton);
        auto* restore = sheet<RestoreConstantsConfirmationWindow>();
        QVERIFY(restore);
        QCOMPARE(fake->beeps, 1);
        // Declining keeps the edited list of nine.
        click(restore->DontSaveChangesButton);
        QCOMPARE(window->ConstantsListBox->count(), 9);
        // The declined sheet is deleted before the second one is looked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        click(window->RestoreDefaultConstantsButton);
        restore = sheet<RestoreConstantsConfirmationWindow>();
        QVERIFY(restore);
        click(restore->RestoreConstantsButton);
        QCOMPARE(listRows(window->ConstantsListBox), defaultNames);
    }

    // Typed or pasted, a name or value takes at most 255 characters, so that
    // no constant can outgrow a record of the file: typing stops there, and a
    // longer paste is refused with a beep.
    void constantFieldsTakeAtMost255Characters()
    {
        PreferencesWindow* window = customize();
        // A selected row gives the value field text of its own; selectAll then makes the typing
        // replace it.
        window->ConstantsListBox->setCurrentRow(0);
        // 260 characters: 250 'n' followed by ten digits. The first 255 are the 250 'n' and
        // "01234".
        const QString typed = QString(250, 'n') + "0123456789";
        for (QLineEdit* field : {window->NewMenuItemNameEditField, window->NewMenuItemValueEditField,
                                 window->ConstantValueEditField}) {
            field->selectAll();
            // Typing stops at 255 characters.
            QTest::keyClicks(field, typed);
            QCOMPARE(field->text(), typed.left(255));
            field->selectAll();
            QApplication::clipboard()->setText(typed);
            const int beeps = fake->beeps;
            // With the field full and selected, pasting 260 characters is refused whole: the text
            // stays as it was and one beep sounds.
            qobject_cast<PasteSafeLineEdit*>(field)->Paste();
            QCOMPARE(field->text(), typed.left(255));
            QCOMPARE(fake->beeps, beeps + 1);
        }
    }

    // A longer value read from the file shows whole, and "Change" and the
    // closing keep it as it was read.
    void longerConstantFromTheFileIsKeptAsRead()
    {
        // Far longer than the 255 a typed value may have.
        const QString value = QString(40000, '7');
        closeMain();
        writePrefs([&value] {
            PrefsModule::SetNumberValue("NumberOfConstants", 2, true);
            PrefsModule::SetStringValue("ConstantName0", "Long", true);
            PrefsModule::SetStringValue("ConstantValue0", value, true);
            PrefsModule::SetStringValue("ConstantName1", "Short", true);
            PrefsModule::SetStringValue("ConstantValue1", "1", true);
        });
        openMain();
        PreferencesWindow* window = customize();
        window->ConstantsListBox->setCurrentRow(0);
        // The long value shows in full in the field.
        QCOMPARE(window->ConstantValueEditField->text(), value);
        window->ConstantValueEditField->setFocus();
        // The field is focused and the cursor moved before Change, while the text itself stays
        // untouched.
        QTest::keyClick(window->ConstantValueEditField, Qt::Key_End);
        click(window->ChangeValueButton);
        // Change on an unedited long value keeps it whole.
        QCOMPARE(GlobalStuff::ConstantValue[0], value);
        window->ConstantsListBox->setCurrentRow(1);
        // A short constant's field has the 255-character limit.
        QCOMPARE(window->ConstantValueEditField->maxLength(), 255);

        // Both windows are closed, so both saves have run before the file is reread.
        closePreferences();
        closeMain();
        PrefsModule::ResetForTesting();
        PrefsModule::SetName(prefsFileName, "PREF");
        QCOMPARE(PrefsModule::GetStringValue("ConstantValue0", "", true), value);
    }

    // ---- Network -----------------------------------------------------------------

    void networkPageOnAFreshStore()
    {
        // No settings file exists yet, since init deleted it, so the defaults show.
        RecordingPrefsStore store;
        PreferencesWindow* window = preferences();
        click(window->ProxyButtonCanvas);
        QCOMPARE(window->ServerEditFIeld->text(), QString("proxy.tallymoor.invalid"));
        QCOMPARE(window->PortEditField->text(), QString("8080"));
        QCOMPARE(window->UserEditField->text(), QString("username"));
        QCOMPARE(window->PasswordEditField->text(), QString());
        QCOMPARE(window->PasswordEditField->echoMode(), QLineEdit::Password);
        QVERIFY(!window->UseProxyCheckBox->isChecked());
        QVERIFY(!window->UpdateExchangeRatesCheckBox->isChecked());
        QVERIFY(!window->CheckForUpdatesCheckBox->isChecked());
        // With the proxy off, the server field and its label are disabled.
        QVERIFY(!window->ServerEditFIeld->isEnabled() && !window->StaticText6->isEnabled());

        tick(window->UseProxyCheckBox);
        // Ticking the proxy box enables the fields, the password included.
        QVERIFY(window->PasswordEditField->isEnabled());
        store.writes.clear();
        tick(window->CheckForUpdatesCheckBox);
        tick(window->UpdateExchangeRatesCheckBox);
        // These two boxes write at once, in the order ticked.
        QCOMPARE(store.writes, (QStringList{"CheckForUpdates=True", "UpdateExchangeRates=True"}));
        // Nothing is saved until the closing.
        QCOMPARE(store.writeOuts, 0);
    }

    // The keyring's libraries load for the password, which only the Network
    // page shows: the other pages open without asking the keyring.
    void keyringIsAskedWhenTheNetworkPageIsFirstShown()
    {
        keyring->secrets.insert(ProxyPassword::Key, "k3y");
        PreferencesWindow* window = preferences();
        click(window->SoundButtonCanvas);
        click(window->ConstantsButtonCanvas);
        // Customize... does not ask the keyring either.
        customize();
        // Gives any reading started by an earlier step time to happen before the reads are
        // counted.
        QTest::qWait(50);
        QCOMPARE(keyring->reads, 0);
        QVERIFY(window->PasswordEditField->text().isEmpty());

        click(window->ProxyButtonCanvas);
        // The password arrives from the keyring after the click, so the check retries until it
        // shows.
        QTRY_COMPARE(window->PasswordEditField->text(), QString("k3y"));
        click(window->GeneralButtonCanvas);
        click(window->ProxyButtonCanvas);
        // Showing the page again does not read the keyring a second time.
        QCOMPARE(keyring->reads, 1);
    }

    void passwordComesFromTheKeyringMasked()
    {
        keyring->secrets.insert(ProxyPassword::Key, "k3y");
        RecordingPrefsStore store;
        PreferencesWindow* window = preferences();
        click(window->ProxyButtonCanvas);
        QTRY_COMPARE(window->PasswordEditField->text(), QString("k3y"));
        // The text holds the password, but what shows is masked.
        QVERIFY(window->PasswordEditField->displayText() != "k3y");
        closePreferences();
        // The file gets an empty password when the keyring holds it, and the keyring keeps its
        // copy.
        QVERIFY(store.writes.contains("ProxyServerPassword="));
        QCOMPARE(keyring->secrets.value(ProxyPassword::Key), QString("k3y"));
    }

    void typedPasswordWithASilentKeyringStaysInTheFile()
    {
        // A keyring that never answers.
        keyring->mode = FakeSecretStore::Mode::Silent;
        RecordingPrefsStore store;
        PreferencesWindow* window = preferences();
        click(window->ProxyButtonCanvas);
        tick(window->UseProxyCheckBox);
        QTest::keyClicks(window->PasswordEditField, "typed");
        closePreferences();
        // With no answer from the keyring, a typed password is written to the file.
        QVERIFY(store.writes.contains("ProxyServerPassword=typed"));
        // The "?" default tells a missing key apart from an empty value.
        QCOMPARE(store.GetStringValue(ProxyPassword::Key, "?"), QString("typed"));
    }

    // With a keyring that does not answer, the password is unknown and the
    // closing keeps what is stored, unless the user changed the field. One
    // that a screen reader, an on-screen keyboard or a password manager puts
    // in through the accessibility interface types no key, and counts all
    // the same.
    void passwordSetWithoutTypingIsStored_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("value set") << "value";
        QTest::newRow("text inserted") << "insert";
    }
    void passwordSetWithoutTypingIsStored()
    {
        QFETCH(QString, how);
        keyring->mode = FakeSecretStore::Mode::Silent;
        RecordingPrefsStore store;
        PreferencesWindow* window = preferences();
        click(window->ProxyButtonCanvas);
        tick(window->UseProxyCheckBox);
        // The keyring's time is up: the password is unknown.
        QTest::qWait(ProxyPassword::WaitMilliseconds() + 100);
        QVERIFY(window->PasswordEditField->text().isEmpty());

        // The field as a screen reader or on-screen keyboard reaches it, through Qt's
        // accessibility interface.
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(window->PasswordEditField);
        QVERIFY(field && field->editableTextInterface());
        if (how == "value")
            field->setText(QAccessible::Value, "spoken");
        else
            field->editableTextInterface()->insertText(0, "spoken");
        QCOMPARE(window->PasswordEditField->text(), QString("spoken"));
        closePreferences();
        // The password set without typing is stored, just like a typed one.
        QCOMPARE(store.GetStringValue(ProxyPassword::Key, "?"), QString("spoken"));
    }

    // Last: leaves the pictures' folder empty.
    void missingPictureIsLoggedAndTheButtonStillWorks()
    {
        // An empty folder, removed when this test ends.
        QTemporaryDir empty;
        SetResourcesFolderOverride(empty.path());
        for (const char* name : {"GeneralButtonCanvas", "SoundButtonCanvas", "ConstantsButtonCanvas", "ProxyButtonCanvas"})
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString(name) + " is drawn without its icon"));
        PreferencesWindow* window = preferences();
        QVERIFY(window);
        // A missing picture brings no beep and no message to the user.
        QCOMPARE(fake->beeps, 0);
        QVERIFY(fake->messages.isEmpty());
        click(window->SoundButtonCanvas);
        QCOMPARE(window->PreferencesPagePanel->currentIndex(), 1);
        // Points the resources folder back at the real one.
        SetResourcesFolderOverride(QString::fromUtf8(qgetenv("TALLYMOOR_SOURCE_DIR")) + "/resources");
    }
};

// Creates the application object and runs every test slot in order.
QTEST_MAIN(TestPreferencesWindow)
#include "tst_preferenceswindow.moc"
