/*
 * Checks through Qt's accessibility interfaces what a screen reader finds in the calculator window
 * on every tab, in each other window EveryWindow lists, and on each preferences page. Each test
 * gets a FakePlatform whose preferences folder is a temporary directory, plus a new CalcWindow
 * opened without startup tasks. Cleanup closes the Preferences and About windows and runs deferred
 * deletes before destroying both. check feeds a window's tree to walk, which gathers unnamed
 * interactive controls and the names visible controls share, then turns them into one list of
 * problems. Other tests press keys or fire accessible actions and compare names, states, label
 * relations and counts of name-change events.
 */
#include "app/AboutWindow.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "prefs/PrefToolbarButton.h"
#include "prefs/PreferencesWindow.h"
#include "stats/ProbabilityWindow.h"
#include "support/EveryWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QAccessible>
#include <QMultiHash>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

// Controls a screen reader's user acts on.
bool interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    // List counts as a control to be named, but holdsControls keeps walk out of its items.
    case QAccessible::List:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// A pop-up's or a list's children are its items, and a menu title's its
// menu: values and other windows, not controls of this one.
bool holdsControls(QAccessible::Role role)
{
    // Table is excluded from descent without being interactive, so a table's cells are neither
    // checked nor walked.
    return role != QAccessible::ComboBox && role != QAccessible::List && role != QAccessible::Table
        && role != QAccessible::MenuItem;
}

// A listening screen reader: while it lives the platform's accessibility is
// on, as a reader's arrival turns it on, and the name events that the reader
// would receive are counted per object.
class NameEventListener {
public:
    NameEventListener()
    {
        // Counts left by an earlier listener are cleared; the handler that was installed is kept
        // so the destructor can put it back.
        events.clear();
        previous = QAccessible::installUpdateHandler(count);
        // Qt passes update events on only while accessibility is active, so without this nothing
        // would be counted.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~NameEventListener()
    {
        // Undoes the constructor in reverse order: accessibility off first, then the earlier
        // handler restored.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(previous);
    }
    // An object that sent no events counts 0, since QHash::value returns a default-constructed
    // int.
    static int Count(const QObject* object) { return events.value(object); }
    static void Clear() { events.clear(); }

private:
    // Only NameChanged events are counted; every other event is dropped and not passed to the
    // earlier handler.
    static void count(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::NameChanged)
            ++events[event->object()];
    }
    // Static so the plain function pointer count can reach it; all listeners share it, which is
    // why the constructor clears it.
    static inline QHash<const QObject*, int> events;
    QAccessible::UpdateHandler previous = nullptr;
};

QString describe(QAccessibleInterface* control)
{
    const QObject* object = control->object();
    // Prefers the object name and falls back to the accessible name, followed by the role as a
    // number in parentheses.
    return QStringLiteral("%1 (%2)")
        .arg(object && !object->objectName().isEmpty() ? object->objectName() : control->text(QAccessible::Name))
        .arg(int(control->role()));
}

// What a screen reader says for a control: the labels that label it, then
// its name (a pop-up's name is the item it shows).
QString spokenName(QAccessibleInterface* control)
{
    QStringList parts;
    // Each labelling control's name comes first. For the sound pop-up tested below, label
    // "Calculation:" and item X give "Calculation: X".
    for (const auto& [label, relation] : control->relations(QAccessible::Label))
        parts << label->text(QAccessible::Name);
    // Only the control's own name is trimmed; label names are joined as they are.
    parts << control->text(QAccessible::Name).trimmed();
    return parts.join(QLatin1Char(' '));
}

// Walks the tree under `node`: every interactive control must have a name,
// and no two of those showing together may share what a screen reader says
// for them. Within this program's windows no two controls do the same
// thing, so a shared name always stands for two different actions.
void walk(QAccessibleInterface* node, QStringList& unnamed, QMultiHash<QString, QString>& showing)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // A child index can yield no interface; such a child is skipped rather than dereferenced.
        if (!child)
            continue;
        if (interactive(child->role())) {
            // The name check ignores visibility, so controls on tabs not shown are reported too.
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << describe(child);
            // Only visible controls enter the shared-name check, so a hidden control cannot clash
            // with a shown one of the same name.
            if (!child->state().invisible)
                showing.insert(spokenName(child), describe(child));
        }
        // Descends into every child whose role is not a pop-up, list, table or menu item, whether
        // or not the child is interactive.
        if (holdsControls(child->role()))
            walk(child, unnamed, showing);
    }
}

}

