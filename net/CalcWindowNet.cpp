#include "mainwindow/CalcWindow.h"

void CalcWindow::CheckForUpdateSocket_PageReceived(const QString& type, const QString& content, bool viaGrab)
{
}

void CalcWindow::CheckForUpdateSocket_TCPError(int code)
{
}

void CalcWindow::StartSilentVersionCheck()
{
}

void CalcWindow::ShowDonationReminder()
{
}
