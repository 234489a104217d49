#include "mainwindow/CalcWindow.h"

void CalcWindow::PopupMenu1_Change()
{
}

void CalcWindow::FractionCalculateButton_Action()
{
}

void CalcWindow::FractionClearButton_Action()
{
}

void CalcWindow::ConvertFractionToDecimalButton_Action()
{
}

void CalcWindow::ClearFractionToDecimalButton_Action()
{
}

void CalcWindow::RoundedBevelButton7_Action()
{
}

void CalcWindow::RoundedBevelButton8_Action()
{
}

void CalcWindow::reduce()
{
}

void CalcWindow::reduction()
{
}
