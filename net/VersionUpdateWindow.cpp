/*
 * Runs the update-check sheet. It asks first, and OK starts one fetch of the version page through
 * the sheet's own BasicHTTP client, whose connected, page and cancelled signals update the status
 * line or end the sheet. A received page is compared by VersionPage. The sheet then accepts and
 * shows the up-to-date, download or error sheet within the main window. done() is the single way
 * out: it clears current and stops and unhooks the client, so no late signal reaches a closed
 * sheet.
 */
#include "net/VersionUpdateWindow.h"

#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"
#include "net/BasicHTTP.h"
#include "net/ProgressWheel.h"
#include "net/SheetIcons.h"
#include "net/VersionFetch.h"
#include "net/VersionPage.h"
#include "net/VersionUpToDateWindow.h"
#include "net/VersionUpdateDownloadWindow.h"
#include "net/VersionUpdateErrorWindow.h"

QPointer<VersionUpdateWindow> VersionUpdateWindow::current;

VersionUpdateWindow::VersionUpdateWindow(CalcWindow& window)
    : Sheet(&window, QStringLiteral("VersionUpdateWindow"), 450, 120), window(window)
{
    using namespace Controls;
    setWindowTitle(QStringLiteral("Check for Updates"));
    const QFont font = fontFor(systemFamily, 12);
    Canvas1 = SheetIcons::Note(this, QStringLiteral("Canvas1"), QRect(24, 17, 40, 40));

    CheckForUpdateMessage =
        label(this, QStringLiteral("CheckForUpdateMessage"),
              QStringLiteral("An Internet connection is required for this function. Click OK to proceed."),
              QRect(78, 20, 344, 49), font, Qt::AlignLeft);
    // Adds top alignment so that the wrapped lines start at the top of their box.
    CheckForUpdateMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CheckForUpdateMessage->setWordWrap(true);

    ButtonCancel = pushButton(this, QStringLiteral("ButtonCancel"), QStringLiteral("Cancel"), QRect(262, 72, 70, 20), font);
    ButtonOK = pushButton(this, QStringLiteral("ButtonOK"), QStringLiteral("OK"), QRect(344, 72, 70, 20), font);
    ButtonOK->setAutoDefault(true);
    ButtonOK->setDefault(true);

    // Hidden until OK is pressed; ButtonOK_Action sets this same text again each time it shows the
    // line.
    InternetUpdateStatus = label(this, QStringLiteral("InternetUpdateStatus"), QStringLiteral("Connecting to server..."),
                                 QRect(90, 72, 160, 20), font, Qt::AlignLeft);
    InternetUpdateStatus->hide();
    CheckForUpdateChasingArrows = place<ProgressWheel>(this, QStringLiteral("CheckForUpdateChasingArrows"), 66, 74, 16, 16);
    CheckForUpdateChasingArrows->hide();

    // Owned by the sheet through its parent; done() stops it before the sheet goes.
    CheckForUpdateSocket = new BasicHTTP(this);
    CheckForUpdateSocket->setObjectName(QStringLiteral("CheckForUpdateSocket"));
    connect(CheckForUpdateSocket, &BasicHTTP::SockConnected, this,
            &VersionUpdateWindow::CheckForUpdateSocket_SockConnected);
    connect(CheckForUpdateSocket, &BasicHTTP::PageReceived, this,
            &VersionUpdateWindow::CheckForUpdateSocket_PageReceived);
    connect(CheckForUpdateSocket, &BasicHTTP::Cancelled, this, &VersionUpdateWindow::CheckForUpdateSocket_Cancelled);

    connect(ButtonOK, &QPushButton::clicked, this, &VersionUpdateWindow::ButtonOK_Action);
    connect(ButtonCancel, &QPushButton::clicked, this, &VersionUpdateWindow::ButtonCancel_Action);
}

void VersionUpdateWindow::Show(CalcWindow& window)
{
    // Single returns the open sheet when there is one, so a second menu choice never starts a
    // second request.
    Sheet::Single<VersionUpdateWindow>(current, [&window] { return new VersionUpdateWindow(window); }).ShowWithin();
}

VersionUpdateWindow* VersionUpdateWindow::existing()
{
    return current;
}

void VersionUpdateWindow::ButtonOK_Action()
{
    // Disabled for good: one sheet makes one request.
    ButtonOK->setEnabled(false);
    InternetUpdateStatus->setText(QStringLiteral("Connecting to server..."));
    InternetUpdateStatus->show();
    CheckForUpdateChasingArrows->show();
    VersionFetch::Start(*CheckForUpdateSocket);
}

void VersionUpdateWindow::ButtonCancel_Action()
{
    reject();
}

void VersionUpdateWindow::done(int result)
{
    // However the sheet closes (Cancel, Escape, an answer), its request ends
    // with it and nothing more of it reaches this sheet.
    current = nullptr;
    // Disconnecting before Stop() keeps any signal that the stopping client sends from reaching
    // this closing sheet.
    CheckForUpdateSocket->disconnect(this);
    CheckForUpdateSocket->Stop();
    CheckForUpdateChasingArrows->hide();
    Sheet::done(result);
}

void VersionUpdateWindow::CheckForUpdateSocket_SockConnected()
{
    InternetUpdateStatus->setText(QStringLiteral("Comparing versions..."));
}

void VersionUpdateWindow::CheckForUpdateSocket_PageReceived(const QString&, const QByteArray& content, bool)
{
    // The raw page is kept in the main window's DataBuffer2, and the comparison reads it from
    // there.
    window.DataBuffer2 = QString::fromUtf8(content);
    CheckForUpdateChasingArrows->hide();
    const VersionPage::Outcome outcome = VersionPage::Compare(window.DataBuffer2);
    // Accepting runs done(), which ends the request before the answer's sheet is shown.
    accept();
    switch (outcome) {
    case VersionPage::Outcome::UpToDate:
        VersionUpToDateWindow::Show(&window);
        break;
    case VersionPage::Outcome::NewVersion:
        VersionUpdateDownloadWindow::Show(&window);
        break;
    case VersionPage::Outcome::Failed:
        ShowConnectionError();
        break;
    }
}

void VersionUpdateWindow::CheckForUpdateSocket_Cancelled()
{
    CheckForUpdateChasingArrows->hide();
    // Closes through done() as well, so the client is stopped before the error sheet appears.
    accept();
    ShowConnectionError();
}

void VersionUpdateWindow::ShowConnectionError()
{
    // The update check reports one fixed message, whatever the failure was.
    VersionUpdateErrorWindow::Show(&window, VersionUpdateErrorWindow::Task::UpdateCheck,
                                   VersionUpdateErrorWindow::ErrorPrefix + VersionUpdateErrorWindow::MakerServerUnreachable);
}
