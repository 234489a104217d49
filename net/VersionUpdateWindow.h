#pragma once

#include "mainwindow/Sheet.h"

#include <QPointer>

class BasicHTTP;
class CalcWindow;
class ProgressWheel;

// "Check for Updates...": the sheet asks before it goes on the Internet, and
// on OK fetches the version page with its own client, showing its progress.
// It then closes and shows the answer: up to date, a new version, or, after
// any failure, the error sheet (once).
class VersionUpdateWindow : public Sheet {
    Q_OBJECT
public:
    // Shows the sheet within the main window; an open one is left as it is.
    static void Show(CalcWindow& window);
    static VersionUpdateWindow* existing();

    QLabel* Canvas1 = nullptr;
    QLabel* CheckForUpdateMessage = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonOK = nullptr;
    QLabel* InternetUpdateStatus = nullptr;
    ProgressWheel* CheckForUpdateChasingArrows = nullptr;
    BasicHTTP* CheckForUpdateSocket = nullptr;

    void ButtonOK_Action();
    void ButtonCancel_Action();
    void CheckForUpdateSocket_SockConnected();
    void CheckForUpdateSocket_PageReceived(const QString& type, const QByteArray& content, bool viaGrab);
    // Every failed fetch ends here, after its own event (a refused
    // connection, a time-out, a refused reply), so one failure shows one
    // error sheet.
    void CheckForUpdateSocket_Cancelled();

protected:
    void done(int result) override;

private:
    explicit VersionUpdateWindow(CalcWindow& window);
    void ShowConnectionError();

    CalcWindow& window;
    static QPointer<VersionUpdateWindow> current;
};
