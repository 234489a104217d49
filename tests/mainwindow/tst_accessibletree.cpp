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
    return role != QAccessible::ComboBox && role != QAccessible::List && role != QAccessible::Table
        && role != QAccessible::MenuItem;
}

QString describe(QAccessibleInterface* control)
{
    const QObject* object = control->object();
    return QStringLiteral("%1 (%2)")
        .arg(object && !object->objectName().isEmpty() ? object->objectName() : control->text(QAccessible::Name))
        .arg(int(control->role()));
}

// What a screen reader says for a control: the labels that label it, then
// its name (a pop-up's name is the item it shows).
QString spokenName(QAccessibleInterface* control)
{
    QStringList parts;
    for (const auto& [label, relation] : control->relations(QAccessible::Label))
        parts << label->text(QAccessible::Name);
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
        if (!child)
            continue;
        if (interactive(child->role())) {
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << describe(child);
            if (!child->state().invisible)
                showing.insert(spokenName(child), describe(child));
        }
        if (holdsControls(child->role()))
            walk(child, unnamed, showing);
    }
}

}

// The accessibility tree of every window, as a screen reader reads it.
class TestAccessibleTree : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;

    // Walks the window as it shows now; unnamed controls are reported even
    // while hidden. The window itself must say what it is, and the title that
    // the window manager shows must say the same.
    static void check(QWidget* top, const QString& view, QStringList& problems)
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(top);
        QVERIFY(root);
        const QString name = root->text(QAccessible::Name).trimmed();
        if (name.isEmpty() || name == QLatin1String("Untitled"))
            problems << view + ": the window is named \"" + name + "\"";
        if (top->windowTitle() != name)
            problems << view + ": the window is titled \"" + top->windowTitle() + "\", named \"" + name + "\"";
        QStringList unnamed;
        QMultiHash<QString, QString> showing;
        walk(root, unnamed, showing);
        for (const QString& control : unnamed)
            problems << view + ": no name: " + control;
        for (const QString& name : showing.uniqueKeys()) {
            const QStringList controls = showing.values(name);
            if (controls.size() > 1)
                problems << view + ": \"" + name + "\" names " + controls.join(", ");
        }
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window, 0));
    }
    void cleanup()
    {
        if (auto* prefs = PreferencesWindow::existing())
            prefs->close();
        if (auto* about = AboutWindow::existing())
            about->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        fake.reset();
    }

    void mainWindowNamesEveryControlOnEveryTab()
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(root->role(), QAccessible::Window);
        QCOMPARE(root->text(QAccessible::Name), QString("Tallymoor"));
        QStringList problems;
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
        QWidget* control = window->findChild<QWidget*>(key);
        QVERIFY(control);
        QTEST(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), "name");
    }

    void fieldsAreNamedByTheLabelBesideThem()
    {
        window->CalcTabSelector->setCurrentIndex(1);
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(window->ConversionResult);
        const auto labels = result->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QString("Result:"));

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
            QTest::newRow(qPrintable(other.name)) << other.name << int(tape ? QAccessible::Window : QAccessible::Dialog);
        }
    }
    void otherWindowsNameEveryControl()
    {
        QFETCH(QString, window);
        const auto other = std::find_if(EveryWindow::Others().begin(), EveryWindow::Others().end(),
                                        [&window](const EveryWindow::Other& o) { return o.name == window; });
        QPointer<QWidget> top = other->open(*this->window);
        QVERIFY(top);
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top));
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(top);
        QTEST(int(root->role()), "role");
        QStringList problems;
        check(top, window, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        if (top != &TapeWindow::instance())
            delete top;
    }

    void preferencesNameEveryControlOnEveryPage()
    {
        PreferencesWindow& prefs = PreferencesWindow::instance();
        prefs.ShowPage(0, 355, 240);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&prefs);
        QCOMPARE(root->role(), QAccessible::Dialog);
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

    // The page buttons take no focus; a screen reader presses them.
    void preferencesPageButtonsArePushButtonsThatPress()
    {
        PreferencesWindow& prefs = PreferencesWindow::instance();
        prefs.ShowPage(0, 355, 240);
        QVERIFY(QTest::qWaitForWindowExposed(&prefs));
        const std::pair<PrefToolbarButton*, QString> buttons[] = {{prefs.GeneralButtonCanvas, "General"},
                                                                  {prefs.SoundButtonCanvas, "Sound"},
                                                                  {prefs.ConstantsButtonCanvas, "Constants"},
                                                                  {prefs.ProxyButtonCanvas, "Network"}};
        for (int page : {2, 1, 3, 0}) {
            const auto& [widget, caption] = buttons[page];
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(widget);
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), caption);
            QVERIFY(!button->state().focusable);
            QAccessibleActionInterface* actions = button->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
            QTRY_COMPARE(prefs.PreferencesPagePanel->currentIndex(), page);
            QVERIFY(widget->selected);
        }
    }
};

QTEST_MAIN(TestAccessibleTree)
#include "tst_accessibletree.moc"
