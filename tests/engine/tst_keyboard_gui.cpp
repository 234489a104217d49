/*
 * Drives the calculator's main window through simulated keys, mouse clicks and passes through the
 * menu bar under Qt Test. The tests check which calculator keys are drawn pressed, what the
 * display and result hold, what reaches the clipboard and the speech and sound records, and how
 * the memory-bank list behaves. Each test gets a fresh fake platform and window from init, and
 * cleanup destroys them. RecordingPlatform turns each clock read into a record of keys shown down.
 * The typing helpers deliver keys where the desktop would and set the fake platform's modifiers
 * around each key. Most tests come as a _data method feeding rows to the test of the same name.
 */
#include "app/DesktopStyle.h"
#include "app/GlobalStuff.h"
#include "app/Resources.h"
#include "app/TallymoorApp.h"
#include "engine/MemoryBanks.h"
#include "engine/SpeechText.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleHints>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Notes which calculator key is drawn pressed whenever a key's press reads
// the clock, so a test sees the keys pressed in turn, also those whose press
// the next key cuts short.
class RecordingPlatform : public FakePlatform {
public:
    // Object names of keys seen down, in order. Consecutive repeats are merged, so a key held
    // across many clock reads appears once. Tests clear it before the step they check.
    QStringList pressed;

    // Each clock read scans every bevel key of the window and appends one that is down unless it
    // is already the last entry. Two presses of the same key with no other key between them are
    // recorded as one.
    qint64 ticks() override
    {
        // With no window yet, or after the window has been reset, nothing is recorded and only the
        // base clock is read.
        if (CalcWindow* w = CalcWindow::existing()) {
            for (CalcBevelButton* key : w->findChildren<CalcBevelButton*>()) {
                if (key->isDown() && (pressed.isEmpty() || pressed.last() != key->objectName()))
                    pressed.append(key->objectName());
            }
        }
        // The base fake's clock is returned unchanged, so recording does not alter any timing the
        // window relies on.
        return FakePlatform::ticks();
    }
};

// The main window's fields that take typing: where each is shown, and a text
// it takes, starting with "0.1".
struct TypedField {
    // Object name, looked up with findChild on the window.
    const char* name;
    // Index given to CalcTabSelector to show the field.
    int tab;
    // Index given to FractionPagePanel; it is 0 for fields not on the fraction pages.
    int fractionPage;
    // Text typed into the field. Its first three characters are what three Shift+Right presses
    // from Home select in the copy test.
    const char* typed;
};
// everyFieldThatTakesTypingIsInTheCopyTable compares this table with the editable fields actually
// found in the window, so a new editable field must be added here. Each row also feeds
// typedFieldsCopyTheirSelectionOrTheValue.
constexpr TypedField typedFields[] = {
    {"ExpressionField", 4, 0, "0.1+0.2"},
    {"whole1", 3, 0, "0.1-0.2"}, {"numtop1", 3, 0, "0.1-0.2"}, {"numbottom1", 3, 0, "0.1-0.2"},
    {"whole2", 3, 0, "0.1-0.2"}, {"numtop2", 3, 0, "0.1-0.2"}, {"numbottom2", 3, 0, "0.1-0.2"},
    {"main", 3, 1, "0.1-0.2"},   {"topper", 3, 1, "0.1-0.2"},  {"bottomer", 3, 1, "0.1-0.2"},
    {"dec", 3, 2, "0.1-0.2"},
};

