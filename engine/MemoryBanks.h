#pragma once

#include <QPoint>
#include <QString>

// The ten memory banks: what a row of the bank list reads, which row lies under
// the pointer, and what a bank operation does to a bank and the current value.
// Bank 10 is the bank labelled "M"; banks 1 to 9 carry their digit.
namespace MemoryBanks {

constexpr int BankCount = 10;

// "1" to "9" for banks 1 to 9, "M" for bank 10.
QString BankName(int bank);

// The list row of a bank: its name, ":" and the value padded as in a tape line
// ("3:             5").
QString RowText(int bank, double value);

// The list row under the pointer's y, counted from the list's top edge: the
// first two rows are 12 pixels high, the other eight 11.
int RowAt(int y);

// Where the bank list's top-left corner goes for a pointer at the given window
// position: the pointer then rests over the last row, "M:".
QPoint ListPosition(QPoint pointer);

// The result of applying the chosen operation to one bank.
struct Outcome {
    double bank = 0;        // the bank's new value
    double result = 0;      // the calculator's value afterwards
    bool recalled = false;  // the bank's value became the calculator's value
    int indicator = 0;      // +1 show the bank's indicator, -1 hide it, 0 leave it
    QString spoken;
};

// Applies StorageAction ("Add", "Minus", "Recall" or anything else, which
// clears; compared ignoring case) to a bank holding bankValue.
Outcome Apply(const QString& action, double bankValue, double result);

// Spoken when MC with Option clears all banks at once.
extern const QString ClearAllSpoken;

}
