#pragma once

#include "app/Resources.h"
#include "mainwindow/Sheet.h"

#include <QPointer>

// The answer of either version check when a newer version is published:
// "Download" opens the maker's download page in the browser, "Later" closes.
class VersionUpdateDownloadWindow : public Sheet {
    Q_OBJECT
public:
    // Shows the sheet within `window` (the main window), after any sheet
    // showing there; an open one is left as it is, so the two checks never
    // stack two of them.
    static void Show(QWidget* window);
    static VersionUpdateDownloadWindow* existing();

    // The application icon with its white left out; empty when the picture
    // cannot be loaded, and the canvas then stays blank.
    Picture p;

    QLabel* Canvas2 = nullptr;
    QLabel* InstructionsMessage = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonDownload = nullptr;
    QLabel* VersionMessage = nullptr;

    void ButtonDownload_Action();

private:
    explicit VersionUpdateDownloadWindow(QWidget* window);
    void Canvas2_Open();

    static QPointer<VersionUpdateDownloadWindow> current;
};
