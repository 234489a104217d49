/*
 * Drives the Expression tab through its real widgets and checks the field, the result label, the
 * function menu and the Clear button. init shows a new window, waits until its start-up timer
 * stops, turns on the advanced features, finds the controls by object name and switches to tab 4,
 * where the field becomes visible. clickField and chooseFunction act like a user's mouse clicks,
 * while emptyField empties the field directly without the first click's placeholder handling. The
 * tests cover the placeholder, evaluation on every change, function templates, taking the result
 * into the main display, the error state and the 20,000-byte input limit; cleanup restores the C
 * locale that one data set changes.
 */
#include "engine/NumberText.h"
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
// The field's initial text, which the first click on the field removes.
const QString Placeholder =
    "Click here to enter an expression to solve using your keyboard. For example: 4*((2+3)-tan(2))";
}

// Drives the Expression tab through its real controls, as the user does.
class TestExpressionTab : public QObject {
    Q_OBJECT
private:
    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;
    // The window owns these widgets; init looks them up again for each new window.
    QPlainTextEdit* field = nullptr;
    QComboBox* functions = nullptr;
    QLabel* result = nullptr;
    QPushButton* clear = nullptr;

    // Clicks just inside the field's top-left corner, which is enough to give it focus and remove
    // the placeholder.
    void clickField() { QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, QPoint(5, 5)); }
    // Starts from an empty field holding the keyboard focus.
    void emptyField()
    {
        field->clear();
        field->setFocus();
    }
    void chooseFunction(const QString& itemText)
    {
        // Item 0 is where the menu rests after a choice, so a real template must have a higher
        // index.
        const int index = functions->findText(itemText);
        QVERIFY(index > 0);
        functions->showPopup();
        QAbstractItemView* list = functions->view();
        // The popup's list must be exposed before its items have positions to click.
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        // Waits until the popup closes, so the template has been inserted before the caller checks
        // the field.
        QTRY_VERIFY(!list->isVisible());
    }

