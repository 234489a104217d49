#include "conversion/UnitTable.h"

#include "conversion/CurrencyTable.h"

namespace UnitTable {

namespace {

// Exact definitions where they exist: the international inch, foot, yard and
// mile (0.0254 m and its multiples), the international pound (0.45359237 kg)
// and the ounce, stone and tons made of it, the US gallon of 231 cubic inches,
// the imperial gallon of 4.54609 L with the British cup (half a pint),
// tablespoon (5/8 fluid ounce) and teaspoon (a third of it), standard gravity,
// the standard atmosphere, the IAU astronomical unit, light year and parsec
// (648000/pi astronomical units), the defined elementary charge, the
// International Table BTU (1055.05585262 J), the foot-pound (a pound-force over
// a foot) and the conventional millimeter of mercury (133.322387415 Pa). The
// 365-day years, the 20 mL metric tablespoon, the calorie per second of Power,
// Mach and Dry Ounces are this calculator's own choices.

constexpr Unit area[] = {
    {"Acres", 4046.8564224},
    {"Hectares", 10000},
    {"Square Millimeters", 1e-6},
    {"Square centimeters", 0.0001},
    {"Square Meters", 1},
    {"Square Kilometers", 1000000},
    {"Square Inches", 0.00064516},
    {"Square Feet", 0.09290304},
    {"Square Yards", 0.83612736},
    {"Square Miles", 2589988.110336},
};

constexpr Unit length[] = {
    {"Millimeters", 0.001},
    {"Centimeters", 0.01},
    {"Meters", 1},
    {"Kilometers", 1000},
    {"Inches", 0.0254},
    {"Feet", 0.3048},
    {"Yards", 0.9144},
    {"Rods", 5.0292},
    {"Chains", 20.1168},
    {"Furlongs", 201.168},
    {"Miles", 1609.344},
    {"Parsecs", 3.0856775814913673e16},
    {"Light Years", 9.4607304725808e15},
    {"Astronomical Units", 1.495978707e11},
};

constexpr Unit energy[] = {
    {"Joules", 1},
    {"Kilojoules", 1000},
    {"Ergs", 1e-7},
    {"Calories", 4.184},
    {"Kilocalories", 4184},
    {"Electronvolts", 1.602176634e-19},
    {"Kiloelectronvolts", 1.602176634e-16},
    {"Megaelectronvolts", 1.602176634e-13},
    {"Gigaelectronvolts", 1.602176634e-10},
    {"Teraelectronvolts", 1.602176634e-7},
    {"Watt*hours", 3600},
    {"Kilowatt*Hours", 3600000},
    {"Watt*Seconds", 1},
    {"BTU", 1055.05585262},
    {"Foot Pounds", 1.3558179483314004},
};

constexpr Unit power[] = {
    {"Watts", 1},
    {"Kilowatts", 1000},
    {"Megawatts", 1000000},
    {"BTU/Hour", 0.29307107017222222},
    {"Ergs/Sec", 1e-7},
    {"Calories/Sec", 4.186746},
    {"Kilocalories/Sec", 4186.746},
};

constexpr Unit mass[] = {
    {"Nanograms", 1e-12},
    {"Micrograms", 1e-9},
    {"Milligrams", 1e-6},
    {"Grams", 0.001},
    {"Kilograms", 1},
    {"Metric Tons", 1000},
    {"Ounces", 0.028349523125},
    {"US Pounds", 0.45359237},
    {"Stones", 6.35029318},
    {"Short Tons", 907.18474},
    {"Long Tons", 1016.0469088},
};

// Base unit: kilopascal. The pound-force units are 0.45359237 kg at standard
// gravity over the square inch or foot.
constexpr Unit pressure[] = {
    {"Pascal", 0.001},
    {"Kilopascal", 1},
    {"Megapascal", 1000},
    {"Gigapascal", 1000000},
    {"Millibars", 0.1},
    {"Bars", 100},
    {"Kilobars", 100000},
    {"Megabars", 1e8},
    {"Millimeters of Mercury", 0.133322387415},
    {"Centimeters of Mercury", 1.33322387415},
    {"Inches of Mercury", 3.386388640341},
    {"Kilograms/Square Meter", 0.00980665},
    {"Pounds/Square Inch", 6.894757293168361},
    {"Pounds/Square Foot", 0.04788025898033584},
    {"Atmospheres", 101.325},
};

constexpr Unit temperature[] = {
    {"Celsius", 0},
    {"Fahrenheit", 0},
    {"Kelvin", 0},
};

// Years of 365 days.
constexpr Unit time[] = {
    {"Picoseconds", 1e-12},
    {"Nanoseconds", 1e-9},
    {"Microseconds", 1e-6},
    {"Milliseconds", 0.001},
    {"Seconds", 1},
    {"Minutes", 60},
    {"Hours", 3600},
    {"Days", 86400},
    {"Weeks", 604800},
    {"Years", 31536000},
    {"Decades", 315360000},
    {"Centuries", 3.1536e9},
};

// One division of whole numbers rounds once, to the double nearest the ratio;
// a 16-digit text of the ratio need not be that double, and 0.3048 / 3600,
// which rounds twice, is not.
constexpr Unit velocity[] = {
    {"Meters/Second", 1},
    {"Meters/Minute", 1.0 / 60},
    {"Meters/Hour", 0.0002777777777777778},
    {"KiloMeters/Second", 1000},
    {"KiloMeters/Minute", 50.0 / 3},
    {"KiloMeters/Hour", 0.2777777777777778},
    {"Feet/Second", 0.3048},
    {"Feet/Minute", 0.00508},
    {"Feet/Hour", 127.0 / 1500000},  // 0.3048 / 3600 exactly
    {"Miles/Second", 1609.344},
    {"Miles/Minute", 26.8224},
    {"Miles/Hour", 0.44704},
    {"Knots", 0.5144444444444445},
    {"Mach (Speed of Sound)", 295.4927055555555},
    {"Light Speed", 299792458},
};

// Base unit: milliliter.
constexpr Unit volume[] = {
    {"Milliliters", 1},
    {"Liters", 1000},
    {"Cubic Millimeters", 0.001},
    {"Cubic Centimeters", 1},
    {"Cubic Meters", 1000000},
    {"Metric Teaspoons", 5},
    {"Metric Tablespoons", 20},
    {"Metric Cups", 250},
    {"Cubic Inches", 16.387064},
    {"Cubic Feet", 28316.846592},
    {"Cubic Yards", 764554.857984},
    {"Dry Ounces", 28.41199999116955},
    {"Fluid Ounces", 29.5735295625},
    {"US Pints", 473.176473},
    {"US Quarts", 946.352946},
    {"US Gallons", 3785.411784},
    {"Imperial Pints", 568.26125},
    {"Imperial Quarts", 1136.5225},
    {"Imperial Gallons", 4546.09},
    {"Imperial Teaspoons", 5.919388020833333},
    {"Imperial Tablespoons", 17.7581640625},
    {"Imperial Cups", 284.130625},
};

// The order is the menu's, not alphabetical: "Power" stands before "Mass/Weight".
constexpr std::array<Category, CategoryCount> categories{{
    {"Area", Kind::Factors, area},
    {"Currency", Kind::Currency, {}},
    {"Distance/Length", Kind::Factors, length},
    {"Energy", Kind::Factors, energy},
    {"Power", Kind::Factors, power},
    {"Mass/Weight", Kind::Factors, mass},
    {"Pressure", Kind::Factors, pressure},
    {"Temperature", Kind::Temperature, temperature},
    {"Time", Kind::Factors, time},
    {"Velocity", Kind::Factors, velocity},
    {"Volume", Kind::Factors, volume},
}};

bool isCategory(int category)
{
    return category >= 0 && category < CategoryCount;
}

}

const std::array<Category, CategoryCount>& Categories()
{
    return categories;
}

QStringList CategoryNames()
{
    QStringList names;
    for (const Category& category : categories)
        names.append(QString::fromUtf8(category.name));
    return names;
}

QStringList UnitNames(int category)
{
    QStringList names;
    if (!isCategory(category))
        return names;
    if (categories[category].kind == Kind::Currency) {
        for (const CurrencyTable::Row& row : CurrencyTable::Rows())
            names.append(QString::fromUtf8(row.name));
    } else {
        for (const Unit& unit : categories[category].units)
            names.append(QString::fromUtf8(unit.name));
    }
    return names;
}

int UnitCount(int category)
{
    if (!isCategory(category))
        return 0;
    if (categories[category].kind == Kind::Currency)
        return CurrencyTable::Count;
    return int(categories[category].units.size());
}

}
