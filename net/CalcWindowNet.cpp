#include "mainwindow/CalcWindow.h"

#include "net/BasicHTTP.h"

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
            [this](QAbstractSocket::SocketError code) { BasicHTTPsocket_TCPError(int(code)); });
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
            [this](QAbstractSocket::SocketError code) { CheckForUpdateSocket_TCPError(int(code)); });
    return *checkForUpdateSocket;
}