private slots:
    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The start-up tasks reset the value; on a slow run they could land
        // in the middle of a test's keys.
        QTRY_VERIFY(!window->StartupMessageTimer->isActive());
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        auto* tabs = window->findChild<QTabWidget*>("CalcTabSelector");
        field = window->findChild<QPlainTextEdit*>("ExpressionField");
        functions = window->findChild<QComboBox*>("FunctionPopUp");
        result = window->findChild<QLabel*>("ExpressionResult");
        clear = window->findChild<QPushButton*>("ClearExpressionButton");
        QVERIFY(tabs && field && functions && result && clear);
        // Tab 4 holds the Expression field; the wait below ensures the field is shown before a
        // test clicks it.
        tabs->setCurrentIndex(4);
        QTRY_VERIFY(field->isVisible());
    }
    void cleanup()
    {
        window.reset();
        fake.reset();
        // Resets the locale after each test, because clickOnResultTakesOnlyANumber sets de_DE.
        QLocale::setDefault(QLocale::c());
    }

    void placeholderIsEmptiedByTheFirstClickOnly()
    {
        QCOMPARE(field->toPlainText(), Placeholder);
        QCOMPARE(result->text(), QString());
        clickField();
        QCOMPARE(field->toPlainText(), QString());
        QTest::keyClicks(field, "12");
        // A second click leaves typed text in place, because only the placeholder is emptied.
        clickField();
        QCOMPARE(field->toPlainText(), QStringLiteral("12"));
    }

    void typedExpressionIsEvaluatedOnEveryChange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("placeholder example")
            << "4*((2+3)-tan(2))" << NumberText::Str(4 * ((2 + 3) - std::tan(2.0)));
        QTest::newRow("unclosed parenthesis") << "4*((2+3)-tan(2)" << "Parentheses don't match";
        // The two parentheses balance by count, so no parenthesis message appears, only an empty
        // label.
        QTest::newRow("closing before opening") << "2)+(3" << "";
        QTest::newRow("template without argument") << "1+abs()" << "";
        QTest::newRow("syntax error") << "2+" << "";
        QTest::newRow("division by zero") << "1/0" << "INF";
        QTest::newRow("a run of unary signs") << "2*--3" << "6";
        // 0.1 + 0.2 is 0.30000000000000004 in binary doubles; the label rounds this off to "0.3".
        QTest::newRow("binary noise rounded off") << "0.1+0.2" << "0.3";
        QTest::newRow("real digits kept") << "5/3" << "1.6666666666666667";
    }
    void typedExpressionIsEvaluatedOnEveryChange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        clickField();
        QTest::keyClicks(field, typed);
        QCOMPARE(result->text(), shown);
        // No row, including errors, opens a message through the platform.
        QVERIFY(fake->messages.isEmpty());
    }

    void closingTheParenthesisReplacesTheMessage()
    {
        clickField();
        QTest::keyClicks(field, "(1+2");
        QCOMPARE(result->text(), QStringLiteral("Parentheses don't match"));
        QTest::keyClicks(field, ")*2");
        QCOMPARE(result->text(), QStringLiteral("6"));
    }

    void functionTemplateWaitsBetweenItsParentheses()
    {
        emptyField();
        chooseFunction("Sqrt(val) - square root of specified value");
        QCOMPARE(field->toPlainText(), QStringLiteral("sqrt()"));
        // "sqrt(" is 5 characters, so the cursor sits between the parentheses, ready for the
        // argument.
        QCOMPARE(field->textCursor().position(), 5);
        QVERIFY(field->hasFocus());
        QCOMPARE(functions->currentIndex(), 0);
        // sqrt() without an argument shows nothing until the argument is typed.
        QCOMPARE(result->text(), QString());
        QTest::keyClicks(field, "16");
        QCOMPARE(field->toPlainText(), QStringLiteral("sqrt(16)"));
        QCOMPARE(result->text(), QStringLiteral("4"));
    }

    void functionTemplateReplacesPlaceholderOrSelection()
    {
        // Without emptyField the field still holds the placeholder, and the template replaces it:
        // "atan2(" puts the cursor at 6.
        chooseFunction("Atan2 [y, x] - arctangent of point x, y");
        QCOMPARE(field->toPlainText(), QStringLiteral("atan2()"));
        QCOMPARE(field->textCursor().position(), 6);

        field->setPlainText("1+23+4");
        QTextCursor cursor = field->textCursor();
        cursor.setPosition(2);
        // Selects "23" (positions 2 to 4); the template replaces it, leaving the cursor after
        // "1+abs(" at 6.
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        field->setTextCursor(cursor);
        chooseFunction("Abs(val) - absolute specified value");
        QCOMPARE(field->toPlainText(), QStringLiteral("1+abs()+4"));
        QCOMPARE(field->textCursor().position(), 6);
    }

    void clearEmptiesTheFieldAndLeavesNoFocus()
    {
        clickField();
        QTest::keyClicks(field, "2*3");
        QCOMPARE(result->text(), QStringLiteral("6"));
        QVERIFY(field->hasFocus());
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(field->toPlainText(), QString());
        QCOMPARE(result->text(), QString());
        // The button's text stays "Clear" after use.
        QCOMPARE(clear->text(), QStringLiteral("Clear"));
        QCOMPARE(window->focusWidget(), nullptr);
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    void clickOnResultTakesOnlyANumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::newRow("result") << "C" << "2.5*3" << 7.5;
        // With de_DE, the value taken does not depend on the locale's decimal comma.
        QTest::newRow("result de_DE") << "de_DE" << "2.5*3" << 7.5;
        QTest::newRow("exponent") << "C" << "1.5e20*1" << 1.5e20;
        // The full double 0.30000000000000004 is taken, not the rounded "0.3" the label shows.
        QTest::newRow("the full value behind a rounded text") << "C" << "0.1+0.2" << 0.1 + 0.2;
        QTest::newRow("the full value behind a rounded text de_DE") << "de_DE" << "1.1*1.1" << 1.1 * 1.1;
        // For a message or an empty label, the marker value 42 stays, which is how the test tells
        // that nothing was taken.
        QTest::newRow("message") << "C" << "(2" << 42.0;
        QTest::newRow("empty label") << "C" << "2+" << 42.0;
    }
    void clickOnResultTakesOnlyANumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        window->Result = 42;
        window->ClearDisplay = true;
        window->ClearDisplay2 = true;
        clickField();
        QTest::keyClicks(field, typed);
        QTest::mouseClick(result, Qt::LeftButton);
        QVERIFY2(window->Result == value, qPrintable(NumberText::Str(window->Result)));
        // A taken result clears ClearDisplay, while ClearDisplay2 stays set either way.
        const bool taken = value != 42.0;
        QCOMPARE(window->ClearDisplay, !taken);
        QVERIFY(window->ClearDisplay2);
        if (taken) {
            // The next digit starts a new entry instead of extending an old one.
            window->StringResult = "12";
            window->Button3Action();
            QCOMPARE(window->Result, 3.0);
        }
    }

    // In the error state only C acts: the result is taken by none of the
    // box's roads until then.
    void theResultWaitsForCInTheErrorState_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("click") << "click";
        QTest::newRow("Space") << "Space";
        QTest::newRow("screen reader's press") << "press";
    }
    void theResultWaitsForCInTheErrorState()
    {
        QFETCH(QString, road);
        // Takes the result by the row's road: a mouse click, Space with the label focused, or the
        // accessibility press action.
        const auto take = [this, &road] {
            if (road == "click") {
                QTest::mouseClick(result, Qt::LeftButton);
            } else if (road == "Space") {
                result->setFocus();
                QTest::keyClick(result, Qt::Key_Space);
            } else {
                QAccessible::queryAccessibleInterface(result)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
                // Lets any events posted by the press action be handled before the checks run.
                QCoreApplication::processEvents();
            }
        };
        // 1 ÷ 0 = puts the window into the error state before "2+3" is typed.
        for (QPushButton* key : {window->Button1, window->ButtonDivide, window->Button0, window->ButtonEqual})
            QTest::mouseClick(key, Qt::LeftButton);
        clickField();
        QTest::keyClicks(field, "2+3");
        take();
        QCOMPARE(window->Display->text(), QStringLiteral("Error."));
        QVERIFY(std::isinf(window->Result));
        QVERIFY(window->ErrorStateShown());
        QTest::mouseClick(window->ButtonClear, Qt::LeftButton);
        // After C, the same road takes 5.
        take();
        QCOMPARE(window->Display->text(), QStringLiteral("5."));
        QCOMPARE(window->Result, 5.0);
    }

    // The expression library refuses 20,000 bytes of UTF-8 text or more: the
    // field takes no more than it can evaluate, whether pasted, typed or
    // inserted from the function menu, and beeps at what it refuses.
    void fieldTakesFewerThanTwentyThousandBytes_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("taken");
        // What the field then evaluates to: the library takes the longest text the field does.
        QTest::addColumn<QString>("shown");
        // A sum of n ones: 2n - 1 bytes.
        const auto ones = [](int n) { return QString("1+").repeated(n - 1) + "1"; };
        // ones(10000) is 19,999 bytes, so the paste is taken and evaluates to 10000; one more "0"
        // makes 20,000 bytes and is refused.
        QTest::newRow("paste of 19,999 bytes") << "" << false << "paste" << ones(10000) << true << "10000";
        QTest::newRow("paste of 20,000 bytes") << "" << false << "paste" << ones(10000) + "0" << false << "";
        QTest::newRow("paste of 100,000 values") << "" << false << "paste" << ones(100000) << false << "";
        // 10,000 letters of two UTF-8 bytes each make 20,000 bytes, even though the text is only
        // 10,000 characters.
        QTest::newRow("paste of 10,000 two-byte letters")
            << "" << false << "paste" << QString(10000, QChar(0xE9)) << false << "";
        // "2*" plus 19,998 bytes comes to 20,000 bytes, so the text already in the field counts
        // toward the limit.
        QTest::newRow("paste after text, to 20,000 bytes")
            << "2*" << false << "paste" << ones(9999) + "0" << false << "";
        // The selection is replaced, so only the paste's single byte counts.
        QTest::newRow("paste over a selection of 19,999 bytes")
            << ones(10000) << true << "paste" << "7" << true << "7";
        // 19,997 bytes plus "+" is 19,998; typing "1" reaches 19,999 and is taken, whereas at
        // 19,999 one more key is refused and the old result stays.
        QTest::newRow("key typed to 19,999 bytes") << ones(9999) + "+" << false << "type" << "1" << true << "10000";
        QTest::newRow("key typed at 19,999 bytes") << ones(10000) << false << "type" << "0" << false << "10000";
        // ones(9998) is 19,995 bytes; adding "abs()" would make 20,000, so the template is refused
        // and 9998 stays shown.
        QTest::newRow("function inserted to 20,000 bytes")
            << ones(9998) << false << "function" << "Abs(val) - absolute specified value" << false << "9998";
    }
    void fieldTakesFewerThanTwentyThousandBytes()
    {
        QFETCH(QString, before);
        QFETCH(bool, selected);
        QFETCH(QString, road);
        QFETCH(QString, inserted);
        QFETCH(bool, taken);
        QFETCH(QString, shown);
        emptyField();
        // The starting text is set directly, so only the insertion by the row's road is measured
        // against the limit.
        field->setPlainText(before);
        QTextCursor cursor = field->textCursor();
        cursor.movePosition(QTextCursor::End);
        // With selected set, the cursor selects from the end back to the start, so the whole text
        // gets replaced.
        if (selected)
            cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
        field->setTextCursor(cursor);

        if (road == "paste") {
            QGuiApplication::clipboard()->setText(inserted);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            // The clipboard is cleared so the pasted text does not carry over into later tests.
            QGuiApplication::clipboard()->clear();
        } else if (road == "type") {
            QTest::keyClicks(field, inserted);
        } else {
            chooseFunction(inserted);
        }

        // A refused insertion leaves before unchanged; a taken template lands at the end; a taken
        // paste or key replaces the selection or appends.
        QString expected = before;
        if (taken && road == "function")
            expected += "abs()";
        else if (taken)
            expected = selected ? inserted : before + inserted;
        QCOMPARE(field->toPlainText(), expected);
        // Each refused insertion beeps exactly once, and a taken one makes no beep.
        QCOMPARE(fake->beeps, taken ? 0 : 1);
        QCOMPARE(result->text(), shown);
    }
};

QTEST_MAIN(TestExpressionTab)
#include "tst_expressiontab.moc"
