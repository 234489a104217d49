#include "mainwindow/CalcWindow.h"

#include "app/GlobalStuff.h"
#include "engine/MemoryBanks.h"
#include "mainwindow/Controls.h"
#include "platform/Platform.h"

#include <QCursor>
#include <QPointer>

namespace {

// Puts the bank list under the pointer so that the pointer rests on its last
// row. The list may reach beyond the window's edges; it is then cut off.
void PlaceStorageMenu(CalcWindow& w)
{
    QWidget* parent = w.StorageMenu->parentWidget();
    const QPoint pointer = parent ? parent->mapFromGlobal(QCursor::pos()) : w.mapFromGlobal(QCursor::pos());
    w.StorageMenu->move(MemoryBanks::ListPosition(pointer));
}

void ShowStorageMenu(CalcWindow& w, const QString& action)
{
    PlaceStorageMenu(w);
    w.StorageAction = action;
    w.StorageMenu->raise();
    w.StorageMenu->show();
}

void OpenStorageMenu(CalcWindow& w, const QString& action)
{
    ShowStorageMenu(w, action);
    w.PlayCalculationSound();
    if (GlobalStuff::ShowHelpTags)
        w.HelpTagsEnabled(false);
}

void CloseStorageMenu(CalcWindow& w)
{
    w.StorageMenu->hide();
    // A click on a row gives the list the keyboard focus; a hidden list holding
    // it would swallow the keys typed next instead of the calculator.
    if (w.StorageMenu->hasFocus())
        w.StorageMenu->clearFocus();
    if (GlobalStuff::ShowHelpTags)
        w.HelpTagsEnabled(true);
}

}  // namespace

void CalcWindow::StoragePlusButton_Action()
{
    OpenStorageMenu(*this, QStringLiteral("Add"));
}

void CalcWindow::StorageMinusButton_Action()
{
    OpenStorageMenu(*this, QStringLiteral("Minus"));
}

void CalcWindow::StorageRecallButton_Action()
{
    OpenStorageMenu(*this, QStringLiteral("Recall"));
}

void CalcWindow::StorageClearButton_Action()
{
    PlayCalculationSound();
    if (!platform().clearAllHeld()) {
        // MC leaves the help tags alone; closing the list turns them on again.
        ShowStorageMenu(*this, QStringLiteral("Clear"));
        return;
    }
    QPointer<CalcWindow> self(this);
    for (int bank = 1; bank <= MemoryBanks::BankCount; ++bank) {
        StorageValue[bank] = 0;
        MemoryLabel(bank)->hide();
        ShowStorageRow(bank);
        platform().backgroundTasks();
        if (!self)
            return;
    }
    SpeakButton(MemoryBanks::ClearAllSpoken);
}

bool CalcWindow::StorageMenu_CellClick(int row, int column, int x, int y)
{
    const int bank = row + 1;
    if (bank < 1 || bank > MemoryBanks::BankCount)
        return false;
    const MemoryBanks::Outcome outcome = MemoryBanks::Apply(StorageAction, StorageValue[bank], Result);
    StorageValue[bank] = outcome.bank;
    if (outcome.indicator > 0)
        MemoryLabel(bank)->show();
    else if (outcome.indicator < 0)
        MemoryLabel(bank)->hide();
    if (outcome.recalled) {
        Result = outcome.result;
        UpdateDisplay();
        // The value is complete: the next digit starts a new entry, while a
        // pending operation still applies to it.
        ClearDisplay = false;
        ClearDisplay2 = true;
    }
    SpeakButton(outcome.spoken);
    ShowStorageRow(bank);
    CloseStorageMenu(*this);
    return false;
}

void CalcWindow::ShowStorageRow(int bank)
{
    QListWidgetItem* row = StorageMenu->item(bank - 1);
    row->setText(MemoryBanks::RowText(bank, StorageValue[bank]));
    // A hidden list is fitted when it is next shown: measuring its rows
    // before the window first shows would have the window wait for a font.
    if (StorageMenu->isVisible())
        FitStorageRow(bank);
}

void CalcWindow::FitStorageRow(int bank)
{
    // A value of up to 14 characters fits the list at its size; a longer one
    // (a full-length number, an exponent) is drawn smaller.
    Controls::FitTextToWidth(StorageMenu->item(bank - 1), StorageMenu->font().pixelSize());
}

void CalcWindow::StorageMenu_MouseExit()
{
    CloseStorageMenu(*this);
}

void CalcWindow::StorageMenu_MouseMove(int x, int y)
{
    const int row = MemoryBanks::RowAt(y);
    for (int r = 0; r < StorageMenu->count(); ++r)
        StorageMenu->item(r)->setSelected(r == row);
}
