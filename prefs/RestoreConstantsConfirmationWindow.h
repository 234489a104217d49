#pragma once

#include "mainwindow/Sheet.h"

class PreferencesWindow;

// Asks, as a sheet of the preferences window, whether to restore the ten default constants;
// "Yes" restores them in the window's working settings, "Cancel" only closes.
class RestoreConstantsConfirmationWindow : public CautionSheet {
    Q_OBJECT
public:
    // The single instance, built (with a beep) when none is showing.
    static RestoreConstantsConfirmationWindow& instance(PreferencesWindow* window);

    QPushButton* DontSaveChangesButton = nullptr;
    // "Yes" is the caution sheet's default button.
    QPushButton* RestoreConstantsButton = nullptr;

    void RestoreConstantsButton_Action();

private:
    explicit RestoreConstantsConfirmationWindow(PreferencesWindow* window);
    PreferencesWindow* window;
};
