// The Sound page: each of the five key sounds chosen (with a preview) and
// switched on or off; "Defaults" asks in a sheet before restoring them.
#include "prefs/PreferencesWindow.h"

#include "app/GlobalStuff.h"
#include "app/Resources.h"
#include "mainwindow/Controls.h"
#include "prefs/PrefsStore.h"
#include "prefs/RestoreDefaultSoundsWindow.h"

#include <QSignalBlocker>

namespace {

using PreferencesSettings::SoundRows;

// The row's settings in GlobalStuff, in the order of SoundRows.
const Sound** soundSetting(int row)
{
    // Holds addresses, not values, so writing through the result changes the GlobalStuff setting
    // the rest of the program reads. Row must be 0 to 4, in the same order as SoundRows and
    // rowTops.
    static const Sound** const settings[] = {&GlobalStuff::NumberSound, &GlobalStuff::CalculationSound,
                                             &GlobalStuff::ErrorSound, &GlobalStuff::ClearSound,
                                             &GlobalStuff::ResultSound};
    return settings[row];
}

bool* switchSetting(int row)
{
    // The on/off switches, in the same row order as soundSetting; SoundCheckBox_Action and
    // OpenSoundPage read and write GlobalStuff through these pointers.
    static bool* const settings[] = {&GlobalStuff::UseNumberSound, &GlobalStuff::UseCalculationSound,
                                     &GlobalStuff::UseErrorSound, &GlobalStuff::UseClearSound,
                                     &GlobalStuff::UseResultSound};
    return settings[row];
}

// Tops of the five rows, 61 apart; CreateSoundPage takes 72 off each to place it on the page, so
// row 1's 140 becomes 68.
constexpr int rowTops[] = {79, 140, 201, 262, 323};

}

void PreferencesWindow::CreateSoundPage(QWidget* page)
{
    const QFont font = Controls::fontFor(Controls::systemFamily, 12);
    // One framed row per sound. Its popup and check box are children of the frame, so their x is
    // the window x less the frame's 20; the popup's 39 becomes 19.
    for (int row = 0; row < PreferencesSettings::SoundRowCount; ++row) {
        const auto& r = SoundRows[size_t(row)];
        const int top = rowTops[row] - 72;
        QGroupBox* group =
            Controls::groupBox(page, QString::fromLatin1(r.groupBox), QString::fromLatin1(r.caption), QRect(20, top, 250, 54));
        SoundGroupBox[size_t(row)] = group;
        // The row's controls lie in its frame, whose caption names them for
        // screen readers; clicks must reach them through the frame.
        group->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        SoundPopUp[size_t(row)] = Controls::popup(group, QString::fromLatin1(r.popUp), PreferencesSettings::SoundItems(),
                                                  QRect(39 - 20, 22, 120, 20), font);
        auto* box = Controls::place<QCheckBox>(group, QString::fromLatin1(r.checkBox), 173 - 20, 22, 90, 20);
        box->setText(QStringLiteral("Enabled"));
        box->setFont(font);
        // Drops the caption's last character, so a caption written as "X:" gives the name "X sound
        // enabled".
        box->setAccessibleName(QString::fromLatin1(r.caption).chopped(1) + QStringLiteral(" sound enabled"));
        SoundCheckBox[size_t(row)] = box;

        // A choice of the user previews, also of the item shown; an index set
        // by the program only sets the sound.
        connect(SoundPopUp[size_t(row)], &QComboBox::activated, this, [this, row] { SoundPopUp_Change(row); });
        // Fires also when the program calls setChecked with a new state, as the restore sheet
        // does, so the popup and the switch follow the box either way.
        connect(box, &QCheckBox::toggled, this, [this, row] { SoundCheckBox_Action(row); });
    }
    RestoreSoundDefaults = Controls::pushButton(page, QStringLiteral("RestoreSoundDefaults"), QStringLiteral("Defaults"),
                                                QRect(87, 391 - 72, 100, 20), font);
    // The chain starts at the first popup, with Defaults second, then goes row by row, box before
    // the next row's popup.
    QWidget* previous = SoundPopUp[0];
    for (QWidget* next : std::initializer_list<QWidget*>{RestoreSoundDefaults, SoundCheckBox[0], SoundPopUp[1], SoundCheckBox[1],
                                                         SoundPopUp[2], SoundCheckBox[2], SoundPopUp[3], SoundCheckBox[3],
                                                         SoundPopUp[4], SoundCheckBox[4]}) {
        setTabOrder(previous, next);
        previous = next;
    }
    connect(RestoreSoundDefaults, &QPushButton::clicked, this, [this] { RestoreSoundDefaults_Action(); });
}

void PreferencesWindow::OpenSoundPage()
{
    for (int row = 0; row < PreferencesSettings::SoundRowCount; ++row) {
        // Set directly because setChecked below emits toggled only when the state changes, and an
        // unchanged box would leave the popup's enabled state as it was.
        SoundPopUp[size_t(row)]->setEnabled(*switchSetting(row));
        const auto& number = SoundRows[size_t(row)].number;
        // The stored number is clamped to the row's range before it is used as a popup index.
        SetSoundRow(row, PreferencesSettings::ClampedInteger(
                             prefsStore().GetNumberValue(QString::fromLatin1(number.key), number.defaultValue), number));
        SoundCheckBox[size_t(row)]->setChecked(*switchSetting(row));
    }
    // Armed after the rows are set, so the user's first choice on this opening plays its sound.
    ArmSoundRows();
}

void PreferencesWindow::SetSoundRow(int row, int soundNumber)
{
    // Keeps currentIndexChanged from reaching any listener while the program sets the row;
    // activated, which drives the preview, comes only from a choice of the user.
    const QSignalBlocker blocker(SoundPopUp[size_t(row)]);
    // The sound number serves as both the popup index and the number ChooseSoundFromNumber maps to
    // a sound.
    SoundPopUp[size_t(row)]->setCurrentIndex(soundNumber);
    *soundSetting(row) = GlobalStuff::ChooseSoundFromNumber(soundNumber);
}

void PreferencesWindow::ArmSoundRows()
{
    // Sets every row's flag, so the next user choice on any row previews its sound.
    for (int row = 0; row < PreferencesSettings::SoundRowCount; ++row)
        SoundPopUpAlreadyOpened[size_t(row)] = true;
}

void PreferencesWindow::SoundPopUp_Change(int row)
{
    // The chosen sound may be null, which is why it is tested before playing; the setting is
    // written in either case.
    const Sound* sound = GlobalStuff::ChooseSoundFromNumber(SoundPopUp[size_t(row)]->currentIndex());
    *soundSetting(row) = sound;
    // An unarmed row takes its first choice silently and arms itself; only later choices play.
    if (SoundPopUpAlreadyOpened[size_t(row)]) {
        if (sound)
            sound->Play();
    } else {
        SoundPopUpAlreadyOpened[size_t(row)] = true;
    }
}

void PreferencesWindow::SoundCheckBox_Action(int row)
{
    // Greys the popup while the sound is off; the switch takes effect at once, not when the window
    // closes.
    const bool on = SoundCheckBox[size_t(row)]->isChecked();
    SoundPopUp[size_t(row)]->setEnabled(on);
    *switchSetting(row) = on;
}

void PreferencesWindow::RestoreSoundDefaults_Action()
{
    // Only shows the single confirmation sheet; the restoring happens in its "Yes" handler.
    RestoreDefaultSoundsWindow::instance(this).ShowWithin();
}
