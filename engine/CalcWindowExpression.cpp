#include "mainwindow/CalcWindow.h"

#include "engine/NumberText.h"
#include "mainwindow/Controls.h"
#include "platform/Platform.h"

#include <QTextCursor>

#include <algorithm>

namespace {

const QString Placeholder = QStringLiteral(
    "Click here to enter an expression to solve using your keyboard. For example: 4*((2+3)-tan(2))");

// The template each item of the function menu inserts; item 0 is the title.
// The insertion point ends just before the closing parenthesis.
const char* const FunctionTemplates[] = {
    "",       "abs()",   "acos()", "asin()",  "atan()", "atan2()", "ceil()", "cos()",   "exp()",
    "floor()", "log()",  "max()",  "min()",   "pow()",  "round()", "sin()",  "sqrt()",  "tan()",
};

// The result label's designed text size, and the smallest that still reads well.
constexpr int ResultTextSize = 12;
constexpr int SmallestResultTextSize = 9;

// A full-length number, and the message about parentheses, run wider than the
// label at its designed size.
void showResult(QLabel* label, const QString& text)
{
    label->setText(text);
    Controls::FitTextToWidth(label, ResultTextSize, SmallestResultTextSize);
}

// Empties the field while it holds its initial hint.
void clearPlaceholder(QPlainTextEdit* field)
{
    if (field->toPlainText().compare(Placeholder, Qt::CaseInsensitive) == 0)
        field->clear();
}

}  // namespace

bool CalcWindow::ExpressionField_MouseDown(int x, int y)
{
    clearPlaceholder(ExpressionField);
    return false;
}

void CalcWindow::ExpressionField_GotFocus()
{
    // Reached by Tab or a tab key, the field is about to be typed into, as
    // after a click: what is typed must not run on from the hint.
    clearPlaceholder(ExpressionField);
}

void CalcWindow::ExpressionField_TextChange()
{
    ExpressionResult->setText(QString());
    const QString text = ExpressionField->toPlainText();
    if (text.count(QLatin1Char('(')) != text.count(QLatin1Char(')'))) {
        showResult(ExpressionResult, QStringLiteral("Parentheses don't match"));
        return;
    }
    // A template just inserted waits for its argument.
    if (text.contains(QStringLiteral("()")))
        return;
    if (!CalculatorEngine.Print) {
        CalculatorEngine.Print = [this](const QString& printed) { CalculatorEngine_Print(printed); };
        CalculatorEngine.Input = [this](const QString& prompt) { return CalculatorEngine_Input(prompt); };
        CalculatorEngine.CompilerError = [this](int line, int column, const QString& message) {
            CalculatorEngine_CompilerError(line, column, message);
        };
        CalculatorEngine.RuntimeError = [this](int line, const QString& message) {
            CalculatorEngine_RuntimeError(line, message);
        };
        CalculatorEngine.Unavailable = [this](const QString& message) { CalculatorEngine_Unavailable(message); };
    }
    CalculatorEngine.Source = QStringLiteral("Print Str(") + text + QStringLiteral(")");
    CalculatorEngine.Run();
}

void CalcWindow::FunctionPopUp_Change()
{
    const int item = FunctionPopUp->currentIndex();
    int position = ExpressionField->textCursor().selectionStart();
    if (ExpressionField->toPlainText().left(10).compare(QStringLiteral("Click here"), Qt::CaseInsensitive) == 0) {
        ExpressionField->clear();
        // The emptied field has its insertion point at the start.
        position = 0;
    }
    if (item >= 1 && item < int(std::size(FunctionTemplates))) {
        const QString functionTemplate = QString::fromLatin1(FunctionTemplates[item]);
        if (ExpressionField->Takes(functionTemplate)) {
            QTextCursor cursor = ExpressionField->textCursor();
            cursor.insertText(functionTemplate);
            position += int(functionTemplate.size()) - 1;
        } else {
            platform().beep();
        }
    }
    FunctionPopUp->setCurrentIndex(0);
    ExpressionField->setFocus();
    QTextCursor cursor = ExpressionField->textCursor();
    cursor.setPosition(std::clamp(position, 0, int(ExpressionField->toPlainText().size())));
    ExpressionField->setTextCursor(cursor);
}

bool CalcWindow::ExpressionResult_MouseDown(int x, int y)
{
    // In the error state only C acts.
    if (ErrorStateShown())
        return false;
    // Only a number is taken over: neither "Parentheses don't match" nor an
    // "INF" or "NAN" result becomes a value of the calculator. The label's
    // text may be rounded for reading; the value taken is the one computed.
    if (NumberText::IsWholeNumberText(ExpressionResult->text(), true) && CalculatorEngine.PrintedValue) {
        Result = *CalculatorEngine.PrintedValue;
        UpdateDisplay();
        // The taken value is complete: the next digit starts a new entry, while
        // a pending operation still applies to it.
        ClearDisplay = false;
        ClearDisplay2 = true;
    }
    return false;
}

void CalcWindow::ClearExpressionButton_Open()
{
    ClearExpressionButton->setText(QStringLiteral("Clear"));
}

void CalcWindow::ClearExpressionButton_Action()
{
    ExpressionField->clear();
    PlayClearSound();
    SpeakButton(QStringLiteral("Clear"));
    ClearKeyboardFocus();
}

void CalcWindow::CalculatorEngine_Print(const QString& text)
{
    showResult(ExpressionResult, text);
    ExpressionResult->repaint();
    SpeakTotal(ExpressionResult->text());
}

QString CalcWindow::CalculatorEngine_Input(const QString& prompt)
{
    return {};
}

void CalcWindow::CalculatorEngine_CompilerError(int line, int column, const QString& message)
{
    ExpressionResult->setText(QString());
}

void CalcWindow::CalculatorEngine_RuntimeError(int line, const QString& message)
{
    platform().messageBox(QStringLiteral("Sorry, an error occured!"));
}

void CalcWindow::CalculatorEngine_Unavailable(const QString& message)
{
    // In place of a result, as "Parentheses don't match": no expression can
    // give one until the program is installed whole.
    ExpressionResult->setText(message);
}
