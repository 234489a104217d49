/*
 * Builds and runs the caution sheet that asks before restoring the five default sounds. instance
 * keeps at most one sheet through its QPointer slot and Sheet::Single. The constructor turns the
 * caution sheet's OK button into "Yes", adds "Cancel", and beeps. "Yes" works directly on the
 * preferences window's sound rows, using the same calls as its Sound page, so the defaults show at
 * once and go into GlobalStuff.
 */
#include "prefs/RestoreDefaultSoundsWindow.h"

#include "mainwindow/Controls.h"
#include "platform/Platform.h"
#include "prefs/PreferencesWindow.h"

#include <QPointer>

RestoreDefaultSoundsWindow& RestoreDefaultSoundsWindow::instance(PreferencesWindow* window)
{
    static QPointer<RestoreDefaultSoundsWindow> slot;
    return Sheet::Single<RestoreDefaultSoundsWindow>(slot, [window] { return new RestoreDefaultSoundsWindow(window); });
}

RestoreDefaultSoundsWindow::RestoreDefaultSoundsWindow(PreferencesWindow* window)
    : CautionSheet(window, QStringLiteral("RestoreDefaultSoundsWindow"), 350, 131,
                   QStringLiteral("Are you sure you want to restore all sounds to their default values?"),
                   QRect(34, 22, 40, 40), QStringLiteral("RestoreSoundsMessage"), QRect(103, 21, 202, 57),
                   QStringLiteral("RestoreConstantsButton"), QRect(197, 90, 80, 20), QStringLiteral("CautionIcon2")),
      window(window)
{
    setWindowTitle(QStringLiteral("Restore Default Sounds?"));
    AllowResize();
    RestoreConstantsButton = OKButton;
    RestoreConstantsButton->setText(QStringLiteral("Yes"));
    RestoreConstantsButton->setFont(Controls::fontFor(Controls::systemFamily, 12));
    DontSaveChangesButton = Controls::pushButton(this, QStringLiteral("DontSaveChangesButton"), QStringLiteral("Cancel"),
                                                 QRect(101, 90, 80, 20), Controls::fontFor(Controls::systemFamily, 12));
    connect(RestoreConstantsButton, &QPushButton::clicked, this, [this] { RestoreConstantsButton_Action(); });
    // Escape rejects the dialog, which closes it like "Cancel".
    connect(DontSaveChangesButton, &QPushButton::clicked, this, &QDialog::reject);
    platform().beep();
}

void RestoreDefaultSoundsWindow::RestoreConstantsButton_Action()
{
    // The passes run in order: flags cleared, each row set to its default sound with the popup's
    // signals blocked, each box checked, then every row armed again. Checking a box fires its
    // toggled handler, which enables the popup and switches the sound on in GlobalStuff.
    for (int row = 0; row < PreferencesSettings::SoundRowCount; ++row)
        window->SoundPopUpAlreadyOpened[size_t(row)] = false;
    for (int row = 0; row < PreferencesSettings::SoundRowCount; ++row)
        window->SetSoundRow(row, int(PreferencesSettings::SoundRows[size_t(row)].number.defaultValue));
    for (int row = 0; row < PreferencesSettings::SoundRowCount; ++row)
        window->SoundCheckBox[size_t(row)]->setChecked(true);
    // Armed again at the end, so the user's next choice on any row plays its sound.
    window->ArmSoundRows();
}
