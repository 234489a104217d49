// The main window's part of the version check and the donation reminder; the
// sheets are in net/, the reading of the version page in VersionPage.
#include "mainwindow/CalcWindow.h"

#include "app/WindowHooks.h"
#include "net/DonationRequestWindow.h"
#include "net/VersionUpdateWindow.h"

namespace {
// "Check for Updates..." reaches the version sheet through its hook. Set when
// the program loads: it builds nothing until the item is chosen.
const bool versionUpdateHookSet = [] {
    WindowHooks::ShowVersionUpdate = [] { VersionUpdateWindow::Show(CalcWindow::instance()); };
    return true;
}();
}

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