// Opens up the two flags that only the window's own code writes.
class Window : public CalcWindow {
public:
    using CalcWindow::LongCalculationAborted;
    using CalcWindow::TrigButtonNormalCaptions;
};

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. A slot
// ending in _data supplies the rows for the slot of the same name.
class TestKeyboardGui : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object, so every window in the run, including the one rebuilt in
    // banksSurviveARestartWhenSaved, uses this one folder.
    QTemporaryDir prefsDir;
    // Recorded once in initTestCase; cleanup restores it whenever a test has installed another
    // style.
    QString startStyle;
    // Created before the window in init and destroyed after it in cleanup, so the window does not
    // outlive the platform it reads.
    std::unique_ptr<RecordingPlatform> fake;
    std::unique_ptr<Window> window;
    // init stores this member's address in GlobalStuff::CalculationSound. The member outlives
    // every window, and tests expect its file name in fake->sounds.
    const Sound calculationSound{"calculation.wav"};

    // Sets the check on the menu item. init turns it off, so spoken text appears only where a test
    // turns it on.
    static void speakKeys(bool on) { App().MenuBar->Item("SpeechSpeakButtonMenu")->setChecked(on); }

    // A key typed on this desktop, with the modifiers held while it is typed.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The modifiers are held in the fake platform only for this one click. Code that asks the
        // platform, not the event, for held keys sees them then, and sees none afterwards.
        fake->modifiers = modifiers;
        QTest::keyClick(receiver(), key, modifiers);
        fake->modifiers = Qt::NoModifier;
    }
    // Sends the character with no modifier flags and leaves the fake platform's modifiers alone.
    // Characters such as '+' or '!' therefore arrive without Shift.
    void type(char c) { QTest::keyClick(receiver(), c); }
    // Where the desktop delivers a typed key: an open menu or pop-up list (its
    // list, where it has one), else the control holding the focus, else the window.
    QWidget* receiver() const
    {
        // An open combo list or menu takes the key. Its own focused child, such as a combo's list
        // view, is preferred over the pop-up frame.
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        // With no control focused the window itself receives the key, which is where the
        // calculator's key map acts.
        QWidget* focus = window->focusWidget();
        return focus ? focus : window.get();
    }
    void typeText(const QString& text)
    {
        // toLatin1 turns characters outside Latin-1 into 0. Callers here pass only ASCII text.
        for (QChar c : text)
            type(c.toLatin1());
    }

    // The program's own style over `base`, as under "-style <base>".
    void useStyle(const QString& base)
    {
        // QApplication::setStyle takes ownership of the style, and cleanup replaces it with the
        // starting style when the two differ.
        auto* style = new DesktopStyle;
        style->setBaseStyle(QStyleFactory::create(base));
        // Compared without case, since the factory may report the name in another case than the
        // one asked for. A failed QVERIFY returns from this helper only; the failure is still
        // recorded for the test.
        QVERIFY(style->baseStyle()->name().compare(base, Qt::CaseInsensitive) == 0);
        QApplication::setStyle(style);
    }
    // The menu bar is the application's, not the window's, so it persists across the windows made
    // in init.
    static QMenuBar* menuBar() { return App().MenuBar; }
    // Tests use "UntitledMenu2" as the File menu and "UntitledMenu1" as Edit, the next title along
    // the bar.
    static QMenu* menuNamed(const char* name) { return menuBar()->findChild<QMenu*>(QLatin1String(name)); }
    // The desktop makes the window active again when a menu has closed; the
    // offscreen platform leaves that to the test. The next key comes through
    // the event loop.
    void reactivate()
    {
        // Lets the closing menu's pending events run first, so the activation below is not undone
        // by them.
        QCoreApplication::processEvents();
        window->activateWindow();
        // Keys sent before the window is active again could go elsewhere, so the helper waits for
        // it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // A lone Alt, or a menu opened by a click on the menu bar and closed with
    // Escape, perhaps after the pointer has moved on to the next menu.
    void passMenuBar(const QString& road)
    {
        // A lone Alt press and release opens no pop-up here, so there is nothing to close or
        // reactivate.
        if (road == "lone Alt") {
            type(Qt::Key_Alt, Qt::AltModifier);
            return;
        }
        QMenu* shown = menuNamed("UntitledMenu2");
        // Clicks the centre of File's title on the bar; the menu opens through the event loop,
        // hence the wait.
        QTest::mouseClick(menuBar(), Qt::LeftButton, {}, menuBar()->actionGeometry(shown->menuAction()).center());
        QTRY_VERIFY(shown->isVisible());
        // Moving over Edit's title while File is open switches the bar to Edit's menu, so Escape
        // is then sent to Edit's menu.
        if (road == "Escape out of Edit, reached from File by the pointer") {
            shown = menuNamed("UntitledMenu1");
            const QPoint at = menuBar()->actionGeometry(shown->menuAction()).center();
            // A hand-built move with no buttons, sent straight to the bar, mimics the pointer
            // passing from title to title.
            QMouseEvent move(QEvent::MouseMove, at, menuBar()->mapToGlobal(at), Qt::NoButton, {}, {});
            QCoreApplication::sendEvent(menuBar(), &move);
            QTRY_VERIFY(shown->isVisible());
        }
        // Escape goes to whichever menu was shown last, which is File or Edit depending on the
        // road.
        QTest::keyClick(shown, Qt::Key_Escape);
        // The key that follows is meant for the calculator, so every pop-up must be gone first.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        reactivate();
    }

    // The Stats tab, its sample holding more values than its field shows.
    QTextEdit* showValues()
    {
        // The flag is set and then ToggleAdvancedFeatures is called, the same two steps every test
        // here uses before reaching the other tabs.
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        window->CalcTabSelector->setCurrentIndex(2);
        // Forty values from 1000 to 40000 make the line of values wider than the field, so its
        // horizontal scroll bar has a range to move in.
        for (int value = 1; value <= 40; ++value)
            window->Samples.Append(1, value * 1000);
        // The field shows the sample only after this refresh; appending alone does not update it.
        window->UpdateStatsEditField();
        return window->StatsEditField;
    }

    // The bank list, hidden until a memory key opens it.
    QListWidget* list() const { return window->StorageMenu; }
    // Pointer position in the coordinates of the controls' parent.
    QPoint pointerInContent() const { return window->centralWidget()->mapFromGlobal(QCursor::pos()); }
    void clickMemoryKey(QPushButton* key)
    {
        // Puts the pointer at a fixed point before each memory key.
        // listOpensUnderThePointerOverTheMRow expects the list at pointer minus (15, 105), that is
        // at (75, 45) for this point.
        QCursor::setPos(window->centralWidget()->mapToGlobal(QPoint(90, 150)));
        QTest::mouseClick(key, Qt::LeftButton);
    }
    void clickBankRow(int bank)
    {
        QVERIFY(list()->isVisible());
        // Bank n is row n - 1, so bank 10 is row 9, the row labelled "M:".
        const QRect rect = list()->visualItemRect(list()->item(bank - 1));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QPushButton* memoryKey(const QString& op) const
    {
        if (op == "M+")
            return window->StoragePlusButton;
        if (op == "M-")
            return window->StorageMinusButton;
        if (op == "MR")
            return window->StorageRecallButton;
        // Any other text, in practice "MC", selects the clear key.
        return window->StorageClearButton;
    }
    // One character per bank from 1 to 10: "x" for a shown indicator, "-" for a hidden one. For
    // example "--x------x" means banks 3 and 10 are marked.
    QString indicators() const
    {
        QString shown;
        for (int bank = 1; bank <= 10; ++bank)
            shown += window->MemoryLabel(bank)->isHidden() ? u'-' : u'x';
        return shown;
    }

private slots:
    void initTestCase()
    {
        // A C locale keeps the decimal point a full stop, so display and clipboard texts such as
        // "0.6666666666666666" compare as written.
        QLocale::setDefault(QLocale::c());
        startStyle = QApplication::style()->name();
    }

    void init()
    {
        // A fresh fake per test, so its records of presses, sounds, speech, clipboard and
        // modifiers start empty.
        fake = std::make_unique<RecordingPlatform>();
        // Points the fake's preferences at the run's temporary folder before any window reads
        // preferences.
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<Window>();
        // Runs the window's opening work before it is shown.
        window->Event_Open();
        // The start-up tasks (donation reminder, downloads) are not under test.
        window->StartupMessageTimer->stop();
        window->show();
        // Key events are only delivered reliably to an active window, so each test starts once it
        // is active.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        GlobalStuff::CalculationSound = &calculationSound;
        // Turns calculation sounds on, so the sound tests see "calculation.wav" in fake->sounds.
        GlobalStuff::UseCalculationSound = true;
        speakKeys(false);
        // Drops anything recorded while the window opened, so each test sees only its own presses
        // and sounds.
        fake->pressed.clear();
        fake->sounds.clear();
    }
    void cleanup()
    {
        // Pop-ups are closed one at a time until none is active, so no menu or list survives into
        // the next test.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // The window goes first because it reads the fake platform while it is being torn down.
        window.reset();
        fake.reset();
        if (QApplication::style()->name() != startStyle)
            QApplication::setStyle(QStyleFactory::create(startStyle));
    }

    // ---- Keyboard map -----------------------------------------------------

    void typedSumShowsEachKeyPressedInTurn()
    {
        // Each key arrives only after the previous one has been handled, and each press is
        // recorded while it is drawn down.
        type('7');
        type('+');
        type('2');
        type(Qt::Key_Return);
        // Return stands for the equals key.
        QCOMPARE(fake->pressed, QStringList({"Button7", "ButtonPlus", "Button2", "ButtonEqual"}));
        QCOMPARE(window->Result, 9.0);
        // Only the start is checked, since a whole result may carry a trailing point, as "0." does
        // in typedKeysActAndArePassedOn.
        QVERIFY(window->Display->text().startsWith("9"));
    }

    void keysTypedDuringAPressActInTheOrderTyped()
    {
        // The three keys arrive while "7" is still shown pressed.
        for (auto [key, text] : {std::pair{Qt::Key_Plus, "+"}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}})
            QCoreApplication::postEvent(window.get(),
                                        new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text)));
        type('7');
        // The queued keys are handled while QTRY spins the event loop, so the wait lasts until all
        // four presses have been seen.
        QTRY_COMPARE(fake->pressed.size(), 4);
        QCOMPARE(fake->pressed, QStringList({"Button7", "ButtonPlus", "Button2", "ButtonEqual"}));
        QTRY_COMPARE(window->Result, 9.0);
    }

    // Qt's key and modifier types are stored as int and converted back in the test. An empty
    // "pushed" means no key may be drawn pressed.
    void keyStandsForItsCalculatorKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pushed");
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("x multiplies") << int(Qt::Key_X) << 0 << "ButtonTimes";
        QTest::newRow("X multiplies") << int(Qt::Key_X) << shift << "ButtonTimes";
        // On a U.S. layout '*' is typed with Shift, so the row sends Shift with it.
        QTest::newRow("* multiplies") << int(Qt::Key_Asterisk) << shift << "ButtonTimes";
        QTest::newRow("c clears") << int(Qt::Key_C) << 0 << "ButtonClear";
        QTest::newRow("C clears") << int(Qt::Key_C) << shift << "ButtonClear";
        QTest::newRow("Escape clears") << int(Qt::Key_Escape) << 0 << "ButtonClear";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "ButtonEqual";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "ButtonClearEntry";
        QTest::newRow("1") << int(Qt::Key_1) << 0 << "Button1";
        // Ctrl+2 and Alt+2 map to different keys, squared and square root, so both modifiers are
        // checked on the same digit.
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << "ButtonOneOverX";
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << ctrl << "ButtonSquared";
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << ctrl << "ButtonCubed";
        QTest::newRow("Ctrl+5") << int(Qt::Key_5) << ctrl << "CombinationsButton";
        QTest::newRow("Ctrl+6") << int(Qt::Key_6) << ctrl << "PermutationsButton";
        QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << "ButtonChangeSign";
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << "Buttonpi";
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << ctrl << "ButtonSquareRoot";
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << ctrl << "ButtonLog";
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << ctrl << "ButtonXtotheY";
        QTest::newRow("Ctrl+E") << int(Qt::Key_E) << ctrl << "ButtoneToTheX";
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "ButtonLogBasen";
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << ctrl << "ButtonRoundDown";
        // Menu shortcuts share Ctrl on this desktop; these two stay calculator keys.
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "ButtonRandom";
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << ctrl << "ButtonRoundUp";
        QTest::newRow("Alt+S") << int(Qt::Key_S) << alt << "ButtonSine";
        QTest::newRow("Alt+C") << int(Qt::Key_C) << alt << "ButtonCosine";
        QTest::newRow("Alt+T") << int(Qt::Key_T) << alt << "ButtonTangent";
        QTest::newRow("Alt+Shift+S") << int(Qt::Key_S) << (alt | shift) << "ButtonArcSine";
        QTest::newRow("Alt+Shift+C") << int(Qt::Key_C) << (alt | shift) << "ButtonArcCosine";
        QTest::newRow("Alt+Shift+T") << int(Qt::Key_T) << (alt | shift) << "ButtonArcTangent";
        QTest::newRow("Alt+P") << int(Qt::Key_P) << alt << "ButtonDeltaPercent";
        QTest::newRow("Alt+2") << int(Qt::Key_2) << alt << "ButtonSquareRoot";
        QTest::newRow("Alt+3") << int(Qt::Key_3) << alt << "ButtonCubeRoot";
        QTest::newRow("Alt+Y") << int(Qt::Key_Y) << alt << "ButtonNthRoot";
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << "ShowAdvancedFeaturesButton";
        // q is not in the key map; with Alt it still presses nothing.
        QTest::newRow("q does nothing") << int(Qt::Key_Q) << 0 << "";
        QTest::newRow("Alt+Q does nothing") << int(Qt::Key_Q) << alt << "";
    }
    void keyStandsForItsCalculatorKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, pushed);
        type(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Joining the names into one string compares the whole order and count, including rows
        // that expect nothing pressed.
        QCOMPARE(fake->pressed.join(","), pushed);
    }

    void controlOneComputesTheReciprocal()
    {
        type('4');
        // 4 followed by Ctrl+1 gives 1 / 4 = 0.25.
        type(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(window->Result, 0.25);
        // type() clears the fake modifiers after each key, so a plain 1 afterwards is a digit
        // again and not Ctrl+1.
        type('1');
        QCOMPARE(fake->pressed.last(), QString("Button1"));
    }

    void altSComputesTheSine()
    {
        type('2');
        type(Qt::Key_S, Qt::AltModifier);
        // The expected value is the sine of 2 radians, so the window must start in radians.
        QCOMPARE(window->Result, std::sin(2.0));
    }

    // Keys as other layouts deliver them, with the key's X keycode, with the
    // focus on no control and in the Stats tab's values: Alt reads a key by
    // its label, or by its U.S. place where the label has no Latin letter or
    // digit, and the layout's own ß, §, ç, £, ¶ and the like do nothing.
    void keysOfOtherLayoutsActByTheirLabels_data()
    {
        // When true the key is sent with the Stats tab's values field focused rather than with
        // nothing focused.
        QTest::addColumn<bool>("inStatsValues");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        // The key's native scan code. 0 stands for a key that carries no place on the keyboard.
        QTest::addColumn<uint>("scanCode");
        QTest::addColumn<QString>("pushed");
        // Number of sample values after the key; the test starts with 3, so 0 means the key
        // emptied the sample.
        QTest::addColumn<int>("valuesLeft");
        const int alt = Qt::AltModifier;
        const int shift = Qt::ShiftModifier;
        const struct {
            const char* name;
            int key;
            int modifiers;
            const char* text;
            uint scanCode;
            const char* pushed;
            int valuesLeft;
        } rows[] = {
            {"fr Alt+2 (the é key)", Qt::Key_Eacute, alt, "é", 11, "ButtonSquareRoot", 3},
            {"fr Alt+Shift+3", Qt::Key_3, alt | shift, "3", 12, "ButtonCubeRoot", 3},
            {"de Alt+Y", Qt::Key_Y, alt, "y", 52, "ButtonNthRoot", 3},
            {"Dvorak Alt+E, at the U.S. D", Qt::Key_E, alt, "e", 40, "", 3},
            {"ru Alt+S", 0x42B, alt, "ы", 39, "ButtonSine", 3},
            {"el Alt+S", 0x3A3, alt, "σ", 39, "ButtonSine", 3},
            {"ru Alt+D", 0x412, alt, "в", 40, "", 0},
            {"ru Alt+S without a scan code", 0x42B, alt, "ы", 0, "", 3},
            {"de ß typed", Qt::Key_ssharp, 0, "ß", 20, "", 3},
            {"fr § typed", Qt::Key_section, shift, "§", 61, "", 3},
            {"fr ç typed", Qt::Key_Ccedilla, 0, "ç", 18, "", 3},
            {"gb £ typed", Qt::Key_sterling, shift, "£", 12, "", 3},
            {"de ¶ typed", Qt::Key_paragraph, 0, "¶", 27, "", 3},
            {"fr ê typed", Qt::Key_Ecircumflex, 0, "ê", 26, "", 3},
            {"el π typed", 0x3A0, 0, "π", 33, "", 3},
            {"no-break space typed", Qt::Key_nobreakspace, 0, "\u00A0", 65, "", 3},
            {"± typed", Qt::Key_plusminus, 0, "±", 0, "ButtonChangeSign", 3},
            // Letters whose capital is an ASCII one, and so their key code.
            {"ſ typed", Qt::Key_S, 0, "ſ", 0, "", 3},
            {"tr ı typed", Qt::Key_I, 0, "ı", 31, "", 3},
            // A capital whose lower case is an ASCII letter.
            {"tr İ typed", 0x130, shift, "İ", 48, "", 3},
        };
        // Every row runs twice, with and without the values field focused, doubling the row count.
        for (const bool inStatsValues : {false, true})
            for (const auto& row : rows)
                QTest::addRow("%s%s", row.name, inStatsValues ? ", in the Stats values" : "")
                    << inStatsValues << row.key << row.modifiers << QString::fromUtf8(row.text) << row.scanCode
                    << row.pushed << row.valuesLeft;
    }
    void keysOfOtherLayoutsActByTheirLabels()
    {
        QFETCH(bool, inStatsValues);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(uint, scanCode);
        // Shows the Stats tab with a three-value sample, so keys that delete values have something
        // to remove.
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        window->CalcTabSelector->setCurrentIndex(2);
        for (double value : {1.0, 2.0, 3.0})
            window->Samples.Append(1, value);
        window->UpdateStatsEditField();
        if (inStatsValues) {
            window->StatsEditField->setFocus(Qt::TabFocusReason);
            QVERIFY(window->StatsEditField->hasFocus());
        }
        // An entry is made first and its press is dropped, so only the event under test is
        // recorded.
        type('4');
        fake->pressed.clear();
        const auto mods = Qt::KeyboardModifiers(modifiers);
        fake->modifiers = mods;
        // QTest cannot set a native scan code, so the event is built by hand with the scan code
        // and zero for the native virtual key and native modifiers.
        QKeyEvent press(QEvent::KeyPress, key, mods, scanCode, 0, 0, text);
        // Sent to the same receiver type() would use, so focus in the values field is honoured.
        QCoreApplication::sendEvent(receiver(), &press);
        fake->modifiers = Qt::NoModifier;
        // QTEST compares against the current row's column of that name.
        QTEST(fake->pressed.join(","), "pushed");
        QTEST(window->ArrayCount[1], "valuesLeft");
        // Whether or not it acted, the key must leave the focus where it was.
        QCOMPARE(window->StatsEditField->hasFocus(), inStatsValues);
    }

    void escapeClearsOnlyWhileItIsTheClearKey()
    {
        typeText("12");
        // With the option off, Escape leaves the entry 12 untouched; with it on, the same key
        // clears to 0.
        window->UseESCforClear = false;
        type(Qt::Key_Escape);
        QCOMPARE(window->Result, 12.0);
        window->UseESCforClear = true;
        type(Qt::Key_Escape);
        QCOMPARE(window->Result, 0.0);
    }

    void periodOfAStoppedComputationEntersNothing()
    {
        type('5');
        // Sets the stopped-computation flag the window writes itself. Ctrl+Period then only clears
        // the flag and presses nothing.
        window->LongCalculationAborted = true;
        type(Qt::Key_Period, Qt::ControlModifier);
        QVERIFY(!window->LongCalculationAborted);
        QCOMPARE(fake->pressed, QStringList({"Button5"}));
        // With the flag clear, '.' is an ordinary decimal point.
        type('.');
        QCOMPARE(fake->pressed, QStringList({"Button5", "ButtonDecimal"}));

        window->LongCalculationAborted = true;
        fake->pressed.clear();
        // A comma also enters the decimal point, but unlike Ctrl+Period it leaves the flag set.
        type(',');
        QCOMPARE(fake->pressed, QStringList({"ButtonDecimal"}));
        QVERIFY(window->LongCalculationAborted);
    }

    void keysObeyTheErrorStateAsClicksDo()
    {
        type('3');
        // Puts the window into its error state with an overflow message.
        window->ErrorHasOccurred(true, "Error: Overflow.");
        fake->pressed.clear();
        // Counts clicks on the Stats input key, which '!' would press outside the error state.
        QSignalSpy input(window->ButtonStatsInput, &QPushButton::clicked);
        type('5');
        type('+');
        type(Qt::Key_1, Qt::ControlModifier);
        type(Qt::Key_S, Qt::AltModifier);
        // Digits, operators, Ctrl and Alt functions and '!' all press nothing, and Result stays at
        // the 3 typed before the error.
        type('!');
        QCOMPARE(fake->pressed, QStringList());
        QCOMPARE(input.count(), 0);
        QCOMPARE(window->Result, 3.0);

        // Space still shows or hides the advanced features during the error.
        type(Qt::Key_Space);
        QCOMPARE(fake->pressed, QStringList({"ShowAdvancedFeaturesButton"}));
        // c leaves the error state, so the digit keys work again.
        type('c');
        QVERIFY(window->Button5->isEnabled());
        type('5');
        QCOMPARE(fake->pressed.last(), QString("Button5"));
    }

    void escapeLeavesTheErrorState()
    {
        window->ErrorHasOccurred(true, "Error: Overflow.");
        // Escape also leaves the error state, re-enabling the digit keys.
        type(Qt::Key_Escape);
        QVERIFY(window->Button5->isEnabled());
    }

    void statsKeysPressTheirButtonsOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("button");
        QTest::newRow("! Input") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << "ButtonStatsInput";
        QTest::newRow("d Delete") << int(Qt::Key_D) << 0 << "ButtonStatsDel";
        QTest::newRow("Alt+D empties the sample") << int(Qt::Key_D) << int(Qt::AltModifier) << "ButtonStatsDel";
    }
    void statsKeysPressTheirButtonsOnce()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, button);
        auto* target = window->findChild<QPushButton*>(button);
        QVERIFY(target);
        QSignalSpy clicks(target, &QPushButton::clicked);
        type(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Exactly one click, so the key's handling does not run twice for one typed key.
        QCOMPARE(clicks.count(), 1);
        // Right after the key the button is drawn down; it comes back up later through the event
        // loop, hence QTRY.
        QVERIFY(target->isDown());
        QTRY_VERIFY(!target->isDown());
    }

    // A click empties the sample with Alt or Shift held; a typed Shift+D is a
    // capital d, which deletes one value as d does.
    void statsDeleteEmptiesTheSampleWithAltOrAShiftClick_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("valuesLeft");
        QTest::newRow("click") << false << 0 << 2;
        QTest::newRow("Alt-click") << false << int(Qt::AltModifier) << 0;
        QTest::newRow("Shift-click") << false << int(Qt::ShiftModifier) << 0;
        QTest::newRow("d") << true << 0 << 2;
        QTest::newRow("Alt+D") << true << int(Qt::AltModifier) << 0;
        QTest::newRow("Shift+D") << true << int(Qt::ShiftModifier) << 2;
    }
    void statsDeleteEmptiesTheSampleWithAltOrAShiftClick()
    {
        QFETCH(bool, typed);
        QFETCH(int, modifiers);
        // Three values, so one deletion leaves 2 and emptying leaves 0.
        for (double value : {1.0, 2.0, 3.0})
            window->Samples.Append(1, value);
        if (typed) {
            type(Qt::Key_D, Qt::KeyboardModifiers(modifiers));
        } else {
            // QAbstractButton::click carries no modifiers, so the held modifiers exist only in the
            // fake platform for the click's duration.
            fake->modifiers = Qt::KeyboardModifiers(modifiers);
            window->ButtonStatsDel->click();
            fake->modifiers = Qt::NoModifier;
        }
        QTEST(window->ArrayCount[1], "valuesLeft");
    }

    void keysTypedIntoATextFieldStayThere()
    {
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        window->CalcTabSelector->setCurrentIndex(3);
        // Tab 3 holds the fraction fields; the focus is waited for before typing.
        window->whole1->setFocus();
        QTRY_VERIFY(window->whole1->hasFocus());
        type('7');
        type(Qt::Key_Return);
        type(Qt::Key_Escape);
        // Digit, Return, Escape and Ctrl+P all stay in the field: its text is "7" and no
        // calculator key is drawn down.
        type(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(window->whole1->text(), QString("7"));
        QCOMPARE(fake->pressed, QStringList());

        // Once nothing is focused the same digit goes to the calculator.
        window->whole1->clearFocus();
        type('7');
        QCOMPARE(fake->pressed, QStringList({"Button7"}));
    }

    void clickedControlsLeaveTypedKeysToTheCalculator()
    {
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // A radio button, a push button and a combo box each take a click. None of them may keep
        // the focus afterwards, which the check below the Escape confirms.
        QTest::mouseClick(window->UnitsRadio(1), Qt::LeftButton);
        window->CalcTabSelector->setCurrentIndex(2);
        QTest::mouseClick(window->ButtonStatsInput, Qt::LeftButton);
        QTest::mouseClick(window->CellNumberPopUp, Qt::LeftButton);
        QTRY_VERIFY(QApplication::activePopupWidget());
        // Escape here closes the combo's list; it must not reach the calculator.
        type(Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
        QVERIFY(window->focusWidget() == nullptr);
        type('5');
        // With no control focused the digit reaches the display.
        QCOMPARE(window->Display->text(), QString("5"));
    }

    // Fields that show results take no typing: a click into one leaves typed
    // keys to the calculator.
    void clickedReadOnlyFieldsLeaveTypedKeysToTheCalculator_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("fractionPage");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("scrollBar");
        QTest::newRow("Stats values field") << 2 << 0 << "StatsEditField" << false;
        QTest::newRow("Stats values field's scroll bar") << 2 << 0 << "StatsEditField" << true;
        QTest::newRow("fraction result") << 3 << 0 << "ResultWhole" << false;
        QTest::newRow("decimal result") << 3 << 1 << "answerd" << false;
    }
    void clickedReadOnlyFieldsLeaveTypedKeysToTheCalculator()
    {
        QFETCH(int, tab);
        QFETCH(int, fractionPage);
        QFETCH(QString, field);
        QFETCH(bool, scrollBar);
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->CalcTabSelector->setCurrentIndex(tab);
        window->FractionPagePanel->setCurrentIndex(fractionPage);
        QWidget* control = window->findChild<QWidget*>(field);
        QVERIFY(control && control->isVisible());
        QWidget* target = control;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
            target = scrollBar ? static_cast<QWidget*>(area->horizontalScrollBar()) : area->viewport();
        // Clicks near the left edge, halfway down, on the chosen widget.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, target->height() / 2));
        typeText("78");
        QCOMPARE(window->Display->text(), QString("78"));
    }

    // Reached by Tab, a field that shows a result still takes no typing.
    void tabbedReadOnlyFieldsLeaveTypedKeysToTheCalculator_data()
    {
        QTest::addColumn<int>("fractionPage");
        QTest::addColumn<QString>("field");
        QTest::newRow("fraction result") << 0 << "ResultWhole";
        QTest::newRow("decimal result") << 1 << "answerd";
    }
    void tabbedReadOnlyFieldsLeaveTypedKeysToTheCalculator()
    {
        QFETCH(int, fractionPage);
        QFETCH(QString, field);
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        window->CalcTabSelector->setCurrentIndex(3);
        window->FractionPagePanel->setCurrentIndex(fractionPage);
        auto* control = window->findChild<QLineEdit*>(field);
        QVERIFY(control && control->isVisible() && control->isReadOnly());
        // Tab focus on a line edit can select its text, yet digits still go to the calculator.
        control->setFocus(Qt::TabFocusReason);
        typeText("78");
        QCOMPARE(window->Display->text(), QString("78"));
        type(Qt::Key_Return);
        // Return presses equals, and the read-only field keeps the focus.
        QCOMPARE(fake->pressed.last(), QString("ButtonEqual"));
        QVERIFY(control->hasFocus());
    }

    // A click or Tab brings the focus into a fraction's result field, as it
    // does into the input fields.
    void fractionResultFieldsTakeTheFocus_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("fractionPage");
        QTest::addColumn<QString>("field");
        // Some desktops have Tab pass only through the controls that take
        // typing and those a click focuses too.
        for (const char* road : {"click", "Tab", "Tab through text controls only"}) {
            QTest::addRow("fraction result, %s", road) << road << 0 << "ResultWhole";
            QTest::addRow("decimal result, %s", road) << road << 1 << "answerd";
            QTest::addRow("fraction of a decimal, %s", road) << road << 2 << "topnum";
        }
    }
    void fractionResultFieldsTakeTheFocus()
    {
        QFETCH(QString, road);
        QFETCH(int, fractionPage);
        QFETCH(QString, field);
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->CalcTabSelector->setCurrentIndex(3);
        window->FractionPagePanel->setCurrentIndex(fractionPage);
        auto* control = window->findChild<QLineEdit*>(field);
        QVERIFY(control && control->isVisible());

        if (road == "click") {
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, control->height() / 2));
            QVERIFY(control->hasFocus());
            return;
        }
        QStyleHints* hints = QGuiApplication::styleHints();
        const Qt::TabFocusBehavior before = hints->tabFocusBehavior();
        // The guard restores the desktop's Tab behaviour even when a failed check returns early.
        const auto restore = qScopeGuard([&] { hints->setTabFocusBehavior(before); });
        if (road == "Tab through text controls only")
            hints->setTabFocusBehavior(Qt::TabFocusTextControls);
        // From the page's first input field, round the window.
        QWidget* const inputs[] = {window->whole1, window->main, window->dec};
        inputs[fractionPage]->setFocus(Qt::TabFocusReason);
        QVERIFY(inputs[fractionPage]->hasFocus());
        QWidgetList reached;
        // Tab is sent to whatever holds the focus, at most 40 times, stopping as soon as the
        // result field is reached. The failure message reports how many steps were taken.
        while (reached.size() < 40 && !control->hasFocus()) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            reached << window->focusWidget();
        }
        QVERIFY2(control->hasFocus(), qPrintable(QString("Tab went through %1 controls").arg(reached.size())));
    }

    // In a read-only field that has the focus, Ctrl+A selects the field's text
    // and Ctrl+C copies it; without a selection Ctrl+C copies the display, and
    // the calculator's keys, Backspace among them, go to the calculator.
    void readOnlyFieldsCopyTheirText_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("fractionPage");
        QTest::addColumn<QString>("field");
        QTest::newRow("fraction result") << 3 << 0 << "ResultNumTop";
        QTest::newRow("decimal result") << 3 << 1 << "answerd";
        QTest::newRow("fraction of a decimal") << 3 << 2 << "bnum";
        QTest::newRow("Stats values field") << 2 << 0 << "StatsEditField";
    }
    void readOnlyFieldsCopyTheirText()
    {
        QFETCH(int, tab);
        QFETCH(int, fractionPage);
        QFETCH(QString, field);
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        window->CalcTabSelector->setCurrentIndex(tab);
        window->FractionPagePanel->setCurrentIndex(fractionPage);
        for (double value : {1.5, 2.0, 3.0})
            window->Samples.Append(1, value);
        window->UpdateStatsEditField();
        QWidget* control = window->findChild<QWidget*>(field);
        QVERIFY(control && control->isVisible());
        // A line edit gets a known text; the Stats field keeps the values text built from the
        // sample.
        QString text = "-1234567";
        if (auto* line = qobject_cast<QLineEdit*>(control))
            line->setText(text);
        else
            text = window->StatsEditField->toPlainText();
        QVERIFY(!text.isEmpty());
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        // Tab selects a line's whole text; End leaves no selection.
        type(Qt::Key_End);

        // The digits go to the calculator, making the display "78".
        typeText("78");
        fake->clipboard.clear();
        // With no selection, Ctrl+C copies the display, "78", not the field's text.
        type(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fake->clipboard, QString("78"));
        fake->pressed.clear();
        // After Ctrl+A, Ctrl+C copies the field's whole text and presses no calculator key.
        type(Qt::Key_A, Qt::ControlModifier);
        type(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fake->clipboard, text);
        QCOMPARE(fake->pressed, QStringList());
        QCOMPARE(window->Display->text(), QString("78"));
        QVERIFY(control->hasFocus());

        // Backspace still acts as clear entry: "78" loses its last digit and shows "7.". The field
        // keeps the focus.
        type(Qt::Key_Backspace);
        QCOMPARE(fake->pressed, QStringList({"ButtonClearEntry"}));
        QCOMPARE(window->Display->text(), QString("7."));
        QVERIFY(control->hasFocus());
    }

    // A key that moves through the Stats tab's values, or a click into them,
    // ends the selection Ctrl+A made: Ctrl+C then copies the display's value.
    // The key moves the values as it does with nothing selected.
    void movingThroughTheValuesEndsTheirSelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Right") << int(Qt::Key_Right);
        QTest::newRow("Left") << int(Qt::Key_Left);
        QTest::newRow("Up") << int(Qt::Key_Up);
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Home") << int(Qt::Key_Home);
        QTest::newRow("End") << int(Qt::Key_End);
        QTest::newRow("PageUp") << int(Qt::Key_PageUp);
        QTest::newRow("PageDown") << int(Qt::Key_PageDown);
        QTest::newRow("click") << 0;
    }
    void movingThroughTheValuesEndsTheirSelection()
    {
        QFETCH(int, key);
        QTextEdit* field = showValues();
        // Puts "78" on the display, which Ctrl+C copies once the selection has ended.
        typeText("78");
        QScrollBar* scroll = field->horizontalScrollBar();
        // Refocuses the field by Tab and then sends the key, or for the "click" row (key 0) clicks
        // near the left of the viewport.
        const auto move = [&] {
            field->setFocus(Qt::TabFocusReason);
            if (key)
                type(Qt::Key(key));
            else
                QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, QPoint(5, field->viewport()->height() / 2));
        };
        // Half way, where Left and Right both move the values.
        const int middle = scroll->maximum() / 2;
        // First pass with nothing selected: records where the key or click leaves the scroll bar.
        scroll->setValue(middle);
        move();
        const int moved = scroll->value();

        // Second pass from the same start, this time after Ctrl+A. The scroll bar must end in the
        // same place, so ending the selection does not change how the key moves.
        scroll->setValue(middle);
        field->setFocus(Qt::TabFocusReason);
        type(Qt::Key_A, Qt::ControlModifier);
        move();
        QCOMPARE(scroll->value(), moved);
        // A click leaves the focus with the window: Tab brings it back.
        field->setFocus(Qt::TabFocusReason);
        fake->clipboard.clear();
        // The copy gives the display's "78", which shows the selection was dropped.
        type(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fake->clipboard, QString("78"));
    }

    // The values' selection shows only while the field has the focus; it
    // lasts through Tab away and back.
    void theValuesSelectionShowsOnlyWithTheFocus_data()
    {
        QTest::addColumn<int>("away");
        QTest::addColumn<int>("back");
        QTest::newRow("Tab away, Shift+Tab back") << int(Qt::Key_Tab) << int(Qt::Key_Backtab);
        QTest::newRow("Shift+Tab away, Tab back") << int(Qt::Key_Backtab) << int(Qt::Key_Tab);
    }
    void theValuesSelectionShowsOnlyWithTheFocus()
    {
        QFETCH(int, away);
        QFETCH(int, back);
        QTextEdit* field = showValues();
        // Backtab is what Shift+Tab produces, so it is sent with Shift held.
        const auto modifiersOf = [](int key) {
            return key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        };
        // The selection fills the line of values in the highlight colour,
        // which the style may shade a little from top to bottom; the focus
        // frame alone is a thin outline.
        const auto highlighted = [field] {
            // Grabs what the field draws now, focus frame and selection included.
            const QImage shown = field->grab().toImage();
            const QColor highlight = field->palette().color(QPalette::Active, QPalette::Highlight);
            // Allows 12 levels of difference per channel for the shading mentioned above.
            const auto near = [](int a, int b) { return qAbs(a - b) <= 12; };
            qsizetype pixels = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QColor pixel = shown.pixelColor(x, y);
                    pixels += near(pixel.red(), highlight.red()) && near(pixel.green(), highlight.green())
                        && near(pixel.blue(), highlight.blue());
                }
            // More than a quarter of the pixels must match. For a 400 by 30 field that is over
            // 3000 of its 12000 pixels, more than a thin focus outline covers.
            return pixels > qsizetype(shown.width()) * shown.height() / 4;
        };
        field->setFocus(Qt::TabFocusReason);
        // A Tab into the field selects nothing by itself here.
        QVERIFY(!highlighted());
        type(Qt::Key_A, Qt::ControlModifier);
        QVERIFY(highlighted());

        type(Qt::Key(away), modifiersOf(away));
        // After leaving, the selection is kept but must not be drawn.
        QVERIFY(!field->hasFocus());
        QVERIFY(!highlighted());

        type(Qt::Key(back), modifiersOf(back));
        QVERIFY(field->hasFocus());
        QVERIFY(highlighted());
        fake->clipboard.clear();
        type(Qt::Key_C, Qt::ControlModifier);
        // Back in the field, Ctrl+C copies the whole text, so the selection outlived the focus
        // change.
        QCOMPARE(fake->clipboard, field->toPlainText());
    }

    void everyFieldThatTakesTypingIsInTheCopyTable()
    {
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QStringList typedInto;
        // Searches every descendant of the central widget, shown or not, for the four editable
        // kinds. QPlainTextEdit is not a QTextEdit, so both are checked.
        for (QWidget* control : window->centralWidget()->findChildren<QWidget*>()) {
            const auto* line = qobject_cast<QLineEdit*>(control);
            const auto* plain = qobject_cast<QPlainTextEdit*>(control);
            const auto* text = qobject_cast<QTextEdit*>(control);
            const auto* spin = qobject_cast<QAbstractSpinBox*>(control);
            if ((line && !line->isReadOnly()) || (plain && !plain->isReadOnly()) || (text && !text->isReadOnly())
                || (spin && !spin->isReadOnly()))
                typedInto << control->objectName();
        }
        QStringList table;
        for (const TypedField& row : typedFields)
            table << row.name;
        // Sorting both lists makes the comparison ignore order while still catching extra or
        // missing names.
        typedInto.sort();
        table.sort();
        QCOMPARE(typedInto, table);
    }

    // In a field that takes typing, Ctrl+C copies the selection, and with
    // nothing selected what Edit > Copy copies: the calculator's value, not
    // the field's text. Ctrl+A selects the field's text; Edit > Copy from the
    // menu copies the value whatever is selected.
    void typedFieldsCopyTheirSelectionOrTheValue_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("fractionPage");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        for (const TypedField& row : typedFields)
            QTest::newRow(row.name) << row.tab << row.fractionPage << row.name << row.typed;
    }
    void typedFieldsCopyTheirSelectionOrTheValue()
    {
        QFETCH(int, tab);
        QFETCH(int, fractionPage);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        window->CalcTabSelector->setCurrentIndex(tab);
        window->FractionPagePanel->setCurrentIndex(fractionPage);
        // Clicking 2 / 3 = sets a value whose display differs from anything typed into the field.
        for (QPushButton* key : {window->Button2, window->ButtonDivide, window->Button3, window->ButtonEqual})
            QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(window->Result, 2.0 / 3);
        const QString display = window->Display->text();
        QWidget* control = window->findChild<QWidget*>(field);
        QVERIFY(control && control->isVisible());
        // Every field in the table is a line edit or a plain text edit.
        const auto fieldText = [control] {
            if (auto* line = qobject_cast<QLineEdit*>(control))
                return line->text();
            return qobject_cast<QPlainTextEdit*>(control)->toPlainText();
        };
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        // The typing lands in the field, not on the calculator.
        typeText(typed);
        QCOMPARE(fieldText(), typed);
        fake->pressed.clear();

        // A marker, so a Ctrl+C that copied nothing would still show "before".
        fake->clipboard = "before";
        type(Qt::Key_C, Qt::ControlModifier);
        // With no selection, Ctrl+C copies the value 2 / 3 to 16 digits, not the field's text.
        QCOMPARE(fake->clipboard, QString("0.6666666666666666"));

        // Home and three Shift+Right presses select the first three characters, "0.1", which every
        // row's typed text starts with.
        type(Qt::Key_Home);
        for (int i = 0; i < 3; ++i)
            type(Qt::Key_Right, Qt::ShiftModifier);
        type(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fake->clipboard, QString("0.1"));

        QAction* copy = App().MenuBar->Item("EditCopy");
        // Menu items are brought up to date first so the copy action is enabled when triggered.
        App().MenuBar->EnableMenuItems();
        // The menu's copy ignores the field's selection and copies the value.
        copy->trigger();
        QCOMPARE(fake->clipboard, QString("0.6666666666666666"));

        type(Qt::Key_A, Qt::ControlModifier);
        type(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fake->clipboard, typed);

        // None of the copying changed the field, the focus, the result or the display, and no
        // calculator key was pressed.
        QCOMPARE(fieldText(), typed);
        QVERIFY(control->hasFocus());
        QCOMPARE(fake->pressed, QStringList());
        QCOMPARE(window->Result, 2.0 / 3);
        QCOMPARE(window->Display->text(), display);
    }

    void aQuickChordActsWithTheModifiersItWasTypedWith()
    {
        // Result becomes 123. A plain Backspace would remove one digit, as it takes "78" to "7."
        // elsewhere, so a result of 0 shows Alt was honoured.
        typeText("123");
        // Alt is already up again when the key's action runs after its press.
        fake->modifiers = Qt::NoModifier;
        // The event carries Alt while the platform reports none, so only the modifiers recorded
        // with the typed key can supply Alt.
        QTest::keyClick(receiver(), Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(window->Result, 0.0);
        // After the key has been handled, no modifiers from it remain stored.
        QVERIFY(!platform().typedKeyModifiers);
    }

    // A typed key acts on the calculator, and the window still passes the key
    // on as not handled, whether the map knows it or not.
    void typedKeysActAndArePassedOn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("display");
        // The expected display after each key: a digit shows itself, while q and Return leave the
        // "0." that UpdateDisplay shows first.
        QTest::newRow("7") << int(Qt::Key_7) << "7" << "7";
        QTest::newRow("q, not in the map") << int(Qt::Key_Q) << "q" << "0.";
        QTest::newRow("Return is =") << int(Qt::Key_Return) << "\r" << "0.";
    }
    void typedKeysActAndArePassedOn()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, display);
        // Refreshes the display to its starting text so each row compares from the same start.
        window->UpdateDisplay();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // The event is marked accepted before sending, so seeing it come back unaccepted proves
        // the window ignored it after acting.
        press.accept();
        QCoreApplication::sendEvent(window.get(), &press);
        QVERIFY(!press.isAccepted());
        // The key's action may land through the event loop, hence the wait.
        QTRY_COMPARE(window->Display->text(), display);
        // Calling the key handler directly with the same text also reports the key as not handled.
        QVERIFY(!window->Event_KeyDown(text));
    }

    // ---- The menu bar leaves the keys to the calculator -----------------------

    void returnAndEscapeActAfterTheMenuBar_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("buttonFocused");
        // Each road through the menu bar is tried under two base styles, with and without a
        // focused button: twelve rows.
        for (const char* style : {"Fusion", "Windows"})
            for (const char* road : {"lone Alt", "Escape out of File", "Escape out of Edit, reached from File by the pointer"})
                for (const bool buttonFocused : {false, true})
                    QTest::addRow("%s, %s, %s", road, style, buttonFocused ? "a button focused" : "nothing focused")
                        << style << road << buttonFocused;
    }
    void returnAndEscapeActAfterTheMenuBar()
    {
        QFETCH(QString, style);
        QFETCH(QString, road);
        QFETCH(bool, buttonFocused);
        useStyle(style);
        window->UseESCforClear = true;
        // Clears the calculator and records the display text that Escape should bring back.
        window->ButtonClearAction();
        const QString cleared = window->Display->text();
        QWidget* focus = nullptr;
        if (buttonFocused) {
            window->ShowAdvancedFeatures = true;
            window->ToggleAdvancedFeatures();
            window->CalcTabSelector->setCurrentIndex(2);
            // On the Stats tab, a button takes Tab focus so the menu bar's passes can be checked
            // not to move it.
            focus = window->ShowComputationButton;
            focus->setFocus(Qt::TabFocusReason);
        }
        QCOMPARE(window->focusWidget(), focus);

        // 2 + 3, then Return after the menu bar: 5. Then + 1 and keypad Enter: 6.
        typeText("2+3");
        passMenuBar(road);
        type(Qt::Key_Return);
        QCOMPARE(window->Result, 5.0);
        typeText("+1");
        passMenuBar(road);
        type(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window->Result, 6.0);
        // Escape after the menu bar still clears, both with nothing typed and after a typed 9.
        passMenuBar(road);
        type(Qt::Key_Escape);
        QCOMPARE(window->Display->text(), cleared);
        typeText("9");
        passMenuBar(road);
        type(Qt::Key_Escape);
        QCOMPARE(window->Display->text(), cleared);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        // The menu bar passes leave no pop-up behind and the focus where it started.
        QCOMPARE(window->focusWidget(), focus);
    }

    // While a menu of the menu bar or a pop-up list is open, the keys it does
    // not use do nothing: the calculator behind it is left as it was, and takes
    // the keys again once Escape has closed it.
    void keysDoNothingBehindAnOpenMenu_data()
    {
        QTest::addColumn<QString>("opened");
        for (const char* opened : {"File menu by F10", "File menu by a click", "Mode:", "operation", "Sample #"})
            QTest::newRow(opened) << opened;
    }
    void keysDoNothingBehindAnOpenMenu()
    {
        QFETCH(QString, opened);
        // The program's style over the default base style.
        QApplication::setStyle(new DesktopStyle);
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        TapeWindow& tape = TapeWindow::instance();
        // With the tape on, anything the keys did would show up in the tape's text.
        tape.TapeOnButton->setChecked(true);
        typeText("56");
        const QString tapeBefore = tape.TapeEditField->toPlainText();

        QMenu* file = menuNamed("UntitledMenu2");
        // Each pop-up list with the tab it sits on, matched to the row's name.
        const struct {
            const char* name;
            int tab;
            QComboBox* list;
        } lists[] = {{"Mode:", 3, window->PopupMenu1},
                     {"operation", 4, window->FunctionPopUp},
                     {"Sample #", 2, window->CellNumberPopUp}};
        if (opened == "File menu by F10") {
            type(Qt::Key_F10);
        } else if (opened == "File menu by a click") {
            QTest::mouseClick(menuBar(), Qt::LeftButton, {}, menuBar()->actionGeometry(file->menuAction()).center());
        } else {
            // Shows the list's tab, then clicks its combo box to open the list.
            for (const auto& row : lists)
                if (opened == row.name) {
                    window->CalcTabSelector->setCurrentIndex(row.tab);
                    QTest::mouseClick(row.list, Qt::LeftButton);
                }
        }
        QTRY_VERIFY(QApplication::activePopupWidget());
        // Kept so the test can check that the typed keys did not close or replace this pop-up.
        QWidget* popup = QApplication::activePopupWidget();
        fake->pressed.clear();

        // A digit, Backspace and Alt+S go to the pop-up. Display, result, tape and advanced
        // features must all stay as before.
        type('7');
        type(Qt::Key_Backspace);
        type(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), popup);
        QCOMPARE(fake->pressed, QStringList());
        QCOMPARE(window->Display->text(), QString("56"));
        QCOMPARE(window->Result, 56.0);
        QVERIFY(window->ShowAdvancedFeatures);
        QCOMPARE(tape.TapeEditField->toPlainText(), tapeBefore);

        type(Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
        // After Escape the window is made active again, and a typed 7 extends "56" to "567".
        reactivate();
        type('7');
        QCOMPARE(window->Display->text(), QString("567"));
    }

    // The menu bar may hold the focus with no menu open (between two menus the
    // pointer passes over): the keys still go to the calculator.
    void keysReachTheCalculatorFromTheMenuBarWithNoMenuOpen()
    {
        // Gives the bar the focus without opening any menu.
        menuBar()->setFocus(Qt::OtherFocusReason);
        QCOMPARE(window->focusWidget(), menuBar());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        type('7');
        QCOMPARE(fake->pressed, QStringList({"Button7"}));
        QCOMPARE(window->Display->text(), QString("7"));
    }

    // F10 opens the File menu, the arrows go from menu to menu, and F10 or
    // Escape closes them and leaves the focus where it was.
    void f10OpensTheMenus_data()
    {
        QTest::addColumn<bool>("fromExpressionField");
        QTest::addColumn<int>("closeKey");
        QTest::newRow("nothing focused, closed with F10") << false << int(Qt::Key_F10);
        QTest::newRow("nothing focused, closed with Escape") << false << int(Qt::Key_Escape);
        QTest::newRow("expression field focused, closed with F10") << true << int(Qt::Key_F10);
    }
    void f10OpensTheMenus()
    {
        QFETCH(bool, fromExpressionField);
        QFETCH(int, closeKey);
        QApplication::setStyle(new DesktopStyle);
        typeText("2+3");
        QWidget* focus = nullptr;
        // The expression field takes Return itself, so the Return check below runs only with
        // nothing focused.
        if (fromExpressionField) {
            window->ShowAdvancedFeatures = true;
            window->ToggleAdvancedFeatures();
            window->CalcTabSelector->setCurrentIndex(4);
            focus = window->ExpressionField;
            focus->setFocus(Qt::TabFocusReason);
        }
        QMenu* file = menuNamed("UntitledMenu2");
        QMenu* edit = menuNamed("UntitledMenu1");
        type(Qt::Key_F10);
        // F10 opens File; Right moves to Edit and Left back to File, each via the event loop.
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        QTest::keyClick(file, Qt::Key_Right);
        QTRY_COMPARE(QApplication::activePopupWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Left);
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        // F10 or Escape closes the menus, after which the earlier focus must return.
        QTest::keyClick(file, Qt::Key(closeKey));
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
        reactivate();
        QCOMPARE(window->focusWidget(), focus);
        if (!fromExpressionField) {
            // 2 + 3 typed before F10 is still pending, and Return completes it to 5.
            type(Qt::Key_Return);
            QCOMPARE(window->Result, 5.0);
        }
    }

    // ---- Trigonometric captions and angle units ------------------------------

    void controlHeldRelabelsTheTrigonometricKeys()
    {
        const QList<CalcBevelButton*> keys = {window->ButtonSine,    window->ButtonCosine,
                                              window->ButtonTangent, window->ButtonArcSine,
                                              window->ButtonArcCosine, window->ButtonArcTangent};
        const auto captions = [&] {
            QStringList texts;
            for (CalcBevelButton* key : keys)
                texts << key->text();
            return texts;
        };
        const QStringList normal = {"sin", "cos", "tan", "asin", "acos", "atan"};
        const QStringList hyperbolic = {"sinh", "cosh", "tanh", "asinh", "acosh", "atanh"};
        QCOMPARE(captions(), normal);

        // Tab 1 is not the Math tab, so with the timer running and Ctrl held for 700 ms the
        // captions must not change.
        window->CalcTabSelector->setCurrentIndex(1);
        window->ToggleTrigButtonsTimer->start();
        // Ctrl is held only in the fake platform; no key event is sent, so the captions follow the
        // platform's modifier state.
        fake->modifiers = Qt::ControlModifier;
        QTest::qWait(700);
        QCOMPARE(captions(), normal);  // not on the Math tab

        window->CalcTabSelector->setCurrentIndex(0);
        // On tab 0 the hyperbolic captions appear within 600 ms and the window's flag reports
        // them.
        QTRY_COMPARE_WITH_TIMEOUT(captions(), hyperbolic, 600);
        QVERIFY(!window->TrigButtonNormalCaptions);

        fake->modifiers = Qt::NoModifier;
        // Letting go of Ctrl brings back the normal captions within 600 ms.
        QTRY_COMPARE_WITH_TIMEOUT(captions(), normal, 600);
        QVERIFY(window->TrigButtonNormalCaptions);
    }

    void captionsStayWhileTheTimerIsOff()
    {
        window->CalcTabSelector->setCurrentIndex(0);
        // With the timer stopped, holding Ctrl for 600 ms leaves the captions as they are.
        window->ToggleTrigButtonsTimer->stop();
        fake->modifiers = Qt::ControlModifier;
        QTest::qWait(600);
        QCOMPARE(window->ButtonSine->text(), QString("sin"));
    }

    void angleUnitButtonsSpeakTheirUnit()
    {
        speakKeys(true);
        type('3');
        // Drops the speech of the digit, so only the unit clicks remain.
        fake->spoken.clear();
        // Radio 1 is spoken as degrees and radio 0 as radians. Switching units leaves the entered
        // 3 untouched.
        window->UnitsRadio(1)->click();
        window->UnitsRadio(0)->click();
        QCOMPARE(fake->spoken, QStringList({"Degrees", "Radians"}));
        QCOMPARE(window->Result, 3.0);
        QCOMPARE(window->Display->text(), QString("3"));
    }

    // ---- Memory banks -------------------------------------------------------

    void banksStartEmpty()
    {
        for (int bank = 1; bank <= 10; ++bank)
            QCOMPARE(list()->item(bank - 1)->text(), MemoryBanks::RowText(bank, 0));
        // Two rows spelt out: bank 1 is labelled "1:" and bank 10 "M:", with the value
        // right-aligned after the label.
        QCOMPARE(list()->item(0)->text(), QString("1:             0"));
        QCOMPARE(list()->item(9)->text(), QString("M:             0"));
        QCOMPARE(indicators(), QString("----------"));
        // The list starts hidden; only a memory key opens it.
        QVERIFY(list()->isHidden());
    }

    // Each step is a memory key followed by a click on a bank's row.
    void bankSequence_data()
    {
        // The value set as Result before the steps.
        QTest::addColumn<double>("result");
        QTest::addColumn<QStringList>("steps");
        // The bank whose value, row text and the indicators are checked afterwards.
        QTest::addColumn<int>("bank");
        QTest::addColumn<double>("bankValue");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("resultAfter");

        QTest::newRow("M+ of 5 on bank 3")
            << 5.0 << QStringList{"M+ 3"} << 3 << 5.0 << "3:             5" << "--x-------" << 5.0;
        // 2.5 added twice to bank 10 gives 5; the result is not changed by M+.
        QTest::newRow("M+ twice adds up")
            << 2.5 << QStringList{"M+ 10", "M+ 10"} << 10 << 5.0 << "M:             5" << "---------x" << 2.5;
        // 0 minus 5 gives -5 in bank 1.
        QTest::newRow("M- on an empty bank negates")
            << 5.0 << QStringList{"M- 1"} << 1 << -5.0 << "1:            -5" << "x---------" << 5.0;
        // 5 minus 5 gives 0, but bank 5's indicator stays on.
        QTest::newRow("M- back to 0 keeps the indicator")
            << 5.0 << QStringList{"M+ 5", "M- 5"} << 5 << 0.0 << "5:             0" << "----x-----" << 5.0;
        // MC on bank 1 leaves bank 2's value and indicator alone.
        QTest::newRow("MC clears one bank only")
            << 5.0 << QStringList{"M+ 1", "M+ 2", "MC 1"} << 1 << 0.0 << "1:             0" << "-x--------" << 5.0;
        // Recalling bank 7, which holds 0, sets the result to 0.
        QTest::newRow("MR of an empty bank shows 0")
            << 5.0 << QStringList{"MR 7"} << 7 << 0.0 << "7:             0" << "----------" << 0.0;
        QTest::newRow("MR leaves the indicator alone")
            << 4.0 << QStringList{"M+ 9", "MR 9"} << 9 << 4.0 << "9:             4" << "--------x-" << 4.0;
    }
    void bankSequence()
    {
        QFETCH(double, result);
        QFETCH(QStringList, steps);
        // Set directly, with nothing typed, so the memory keys work on a known value.
        window->Result = result;
        for (const QString& step : steps) {
            // Splits a step such as "M+ 3" into the key's name and the bank number.
            const QStringList parts = step.split(' ');
            clickMemoryKey(memoryKey(parts[0]));
            clickBankRow(parts[1].toInt());
            // Each row click closes the list again.
            QVERIFY(list()->isHidden());
        }
        QFETCH(int, bank);
        QTEST(window->StorageValue[bank], "bankValue");
        QTEST(list()->item(bank - 1)->text(), "row");
        QTEST(indicators(), "shown");
        QTEST(window->Result, "resultAfter");
    }

    void listOpensUnderThePointerOverTheMRow()
    {
        window->Result = 6;
        clickMemoryKey(window->StoragePlusButton);
        QVERIFY(list()->isVisible());
        // With the pointer at (90, 150), the list sits at (75, 45): its point (15, 105) lies under
        // the pointer.
        QCOMPARE(list()->pos(), pointerInContent() - QPoint(15, 105));
        // StorageAction names the memory key that opened the list.
        QCOMPARE(window->StorageAction, QString("Add"));
        // A click right where the pointer rests acts on bank 10.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->viewport()->mapFrom(list(), QPoint(15, 105)));
        QCOMPARE(window->StorageValue[10], 6.0);
        QCOMPARE(list()->item(9)->text(), QString("M:             6"));
    }

    void recallFeedsThePendingOperation()
    {
        window->Result = 3;
        clickMemoryKey(window->StoragePlusButton);
        // Bank 4 now holds 3.
        clickBankRow(4);
        type('c');
        type('7');
        type('+');
        clickMemoryKey(window->StorageRecallButton);
        // The recalled 3 becomes the operand of the pending 7 +.
        clickBankRow(4);
        QCOMPARE(window->Result, 3.0);
        // Typed right after a click on the list, so the list must not keep the keys.
        type('=');
        // 7 + 3 gives 10.
        QCOMPARE(window->Result, 10.0);

        // A digit after a recall starts a new entry.
        type('5');
        type('+');
        clickMemoryKey(window->StorageRecallButton);
        clickBankRow(4);
        // After the recall, 2 starts a fresh entry, giving "2" rather than an appended digit.
        type('2');
        QCOMPARE(window->Display->text(), QString("2"));
    }

    void leavingTheListChangesNothing()
    {
        window->Result = 8;
        clickMemoryKey(window->StoragePlusButton);
        QVERIFY(list()->isVisible());
        // The pointer leaving the list closes it without a choice: every bank stays 0 and no
        // indicator shows.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(list(), &leave);
        QVERIFY(list()->isHidden());
        for (int bank = 1; bank <= 10; ++bank)
            QCOMPARE(window->StorageValue[bank], 0.0);
        QCOMPARE(indicators(), QString("----------"));
    }

    void pointerHighlightsTheRowUnderIt_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");
        // Rows begin at y 12, 35 and so on up to 101. Points above the list select row 0 and
        // points below select row 9.
        QTest::newRow("above the list") << -7 << 0;
        QTest::newRow("11") << 11 << 0;
        QTest::newRow("12") << 12 << 1;
        QTest::newRow("34") << 34 << 2;
        QTest::newRow("35") << 35 << 3;
        QTest::newRow("100") << 100 << 8;
        QTest::newRow("101") << 101 << 9;
        QTest::newRow("below the list") << 130 << 9;
    }
    void pointerHighlightsTheRowUnderIt()
    {
        QFETCH(int, y);
        QFETCH(int, row);
        // Called directly, without a real pointer. Exactly one row must end up selected.
        window->StorageMenu_MouseMove(10, y);
        const QList<QListWidgetItem*> selected = list()->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(list()->row(selected.first()), row);
    }

    void movingThePointerOverTheListHighlights()
    {
        clickMemoryKey(window->StorageRecallButton);
        // A real pointer move over the list at y 40 in the list's coordinates, delivered through
        // the event loop, selects row 3.
        QTest::mouseMove(list()->viewport(), list()->viewport()->mapFrom(list(), QPoint(30, 40)));
        QTRY_COMPARE(list()->selectedItems().size(), 1);
        QCOMPARE(list()->row(list()->selectedItems().first()), 3);
    }

    // Alt, or Shift: window managers may take Alt with a click to move the window.
    void optionMCClearsAllBanksWithoutTheList_data()
    {
        QTest::addColumn<int>("modifier");
        QTest::newRow("Alt") << int(Qt::AltModifier);
        QTest::newRow("Shift") << int(Qt::ShiftModifier);
    }
    void optionMCClearsAllBanksWithoutTheList()
    {
        QFETCH(int, modifier);
        // Banks 1, 5 and 10 each get 2, so the indicators show "x---x----x".
        window->Result = 2;
        for (int bank : {1, 5, 10}) {
            clickMemoryKey(window->StoragePlusButton);
            clickBankRow(bank);
        }
        QCOMPARE(indicators(), QString("x---x----x"));
        // Set in advance so the check below shows that the all-clear leaves StorageAction alone.
        window->StorageAction = "Recall";

        // Alt or Shift is held only in the fake platform for the click.
        fake->modifiers = Qt::KeyboardModifiers(modifier);
        clickMemoryKey(window->StorageClearButton);
        fake->modifiers = Qt::NoModifier;

        // The list never opens, and every bank is back to 0 with its row text and indicator.
        QVERIFY(list()->isHidden());
        QCOMPARE(indicators(), QString("----------"));
        for (int bank = 1; bank <= 10; ++bank) {
            QCOMPARE(window->StorageValue[bank], 0.0);
            QCOMPARE(list()->item(bank - 1)->text(), MemoryBanks::RowText(bank, 0));
        }
        QCOMPARE(window->StorageAction, QString("Recall"));
    }

    void banksSoundOnOpeningAndSpeakOnTheRowClick()
    {
        window->Result = 1;
        // Opening the list plays the calculation sound; the row click says nothing while speech is
        // off.
        clickMemoryKey(window->StoragePlusButton);
        QCOMPARE(fake->sounds, QStringList({"calculation.wav"}));
        clickBankRow(1);
        QVERIFY(fake->spoken.isEmpty());

        speakKeys(true);
        fake->sounds.clear();
        // With speech on, each of the four keys is spoken in order, and no sound plays.
        for (const char* op : {"M+", "M-", "MR", "MC"}) {
            clickMemoryKey(memoryKey(op));
            clickBankRow(2);
        }
        QCOMPARE(fake->spoken, QStringList({"Memory plus", "Memory minus", "Memory recall", "Memory clear"}));
        QVERIFY(fake->sounds.isEmpty());  // silent while keys are spoken
    }

    void optionMCSoundsAndSpeaks()
    {
        // Alt-held MC clears all banks with the sound and without speech while speech is off.
        fake->modifiers = Qt::AltModifier;
        clickMemoryKey(window->StorageClearButton);
        QCOMPARE(fake->sounds, QStringList({"calculation.wav"}));
        QVERIFY(fake->spoken.isEmpty());
        speakKeys(true);
        clickMemoryKey(window->StorageClearButton);
        fake->modifiers = Qt::NoModifier;
        // With speech on, the spoken text is the plain form of ClearAllSpoken.
        QCOMPARE(fake->spoken, QStringList({SpeechText::Plain(MemoryBanks::ClearAllSpoken)}));
    }

    void banksSurviveARestartWhenSaved_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("row3");
        QTest::addColumn<QString>("rowM");
        QTest::addColumn<QString>("shown");
        QTest::newRow("saved") << true << "3:             5" << "M:            -5" << "--x------x";
        QTest::newRow("not saved") << false << "3:             0" << "M:             0" << "----------";
    }
    void banksSurviveARestartWhenSaved()
    {
        QFETCH(bool, save);
        // Bank 3 gets +5 and bank 10 gets -5 before the window closes.
        window->Result = 5;
        clickMemoryKey(window->StoragePlusButton);
        clickBankRow(3);
        clickMemoryKey(window->StorageMinusButton);
        clickBankRow(10);
        // Set just before closing; the row decides whether the banks come back after the restart.
        GlobalStuff::SaveMemoryBanks = save;
        // Runs the window's closing work before it is destroyed.
        window->Event_Close();
        window.reset();

        // A new window is opened the same way init does, but it is not shown, since only its rows
        // and indicators are read.
        window = std::make_unique<Window>();
        window->Event_Open();
        window->StartupMessageTimer->stop();
        QTEST(list()->item(2)->text(), "row3");
        QTEST(list()->item(9)->text(), "rowM");
        QTEST(indicators(), "shown");
    }

    void helpTagsAreOffWhileTheListIsOpen()
    {
        GlobalStuff::ShowHelpTags = true;
        // Help tags are turned on, so the clear key carries a non-empty tooltip to compare
        // against.
        window->HelpTagsEnabled(true);
        const QString tag = window->ButtonClear->toolTip();
        QVERIFY(!tag.isEmpty());

        clickMemoryKey(window->StoragePlusButton);
        // The tooltip is emptied while the M+ list is open and brought back after a row is chosen.
        QVERIFY(window->ButtonClear->toolTip().isEmpty());
        clickBankRow(2);
        QCOMPARE(window->ButtonClear->toolTip(), tag);

        // MC leaves them on while its list is open.
        clickMemoryKey(window->StorageClearButton);
        QCOMPARE(window->ButtonClear->toolTip(), tag);
        clickBankRow(2);
        QCOMPARE(window->ButtonClear->toolTip(), tag);
    }

    void helpTagsSwitchedOffAreNotTouched()
    {
        GlobalStuff::ShowHelpTags = false;
        // With help tags off, a tooltip set by hand survives opening and closing the list.
        window->ButtonClear->setToolTip("set by hand");
        clickMemoryKey(window->StorageMinusButton);
        QCOMPARE(window->ButtonClear->toolTip(), QString("set by hand"));
        clickBankRow(1);
        QCOMPARE(window->ButtonClear->toolTip(), QString("set by hand"));
    }
};

// QTEST_MAIN builds the application object and runs every private slot. The moc include supplies
// the meta code for this Q_OBJECT class defined in a source file.
QTEST_MAIN(TestKeyboardGui)
#include "tst_keyboard_gui.moc"
