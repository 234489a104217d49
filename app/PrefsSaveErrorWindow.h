#pragma once

#include "mainwindow/Sheet.h"

// Tells the user that the settings could not be saved: the file and the
// system's reason. Shown on the main window by the first failed save of a run;
// a save that fails while the program quits is told in a message box instead
// (the sheet would go with its window).
class PrefsSaveErrorWindow : public CautionSheet {
    Q_OBJECT
public:
    // Makes every failed save of the settings report itself here.
    static void InstallReport();
    // The text for the last failed save.
    static QString MessageText();

    // While one lives the program is quitting: a failed save shows no sheet,
    // and the save at quit tells its own failure.
    class Quitting {
    public:
        Quitting();
        ~Quitting();
        Quitting(const Quitting&) = delete;
        Quitting& operator=(const Quitting&) = delete;
    };

    // Forgets that this run has shown the sheet.
    static void ResetForTesting();

    explicit PrefsSaveErrorWindow(QWidget* window);
};
