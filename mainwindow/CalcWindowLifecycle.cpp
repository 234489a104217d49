#include "mainwindow/CalcWindow.h"

void CalcWindow::Event_Open()
{
}

void CalcWindow::Event_Close()
{
}

void CalcWindow::Event_Activate()
{
}

void CalcWindow::Event_EnableMenuItems()
{
}

void CalcWindow::AddMenuHandlers()
{
}

bool CalcWindow::_EditCopy_Action()
{
    return false;
}

bool CalcWindow::_EditPaste_Action()
{
    return false;
}

bool CalcWindow::_EditClear_Action()
{
    return false;
}

bool CalcWindow::_MenuConstant_Action(int index)
{
    return false;
}

void CalcWindow::ToggleAdvancedFeatures()
{
}

void CalcWindow::HelpTagsEnabled(bool enable)
{
}

void CalcWindow::StartupMessageTimer_Action()
{
}

void CalcWindow::CalcTabSelector_Change()
{
}

void CalcWindow::CalcTabSelector_GotFocus()
{
}
