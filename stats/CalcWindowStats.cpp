#include "mainwindow/CalcWindow.h"

void CalcWindow::CellNumberPopUp_Change()
{
}

void CalcWindow::UpdateStatsEditField()
{
}

bool CalcWindow::StatsEditField_MouseDown(int x, int y)
{
    return false;
}

void CalcWindow::StatsEditField_MouseUp(int x, int y)
{
}

void CalcWindow::StatsEditField_MouseExit()
{
}

bool CalcWindow::StatsEditField_KeyDown(const QString& key)
{
    return false;
}

void CalcWindow::ShowComputationButton_Action()
{
}

void CalcWindow::ButtonStatsInput_Open()
{
}

void CalcWindow::ButtonStatsDel_Open()
{
}

void CalcWindow::ButtonStatsInputAction()
{
}

void CalcWindow::ButtonStatsDelAction()
{
}

void CalcWindow::ButtonFactorialAction()
{
}

void CalcWindow::PermutationsButtonAction()
{
}

void CalcWindow::CombinationsButtonAction()
{
}

void CalcWindow::ProbabilityButton_Action()
{
}

void CalcWindow::CalculateMinMaxMed()
{
}

void CalcWindow::ComputeCombinations()
{
}

void CalcWindow::ComputePermutations()
{
}