// The accessibility tree of every window, as a screen reader reads it.
class TestAccessibleTree : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    // Held by pointer so init and cleanup can build and destroy both around each test, in an order
    // cleanup sets.
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;

    // Walks the window as it shows now; unnamed controls are reported even
    // while hidden. The window itself must say what it is, and the title that
    // the window manager shows must say the same.
    static void check(QWidget* top, const QString& view, QStringList& problems)
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(top);
        // QVERIFY here returns from check only; the calling test goes on with whatever problems
        // were gathered.
        QVERIFY(root);
        const QString name = root->text(QAccessible::Name).trimmed();
        // "Untitled" is treated as no name at all.
        if (name.isEmpty() || name == QLatin1String("Untitled"))
            problems << view + ": the window is named \"" + name + "\"";
        // The raw title is compared with the trimmed accessible name, so surrounding blanks in a
        // title count as a mismatch.
        if (top->windowTitle() != name)
            problems << view + ": the window is titled \"" + top->windowTitle() + "\", named \"" + name + "\"";
        QStringList unnamed;
        QMultiHash<QString, QString> showing;
        walk(root, unnamed, showing);
        for (const QString& control : unnamed)
            problems << view + ": no name: " + control;
        // uniqueKeys gives each spoken name once; values lists every visible control that says it,
        // and more than one is a clash.
        for (const QString& name : showing.uniqueKeys()) {
            const QStringList controls = showing.values(name);
            if (controls.size() > 1)
                problems << view + ": \"" + name + "\" names " + controls.join(", ");
        }
    }

