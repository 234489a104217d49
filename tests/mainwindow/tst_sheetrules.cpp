/*
 * Checks rules that every sheet and window shares: Return and keypad Enter press the focused push
 * button or the default one, only some sheets may grow and none may shrink below their laid-out
 * size, and the descriptives report stretches with its sheet. init builds a fresh FakePlatform and
 * CalcWindow for every test, and cleanup releases them in the opposite order. open() turns a row's
 * name into a shown window, reaching the preferences pages and the restore sheets directly and
 * every other window through EveryWindow::Others(). closeAll() clears sheets, preferences and the
 * tape between passes, so that a pass never finds what the previous one left.
 */
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "prefs/PreferencesWindow.h"
#include "prefs/RestoreConstantsConfirmationWindow.h"
#include "prefs/RestoreDefaultSoundsWindow.h"
#include "stats/DescriptivesWindow.h"
#include "support/EveryWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// What every sheet and window of the program does alike: which button Return
// presses, and which sheets the user may make larger.
class TestSheetRules : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    // Created before the window in init and released after it in cleanup, so the window never runs
    // without the fake platform.
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;

    // Opens the window or sheet of that name as the program does; the
    // preferences window on a page by "preferences page N".
    QWidget* open(const QString& name)
    {
        if (name.startsWith("preferences page ")) {
            PreferencesWindow& prefs = PreferencesWindow::instance();
            // section(' ', 2) takes the third word, so "preferences page 2" gives "2", which toInt
            // turns into page 2.
            prefs.ShowPage(name.section(' ', 2).toInt(), 365, 405);
            return &prefs;
        }
        if (name == "restore sounds" || name == "restore constants") {
            PreferencesWindow& prefs = PreferencesWindow::instance();
            // Both restore sheets hang from the preferences window shown on page 0, and that
            // window becomes their parent.
            prefs.ShowPage(0, 355, 240);
            // Each singleton's type is different, so both are cast to Sheet to give the
            // conditional a common type.
            Sheet* sheet = name == "restore sounds"
                ? static_cast<Sheet*>(&RestoreDefaultSoundsWindow::instance(&prefs))
                : static_cast<Sheet*>(&RestoreConstantsConfirmationWindow::instance(&prefs));
            sheet->ShowWithin();
            return sheet;
        }
        for (const EveryWindow::Other& other : EveryWindow::Others())
            if (other.name == name) {
                QWidget* top = other.open(*window);
                // A sheet that its opener left hidden is placed with ShowWithin. show() then also
                // brings up plain windows that the opener did not show.
                if (auto* sheet = qobject_cast<Sheet*>(top); sheet && !sheet->isVisible())
                    sheet->ShowWithin();
                top->show();
                return top;
            }
        // Reached for a name that no branch knows; callers QVERIFY the result.
        return nullptr;
    }

    // Closes every sheet and window the test opened or a button opened.
    void closeAll()
    {
        for (Sheet* sheet : window->findChildren<Sheet*>())
            delete sheet;
        // The preferences window is not a child of the calculator window, so its sheets are looked
        // up separately.
        if (auto* prefs = PreferencesWindow::existing()) {
            for (Sheet* sheet : prefs->findChildren<Sheet*>())
                delete sheet;
            prefs->close();
        }
        // Only hidden, because TapeWindow keeps one instance that later passes reuse.
        if (auto* tape = TapeWindow::existing())
            tape->hide();
        SettleEvents();
    }

    // Where the desktop delivers a key: the control with the focus, else the
    // active window.
    static QWidget* keyReceiver()
    {
        // Sending keys here, rather than to a chosen widget, makes the test follow focus as the
        // desktop does.
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        return QApplication::activeWindow();
    }

