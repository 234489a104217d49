/*
 * Forwards each advanced-function key handler (roots, powers, logarithms, rounding, random,
 * exponent entry) to the calculation machine method of the same name, with no argument and nothing
 * done before or after. The keyboard map calls these same handlers, so a typed key and a click
 * take one path.
 */
#include "mainwindow/CalcWindow.h"

// Each handler stays a single call: typed keys reach it only while its button is enabled, so the
// error state that disables the buttons also stops these keys.
void CalcWindow::ButtonExpAction()
{
    machine.ButtonExpAction();
}

void CalcWindow::ButtonSciNotationAction()
{
    machine.ButtonSciNotationAction();
}

void CalcWindow::ButtonSquareRootAction()
{
    machine.ButtonSquareRootAction();
}

void CalcWindow::ButtonCubeRootAction()
{
    machine.ButtonCubeRootAction();
}

void CalcWindow::ButtonNthRootAction()
{
    machine.ButtonNthRootAction();
}

void CalcWindow::ButtonpiAction()
{
    machine.ButtonpiAction();
}

void CalcWindow::ButtonSquaredAction()
{
    machine.ButtonSquaredAction();
}

void CalcWindow::ButtonCubedAction()
{
    machine.ButtonCubedAction();
}

void CalcWindow::ButtonXtotheYAction()
{
    machine.ButtonXtotheYAction();
}

void CalcWindow::ButtonOneOverXAction()
{
    machine.ButtonOneOverXAction();
}

void CalcWindow::ButtonlnAction()
{
    machine.ButtonlnAction();
}

void CalcWindow::ButtonLogAction()
{
    machine.ButtonLogAction();
}

void CalcWindow::ButtonLogBasenAction()
{
    machine.ButtonLogBasenAction();
}

void CalcWindow::ButtonTenToTheXAction()
{
    machine.ButtonTenToTheXAction();
}

void CalcWindow::ButtoneToTheXAction()
{
    machine.ButtoneToTheXAction();
}

void CalcWindow::ButtonDeltaPercentAction()
{
    machine.ButtonDeltaPercentAction();
}

void CalcWindow::ButtonRoundAction()
{
    machine.ButtonRoundAction();
}

void CalcWindow::ButtonRandomAction()
{
    machine.ButtonRandomAction();
}

void CalcWindow::ButtonRoundDownAction()
{
    machine.ButtonRoundDownAction();
}

void CalcWindow::ButtonRoundUpAction()
{
    machine.ButtonRoundUpAction();
}
