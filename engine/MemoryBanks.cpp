/*
 * Turns banks and their values into list rows, maps a pointer's y to a row through the row edges,
 * and applies a bank operation picked by name from a table of actions, with clearing as the
 * fallback.
 */
#include "engine/MemoryBanks.h"

#include "engine/TapeLine.h"

namespace MemoryBanks {

namespace {

// Lower edge of each row but the last, in list pixels.
constexpr int kRowEnds[BankCount - 1] = {12, 24, 35, 46, 57, 68, 79, 90, 101};

// One bank operation: `bank` computes the bank's new value from its old one and the current
// result.
struct ActionRow {
    const char* action;
    double (*bank)(double bank, double result);
    int indicator;
    bool recalled;
    const char* spoken;
};

// Tested in this order; any other text clears the bank.
const ActionRow kActions[] = {
    {"Add", [](double bank, double result) { return bank + result; }, +1, false, "Memory plus"},
    {"Minus", [](double bank, double result) { return bank - result; }, +1, false, "Memory minus"},
    {"Recall", [](double bank, double) { return bank; }, 0, true, "Memory recall"},
};
// Used for any text that none of kActions matches.
const ActionRow kClearAction = {"Clear", [](double, double) { return 0.0; }, -1, false, "Memory clear"};

}  // namespace

const QString ClearAllSpoken = QStringLiteral("Memory [[inpt PHON]]klIYr=1[[inpt TEXT]]all.");

QString BankName(int bank)
{
    return bank == BankCount ? QStringLiteral("M") : QString::number(bank);
}

QString RowText(int bank, double value)
{
    return BankName(bank) + u':' + TapeLine::Padded(value);
}

int RowAt(int y)
{
    int row = 0;
    // Rows count from 0: y 30 passes the edges 12 and 24 and stops at 35, giving row 2. Any y of
    // 101 or more gives row 9, and any y below 12 gives row 0.
    while (row < BankCount - 1 && y >= kRowEnds[row])
        ++row;
    return row;
}

QPoint ListPosition(QPoint pointer)
{
    return {pointer.x() - 15, pointer.y() - 105};
}

Outcome Apply(const QString& action, double bankValue, double result)
{
    const ActionRow* chosen = &kClearAction;
    for (const ActionRow& row : kActions) {
        if (action.compare(QLatin1String(row.action), Qt::CaseInsensitive) == 0) {
            chosen = &row;
            break;
        }
    }
    Outcome outcome;
    outcome.bank = chosen->bank(bankValue, result);
    outcome.recalled = chosen->recalled;
    // Recall hands the bank's value to the calculator and leaves the bank as it was.
    outcome.result = chosen->recalled ? bankValue : result;
    outcome.indicator = chosen->indicator;
    outcome.spoken = QString::fromLatin1(chosen->spoken);
    return outcome;
}

}