private slots:
    // The C locale keeps the number texts the rows type and compare the same on every system.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window));
    }
    void cleanup()
    {
        closeAll();
        window.reset();
        // The window's deferred deletes run before the fake platform goes away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fake.reset();
    }

    // Buttons take the focus here: Return and Enter press the push button
    // that has it. With the focus on another control they press the default
    // button, and nothing where the window has none. Every text field holds
    // "1", so that a Calculate that needs input is enabled.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("pressed");
        const struct {
            const char* row;
            const char* window;
            const char* focus;
            const char* pressed;
        } rows[] = {
            {"t-test: Cancel", "t-test", "CancelButton", "CancelButton"},
            {"t-test: a sample box gives the default", "t-test", "SampleNumberCheckBox(0)", "OKButton"},
            {"ANOVA: Close", "ANOVA", "CloseButton", "CloseButton"},
            {"ANOVA: a sample box gives the default", "ANOVA", "SampleNumberCheckBox(0)", "CalculateButton"},
            {"probability: Clear", "probability", "ClearButton", "ClearButton"},
            {"probability: Calculate", "probability", "CalculateButton", "CalculateButton"},
            {"probability: a field, no default", "probability", "FInputField", ""},
            {"descriptives: Close", "descriptives", "DescriptivesCloseButton", "DescriptivesCloseButton"},
            {"descriptives: the pop-up, no default", "descriptives", "CellNumberPopUp", ""},
            {"input error: OK, not the default", "probability input error", "InputErrorCloseButton",
             "InputErrorCloseButton"},
            {"epsilon error: OK, not the default", "epsilon error", "EpsilonErrorCloseButton",
             "EpsilonErrorCloseButton"},
            {"donation reminder: Close", "donation reminder", "CloseButton", "CloseButton"},
            {"donation reminder: the check box gives the default", "donation reminder",
             "DontShowDonationReminderCheckBox", "DonateButton"},
            {"update question: Cancel", "new version", "ButtonCancel", "ButtonCancel"},
            {"new version: Later", "download", "ButtonCancel", "ButtonCancel"},
            {"restore sounds: Cancel", "restore sounds", "DontSaveChangesButton", "DontSaveChangesButton"},
            {"restore constants: Cancel", "restore constants", "DontSaveChangesButton", "DontSaveChangesButton"},
            {"tape: Clear", "tape", "ClearTapeButton", "ClearTapeButton"},
            {"tape: a radio button, no default", "tape", "TapeOnButton", ""},
            {"preferences: sound Defaults", "preferences page 1", "RestoreSoundDefaults", "RestoreSoundDefaults"},
            {"preferences: constants Defaults", "preferences page 2", "RestoreDefaultConstantsButton",
             "RestoreDefaultConstantsButton"},
            {"preferences: a pop-up, no default", "preferences page 1", "NumberSoundPopUp", ""},
        };
        // An empty pressed column means the key must click no push button at all.
        for (const auto& row : rows)
            QTest::newRow(row.row) << row.window << row.focus << row.pressed;
    }
    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QString, pressed);
        // Each row runs twice, once with Return and once with keypad Enter, which carries
        // KeypadModifier. Each pass opens the window fresh.
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
                                             std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
            // QPointer turns null if the window is destroyed.
            QPointer<QWidget> top = open(window);
            QVERIFY(top);
            QVERIFY(QTest::qWaitForWindowExposed(top));
            // Only enabled, editable fields are filled; read-only results keep their text.
            for (QLineEdit* field : top->findChildren<QLineEdit*>())
                if (field->isEnabled() && !field->isReadOnly())
                    field->setText("1");
            auto* control = top->findChild<QWidget*>(focus);
            QVERIFY2(control, qPrintable(focus));
            control->setFocus(Qt::TabFocusReason);
            // Fails early if the control refuses focus, since otherwise the key would go somewhere
            // else.
            QCOMPARE(top->focusWidget(), control);

            QStringList clicked;
            {
                // Context object for the connections. When it is destroyed at the end of the
                // block, they disconnect, so the clicks closeAll causes later are not recorded.
                QObject listening;
                for (QPushButton* button : top->findChildren<QPushButton*>())
                    connect(button, &QPushButton::clicked, &listening,
                            [&clicked, name = button->objectName()] { clicked << name; });
                QTest::keyClick(control, key, modifiers);
            }
            // Joining with commas makes two clicks, such as "A,B", fail the comparison. No click
            // gives "", which matches the rows that expect none.
            QCOMPARE(clicked.join(","), pressed);
            // Clears everything before the Enter pass, which opens the window again.
            closeAll();
        }
    }

    // The user's own constants outlive a slip on the keyboard: Defaults,
    // then Tab to "Cancel" and Return.
    void cancellingTheConstantsRestoreFromTheKeyboardKeepsTheUserConstants()
    {
        PreferencesWindow& prefs = PreferencesWindow::instance();
        prefs.ShowPage(2, 365, 405);
        prefs.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&prefs));
        prefs.ConstantsListBox->setCurrentRow(0);
        QTest::mouseClick(prefs.RemoveConstantButton, Qt::LeftButton);
        // Holds the count after the removal, which must be 9. A restore would change this count,
        // so it shows whether the cancel kept the user's list.
        const int kept = prefs.ConstantsListBox->count();
        QCOMPARE(kept, 9);

        prefs.RestoreDefaultConstantsButton->setFocus(Qt::TabFocusReason);
        // Return on the focused Defaults button opens the confirmation sheet.
        QTest::keyClick(keyReceiver(), Qt::Key_Return);
        auto* sheet = qobject_cast<RestoreConstantsConfirmationWindow*>(Sheet::Showing(&prefs));
        QVERIFY(sheet);
        // Focus reaches the sheet only after it shows, so the test waits. The sheet starts with
        // the focus on Restore.
        QTRY_COMPARE(QApplication::focusWidget(), sheet->RestoreConstantsButton);
        // Tab moves the focus from Restore to the cancel button, and the Return after it presses
        // that button.
        QTest::keyClick(keyReceiver(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sheet->DontSaveChangesButton);
        QTest::keyClick(keyReceiver(), Qt::Key_Return);
        // The sheet must be gone and the count unchanged.
        QTRY_VERIFY(!Sheet::Showing(&prefs));
        QCOMPARE(prefs.ConstantsListBox->count(), kept);
    }

    // Sheets that the user may make larger, never smaller than laid out, and
    // sheets of a fixed size.
    void sheetsResizeOnlyWhereTheyMay_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QSize>("laidOut");
        QTest::addColumn<bool>("resizable");
        QTest::newRow("ANOVA") << "ANOVA" << QSize(424, 180) << true;
        QTest::newRow("descriptives") << "descriptives" << QSize(299, 255) << true;
        QTest::newRow("statistics error") << "statistics error" << QSize(323, 154) << true;
        QTest::newRow("currency error") << "currency error" << QSize(319, 146) << true;
        QTest::newRow("restore sounds") << "restore sounds" << QSize(350, 131) << true;
        QTest::newRow("restore constants") << "restore constants" << QSize(300, 131) << true;
        QTest::newRow("t-test") << "t-test" << QSize(400, 190) << false;
        QTest::newRow("probability") << "probability" << QSize(337, 300) << false;
        QTest::newRow("input error") << "probability input error" << QSize(300, 136) << false;
        QTest::newRow("epsilon error") << "epsilon error" << QSize(300, 136) << false;
        QTest::newRow("progress") << "progress" << QSize(299, 100) << false;
        QTest::newRow("version error") << "version error" << QSize(370, 113) << false;
    }
    void sheetsResizeOnlyWhereTheyMay()
    {
        QFETCH(QString, sheet);
        QFETCH(QSize, laidOut);
        QFETCH(bool, resizable);
        QWidget* top = open(sheet);
        QVERIFY(top);
        QVERIFY(QTest::qWaitForWindowExposed(top));
        QCOMPARE(top->size(), laidOut);
        // The minimum equals the laid-out size, so no sheet can be made smaller than its layout.
        QCOMPARE(top->minimumSize(), laidOut);
        // For example, ANOVA grows from 424×180 to 544×270. A fixed sheet such as t-test stays at
        // 400×190.
        const QSize larger = laidOut + QSize(120, 90);
        top->resize(larger);
        QCOMPARE(top->size(), resizable ? larger : laidOut);
        // Half the size, 212×90 for ANOVA, is raised back to the minimum.
        top->resize(laidOut / 2);
        QCOMPARE(top->size(), laidOut);
    }

    // The report area grows with its sheet; the row below it follows the
    // bottom edge, so that the area never covers it.
    void theDescriptivesReportGrowsWithItsSheet()
    {
        auto* sheet = qobject_cast<DescriptivesWindow*>(open("descriptives"));
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        // Grows the sheet by 150×100 from its laid-out 299×255. The edit field must grow by both
        // amounts, from 272×194 to 422×294, while the bottom row moves down by 100 and keeps its x
        // positions and sizes.
        sheet->resize(299 + 150, 255 + 100);
        QCOMPARE(sheet->DescriptivesEditField->geometry(), QRect(14, 13, 272 + 150, 194 + 100));
        QCOMPARE(sheet->DescriptivesCloseButton->geometry(), QRect(182, 220 + 100, 80, 20));
        QCOMPARE(sheet->CellNumberPopUp->geometry(), QRect(98, 220 + 100, 60, 20));
        QCOMPARE(sheet->CellNumberLabel->geometry(), QRect(9, 220 + 100, 85, 20));
        // Back at the laid-out size, every control returns to its first geometry, so the layout
        // stretches in both directions.
        sheet->resize(299, 255);
        QCOMPARE(sheet->DescriptivesEditField->geometry(), QRect(14, 13, 272, 194));
        QCOMPARE(sheet->DescriptivesCloseButton->geometry(), QRect(182, 220, 80, 20));
    }
};

QTEST_MAIN(TestSheetRules)
#include "tst_sheetrules.moc"
