#pragma once

#include "mainwindow/Sheet.h"

#include <QPointer>

// The manual version check's answer when no newer version is published.
class VersionUpToDateWindow : public Sheet {
    Q_OBJECT
public:
    // Shows the sheet within `window` (the main window), after any sheet
    // showing there; an open one is left as it is.
    static void Show(QWidget* window);
    static VersionUpToDateWindow* existing();

    QLabel* Canvas2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* ButtonClose = nullptr;

private:
    explicit VersionUpToDateWindow(QWidget* window);
    static QPointer<VersionUpToDateWindow> current;
};
