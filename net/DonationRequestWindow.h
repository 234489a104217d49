#pragma once

#include "mainwindow/Sheet.h"

#include <QCheckBox>
#include <QPointer>

// The reminder shown on every fiftieth launch: it asks for a donation, tells
// how often the program has been used, and lets the user switch itself off for
// good. Whichever way it closes, it stores that choice and saves the
// preferences file at once.
class DonationRequestWindow : public Sheet {
    Q_OBJECT
public:
    // Builds the sheet (with its beep) and shows it within `window` (the main
    // window), after any sheet showing there. Returns at once.
    static void Show(QWidget* window);
    static DonationRequestWindow* existing();

    QLabel* DonationRequestText = nullptr;
    QLabel* NumberOfLaunchesText = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* DonateButton = nullptr;
    QLabel* Canvas1 = nullptr;
    QCheckBox* DontShowDonationReminderCheckBox = nullptr;

    void DonateButton_Action();

private:
    explicit DonationRequestWindow(QWidget* window);
    void Event_Open();
    void NumberOfLaunchesText_Open();
    void Event_Close();

    static QPointer<DonationRequestWindow> current;
};
