/*
 * Builds and runs the caution sheet that asks before restoring the default constants. instance
 * keeps at most one sheet through a QPointer slot handed to Sheet::Single, which builds a new one
 * through the lambda. The constructor relabels the caution sheet's OK button "Yes", adds a
 * "Cancel" that rejects the dialog, and beeps. "Yes" resets the preferences window's constants and
 * then refreshes its list.
 */
#include "prefs/RestoreConstantsConfirmationWindow.h"

#include "mainwindow/Controls.h"
#include "platform/Platform.h"
#include "prefs/ConstantsList.h"
#include "prefs/PreferencesWindow.h"

#include <QPointer>

RestoreConstantsConfirmationWindow& RestoreConstantsConfirmationWindow::instance(PreferencesWindow* window)
{
    // A QPointer turns null once the sheet is deleted, so a later call builds a new sheet instead
    // of returning a dangling one.
    static QPointer<RestoreConstantsConfirmationWindow> slot;
    return Sheet::Single<RestoreConstantsConfirmationWindow>(
        slot, [window] { return new RestoreConstantsConfirmationWindow(window); });
}

RestoreConstantsConfirmationWindow::RestoreConstantsConfirmationWindow(PreferencesWindow* window)
    : CautionSheet(window, QStringLiteral("RestoreConstantsConfirmationWindow"), 300, 131,
                   QStringLiteral("Are you sure you want to restore all constants to their default values?"),
                   QRect(29, 22, 40, 40), QStringLiteral("RestoreConstantsChangesMessage"), QRect(91, 19, 202, 57),
                   QStringLiteral("RestoreConstantsButton"), QRect(159, 90, 80, 20), QStringLiteral("CautionIcon2")),
      window(window)
{
    setWindowTitle(QStringLiteral("Restore Default Constants?"));
    AllowResize();
    // Only a second name for the caution sheet's OK button, so the button keeps its default role.
    RestoreConstantsButton = OKButton;
    RestoreConstantsButton->setText(QStringLiteral("Yes"));
    RestoreConstantsButton->setFont(Controls::fontFor(Controls::systemFamily, 12));
    DontSaveChangesButton = Controls::pushButton(this, QStringLiteral("DontSaveChangesButton"), QStringLiteral("Cancel"),
                                                 QRect(63, 90, 80, 20), Controls::fontFor(Controls::systemFamily, 12));
    connect(RestoreConstantsButton, &QPushButton::clicked, this, [this] { RestoreConstantsButton_Action(); });
    connect(DontSaveChangesButton, &QPushButton::clicked, this, &QDialog::reject);
    platform().beep();
}

void RestoreConstantsConfirmationWindow::RestoreConstantsButton_Action()
{
    // Restores first and refreshes second, so the list is drawn from the defaults; the reverse
    // order would show the old constants.
    window->Constants().RestoreDefaults();
    window->UpdateConstantsList();
}
