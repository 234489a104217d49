#pragma once

#include "conversion/CurrencyTable.h"

#include <QString>

#include <array>

// The Convert button's arithmetic: the value in one unit of a category given in
// another, by the rows of UnitTable (and, for currencies, the rate texts).
namespace UnitConversion {

using Rates = std::array<QString, CurrencyTable::Count>;

struct Outcome {
    enum class Status {
        Converted,        // `value` holds the result
        NoResult,         // a row is not chosen: there is nothing to show
        RateUnavailable,  // a chosen currency has no usable rate
    };
    Status status = Status::NoResult;
    double value = 0;
};

// `value` in unit `from` of `category` converted to unit `to`. Factor units go
// through their to-base factors (value x factor(from) / factor(to)),
// temperatures through their formulas, currencies through their rates
// (value x rate(to) / rate(from)). Converting a unit to itself gives the value
// unchanged, after the rate checks for currencies. No row outside the
// category's list, and no rate outside the table, is ever read.
Outcome Convert(int category, int from, int to, double value, const Rates& rates);

// The text a conversion result is shown, spoken and taped with: the plain
// number-to-text conversion of the value rounded to 15 significant digits
// ("12" where the arithmetic gives 12.000000000000002); "INF", "-INF" and
// "NAN" for non-finite values.
QString ResultText(double value);

// The number shown as a conversion result read back: the locale-aware reading,
// which also takes the texts written for non-finite results ("INF", "-INF",
// "NAN") as those values.
double ReadResultText(const QString& text);

}
