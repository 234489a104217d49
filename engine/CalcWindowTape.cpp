#include "mainwindow/CalcWindow.h"

QString CalcWindow::Padded(double value)
{
    return {};
}

void CalcWindow::WriteToTape(const QString& line)
{
}

void CalcWindow::ShowTape()
{
}
