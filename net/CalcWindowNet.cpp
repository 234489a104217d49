// The main window's part of the version check and the donation reminder; the
// sheets are in net/, the reading of the version page in VersionPage.
#include "mainwindow/CalcWindow.h"

#include "net/DonationRequestWindow.h"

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
    DonationRequestWindow::Show(this);
}
