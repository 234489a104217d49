#include "mainwindow/CalcWindow.h"

bool CalcWindow::Event_KeyDown(const QString& key)
{
    return false;
}
