#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "prefs/PreferencesSettings.h"

class PrefToolbarBackground;
class PrefToolbarButton;
class ConstantsList;

// The preferences window: a toolbar of four pages (General, Sound, Constants,
// Network) over a page panel. Every choice acts at once on the settings in
// GlobalStuff; closing the window rebuilds the Constants menu from the edited
// constants, writes the window's settings and saves the file. Built on the
// first menu command that shows it, deleted when it closes.
class PreferencesWindow : public QWidget {
    Q_OBJECT
public:
    // The window, built first when none exists.
    static PreferencesWindow& instance();
    static PreferencesWindow* existing();
    // Sets the hook through which the menu commands open the window and lets
    // proxied requests take the password from where it lives.
    static void InstallHooks();
    // Runs the closing of an open window, so that its edits reach the file
    // before the main window saves it and the program ends.
    static void CloseIfOpen();

    // What the two menu commands do: only the page's button selected, the
    // size set at once, the page shown, the window in front.
    void ShowPage(int page, int width, int height);

    // Toolbar and page panel
    PrefToolbarBackground* Canvas1 = nullptr;
    PrefToolbarButton* GeneralButtonCanvas = nullptr;
    PrefToolbarButton* SoundButtonCanvas = nullptr;
    PrefToolbarButton* ConstantsButtonCanvas = nullptr;
    PrefToolbarButton* ProxyButtonCanvas = nullptr;
    QStackedWidget* PreferencesPagePanel = nullptr;

    // General
    QCheckBox* ShowHelpTagsCheckBox = nullptr;
    QCheckBox* SaveDisplayValueCheckBox = nullptr;
    QCheckBox* SaveMemoryBanksCheckBox = nullptr;
    QWidget* DecimalsUpDownArrows = nullptr;
    QToolButton* DecimalsUpArrow = nullptr;
    QToolButton* DecimalsDownArrow = nullptr;
    QLineEdit* NumberOfDecimalsEditField = nullptr;
    QLabel* NumberOfDecimalsLabel = nullptr;
    QCheckBox* ShowMemoryButtonsCheckBox = nullptr;

    // Sound: one row per event, in the order of PreferencesSettings::SoundRows.
    std::array<QGroupBox*, PreferencesSettings::SoundRowCount> SoundGroupBox{};
    std::array<QComboBox*, PreferencesSettings::SoundRowCount> SoundPopUp{};
    std::array<QCheckBox*, PreferencesSettings::SoundRowCount> SoundCheckBox{};
    QPushButton* RestoreSoundDefaults = nullptr;
    // A row plays its choices once armed; see SoundPopUp_Change.
    std::array<bool, 6> SoundPopUpAlreadyOpened{};

    // Constants
    QGroupBox* EditConstantsMenuItemGroupBox = nullptr;
    QListWidget* ConstantsListBox = nullptr;
    QPushButton* MoveUpButton = nullptr;
    QPushButton* RemoveConstantButton = nullptr;
    QPushButton* MoveDownButton = nullptr;
    QLabel* ConstantValueLabel = nullptr;
    QLineEdit* ConstantValueEditField = nullptr;
    QPushButton* ChangeValueButton = nullptr;
    QGroupBox* AddConstantGroupBox = nullptr;
    QLabel* NewMenuItemTextLabel = nullptr;
    QLineEdit* NewMenuItemNameEditField = nullptr;
    QLabel* NewMenuItemValueLabel = nullptr;
    QLineEdit* NewMenuItemValueEditField = nullptr;
    QPushButton* AddConstantButton = nullptr;
    QPushButton* RestoreDefaultConstantsButton = nullptr;

    // Network
    QGroupBox* ProxyGroupBox = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLineEdit* ServerEditFIeld = nullptr;
    QLineEdit* PortEditField = nullptr;
    QLineEdit* UserEditField = nullptr;
    QLineEdit* PasswordEditField = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QCheckBox* UseProxyCheckBox = nullptr;
    QCheckBox* UpdateExchangeRatesCheckBox = nullptr;
    QCheckBox* CheckForUpdatesCheckBox = nullptr;
    // True once the password field holds the password (or what the user put
    // in it); until then the closing keeps the stored password.
    bool PasswordKnown = false;
    // The password is asked for when the Network page is first shown.
    bool PasswordAsked = false;

    // Toolbar (PreferencesWindow.cpp)
    void ToolbarButton_Action(int page, int width, int height);
    // The page `step` places after the one shown (before it when negative),
    // round the four, shown as by a press on its toolbar button.
    void ShowNextPage(int step);

    // General (PreferencesWindowGeneral.cpp)
    void DecimalsUpDownArrows_Up();
    void DecimalsUpDownArrows_Down();
    void NumberOfDecimalsEditField_TextChange();

    // Sound (PreferencesWindowSound.cpp)
    void SoundPopUp_Change(int row);
    void SoundCheckBox_Action(int row);
    void RestoreSoundDefaults_Action();
    // Sets a row's pop-up and sound by program: no preview.
    void SetSoundRow(int row, int soundNumber);
    void ArmSoundRows();

    // Constants (PreferencesWindowConstants.cpp)
    void AddConstantButton_Action();
    void AddConstantEnable();
    void ConstantsListBox_Change();
    void RemoveConstantButton_Action();
    void MoveUpButton_Action();
    void MoveDownButton_Action();
    void ChangeValueButton_Action();
    void RestoreDefaultConstantsButton_Action();
    void HelptagsEnabled(bool enable);
    void UpdateConstantsList();
    ConstantsList Constants() const;

    // Network (PreferencesWindowNetwork.cpp)
    void NetworkPage_Shown();
    void UseProxyCheckBox_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PreferencesWindow();
    ~PreferencesWindow() override;

    void CreateToolbar();
    std::array<PrefToolbarButton*, 4> ToolbarButtons() const;
    void AddKeys();
    void CreateGeneralPage(QWidget* page);
    void CreateSoundPage(QWidget* page);
    void CreateConstantsPage(QWidget* page);
    void CreateNetworkPage(QWidget* page);
    void OpenToolbarButton(PrefToolbarButton* button, const char* caption, int icon, int mask);
    void OpenGeneralPage();
    void OpenSoundPage();
    void OpenNetworkPage();
    void Event_Open();
    void Event_Close();
    // Names for screen readers: fields by the label beside them, and the
    // controls whose caption alone would not tell them apart.
    void NameControls();
    int ListIndex() const;

    bool Closed = false;
    static PreferencesWindow* current;
};
