#include "mainwindow/CalcWindow.h"

void CalcWindow::ButtonExpAction()
{
}

void CalcWindow::ButtonSciNotationAction()
{
}

void CalcWindow::ButtonSquareRootAction()
{
}

void CalcWindow::ButtonCubeRootAction()
{
}

void CalcWindow::ButtonNthRootAction()
{
}

void CalcWindow::ButtonpiAction()
{
}

void CalcWindow::ButtonSquaredAction()
{
}

void CalcWindow::ButtonCubedAction()
{
}

void CalcWindow::ButtonXtotheYAction()
{
}

void CalcWindow::ButtonOneOverXAction()
{
}

void CalcWindow::ButtonlnAction()
{
}

void CalcWindow::ButtonLogAction()
{
}

void CalcWindow::ButtonLogBasenAction()
{
}

void CalcWindow::ButtonTenToTheXAction()
{
}

void CalcWindow::ButtoneToTheXAction()
{
}

void CalcWindow::ButtonDeltaPercentAction()
{
}

void CalcWindow::ButtonRoundAction()
{
}

void CalcWindow::ButtonRandomAction()
{
}

void CalcWindow::ButtonRoundDownAction()
{
}

void CalcWindow::ButtonRoundUpAction()
{
}
