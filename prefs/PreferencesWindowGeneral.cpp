// The General page: help tags, keeping the display value and the memory
// banks, the number of decimals (a change reformats a finished value on the
// main display at once) and the memory buttons of simple mode.
#include "prefs/PreferencesWindow.h"

#include "app/GlobalStuff.h"
#include "engine/NumberText.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"
#include "prefs/PrefsStore.h"

namespace {

QCheckBox* checkBox(QWidget* page, const char* name, const char* caption, int left, int top, int width)
{
    auto* box = Controls::place<QCheckBox>(page, QString::fromLatin1(name), left, top - 72, width, 20);
    box->setText(QString::fromUtf8(caption));
    box->setFont(Controls::fontFor(Controls::systemFamily, 12));
    return box;
}

QToolButton* arrow(QWidget* parent, const char* name, Qt::ArrowType type, int top, int height)
{
    auto* button = Controls::place<QToolButton>(parent, QString::fromLatin1(name), 0, top, 13, height);
    button->setArrowType(type);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    return button;
}

// A finished value on the calculator's display is shown again through the
// new masks; an entry or an error keeps what it shows.
void displayMasksChanged()
{
    if (CalcWindow* calc = CalcWindow::existing())
        calc->machine.DisplayMasksChanged();
}

// The field's text change rebuilds the masks. Nothing is redrawn when the
// number stays, at a bound.
void stepDecimals(QLineEdit* field, int step)
{
    const int before = GlobalStuff::NumberOfDecimals;
    GlobalStuff::NumberOfDecimals = PreferencesSettings::StepDecimals(before, step);
    field->setText(NumberText::Str(GlobalStuff::NumberOfDecimals));
    if (GlobalStuff::NumberOfDecimals != before)
        displayMasksChanged();
}

}

void PreferencesWindow::CreateGeneralPage(QWidget* page)
{
    NumberOfDecimalsLabel = Controls::label(page, QStringLiteral("NumberOfDecimalsLabel"), QStringLiteral("Decimal places"),
                                            QRect(71, 172 - 72, 250, 20), Controls::fontFor(Controls::systemFamily, 12),
                                            Qt::AlignLeft);
    SaveMemoryBanksCheckBox = checkBox(page, "SaveMemoryBanksCheckBox", "Save memory banks between launches", 22, 140, 330);
    SaveDisplayValueCheckBox =
        checkBox(page, "SaveDisplayValueCheckBox", "Save display value between launches", 22, 115, 320);
    ShowHelpTagsCheckBox = checkBox(page, "ShowHelpTagsCheckBox", "Show help tags", 22, 90, 330);

    // Shows the number only: the arrows change it, and it never keeps the focus.
    NumberOfDecimalsEditField =
        Controls::textField<QLineEdit>(page, QStringLiteral("NumberOfDecimalsEditField"), QRect(42, 170 - 72, 25, 23), true);
    NumberOfDecimalsEditField->setAlignment(Qt::AlignCenter);
    NumberOfDecimalsEditField->setFocusPolicy(Qt::NoFocus);
    NumberOfDecimalsEditField->setText(QStringLiteral("4"));

    ShowMemoryButtonsCheckBox =
        checkBox(page, "ShowMemoryButtonsCheckBox", "Show memory buttons in simple mode", 22, 204, 330);

    DecimalsUpDownArrows = Controls::place<QWidget>(page, QStringLiteral("DecimalsUpDownArrows"), 29, 170 - 72, 13, 23);
    DecimalsUpArrow = arrow(DecimalsUpDownArrows, "DecimalsUpArrow", Qt::UpArrow, 0, 12);
    DecimalsDownArrow = arrow(DecimalsUpDownArrows, "DecimalsDownArrow", Qt::DownArrow, 12, 11);
    DecimalsUpArrow->setAccessibleName(QStringLiteral("More decimal places"));
    DecimalsDownArrow->setAccessibleName(QStringLiteral("Fewer decimal places"));

    setTabOrder(SaveMemoryBanksCheckBox, SaveDisplayValueCheckBox);
    setTabOrder(SaveDisplayValueCheckBox, ShowHelpTagsCheckBox);
    setTabOrder(ShowHelpTagsCheckBox, ShowMemoryButtonsCheckBox);

    connect(ShowHelpTagsCheckBox, &QCheckBox::toggled, this, [this](bool on) { HelptagsEnabled(on); });
    connect(SaveDisplayValueCheckBox, &QCheckBox::toggled, this, [](bool on) { GlobalStuff::SaveDisplay = on; });
    connect(SaveMemoryBanksCheckBox, &QCheckBox::toggled, this, [](bool on) { GlobalStuff::SaveMemoryBanks = on; });
    connect(ShowMemoryButtonsCheckBox, &QCheckBox::toggled, this, [](bool on) { GlobalStuff::ShowMemoryButtons = on; });
    connect(NumberOfDecimalsEditField, &QLineEdit::textChanged, this, [this] { NumberOfDecimalsEditField_TextChange(); });
    connect(DecimalsUpArrow, &QToolButton::clicked, this, [this] { DecimalsUpDownArrows_Up(); });
    connect(DecimalsDownArrow, &QToolButton::clicked, this, [this] { DecimalsUpDownArrows_Down(); });
}

void PreferencesWindow::OpenGeneralPage()
{
    ShowHelpTagsCheckBox->setChecked(GlobalStuff::ShowHelpTags);
    SaveDisplayValueCheckBox->setChecked(GlobalStuff::SaveDisplay);
    SaveMemoryBanksCheckBox->setChecked(GlobalStuff::SaveMemoryBanks);
    GlobalStuff::ShowMemoryButtons =
        prefsStore().GetBooleanValue(QString::fromLatin1(PreferencesSettings::ShowMemoryButtonsSetting), false);
    ShowMemoryButtonsCheckBox->setChecked(GlobalStuff::ShowMemoryButtons);
    // The window shows and steps only numbers within the bounds.
    GlobalStuff::NumberOfDecimals = PreferencesSettings::StepDecimals(GlobalStuff::NumberOfDecimals, 0);
    // The masks kept from the file may be of another number of places than
    // the one the window shows, also when the field's text does not change.
    if (GlobalStuff::RebuildDisplayFormats())
        displayMasksChanged();
    NumberOfDecimalsEditField->setText(NumberText::Str(GlobalStuff::NumberOfDecimals));
}

void PreferencesWindow::DecimalsUpDownArrows_Up()
{
    stepDecimals(NumberOfDecimalsEditField, +1);
}

void PreferencesWindow::DecimalsUpDownArrows_Down()
{
    stepDecimals(NumberOfDecimalsEditField, -1);
}

void PreferencesWindow::NumberOfDecimalsEditField_TextChange()
{
    GlobalStuff::RebuildDisplayFormats();
}