private slots:
    // Makes the C locale the default so numbers formatted through the default locale use '.' as in
    // the expected strings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        // QVERIFY inside init fails the test before its body runs if the window does not open.
        QVERIFY(OpenWithoutStartupTasks(*window, 0));
    }
    void cleanup()
    {
        if (auto* prefs = PreferencesWindow::existing())
            prefs->close();
        if (auto* about = AboutWindow::existing())
            about->close();
        // Runs pending deleteLater calls, such as from the closes above, before the window and
        // platform are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window is destroyed before the fake platform it was opened with.
        window.reset();
        fake.reset();
    }

    void mainWindowNamesEveryControlOnEveryTab()
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(root->role(), QAccessible::Window);
        QCOMPARE(root->text(QAccessible::Name), QString("Tallymoor"));
        QStringList problems;
        // ForEachTab calls the lambda once per tab with that view's name, so each tab's visible
        // controls are checked for clashes on their own.
        EveryWindow::ForEachTab(*window, [&](const QString& view) { check(window.get(), view, problems); });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Keys whose caption is a symbol or a picture are named by the first
    // phrase of their help tag, each its own.
    void keysAreNamedByTheirHelpTags_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("x") << "ButtonTimes" << "Multiplication";
        QTest::newRow("x squared") << "ButtonSquared" << "Square";
        QTest::newRow("x cubed") << "ButtonCubed" << "Cube";
        QTest::newRow("x to the y") << "ButtonXtotheY" << "X to the Power of Y";
        QTest::newRow("log") << "ButtonLog" << "Base 10 Logarithm";
        QTest::newRow("log n") << "ButtonLogBasen" << "Base n Logarithm";
        QTest::newRow("10 to the x") << "ButtonTenToTheX" << "Inverse Base 10 Logarithm";
        QTest::newRow("e to the x") << "ButtoneToTheX" << "e to the power of X";
        QTest::newRow("roun") << "ButtonRound" << "Round";
        QTest::newRow("square root picture") << "ButtonSquareRoot" << "Square Root";
        QTest::newRow("pi") << "Buttonpi" << "\u03C0 (pi)";
        QTest::newRow("memory clear") << "StorageClearButton" << "Memory Clear/Clear all";
        QTest::newRow("Rad") << "UnitsRadio(0)" << "Radians";
        QTest::newRow("digit keeps its caption") << "Button7" << "7";
    }
    void keysAreNamedByTheirHelpTags()
    {
        QFETCH(QString, key);
        // The key column holds object names; a missing widget fails here rather than crashing on
        // the query below.
        QWidget* control = window->findChild<QWidget*>(key);
        QVERIFY(control);
        QTEST(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), "name");
    }

    // The exponent stands apart on the screen; a screen reader hears the
    // number whole, as it changes, and the exponent says what it is.
    void theDisplayReadsAsTheWholeNumberItShows_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("exponent");
        // 99999999 squared is 9999999800000001, shown as mantissa 9.9999998 with exponent +15 in a
        // separate label; the display's name joins them.
        QTest::newRow("99999999 x 99999999 =") << "99999999*99999999=" << "9.9999998e+15" << "Exponent +15";
        QTest::newRow("1 / 800000000 =") << "1/800000000=" << "1.25e-9" << "Exponent -9";
        QTest::newRow("exponent being typed") << "2e5" << "2e+5" << "Exponent +5";
        // A digit after a result starts a new entry, so the exponent label's name becomes empty.
        QTest::newRow("digit typed after an exponent") << "99999999*99999999=7" << "7" << "";
        QTest::newRow("no exponent") << "12.5" << "12.5" << "";
        QTest::newRow("error") << "1/0=" << "Error." << "";
    }
    void theDisplayReadsAsTheWholeNumberItShows()
    {
        QFETCH(QString, keys);
        for (QChar key : keys)
            QTest::keyClick(window.get(), key.toLatin1());
        QTEST(QAccessible::queryAccessibleInterface(window->Display)->text(QAccessible::Name), "name");
        QTEST(QAccessible::queryAccessibleInterface(window->ExponentText)->text(QAccessible::Name), "exponent");
    }

    // A screen reader hears each change of the display once: a key that
    // changes what the display or the exponent label reads sends one name
    // event for it, and none when what it reads stays.
    void theDisplayIsRenamedOncePerChange_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("digits") << "1234567890";
        QTest::newRow("operators and results") << "12+3==*2=";
        QTest::newRow("exponent entry") << "2e57=";
        QTest::newRow("result with an exponent, then a digit") << "99999999*99999999=7";
        QTest::newRow("error") << "1/0=";
    }
    void theDisplayIsRenamedOncePerChange()
    {
        QFETCH(QString, keys);
        // The listener lives for the whole loop and restores the earlier handler when the test
        // returns.
        const NameEventListener listener;
        const auto nameOf = [](QWidget* label) {
            return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        };
        QStringList problems;
        for (QChar key : keys) {
            // Both names are read and the counts cleared before each key, so each key's events are
            // judged alone.
            const QString display = nameOf(window->Display);
            const QString exponent = nameOf(window->ExponentText);
            NameEventListener::Clear();
            QTest::keyClick(window.get(), key.toLatin1());
            const auto expect = [&](QWidget* label, const QString& before) {
                const int events = NameEventListener::Count(label);
                const QString now = nameOf(label);
                // One event is expected when the name changed and none when it stayed; two events
                // for one change, or any event with no change, is a problem.
                if (events != (now != before ? 1 : 0))
                    problems << QStringLiteral("%1 after %2: %3 events, \"%4\" to \"%5\"")
                                    .arg(label->objectName(), key)
                                    .arg(events)
                                    .arg(before, now);
            };
            expect(window->Display, display);
            expect(window->ExponentText, exponent);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void memoryIndicatorsNameTheirBank_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "Memory bank 1 in use";
        QTest::newRow("5") << 5 << "Memory bank 5 in use";
        // Bank 10 is shown and named as "M", not "10".
        QTest::newRow("10, shown as M") << 10 << "Memory bank M in use";
    }
    void memoryIndicatorsNameTheirBank()
    {
        QFETCH(int, bank);
        QTEST(QAccessible::queryAccessibleInterface(window->MemoryLabel(bank))->text(QAccessible::Name), "name");
    }

    // Pop-ups with no label beside them say what they choose before the item
    // they show.
    void popUpsWithoutALabelSayWhatTheyChoose_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("popUp");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("fraction operation") << 3 << "PopupMenu3" << "Operation: +";
        QTest::newRow("statistics computation") << 2 << "ComputePopUp" << "Computation: Descriptives";
    }
    void popUpsWithoutALabelSayWhatTheyChoose()
    {
        QFETCH(int, tab);
        QFETCH(QString, popUp);
        // Switches to the tab that shows the pop-up before it is looked up and read.
        window->CalcTabSelector->setCurrentIndex(tab);
        auto* control = window->findChild<QComboBox*>(popUp);
        QVERIFY(control);
        QTEST(spokenName(QAccessible::queryAccessibleInterface(control)), "spoken");
    }

    // A screen reader's press on a result box takes its value into the
    // calculator, as a click does.
    void resultBoxesTakeTheirResultOnAPress_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("taken");
        // 100 inches is 254 centimeters; the display takes it as "254." with a trailing point, and
        // 2*3 likewise as "6.".
        QTest::newRow("conversion, 100 in in cm") << 1 << "ConversionResult" << "254" << "254.";
        QTest::newRow("expression 2*3") << 4 << "ExpressionResult" << "6" << "6.";
    }
    void resultBoxesTakeTheirResultOnAPress()
    {
        QFETCH(int, tab);
        QFETCH(QString, box);
        QFETCH(QString, shown);
        QFETCH(QString, taken);
        window->CalcTabSelector->setCurrentIndex(tab);
        // Every row prepares both tabs: 100 typed on the display, an inches-to-centimeters
        // conversion run, and "2*3" set as the expression.
        for (QChar key : QString("100"))
            QTest::keyClick(window.get(), key.toLatin1());
        window->ConversionCategoryPopup->setCurrentText("Distance/Length");
        window->ConversionFromPopup->setCurrentText("Inches");
        window->ConversionToPopup->setCurrentText("Centimeters");
        QTest::mouseClick(window->ConversionUpdateNowButton, Qt::LeftButton);
        window->ExpressionField->setPlainText("2*3");
        // The display still reading "100" shows nothing above changed it, so the later change
        // comes from the press alone.
        QCOMPARE(window->Display->text(), QString("100"));

        auto* control = window->findChild<QLabel*>(box);
        QVERIFY(control);
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(control);
        QCOMPARE(spokenName(result), "Result: " + shown);
        QVERIFY(result->state().focusable);
        QAccessibleActionInterface* actions = result->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_COMPARE polls, so the press may take effect through queued events.
        QTRY_COMPARE(window->Display->text(), taken);
    }

    // A field that shows a result is read-only to a screen reader too: it
    // reads the text and offers no editing.
    void resultFieldsAreReadOnlyToAScreenReader_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* field : {"ResultWhole", "ResultNumTop", "ResultNumBottom", "answerd", "main2", "topnum", "bnum"})
            QTest::newRow(field) << field;
    }
    void resultFieldsAreReadOnlyToAScreenReader()
    {
        QFETCH(QString, field);
        auto* control = window->findChild<QLineEdit*>(field);
        QVERIFY(control && control->isReadOnly());
        // A known two-character text lets the text interface be checked for count and content.
        control->setText("-3");
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(control);
        QVERIFY(result->state().readOnly);
        QVERIFY(!result->state().editable);
        QVERIFY(result->state().focusable);
        // A read-only field must offer no editable-text interface for a screen reader to write
        // through.
        QVERIFY(!result->editableTextInterface());
        QAccessibleTextInterface* text = result->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 2);
        QCOMPARE(text->text(0, 2), QString("-3"));
        QCOMPARE(result->text(QAccessible::Value), QString("-3"));
    }

    void fieldsAreNamedByTheLabelBesideThem()
    {
        window->CalcTabSelector->setCurrentIndex(1);
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(window->ConversionResult);
        const auto labels = result->relations(QAccessible::Label);
        // Exactly one label relation is expected, so the result is not labelled twice.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QString("Result:"));

        // Built with the calculator window as parent; its df numerator field is named by the label
        // beside it.
        ProbabilityWindow probability(window.get());
        QCOMPARE(QAccessible::queryAccessibleInterface(probability.dfnInputField)->text(QAccessible::Name),
                 QString("df Numerator"));
    }

    void otherWindowsNameEveryControl_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        for (const EveryWindow::Other& other : EveryWindow::Others()) {
            const bool tape = other.name == QLatin1String("tape");
            // The tape opens as a plain window and every other one as a dialog.
            QTest::newRow(qPrintable(other.name)) << other.name << int(tape ? QAccessible::Window : QAccessible::Dialog);
        }
    }
    void otherWindowsNameEveryControl()
    {
        QFETCH(QString, window);
        const auto other = std::find_if(EveryWindow::Others().begin(), EveryWindow::Others().end(),
                                        [&window](const EveryWindow::Other& o) { return o.name == window; });
        // The QPointer turns null if the window is deleted, so the QVERIFY below catches a failed
        // open.
        QPointer<QWidget> top = other->open(*this->window);
        QVERIFY(top);
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top));
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(top);
        QTEST(int(root->role()), "role");
        QStringList problems;
        check(top, window, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // The tape window is a shared instance kept for later tests; every other window is deleted
        // here.
        if (top != &TapeWindow::instance())
            delete top;
    }

    void preferencesNameEveryControlOnEveryPage()
    {
        PreferencesWindow& prefs = PreferencesWindow::instance();
        prefs.ShowPage(0, 355, 240);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&prefs);
        QCOMPARE(root->role(), QAccessible::Dialog);
        // The preferences dialog is named by the program name followed by "Preferences".
        QCOMPARE(root->text(QAccessible::Name), QString("Tallymoor Preferences"));
        QStringList problems;
        EveryWindow::ForEachPreferencesView(
            prefs, [&problems](QWidget* top, const QString& view) { check(top, view, problems); });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

        // Each "Enabled" box names its sound, and its pop-up is labelled by its row.
        QCOMPARE(QAccessible::queryAccessibleInterface(prefs.SoundCheckBox[1])->text(QAccessible::Name),
                 QString("Calculation sound enabled"));
        QCOMPARE(spokenName(QAccessible::queryAccessibleInterface(prefs.SoundPopUp[1])),
                 QString("Calculation: ") + prefs.SoundPopUp[1]->currentText());
    }

    // The page buttons take no focus; a screen reader presses them, and hears
    // which page is shown: its button is the checked one.
    void preferencesPageButtonsArePushButtonsThatPress()
    {
        PreferencesWindow& prefs = PreferencesWindow::instance();
        prefs.ShowPage(0, 355, 240);
        QVERIFY(QTest::qWaitForWindowExposed(&prefs));
        const std::pair<PrefToolbarButton*, QString> buttons[] = {{prefs.GeneralButtonCanvas, "General"},
                                                                  {prefs.SoundButtonCanvas, "Sound"},
                                                                  {prefs.ConstantsButtonCanvas, "Constants"},
                                                                  {prefs.ProxyButtonCanvas, "Network"}};
        // Starting from page 0, this order makes each press move to a page other than the one
        // shown, ending back at 0.
        for (int page : {2, 1, 3, 0}) {
            const auto& [widget, caption] = buttons[page];
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(widget);
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), caption);
            // The page buttons take no keyboard focus, so the press action is how a screen reader
            // reaches them.
            QVERIFY(!button->state().focusable);
            QAccessibleActionInterface* actions = button->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
            QTRY_COMPARE(prefs.PreferencesPagePanel->currentIndex(), page);
            QVERIFY(widget->selected);
            // Every page button must be checkable, and only the one just pressed checked.
            for (const auto& [other, otherCaption] : buttons) {
                const QAccessible::State state = QAccessible::queryAccessibleInterface(other)->state();
                QVERIFY2(state.checkable, qPrintable(otherCaption));
                QCOMPARE(bool(state.checked), other == widget);
            }
        }
    }
};

QTEST_MAIN(TestAccessibleTree)
#include "tst_accessibletree.moc"
