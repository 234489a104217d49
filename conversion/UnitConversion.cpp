#include "conversion/UnitConversion.h"

#include "conversion/UnitTable.h"
#include "engine/NumberText.h"

#include <cmath>
#include <limits>

namespace UnitConversion {

namespace {

using Status = Outcome::Status;

Outcome converted(double value)
{
    return {Status::Converted, value};
}

// value x times / over. The product comes first, so that a conversion into or
// out of a base unit (a factor of 1) is rounded once; a product beyond the
// double's range, or below its normal numbers, would lose a result that is
// itself in range, which then comes through the ratio of the two.
double scaled(double value, double times, double over)
{
    const double product = value * times;
    if (std::isnormal(product) || value == 0)
        return product / over;
    return value * (times / over);
}

enum TemperatureRow { Celsius, Fahrenheit, Kelvin };

// Kelvin offset of the Celsius scale.
constexpr double IcePointKelvin = 273.15;

double celsiusFrom(int row, double value)
{
    switch (row) {
    case Fahrenheit:
        return scaled(value - 32, 5, 9);
    case Kelvin:
        return value - IcePointKelvin;
    default:
        return value;
    }
}

double celsiusTo(int row, double celsius)
{
    switch (row) {
    case Fahrenheit:
        return celsius * 1.8 + 32;
    case Kelvin:
        return celsius + IcePointKelvin;
    default:
        return celsius;
    }
}

}

Outcome Convert(int category, int from, int to, double value, const Rates& rates)
{
    const int units = UnitTable::UnitCount(category);
    if (from < 0 || from >= units || to < 0 || to >= units)
        return {};
    const UnitTable::Category& table = UnitTable::Categories()[category];

    switch (table.kind) {
    case UnitTable::Kind::Currency: {
        if (!CurrencyTable::RateIsAvailable(rates[from]) || !CurrencyTable::RateIsAvailable(rates[to]))
            return {Status::RateUnavailable, 0};
        if (from == to)
            return converted(value);
        return converted(scaled(value, NumberText::Val(rates[to]), NumberText::Val(rates[from])));
    }
    case UnitTable::Kind::Temperature:
        if (from == to)
            return converted(value);
        return converted(celsiusTo(to, celsiusFrom(from, value)));
    case UnitTable::Kind::Factors:
        break;
    }
    // The same unit on both sides must not pick up the rounding of a multiply
    // and divide, nor overflow on the way through the base unit.
    if (from == to)
        return converted(value);
    return converted(scaled(value, table.units[from].toBase, table.units[to].toBase));
}

QString ResultText(double value)
{
    // Every decimal of 15 significant digits survives a round trip through a
    // double, while the multiply and divide through the base unit leave their
    // rounding in the 16th and 17th digits. The point-only text conversions of
    // QString round correctly whatever the user's locale.
    const double rounded = QString::number(value, 'g', 15).toDouble();
    // Near the top of the range the rounding may step past it.
    return NumberText::Str(std::isfinite(rounded) ? rounded : value);
}

double ReadResultText(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("INF"), Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::infinity();
    if (word.compare(QLatin1String("-INF"), Qt::CaseInsensitive) == 0)
        return -std::numeric_limits<double>::infinity();
    if (word.compare(QLatin1String("NAN"), Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return NumberText::CDbl(text);
}

}
