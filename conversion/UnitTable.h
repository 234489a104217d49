#pragma once

#include <QStringList>

#include <array>
#include <span>

// The categories of the Convert tab and their units. A unit is known only by
// its category's row and its own row in that category's list: the tab's pop-up
// menus list exactly these names in this order, the stored selections are
// these rows, and the conversion reads the rows it is given.
namespace UnitTable {

enum class Kind {
    Factors,      // through one to-base factor per unit
    Temperature,  // through formulas
    Currency,     // through the stored exchange rates (see CurrencyTable)
};

struct Unit {
    const char* name;
    // The value of one such unit in the category's base unit; 0 where the
    // category converts otherwise.
    double toBase;
};

struct Category {
    const char* name;
    Kind kind;
    // Empty for the currencies, whose names are CurrencyTable's rows.
    std::span<const Unit> units;
};

inline constexpr int CategoryCount = 11;
inline constexpr int CurrencyCategory = 1;
inline constexpr int TemperatureCategory = 7;

const std::array<Category, CategoryCount>& Categories();

// The category names in row order.
QStringList CategoryNames();

// The unit names of a category in row order; empty for a row that is no
// category (-1 while none is selected).
QStringList UnitNames(int category);

// How many units the category lists; 0 for a row that is no category.
int UnitCount(int category);

}
