#include "mainwindow/CalcWindow.h"

void CalcWindow::ButtonClearAction()
{
}

void CalcWindow::ButtonClearEntryAction()
{
}

void CalcWindow::ButtonShowAdvancedFeaturesAction()
{
}

void CalcWindow::ButtonPercentAction()
{
}

void CalcWindow::ButtonChangeSignAction()
{
}

void CalcWindow::ButtonDivideAction()
{
}

void CalcWindow::ButtonTimesAction()
{
}

void CalcWindow::ButtonMinusAction()
{
}

void CalcWindow::ButtonPlusAction()
{
}

void CalcWindow::ButtonEqualAction()
{
}

void CalcWindow::ButtonDecimalAction()
{
}

void CalcWindow::Button0Action()
{
}

void CalcWindow::Button1Action()
{
}

void CalcWindow::Button2Action()
{
}

void CalcWindow::Button3Action()
{
}

void CalcWindow::Button4Action()
{
}

void CalcWindow::Button5Action()
{
}

void CalcWindow::Button6Action()
{
}

void CalcWindow::Button7Action()
{
}

void CalcWindow::Button8Action()
{
}

void CalcWindow::Button9Action()
{
}
