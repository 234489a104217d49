/*
 * Drives the calculator window from the keyboard alone under Qt Test. It checks that Tab order,
 * the tab-switching keys, Space and Return reach each tab's controls, that the key map still
 * reaches the calculator wherever the focus rests, and that sheets and the preferences window open
 * with the focus on a set control. Before every slot, init builds a FakePlatform whose preferences
 * folder is a temporary directory, then a fresh CalcWindow that must become active. The key
 * helpers send each key to the widget the desktop would deliver it to. Because of this, focus
 * moves made by the code under test decide where later keys land. Sheets are found through
 * Sheet::Showing and cast to the type each test expects.
 */
#include "app/AboutWindow.h"
#include "app/GlobalStuff.h"
#include "mainwindow/CalcWindow.h"
#include "net/DonationRequestWindow.h"
#include "prefs/PreferencesWindow.h"
#include "stats/ANOVAWindow.h"
#include "stats/DescriptivesWindow.h"
#include "stats/ProbabilityWindow.h"
#include "stats/StatsErrorWindow.h"
#include "stats/ttestWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

// The program used from the keyboard alone: Tab, the tab keys and Space reach
// every tab's controls, typed keys still reach the calculator, sheets and the
// preferences window open with the focus where typing starts.
class TestKeyboardAccess : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    // Rebuilt in every init; cleanup resets it only after the window, so the window never outlives
    // the platform it was built on.
    std::unique_ptr<FakePlatform> fake;
    // Declared after fake, so the window is also destroyed first if the members are torn down
    // without cleanup.
    std::unique_ptr<CalcWindow> window;

    // Where the desktop delivers a key: the control with the focus, else the
    // active window.
    static QWidget* keyReceiver()
    {
        // The focused widget wins, so a sheet or pop-up holding the focus takes keys ahead of its
        // window.
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        // Null when no window is active; press and type then record a failure rather than send the
        // key.
        return QApplication::activeWindow();
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* receiver = keyReceiver();
        // A failed QVERIFY returns from this helper only; the calling test goes on, with the
        // failure already recorded.
        QVERIFY(receiver);
        QTest::keyClick(receiver, key, modifiers);
    }
    static void type(const QString& text)
    {
        for (QChar c : text) {
            // Looked up again for every character, because a key can open a sheet or move the
            // focus and the next character must follow it.
            QWidget* receiver = keyReceiver();
            QVERIFY(receiver);
            // Only Latin-1 characters map to a key this way; every string typed here is plain
            // ASCII.
            QTest::keyClick(receiver, c.toLatin1());
        }
    }
    static void tab(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            press(Qt::Key_Tab);
    }
    static void backTab(int times = 1)
    {
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so both are sent to match what a
        // real keyboard gives.
        for (int i = 0; i < times; ++i)
            press(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    static QString focusName()
    {
        QWidget* focus = QApplication::focusWidget();
        // A placeholder name instead of null, so a missing focus shows up readably in a failed
        // QCOMPARE.
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }
    template <class T>
    static T* showingSheet(CalcWindow* on)
    {
        // Null when no sheet is showing or when it is of another type, which lets QTRY_VERIFY poll
        // until the right sheet appears.
        return qobject_cast<T*>(Sheet::Showing(on));
    }
    // Escape closes the sheet; the desktop then makes the window active again
    // (the offscreen platform leaves that to the test).
    void closeSheetWithEscape()
    {
        press(Qt::Key_Escape);
        // Closing can finish after the key event returns, so the check polls.
        QTRY_VERIFY(!Sheet::Showing(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

private slots:
    // The C locale keeps '.' as the decimal point, so fixed strings such as "254" and "p =
    // 0.04665600" compare the same on any machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        fake = std::make_unique<FakePlatform>();
        // Set before the window is built, so anything the window reads from preferences comes from
        // the empty temporary folder.
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        // The test stops here if the window fails to open.
        QVERIFY(OpenWithoutStartupTasks(*window));
        window->activateWindow();
        // Keys are sent to the active window when nothing has the focus, so each test must start
        // with this window active.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup()
    {
        // The preferences window is reached through its own accessor and may still be open from a
        // test, independent of the calculator window.
        if (auto* prefs = PreferencesWindow::existing())
            prefs->close();
        // Runs pending deleteLater requests now, before the window they may belong to is
        // destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Window first, then the fake platform it was built on.
        window.reset();
        fake.reset();
    }

    // ---- Reach ------------------------------------------------------------------

    void aConversionAFractionSumATTestAnAnovaAndAProbabilityFromTheKeyboard()
    {
        // Typed keys reach the calculator; Space opens the tab panel.
        type("100");
        // Space with no control focused opens the tab panel; the check polls because the panel may
        // show after the key returns.
        press(Qt::Key_Space);
        QTRY_VERIFY(window->CalcTabSelector->isVisible());

        // A conversion: 100 inches in centimetres.
        press(Qt::Key_Tab, Qt::ControlModifier);
        // Ctrl+Tab moved from the keypad tab (0) to the Convert tab (1) and put the focus on that
        // tab's first control.
        QCOMPARE(window->CalcTabSelector->currentIndex(), 1);
        QCOMPARE(focusName(), QString("ConversionCategoryPopup"));
        // A letter typed on a focused pop-up picks its first item starting with that letter.
        type("d");
        QCOMPARE(window->ConversionCategoryPopup->currentText(), QString("Distance/Length"));
        tab();
        type("i");
        QCOMPARE(window->ConversionFromPopup->currentText(), QString("Inches"));
        tab();
        type("c");
        QCOMPARE(window->ConversionToPopup->currentText(), QString("Centimeters"));
        tab();
        QCOMPARE(focusName(), QString("ConversionUpdateNowButton"));
        press(Qt::Key_Space);
        // 100 inches × 2.54 = 254 centimetres.
        QCOMPARE(window->ConversionResult->text(), QString("254"));

        // A fraction sum: 1 1/2 + 1/3.
        press(Qt::Key_PageDown, Qt::ControlModifier);
        // Two Ctrl+PageDown presses step from tab 1 through 2 to tab 3.
        press(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(window->CalcTabSelector->currentIndex(), 3);
        QCOMPARE(focusName(), QString("PopupMenu1"));
        // Five Tab presses lead from the operation pop-up to the first fraction's whole part.
        tab(5);
        QCOMPARE(focusName(), QString("whole1"));
        type("1");
        tab();
        type("1");
        tab();
        type("2");
        // Two presses skip the field between the first denominator and the second numerator,
        // leaving it empty for "1/3".
        tab(2);
        type("1");
        tab();
        type("3");
        tab();
        QCOMPARE(focusName(), QString("FractionCalculateButton"));
        press(Qt::Key_Space);
        // 1 1/2 + 1/3 = 9/6 + 2/6 = 11/6, shown as whole 1 and fraction 5/6.
        QCOMPARE(window->ResultWhole->text() + " " + window->ResultNumTop->text() + "/" + window->ResultNumBottom->text(),
                 QString("1 5/6"));

        // Two samples typed in with the focus on the Stats tab's buttons.
        press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window->CalcTabSelector->currentIndex(), 2);
        QCOMPARE(focusName(), QString("CellNumberPopUp"));
        tab(3);
        QCOMPARE(focusName(), QString("ShowComputationButton"));
        // With a push button focused, digits and Shift+! still go to the calculator; the count
        // check below shows each value lands in sample 1.
        for (const char* value : {"5", "6", "7", "9"}) {
            type(value);
            press(Qt::Key_Exclam, Qt::ShiftModifier);
        }
        // Three Shift+Tabs lead back to the cell pop-up, where Down selects cell 2.
        backTab(3);
        press(Qt::Key_Down);
        QCOMPARE(window->CellNumberPopUp->currentText(), QString("2"));
        // The tab order here runs cell pop-up, two controls, ShowComputationButton, then
        // ButtonStatsInput; Space on that button enters each typed value into the chosen cell.
        tab(4);
        QCOMPARE(focusName(), QString("ButtonStatsInput"));
        for (const char* value : {"8", "9", "12", "3"}) {
            type(value);
            press(Qt::Key_Space);
        }
        // Same round trip with Down once more, selecting cell 3.
        backTab(4);
        press(Qt::Key_Down);
        tab(4);
        for (const char* value : {"4", "7", "6", "2"}) {
            type(value);
            press(Qt::Key_Space);
        }
        // Four values went into each of samples 1 to 3.
        for (int sample = 1; sample <= 3; ++sample)
            QCOMPARE(window->Samples.Count(sample), 4);

        // A t-test of samples 1 and 2.
        backTab(2);
        QCOMPARE(focusName(), QString("ComputePopUp"));
        type("t");
        QCOMPARE(window->ComputePopUp->currentText(), QString("t-test"));
        tab();
        press(Qt::Key_Space);
        QTRY_VERIFY(showingSheet<ttestWindow>(window.get()));
        ttestWindow* ttest = showingSheet<ttestWindow>(window.get());
        // The sheet takes the focus after it shows, hence the polling compare.
        QTRY_COMPARE(focusName(), QString("SampleNumberCheckBox(0)"));
        // Return computes from within the sheet without first moving to its button.
        press(Qt::Key_Return);
        QVERIFY(ttest->ttestResultText->isVisible());
        QVERIFY(ttest->ttestResultText->text().startsWith("t ("));
        closeSheetWithEscape();
        // Once the sheet closes, the focus goes back to the button that opened it.
        QTRY_COMPARE(focusName(), QString("ShowComputationButton"));

        // An ANOVA of samples 1 to 3.
        backTab();
        // t-test is selected, and Up moves to the item above it, ANOVA.
        press(Qt::Key_Up);
        QCOMPARE(window->ComputePopUp->currentText(), QString("ANOVA"));
        tab();
        press(Qt::Key_Space);
        QTRY_VERIFY(showingSheet<ANOVAWindow>(window.get()));
        ANOVAWindow* anova = showingSheet<ANOVAWindow>(window.get());
        QTRY_COMPARE(focusName(), QString("SampleNumberCheckBox(0)"));
        press(Qt::Key_Return);
        QVERIFY(anova->ANOVAResultText->isVisible());
        QVERIFY(anova->ANOVAResultText->text().startsWith("F ("));
        closeSheetWithEscape();
        QTRY_COMPARE(focusName(), QString("ShowComputationButton"));

        // The probability of F = 4 on 2 and 12 degrees of freedom.
        tab(3);
        QCOMPARE(focusName(), QString("ProbabilityButton"));
        press(Qt::Key_Space);
        QTRY_VERIFY(showingSheet<ProbabilityWindow>(window.get()));
        ProbabilityWindow* probability = showingSheet<ProbabilityWindow>(window.get());
        QTRY_COMPARE(focusName(), QString("FInputField"));
        type("4");
        tab();
        type("2");
        tab();
        type("12");
        tab();
        QCOMPARE(focusName(), QString("CalculateButton"));
        press(Qt::Key_Space);
        // p = (1 + 2F/12)^-6 = (3/5)^6
        QCOMPARE(probability->ProbabilityOutput->text(), QString("p = 0.04665600"));
        closeSheetWithEscape();
        QTRY_COMPARE(focusName(), QString("ProbabilityButton"));
    }

    // Shift+Tab from the tab bar wraps round to the shown tab's last control.
    void tabCyclesThroughTheShownTabOnly_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("order");
        // Each list is the shown tab's controls in Tab order; the test brackets it with the tab
        // bar at both ends.
        QTest::newRow("Convert") << 1 << "Area"
                                 << QStringList{"ConversionCategoryPopup", "ConversionFromPopup", "ConversionToPopup",
                                                "ConversionUpdateNowButton", "ConversionResult"};
        // The Currency category adds UpdateCurrencyButton between the To pop-up and the Update Now
        // button.
        QTest::newRow("Convert, currencies") << 1 << "Currency"
                                             << QStringList{"ConversionCategoryPopup", "ConversionFromPopup",
                                                            "ConversionToPopup", "UpdateCurrencyButton",
                                                            "ConversionUpdateNowButton", "ConversionResult"};
        // An empty category leaves the conversion pop-up untouched, since the Expression tab does
        // not show it.
        QTest::newRow("Expression") << 4 << ""
                                    << QStringList{"ExpressionField", "FunctionPopUp", "ExpressionResult",
                                                   "ClearExpressionButton"};
    }
    void tabCyclesThroughTheShownTabOnly()
    {
        QFETCH(int, page);
        QFETCH(QString, category);
        QFETCH(QStringList, order);
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QTRY_VERIFY(window->CalcTabSelector->isVisible());
        // Switching the page from code leaves the focus outside the tab, so the first Tab lands on
        // the tab bar.
        window->CalcTabSelector->setCurrentIndex(page);
        if (!category.isEmpty())
            window->ConversionCategoryPopup->setCurrentText(category);
        // For the Convert row, 5 controls plus the tab bar twice makes 7 Tab presses; the last one
        // proves Tab wraps round instead of going on into hidden tabs.
        const QStringList expected = QStringList{"CalcTabSelectorTabs"} + order + QStringList{"CalcTabSelectorTabs"};
        QStringList reached;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            tab();
            reached << focusName();
        }
        QCOMPARE(reached, expected);
        backTab();
        // Shift+Tab from the tab bar goes to the last control of the shown tab.
        QCOMPARE(focusName(), order.last());
    }

    // Space on a result box takes the result into the calculator, as a click
    // does; Return still calculates.
    void spaceOnAResultBoxTakesTheResult_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("total");
        // 100 in is 254 cm; 100 + 254 = 354.
        QTest::newRow("conversion") << 1 << "ConversionUpdateNowButton" << "ConversionResult" << "254." << "354.";
        QTest::newRow("expression") << 4 << "FunctionPopUp" << "ExpressionResult" << "6." << "106.";
    }
    void spaceOnAResultBoxTakesTheResult()
    {
        QFETCH(int, page);
        QFETCH(QString, before);
        QFETCH(QString, box);
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QTRY_VERIFY(window->CalcTabSelector->isVisible());
        window->CalcTabSelector->setCurrentIndex(page);
        // The pending "100+" and both result boxes are set up the same way for each row; only the
        // focused box differs.
        type("100+");
        window->ConversionCategoryPopup->setCurrentText("Distance/Length");
        window->ConversionFromPopup->setCurrentText("Inches");
        window->ConversionToPopup->setCurrentText("Centimeters");
        window->ConversionUpdateNowButton->click();
        window->ExpressionField->setPlainText("2*3");

        auto* control = window->findChild<QWidget*>(before);
        QVERIFY(control);
        // A Tab focus reason makes the control act as if reached from the keyboard, and the
        // following Tab moves on from it.
        control->setFocus(Qt::TabFocusReason);
        tab();
        QCOMPARE(focusName(), box);
        QCOMPARE(window->Display->text(), QString("100."));
        press(Qt::Key_Space);
        // QTEST compares against the row's "taken" column.
        QTEST(window->Display->text(), "taken");
        // Space must not move the focus away from the box.
        QCOMPARE(focusName(), box);
        press(Qt::Key_Return);
        QTEST(window->Display->text(), "total");
    }

    // Reached from the keyboard, the expression field gives up its hint as it
    // does for a click: what is typed is the whole expression.
    void theExpressionFieldReachedFromTheKeyboardDropsItsHint_data()
    {
        QTest::addColumn<bool>("byTabKey");
        QTest::newRow("Ctrl+Tab from the Fractions tab") << true;
        QTest::newRow("Tab from the tab bar") << false;
    }
    void theExpressionFieldReachedFromTheKeyboardDropsItsHint()
    {
        QFETCH(bool, byTabKey);
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QTRY_VERIFY(window->CalcTabSelector->isVisible());
        // By key: from tab 3, Ctrl+Tab opens tab 4 with the expression field focused. Otherwise:
        // tab 4 is shown directly, and two Tabs pass the tab bar and land on the field, which
        // comes first on that tab.
        window->CalcTabSelector->setCurrentIndex(byTabKey ? 3 : 4);
        if (byTabKey)
            press(Qt::Key_Tab, Qt::ControlModifier);
        else
            tab(2);
        QCOMPARE(focusName(), QString("ExpressionField"));
        type("2*3");
        // The field holds exactly what was typed, with no hint text left around it.
        QCOMPARE(window->ExpressionField->toPlainText(), QString("2*3"));
        // 2*3 is evaluated as it is typed.
        QCOMPARE(window->ExpressionResult->text(), QString("6"));
    }

    // The descriptives report can be edited, yet Tab moves on from it, as from
    // the expression field, and Shift+Tab comes back.
    void tabMovesOnFromTheDescriptivesReport()
    {
        DescriptivesWindow::instance().ShowWithin();
        Sheet* sheet = Sheet::Showing(window.get());
        QVERIFY(sheet);
        // The sheet opens on its cell pop-up; the report is then focused from code.
        QTRY_COMPARE(focusName(), QString("CellNumberPopUp"));
        QWidget* report = sheet->findChild<QWidget*>("DescriptivesEditField");
        QVERIFY(report);
        report->setFocus(Qt::OtherFocusReason);
        tab();
        // Tab must leave the report yet stay within the sheet.
        QVERIFY2(sheet->isAncestorOf(QApplication::focusWidget()) && !report->hasFocus(), qPrintable(focusName()));
        backTab();
        QCOMPARE(focusName(), QString("DescriptivesEditField"));
        // The report stays empty, so Tab moved the focus instead of inserting a tab character.
        QCOMPARE(DescriptivesWindow::existing()->DescriptivesEditField->toPlainText(), QString());
        sheet->close();
    }

    // ---- The key map keeps working --------------------------------------------

    // Each key of the keyboard map, typed after "9" and followed by "4" and
    // "=", shows on the display what it shows with no control holding the
    // focus, also with the focus on a push button or a radio button. Space
    // presses those, as everywhere on this desktop, and is typed only with no
    // control focused.
    void keyMapActsWhereverTheFocusRests_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        // Plain ints because the data columns are ints; the test turns them back into Qt key and
        // modifier types.
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        const int shift = Qt::ShiftModifier;
        const struct {
            const char* name;
            int key;
            int modifiers;
            // Key_plusminus has no ASCII character for keyClick to derive, so its text is sent
            // explicitly.
            const char* text;  // "" for the text the key itself gives
        } rows[] = {
            {"0", Qt::Key_0, 0, ""},           {"1", Qt::Key_1, 0, ""},
            {"Ctrl+1", Qt::Key_1, ctrl, ""},   {"2", Qt::Key_2, 0, ""},
            {"Ctrl+2", Qt::Key_2, ctrl, ""},   {"3", Qt::Key_3, 0, ""},
            {"Ctrl+3", Qt::Key_3, ctrl, ""},   {"4", Qt::Key_4, 0, ""},
            {"5", Qt::Key_5, 0, ""},           {"Ctrl+5", Qt::Key_5, ctrl, ""},
            {"6", Qt::Key_6, 0, ""},           {"Ctrl+6", Qt::Key_6, ctrl, ""},
            {"7", Qt::Key_7, 0, ""},           {"8", Qt::Key_8, 0, ""},
            {"9", Qt::Key_9, 0, ""},           {"+", Qt::Key_Plus, shift, ""},
            {"*", Qt::Key_Asterisk, shift, ""}, {"x", Qt::Key_X, 0, ""},
            {"/", Qt::Key_Slash, 0, ""},       {"-", Qt::Key_Minus, 0, ""},
            {"=", Qt::Key_Equal, 0, ""},       {",", Qt::Key_Comma, 0, ""},
            {".", Qt::Key_Period, 0, ""},      {"c", Qt::Key_C, 0, ""},
            {"±", Qt::Key_plusminus, 0, "±"},  {"e", Qt::Key_E, 0, ""},
            {"p", Qt::Key_P, 0, ""},           {"n", Qt::Key_N, 0, ""},
            {"l", Qt::Key_L, 0, ""},           {"d", Qt::Key_D, 0, ""},
            {"r", Qt::Key_R, 0, ""},           {"i", Qt::Key_I, 0, ""},
            {"!", Qt::Key_Exclam, shift, ""},  {"space", Qt::Key_Space, 0, ""},
            {"s", Qt::Key_S, 0, ""},           {"Return", Qt::Key_Return, 0, ""},
            {"keypad Enter", Qt::Key_Enter, int(Qt::KeypadModifier), ""},
            {"Escape", Qt::Key_Escape, 0, ""}, {"Ctrl+minus", Qt::Key_Minus, ctrl, ""},
            {"Ctrl+P", Qt::Key_P, ctrl, ""},   {"Ctrl+R", Qt::Key_R, ctrl, ""},
            {"Ctrl+L", Qt::Key_L, ctrl, ""},   {"Ctrl+A", Qt::Key_A, ctrl, ""},
            {"Alt+P", Qt::Key_P, alt, ""},     {"Alt+2", Qt::Key_2, alt, ""},
            {"Alt+3", Qt::Key_3, alt, ""},     {"Ctrl+Y", Qt::Key_Y, ctrl, ""},
            {"Alt+Y", Qt::Key_Y, alt, ""},     {"Ctrl+E", Qt::Key_E, ctrl, ""},
            {"Ctrl+N", Qt::Key_N, ctrl, ""},   {"Alt+S", Qt::Key_S, alt, ""},
            {"Alt+C", Qt::Key_C, alt, ""},     {"Alt+T", Qt::Key_T, alt, ""},
            {"Alt+Shift+S", Qt::Key_S, alt | shift, ""},
            {"Alt+Shift+C", Qt::Key_C, alt | shift, ""},
            {"Alt+Shift+T", Qt::Key_T, alt | shift, ""},
            {"Alt+D", Qt::Key_D, alt, ""},     {"Backspace", Qt::Key_Backspace, 0, ""},
            {"Ctrl+U", Qt::Key_U, ctrl, ""},   {"Ctrl+D", Qt::Key_D, ctrl, ""},
        };
        // Each row's name labels its data row in the test output.
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.key << row.modifiers << QString::fromUtf8(row.text);
    }
    void keyMapActsWhereverTheFocusRests()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        // Makes Escape clear, like "C".
        window->UseESCforClear = true;
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QTRY_VERIFY(window->CalcTabSelector->isVisible());
        window->CalcTabSelector->setCurrentIndex(2);

        // What the display, the sample and the mode show after the keys.
        const auto typeRow = [&](QWidget* focus) -> QString {
            window->ButtonClearAction();
            window->Samples.Clear(1);
            window->Samples.Append(1, 3);
            if (focus)
                focus->setFocus(Qt::TabFocusReason);
            else if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            const int before = window->Samples.Count(1);
            const bool advanced = window->ShowAdvancedFeatures;
            type("9");
            QWidget* receiver = keyReceiver();
            if (text.isEmpty())
                QTest::keyClick(receiver, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            else
                QTest::sendKeyEvent(QTest::KeyAction::Click, receiver, Qt::Key(key), text,
                                    Qt::KeyboardModifiers(modifiers));
            type("4=");
            return window->Display->text() + " e" + window->ExponentText->text() + " sample "
                + QString::number(window->Samples.Count(1) - before) + " mode "
                + QString::number(window->ShowAdvancedFeatures != advanced);
        };

        // The baseline: what the row's keys do with nothing focused.
        const QString today = typeRow(nullptr);
        // The Stats tab's values field is read to, not typed into: every key
        // goes on to the calculator, Space too, but Ctrl+A, which selects the
        // values there.
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        window->CalcTabSelector->setCurrentIndex(2);
        const bool selectsValues = key == Qt::Key_A && modifiers == Qt::ControlModifier;
        // Ctrl+A is kept by the values field, so only "9", "4" and "=" reach the calculator:
        // display "94.", no exponent, no sample growth and no mode change.
        QCOMPARE(typeRow(window->StatsEditField), selectsValues ? QString("94. e sample 0 mode 0") : today);
        // Space on the values field is compared above, but on the push and radio buttons below it
        // presses them, so this row stops here.
        if (key == Qt::Key_Space)
            return;
        // The key must not have moved the focus out of the values field.
        QCOMPARE(QApplication::focusWidget(), window->StatsEditField);
        QCOMPARE(typeRow(window->ShowComputationButton), today);
        QCOMPARE(QApplication::focusWidget(), window->ShowComputationButton);
        // The angle-unit radio buttons are on tab 0.
        window->CalcTabSelector->setCurrentIndex(0);
        QCOMPARE(typeRow(window->UnitsRadio(0)), today);
        // An error disables the angle units, which then give the focus on.
        if (window->UnitsRadio(0)->isEnabled())
            QCOMPARE(QApplication::focusWidget(), window->UnitsRadio(0));
    }

    // The values field keeps the keys that move through it.
    void theValuesFieldKeepsItsArrowsAndTab()
    {
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QTRY_VERIFY(window->CalcTabSelector->isVisible());
        window->CalcTabSelector->setCurrentIndex(2);
        // Forty values from 1000 to 40000 make the field's text wider than the field, so its
        // horizontal scroll bar has room to move.
        for (int value = 1; value <= 40; ++value)
            window->Samples.Append(1, value * 1000);
        window->UpdateStatsEditField();
        // "5" on the display lets the check below confirm none of the moving keys reached the
        // calculator.
        type("5");
        window->StatsEditField->setFocus(Qt::TabFocusReason);
        QScrollBar* scroll = window->StatsEditField->horizontalScrollBar();
        QCOMPARE(scroll->value(), 0);
        press(Qt::Key_Right);
        // Right scrolls the field itself instead of reaching the calculator.
        QVERIFY(scroll->value() > 0);
        press(Qt::Key_End);
        press(Qt::Key_PageDown);
        press(Qt::Key_Left);
        press(Qt::Key_Home);
        press(Qt::Key_PageUp);
        QCOMPARE(window->Display->text(), QString("5"));
        QCOMPARE(focusName(), QString("StatsEditField"));
        tab();
        // Tab still leaves the field, for the next control in order.
        QCOMPARE(focusName(), QString("ComputePopUp"));
    }

    // With a pop-up focused, keys choose its items; Return and Escape still
    // act as "=" and "C".
    void popUpsKeepTheirKeysButReturnAndEscape()
    {
        window->UseESCforClear = true;
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QTRY_VERIFY(window->CalcTabSelector->isVisible());
        // The display shows the second operand, 2, while 7+ waits.
        type("7+2");
        window->CalcTabSelector->setCurrentIndex(2);
        window->ComputePopUp->setFocus(Qt::TabFocusReason);
        type("a");
        QCOMPARE(window->ComputePopUp->currentText(), QString("ANOVA"));
        press(Qt::Key_Down);
        QCOMPARE(window->ComputePopUp->currentText(), QString("t-test"));
        // The letter and Down were used by the pop-up, so the display still shows 2.
        QCOMPARE(window->Display->text(), QString("2"));
        press(Qt::Key_Return);
        // Return acts as "=": 7 + 2 = 9.
        QCOMPARE(window->Result, 9.0);
        press(Qt::Key_Escape);
        // With UseESCforClear set, Escape clears the result to 0 instead of closing anything.
        QCOMPARE(window->Result, 0.0);
        QCOMPARE(focusName(), QString("ComputePopUp"));
    }

    // ---- Focus is visible -------------------------------------------------------

    // The Prob key draws its own face; the values field shows no insertion
    // point; the result boxes are labels.
    void controlsShowTheFocusFromTheFirstKeyPress_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::newRow("Prob key") << 2 << "ProbabilityButton";
        QTest::newRow("values field") << 2 << "StatsEditField";
        QTest::newRow("conversion result") << 1 << "ConversionResult";
        QTest::newRow("expression result") << 4 << "ExpressionResult";
    }
    void controlsShowTheFocusFromTheFirstKeyPress()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QTRY_VERIFY(window->CalcTabSelector->isVisible());
        window->CalcTabSelector->setCurrentIndex(page);
        auto* control = window->findChild<QWidget*>(name);
        QVERIFY(control);
        // A picture of the control before it has the focus, for comparison below.
        const QImage unfocused = control->grab().toImage();
        type("5");
        // A key press sets WA_KeyboardFocusChange on the window, which tells Qt styles to draw
        // focus indicators.
        QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));
        // A non-keyboard focus reason shows the focus is drawn because of that attribute, not
        // because of how the focus arrived.
        control->setFocus(Qt::OtherFocusReason);
        QVERIFY(control->hasFocus());
        // Any pixel difference counts as showing the focus.
        QVERIFY(control->grab().toImage() != unfocused);
    }

    // ---- First focus --------------------------------------------------------------

    void sheetsOpenWithTheFocusWhereTypingStarts_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("focus");
        QTest::newRow("t-test") << "ttestWindow" << "SampleNumberCheckBox(0)";
        QTest::newRow("ANOVA") << "ANOVAWindow" << "SampleNumberCheckBox(0)";
        QTest::newRow("probability") << "ProbabilityWindow" << "FInputField";
        QTest::newRow("descriptives") << "DescriptivesWindow" << "CellNumberPopUp";
        QTest::newRow("statistics error, no field") << "StatsErrorWindow" << "InputErrorCloseButton";
        QTest::newRow("donation reminder, no field") << "DonationRequestWindow" << "DonateButton";
    }
    void sheetsOpenWithTheFocusWhereTypingStarts()
    {
        QFETCH(QString, sheet);
        // Each sheet is opened through its own entry point; the donation reminder is the one that
        // takes the calculator window.
        const QHash<QString, std::function<void()>> open = {
            {"ttestWindow", [] { ttestWindow::instance().ShowWithin(); }},
            {"ANOVAWindow", [] { ANOVAWindow::instance().ShowWithin(); }},
            {"ProbabilityWindow", [] { ProbabilityWindow::instance().ShowWithin(); }},
            {"DescriptivesWindow", [] { DescriptivesWindow::instance().ShowWithin(); }},
            {"StatsErrorWindow", [] { StatsErrorWindow::instance().ShowWithin(); }},
            {"DonationRequestWindow", [this] { DonationRequestWindow::Show(window.get()); }},
        };
        open[sheet]();
        Sheet* shown = Sheet::Showing(window.get());
        QVERIFY(shown);
        // The right sheet must be the one showing.
        QCOMPARE(shown->objectName(), sheet);
        QVERIFY(shown->focusWidget());
        // The sheet picks its focus widget as it shows, so this checks it before activation.
        QTEST(shown->focusWidget()->objectName(), "focus");
        // The application's focus reaches that widget once the sheet is active, so this polls.
        QTRY_COMPARE(focusName(), shown->focusWidget()->objectName());
        shown->close();
    }

    void preferencesOpenOnTheFirstControlOfTheirPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::newRow("General") << 0 << "SaveMemoryBanksCheckBox";
        QTest::newRow("Sound") << 1 << "NumberSoundPopUp";
        QTest::newRow("Constants") << 2 << "ConstantsListBox";
        QTest::newRow("Network") << 3 << "CheckForUpdatesCheckBox";
    }
    void preferencesOpenOnTheFirstControlOfTheirPage()
    {
        QFETCH(int, page);
        PreferencesWindow& prefs = PreferencesWindow::instance();
        // The preferences window should put the focus on the page's first control when it opens on
        // that page.
        prefs.ShowPage(page, 365, 405);
        QVERIFY(prefs.focusWidget());
        QTEST(prefs.focusWidget()->objectName(), "focus");

        // Changing the page from its toolbar puts the focus on the new page.
        const int other = (page + 1) % 4;
        prefs.ToolbarButton_Action(other, 365, 405);
        QVERIFY(prefs.focusWidget());
        // The focus must land somewhere inside the newly shown page.
        QVERIFY(prefs.PreferencesPagePanel->widget(other)->isAncestorOf(prefs.focusWidget()));
    }

    // ---- Closing --------------------------------------------------------------------

    void escapeClosesTheAboutWindow()
    {
        // A QPointer becomes null when the object it tracks is destroyed.
        QPointer<AboutWindow> about = &AboutWindow::instance();
        about->show();
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        press(Qt::Key_Escape);
        // So this checks the about window was deleted by Escape, not merely hidden.
        QTRY_VERIFY(!about);
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot, calling init and cleanup around
// each one and running it once per data row.
QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
