#include "mainwindow/CalcWindow.h"

void CalcWindow::StoragePlusButton_Action()
{
}

void CalcWindow::StorageMinusButton_Action()
{
}

void CalcWindow::StorageRecallButton_Action()
{
}

void CalcWindow::StorageClearButton_Action()
{
}

bool CalcWindow::StorageMenu_CellClick(int row, int column, int x, int y)
{
    return false;
}

void CalcWindow::StorageMenu_MouseExit()
{
}

void CalcWindow::StorageMenu_MouseMove(int x, int y)
{
}
