#include "mainwindow/CalcWindow.h"

bool CalcWindow::ExpressionField_MouseDown(int x, int y)
{
    return false;
}

void CalcWindow::ExpressionField_TextChange()
{
}

void CalcWindow::FunctionPopUp_Change()
{
}

bool CalcWindow::ExpressionResult_MouseDown(int x, int y)
{
    return false;
}

void CalcWindow::ClearExpressionButton_Open()
{
}

void CalcWindow::ClearExpressionButton_Action()
{
}

void CalcWindow::CalculatorEngine_Print(const QString& text)
{
}

QString CalcWindow::CalculatorEngine_Input(const QString& prompt)
{
    return {};
}

void CalcWindow::CalculatorEngine_CompilerError(int line, int column, const QString& message)
{
}

void CalcWindow::CalculatorEngine_RuntimeError(int line, const QString& message)
{
}
