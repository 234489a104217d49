// The main window's part of the version check and the donation reminder; the
// sheets are in net/, the reading of the version page in VersionPage.
#include "mainwindow/CalcWindow.h"

#include "app/WindowHooks.h"
#include "net/BasicHTTP.h"
#include "net/DonationRequestWindow.h"
#include "net/VersionFetch.h"
#include "net/VersionPage.h"
#include "net/VersionUpdateDownloadWindow.h"
#include "net/VersionUpdateWindow.h"

namespace {
// "Check for Updates..." reaches the version sheet through its hook. Set when
// the program loads: it builds nothing until the item is chosen.
const bool versionUpdateHookSet = [] {
    WindowHooks::ShowVersionUpdate = [] { VersionUpdateWindow::Show(CalcWindow::instance()); };
    return true;
}();
}

// The check at start-up speaks up only for a newer version: an equal or older
// one, a page without a version and every failure pass without a word.
void CalcWindow::CheckForUpdateSocket_PageReceived(const QString& type, const QString& content, bool viaGrab)
{
    if (VersionPage::Compare(content) == VersionPage::Outcome::NewVersion)
        VersionUpdateDownloadWindow::Show(this);
}

void CalcWindow::CheckForUpdateSocket_TCPError(int code)
{
    CheckForUpdateSocket().Stop();
}

void CalcWindow::StartSilentVersionCheck()
{
    VersionFetch::Start(CheckForUpdateSocket());
}

void CalcWindow::ShowDonationReminder()
{
    DonationRequestWindow::Show(this);
}

BasicHTTP& CalcWindow::BasicHTTPsocket()
{
    if (basicHTTPsocket)
        return *basicHTTPsocket;
    basicHTTPsocket = new BasicHTTP(this);
    basicHTTPsocket->setObjectName(QStringLiteral("BasicHTTPsocket"));
    connect(basicHTTPsocket, &BasicHTTP::PageReceived, this,
            [this](const QString& type, const QByteArray& content, bool viaGrab) {
                BasicHTTPsocket_PageReceived(type, QString::fromUtf8(content), viaGrab);
            });
    connect(basicHTTPsocket, &BasicHTTP::TCPError, this,
            [this](NetError::Code code) { BasicHTTPsocket_TCPError(int(code)); });
    connect(basicHTTPsocket, &BasicHTTP::SockConnected, this, &CalcWindow::BasicHTTPsocket_SockConnected);
    return *basicHTTPsocket;
}

BasicHTTP& CalcWindow::CheckForUpdateSocket()
{
    if (checkForUpdateSocket)
        return *checkForUpdateSocket;
    checkForUpdateSocket = new BasicHTTP(this);
    checkForUpdateSocket->setObjectName(QStringLiteral("CheckForUpdateSocket"));
    connect(checkForUpdateSocket, &BasicHTTP::PageReceived, this,
            [this](const QString& type, const QByteArray& content, bool viaGrab) {
                CheckForUpdateSocket_PageReceived(type, QString::fromUtf8(content), viaGrab);
            });
    connect(checkForUpdateSocket, &BasicHTTP::TCPError, this,
            [this](NetError::Code code) { CheckForUpdateSocket_TCPError(int(code)); });
    return *checkForUpdateSocket;
}
