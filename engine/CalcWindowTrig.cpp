#include "mainwindow/CalcWindow.h"

void CalcWindow::ButtonSineAction()
{
}

void CalcWindow::ButtonCosineAction()
{
}

void CalcWindow::ButtonTangentAction()
{
}

void CalcWindow::ButtonArcSineAction()
{
}

void CalcWindow::ButtonArcCosineAction()
{
}

void CalcWindow::ButtonArcTangentAction()
{
}

void CalcWindow::ToggleTrigButtonsTimer_Action()
{
}

void CalcWindow::UnitsRadio_Action(int index)
{
}

void CalcWindow::TrigGroupBox_Open()
{
}
