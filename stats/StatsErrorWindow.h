#pragma once

#include "mainwindow/Sheet.h"

#include <QPointer>

// The error sheet of the t-test and ANOVA sheets. A caller beeps, puts its
// message into ErrorText, shows the sheet (ShowWithin), sets
// GlobalStuff::StatsErrorType to "ttest" or "ANOVA" and closes its own sheet.
// "OK" reopens the sheet named there, empties StatsErrorType and closes.
class StatsErrorWindow : public CautionSheet {
    Q_OBJECT
public:
    // The single instance, on the main window; built on first use.
    static StatsErrorWindow& instance();

    explicit StatsErrorWindow(QWidget* parent);

    QLabel* ErrorText = nullptr;

    void InputErrorCloseButton_Action();

private:
    static QPointer<StatsErrorWindow> single;
};
