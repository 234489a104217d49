#include "conversion/UnitConversion.h"
#include "conversion/UnitTable.h"
#include "engine/NumberText.h"

#include <QLocale>
#include <QtTest>

#include <cmath>
#include <limits>
#include <numbers>

using UnitConversion::Outcome;
using Status = UnitConversion::Outcome::Status;

namespace {

enum Category { Area, Currency, Length, Energy, Power, Mass, Pressure, Temperature, Time, Velocity, Volume };

constexpr double inch = 0.0254;
constexpr double foot = 12 * inch;
constexpr double yard = 3 * foot;
constexpr double mile = 1760 * yard;
constexpr double usGallonMl = 231 * inch * inch * inch * 1e6;
constexpr double imperialGallonMl = 4546.09;
constexpr double gravity = 9.80665;
constexpr double poundKg = 0.45359237;
constexpr double btuJoules = 1055.05585262;  // the International Table BTU
constexpr double mmHgPascal = 133.322387415;

UnitConversion::Rates defaultRates()
{
    UnitConversion::Rates rates;
    for (int i = 0; i < CurrencyTable::Count; ++i)
        rates[i] = QString::fromUtf8(CurrencyTable::Rows()[i].defaultRate);
    return rates;
}

int row(int category, const char* unit)
{
    const int found = int(UnitTable::UnitNames(category).indexOf(QString::fromUtf8(unit)));
    if (found < 0)
        qFatal("no unit %s in category %d", unit, category);
    return found;
}

bool close(double actual, double expected)
{
    return actual == expected || std::fabs(actual - expected) <= 1e-13 * std::fabs(expected);
}

}

class TestUnitConversion : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theTabListsElevenCategoriesOf171Units()
    {
        QCOMPARE(UnitTable::CategoryNames(),
                 (QStringList{"Area", "Currency", "Distance/Length", "Energy", "Power", "Mass/Weight", "Pressure",
                              "Temperature", "Time", "Velocity", "Volume"}));
        const int counts[] = {10, 47, 14, 15, 7, 11, 15, 3, 12, 15, 22};
        int total = 0;
        for (int c = 0; c < UnitTable::CategoryCount; ++c) {
            QCOMPARE(UnitTable::UnitNames(c).size(), counts[c]);
            QCOMPARE(UnitTable::UnitCount(c), counts[c]);
            total += counts[c];
        }
        QCOMPARE(total, 171);
        QVERIFY(UnitTable::UnitNames(-1).isEmpty());
        QVERIFY(UnitTable::UnitNames(11).isEmpty());
    }

    void unitNamesStandAsTheMenusShowThem_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("name");
        QTest::newRow("first area unit") << int(Area) << 0 << "Acres";
        QTest::newRow("lower-case centimeters") << int(Area) << 3 << "Square centimeters";
        QTest::newRow("first currency") << int(Currency) << 0 << "Euro";
        QTest::newRow("ampersand currency") << int(Currency) << 44 << "Trinidad & Tobago dollar";
        QTest::newRow("last currency") << int(Currency) << 46 << "Venezuelan bolivar";
        QTest::newRow("last length unit") << int(Length) << 13 << "Astronomical Units";
        QTest::newRow("watt hours") << int(Energy) << 10 << "Watt*hours";
        QTest::newRow("kilowatt hours") << int(Energy) << 11 << "Kilowatt*Hours";
        QTest::newRow("last power unit") << int(Power) << 6 << "Kilocalories/Sec";
        QTest::newRow("last mass unit") << int(Mass) << 10 << "Long Tons";
        QTest::newRow("last pressure unit") << int(Pressure) << 14 << "Atmospheres";
        QTest::newRow("kelvin") << int(Temperature) << 2 << "Kelvin";
        QTest::newRow("last time unit") << int(Time) << 11 << "Centuries";
        QTest::newRow("kilometers per second") << int(Velocity) << 3 << "KiloMeters/Second";
        QTest::newRow("mach") << int(Velocity) << 13 << "Mach (Speed of Sound)";
        QTest::newRow("last volume unit") << int(Volume) << 21 << "Imperial Cups";
    }
    void unitNamesStandAsTheMenusShowThem()
    {
        QFETCH(int, category);
        QFETCH(int, unit);
        QFETCH(QString, name);
        QCOMPARE(UnitTable::UnitNames(category).at(unit), name);
    }

    void conversions_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        auto add = [](const char* name, int category, const char* from, const char* to, double value,
                      double expected) {
            QTest::newRow(name) << category << row(category, from) << row(category, to) << value << expected;
        };
        add("1 Acres to Acres is 1", Area, "Acres", "Acres", 1, 1);
        add("1 Acres is 4840 square yards", Area, "Acres", "Square Yards", 1, 4840);
        add("1 Square Miles is 640 acres", Area, "Square Miles", "Acres", 1, 640);
        add("1 Square Miles in square meters", Area, "Square Miles", "Square Meters", 1, mile * mile);
        add("1 Square Inches in square meters", Area, "Square Inches", "Square Meters", 1, inch * inch);
        add("1 Hectares is 10000 square meters", Area, "Hectares", "Square Meters", 1, 10000);
        add("1 Miles is 1609.344 meters", Length, "Miles", "Meters", 1, 1609.344);
        add("1 Miles is 5280 feet", Length, "Miles", "Feet", 1, 5280);
        add("1 Furlongs is 10 chains", Length, "Furlongs", "Chains", 1, 10);
        add("1 Light Years in meters", Length, "Light Years", "Meters", 1, 9.4607304725808e15);
        add("1 Astronomical Units in meters", Length, "Astronomical Units", "Meters", 1, 1.495978707e11);
        add("1 Parsecs is 648000/pi astronomical units", Length, "Parsecs", "Astronomical Units", 1,
            648000 / std::numbers::pi);
        add("1 Ergs is 1e-7 joules", Energy, "Ergs", "Joules", 1, 1e-7);
        add("1 Electronvolts in joules", Energy, "Electronvolts", "Joules", 1, 1.602176634e-19);
        add("1 Teraelectronvolts is 1e12 electronvolts", Energy, "Teraelectronvolts", "Electronvolts", 1, 1e12);
        add("1 Kilowatt*Hours is 3.6e6 joules", Energy, "Kilowatt*Hours", "Joules", 1, 3.6e6);
        add("1 Calories is 4.184 joules", Energy, "Calories", "Joules", 1, 4.184);
        add("1 BTU is 1055.05585262 joules", Energy, "BTU", "Joules", 1, btuJoules);
        add("1 Foot Pounds is a pound-force over a foot", Energy, "Foot Pounds", "Joules", 1,
            foot * poundKg * gravity);
        add("1 Ergs/Sec is 1e-7 watts", Power, "Ergs/Sec", "Watts", 1, 1e-7);
        add("1 Calories/Sec keeps 4.186746 watts", Power, "Calories/Sec", "Watts", 1, 4.186746);
        add("1 BTU/Hour in watts", Power, "BTU/Hour", "Watts", 1, btuJoules / 3600);
        add("1 Kilograms is 1000 grams", Mass, "Kilograms", "Grams", 1, 1000);
        add("1 US Pounds is 0.45359237 kg", Mass, "US Pounds", "Kilograms", 1, poundKg);
        add("1 US Pounds is 16 ounces", Mass, "US Pounds", "Ounces", 1, 16);
        add("1 Stones is 14 pounds", Mass, "Stones", "US Pounds", 1, 14);
        add("1 Short Tons is 2000 pounds", Mass, "Short Tons", "US Pounds", 1, 2000);
        add("1 Long Tons is 2240 pounds", Mass, "Long Tons", "US Pounds", 1, 2240);
        add("1 Metric Tons is 1e15 nanograms", Mass, "Metric Tons", "Nanograms", 1, 1e15);
        add("1 Atmospheres is 101325 pascal", Pressure, "Atmospheres", "Pascal", 1, 101325);
        add("1 Kilograms/Square Meter is standard gravity in pascal", Pressure, "Kilograms/Square Meter", "Pascal",
            1, gravity);
        add("1 Pounds/Square Inch in pascal", Pressure, "Pounds/Square Inch", "Pascal", 1,
            poundKg * gravity / (inch * inch));
        add("1 Pounds/Square Inch is 144 pounds per square foot", Pressure, "Pounds/Square Inch",
            "Pounds/Square Foot", 1, 144);
        add("1 Bars is 1000 millibars", Pressure, "Bars", "Millibars", 1, 1000);
        add("1 Millimeters of Mercury in pascal", Pressure, "Millimeters of Mercury", "Pascal", 1, mmHgPascal);
        add("1 Centimeters of Mercury in pascal", Pressure, "Centimeters of Mercury", "Pascal", 1,
            10 * mmHgPascal);
        add("1 Inches of Mercury in pascal", Pressure, "Inches of Mercury", "Pascal", 1, 25.4 * mmHgPascal);
        add("1 Years keeps 365 days", Time, "Years", "Days", 1, 365);
        add("1 Centuries is 100 years", Time, "Centuries", "Years", 1, 100);
        add("1 Weeks is 7 days", Time, "Weeks", "Days", 1, 7);
        add("1 Miles/Hour is 0.44704 m/s", Velocity, "Miles/Hour", "Meters/Second", 1, 0.44704);
        add("60 Miles/Hour is 1 mile a minute", Velocity, "Miles/Hour", "Miles/Minute", 60, 1);
        add("1 Miles/Second in meters per second", Velocity, "Miles/Second", "Meters/Second", 1, mile);
        add("1 Knots is 1.852 km/h", Velocity, "Knots", "KiloMeters/Hour", 1, 1.852);
        add("1 Feet/Second is 0.3048 m/s", Velocity, "Feet/Second", "Meters/Second", 1, 0.3048);
        add("Milliliters and Cubic Centimeters are one", Volume, "Milliliters", "Cubic Centimeters", 7.25, 7.25);
        add("Cubic Centimeters and Milliliters are one", Volume, "Cubic Centimeters", "Milliliters", 7.25, 7.25);
        add("1 US Gallons is 231 cubic inches", Volume, "US Gallons", "Cubic Inches", 1, 231);
        add("1 US Gallons in milliliters", Volume, "US Gallons", "Milliliters", 1, usGallonMl);
        add("1 US Gallons is 128 fluid ounces", Volume, "US Gallons", "Fluid Ounces", 1, 128);
        add("1 US Gallons is 4 quarts", Volume, "US Gallons", "US Quarts", 1, 4);
        add("1 US Quarts is 2 pints", Volume, "US Quarts", "US Pints", 1, 2);
        add("1 Cubic Feet is 1728 cubic inches", Volume, "Cubic Feet", "Cubic Inches", 1, 1728);
        add("1 Cubic Yards is 27 cubic feet", Volume, "Cubic Yards", "Cubic Feet", 1, 27);
        add("1 Imperial Gallons is 4546.09 mL", Volume, "Imperial Gallons", "Milliliters", 1, imperialGallonMl);
        add("1 Imperial Gallons is 4 quarts", Volume, "Imperial Gallons", "Imperial Quarts", 1, 4);
        add("1 Imperial Gallons is 8 pints", Volume, "Imperial Gallons", "Imperial Pints", 1, 8);
        add("1 Imperial Pints is 2 cups", Volume, "Imperial Pints", "Imperial Cups", 1, 2);
        add("1 Imperial Gallons is 256 tablespoons", Volume, "Imperial Gallons", "Imperial Tablespoons", 1, 256);
        add("1 Imperial Tablespoons is 3 teaspoons", Volume, "Imperial Tablespoons", "Imperial Teaspoons", 1, 3);
        add("1 Metric Tablespoons keeps 20 mL", Volume, "Metric Tablespoons", "Milliliters", 1, 20);
        add("212 Fahrenheit is 100 Celsius", Temperature, "Fahrenheit", "Celsius", 212, 100);
        add("-40 Fahrenheit is -40 Celsius", Temperature, "Fahrenheit", "Celsius", -40, -40);
        add("100 Celsius is 212 Fahrenheit", Temperature, "Celsius", "Fahrenheit", 100, 212);
        add("0 Celsius is 273.15 Kelvin", Temperature, "Celsius", "Kelvin", 0, 273.15);
        add("273.15 Kelvin is 0 Celsius", Temperature, "Kelvin", "Celsius", 273.15, 0);
        add("0 Kelvin is -459.67 Fahrenheit", Temperature, "Kelvin", "Fahrenheit", 0, -459.67);
    }
    void conversions()
    {
        QFETCH(int, category);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, value);
        QFETCH(double, expected);
        const Outcome outcome = UnitConversion::Convert(category, from, to, value, defaultRates());
        QCOMPARE(outcome.status, Status::Converted);
        QVERIFY2(close(outcome.value, expected),
                 qPrintable(QString("%1 instead of %2").arg(outcome.value, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }

    // Units defined as a ratio of meters and seconds: the factor is the double
    // nearest that ratio (Python's float(Fraction(...))).
    void velocityFactorsAreTheirExactRatiosRounded_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("factor");
        QTest::newRow("Meters/Minute: 1/60") << "Meters/Minute" << 0.016666666666666666;
        QTest::newRow("Meters/Hour: 1/3600") << "Meters/Hour" << 0.0002777777777777778;
        QTest::newRow("KiloMeters/Minute: 50/3") << "KiloMeters/Minute" << 16.666666666666668;
        QTest::newRow("KiloMeters/Hour: 5/18") << "KiloMeters/Hour" << 0.2777777777777778;
        QTest::newRow("Feet/Minute: 127/25000") << "Feet/Minute" << 0.00508;
        QTest::newRow("Feet/Hour: 127/1500000") << "Feet/Hour" << 8.466666666666666e-05;
        QTest::newRow("Knots: 463/900") << "Knots" << 0.5144444444444445;
    }
    void velocityFactorsAreTheirExactRatiosRounded()
    {
        QFETCH(QString, unit);
        QFETCH(double, factor);
        const int at = row(Velocity, qPrintable(unit));
        const double actual = UnitTable::Categories()[Velocity].units[at].toBase;
        QVERIFY2(actual == factor, qPrintable(QString::number(actual, 'g', 17)));
    }

    void theShownEdgeValuesAreExact_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("212 Fahrenheit to Celsius") << int(Temperature) << 1 << 0 << 212.0 << "100";
        QTest::newRow("0 Celsius to Kelvin") << int(Temperature) << 0 << 2 << 0.0 << "273.15";
        QTest::newRow("1 Acres to Acres") << int(Area) << 0 << 0 << 1.0 << "1";
        QTest::newRow("1 Miles/Hour to Meters/Second") << int(Velocity) << 11 << 0 << 1.0 << "0.44704";
        // The arithmetic gives 12.000000000000002, 87.99999999999999 and -459.66999999999996.
        QTest::newRow("1 Feet to Inches") << int(Length) << row(Length, "Feet") << row(Length, "Inches") << 1.0
                                          << "12";
        QTest::newRow("60 Miles/Hour to Feet/Second")
            << int(Velocity) << row(Velocity, "Miles/Hour") << row(Velocity, "Feet/Second") << 60.0 << "88";
        QTest::newRow("0 Kelvin to Fahrenheit") << int(Temperature) << 2 << 1 << 0.0 << "-459.67";
        QTest::newRow("1 Electronvolts to Kilowatt*Hours")
            << int(Energy) << row(Energy, "Electronvolts") << row(Energy, "Kilowatt*Hours") << 1.0
            << "4.45049065e-26";
        // 0.003 / (2240 x 0.45359237) = 2.952619582833181885e-6
        QTest::newRow("3 Grams to Long Tons: 15 digits")
            << int(Mass) << row(Mass, "Grams") << row(Mass, "Long Tons") << 3.0 << "2.95261958283318e-6";
        // 1 / 0.45359237 = 2.204622621848775807
        QTest::newRow("1 Kilograms to US Pounds")
            << int(Mass) << row(Mass, "Kilograms") << row(Mass, "US Pounds") << 1.0 << "2.20462262184878";
        // 648000/pi x 149597870700 m / 9460730472580800 m = 3.261563777167433562
        QTest::newRow("1 Parsecs to Light Years")
            << int(Length) << row(Length, "Parsecs") << row(Length, "Light Years") << 1.0 << "3.26156377716743";
        // 50/3 m/s / 0.44704 m/s = 156250/4191 = 37.282271534240038
        QTest::newRow("1 KiloMeters/Minute to Miles/Hour")
            << int(Velocity) << row(Velocity, "KiloMeters/Minute") << row(Velocity, "Miles/Hour") << 1.0
            << "37.28227153424";
        // The value in the base unit may lie beyond the double's range, or below its
        // normal numbers, while the result does not.
        const double largest = std::numeric_limits<double>::max();
        // 1e300 x 3.261563777167433562
        QTest::newRow("1e300 Parsecs to Light Years")
            << int(Length) << row(Length, "Parsecs") << row(Length, "Light Years") << 1e300
            << "3.26156377716743e+300";
        // (1.7976931348623157e308 - 32) x 5 / 9 = 9.987184082568420601e307
        QTest::newRow("largest Fahrenheit to Celsius")
            << int(Temperature) << row(Temperature, "Fahrenheit") << row(Temperature, "Celsius") << largest
            << "9.98718408256842e+307";
        QTest::newRow("lowest Fahrenheit to Celsius")
            << int(Temperature) << row(Temperature, "Fahrenheit") << row(Temperature, "Celsius") << -largest
            << "-9.98718408256842e+307";
        QTest::newRow("tiny Micrograms to Nanograms")
            << int(Mass) << row(Mass, "Micrograms") << row(Mass, "Nanograms") << 1.23456789012345e-305
            << "1.23456789012345e-302";
        // 1.7e308 x 0.30015 / 0.5594719 = 9.120297194550793e307
        QTest::newRow("1.7e308 Pound sterling to Kuwaiti dinar")
            << int(Currency) << row(Currency, "Pound sterling") << row(Currency, "Kuwaiti dinar") << 1.7e308
            << "9.12029719455079e+307";
        // 9.87654321098765e-308 x 9290.0 / 8707.477161 = 1.053727557748058e-307
        QTest::newRow("tiny Iranian rial to Indonesian rupiah")
            << int(Currency) << row(Currency, "Iranian rial") << row(Currency, "Indonesian rupiah")
            << 9.87654321098765e-308 << "1.05372755774806e-307";
        QTest::newRow("largest Kilograms to Nanograms is beyond the range")
            << int(Mass) << row(Mass, "Kilograms") << row(Mass, "Nanograms") << largest << "INF";
    }
    void theShownEdgeValuesAreExact()
    {
        QFETCH(int, category);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, value);
        QFETCH(QString, shown);
        const Outcome outcome = UnitConversion::Convert(category, from, to, value, defaultRates());
        QCOMPARE(UnitConversion::ResultText(outcome.value), shown);
    }

    void theShownTextIsTheValueToFifteenDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("noise in the 17th digit") << "C" << 0.30000000000000004 << "0.3";
        QTest::newRow("the locale's separator") << "de_DE" << 0.30000000000000004 << "0,3";
        QTest::newRow("exponent form, separator") << "de_DE" << -2.9526193178071487e-300 << "-2,95261931780715e-300";
        QTest::newRow("large whole number") << "C" << 123456789012345678.0 << "1.23456789012346e+17";
        QTest::newRow("top of the range") << "C" << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
        QTest::newRow("infinity") << "C" << std::numeric_limits<double>::infinity() << "INF";
        QTest::newRow("negative infinity") << "C" << -std::numeric_limits<double>::infinity() << "-INF";
        QTest::newRow("not a number") << "C" << std::numeric_limits<double>::quiet_NaN() << "NAN";
    }
    void theShownTextIsTheValueToFifteenDigits()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        QTEST(UnitConversion::ResultText(value), "shown");
    }

    void aUnitConvertedToItselfKeepsTheValue_data()
    {
        QTest::addColumn<int>("category");
        for (int c = 0; c < UnitTable::CategoryCount; ++c)
            QTest::newRow(UnitTable::Categories()[c].name) << c;
    }
    void aUnitConvertedToItselfKeepsTheValue()
    {
        QFETCH(int, category);
        UnitConversion::Rates rates = defaultRates();
        for (QString& rate : rates)
            if (!CurrencyTable::RateIsAvailable(rate))
                rate = "1.5";
        const double values[] = {1, -2.5, 0.1, 1e308, -1e-300, 212, 0};
        for (int unit = 0; unit < UnitTable::UnitCount(category); ++unit) {
            for (double value : values) {
                const Outcome outcome = UnitConversion::Convert(category, unit, unit, value, rates);
                QCOMPARE(outcome.status, Status::Converted);
                QCOMPARE(outcome.value, value);
            }
        }
    }

    void withoutAChosenRowThereIsNoResult_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("no category") << -1 << 0 << 0;
        QTest::newRow("category beyond the list") << 11 << 0 << 0;
        QTest::newRow("no From unit") << int(Length) << -1 << 2;
        QTest::newRow("no To unit") << int(Length) << 2 << -1;
        QTest::newRow("From row beyond the list") << int(Power) << 7 << 0;
        QTest::newRow("no From temperature") << int(Temperature) << -1 << 1;
        QTest::newRow("no From currency") << int(Currency) << -1 << 3;
        QTest::newRow("To currency beyond the 47") << int(Currency) << 3 << 47;
    }
    void withoutAChosenRowThereIsNoResult()
    {
        QFETCH(int, category);
        QFETCH(int, from);
        QFETCH(int, to);
        QCOMPARE(UnitConversion::Convert(category, from, to, 5, defaultRates()).status, Status::NoResult);
    }

    void currenciesGoThroughTheirRates_data()
    {
        QTest::addColumn<QString>("fromRate");
        QTest::addColumn<QString>("toRate");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("rate 2 to rate 3") << "2" << "3" << 100.0 << 150.0;
        QTest::newRow("into the dollar's 1.0") << "0.8183976" << "1.0" << 100.0 << 100 / 0.8183976;
        QTest::newRow("page text after the number") << "2\r\nJapane" << "0.5</td>" << 10.0 << 2.5;
        QTest::newRow("exponent") << "1e2" << "1" << 50.0 << 0.5;
    }
    void currenciesGoThroughTheirRates()
    {
        QFETCH(QString, fromRate);
        QFETCH(QString, toRate);
        QFETCH(double, value);
        QFETCH(double, expected);
        UnitConversion::Rates rates = defaultRates();
        rates[5] = fromRate;
        rates[9] = toRate;
        const Outcome outcome = UnitConversion::Convert(Currency, 5, 9, value, rates);
        QCOMPARE(outcome.status, Status::Converted);
        QCOMPARE(outcome.value, expected);
    }

    void aRateThatCannotBeComputedWithIsUnavailable_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::newRow("three dashes") << "---";
        QTest::newRow("dashes after a number") << "1.5 -- n/a";
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("zero with decimals") << "0.000";
        QTest::newRow("negative") << "-1.5";
        QTest::newRow("no number") << "n/a";
        QTest::newRow("beyond the double range") << "1e999";
        QTest::newRow("comma decimal") << ",5";
        // Read as the first group alone, they would count 1 won to the dollar.
        QTest::newRow("grouped by a comma") << "1,146.70";
        QTest::newRow("grouped by an apostrophe") << "1'146.70";
        QTest::newRow("grouped by a typographic apostrophe") << "1’146.70";
        QTest::newRow("grouped by a blank") << "1 146.70";
        QTest::newRow("grouped by a no-break space") << "1\u00a0146.70";
        QTest::newRow("grouped by points") << "1.146.70";
        QTest::newRow("grouped by a figure space") << "1\u2007146.70";
        QTest::newRow("grouped by a tab") << "1\t146.70";
        QTest::newRow("grouped by a zero-width space") << "1\u200b146.70";
        QTest::newRow("grouped by a modifier apostrophe") << "1\u02bc146.70";
        QTest::newRow("grouped by an underscore") << "1_146.70";
        QTest::newRow("Arabic decimal mark") << "1\u066b5";
        QTest::newRow("grouped by a word joiner") << "1\u2060146.70";
        QTest::newRow("decimal fullwidth full stop") << "1\uff0e5";
        QTest::newRow("grouped by a reference") << "1&nbsp;146";
        QTest::newRow("grouped by a word-break tag") << "1<wbr>146.";
        // Stored by earlier versions from "1&#8239;146.70" and the like: what
        // the page held after the cut may have made the number 1146.7.
        QTest::newRow("grouped by a reference, cut after two digits") << "1&#8239;14";
        QTest::newRow("grouped by a reference, cut after one digit") << "1&thinsp;1";
        QTest::newRow("cut inside a numeric reference") << "1   &#823";
        QTest::newRow("cut inside a named reference that could be a format character") << "1  &NoBrea";
        // Shown as one longer number.
        QTest::newRow("a digit written as a reference") << "1&#48;0";
        QTest::newRow("an Arabic-Indic digit after the point") << "1.\u0665";
        QTest::newRow("a zero-width space after the point") << "1.\u200b5";
        QTest::newRow("grouped by a modifier prime") << "1\u02b9146.70";
        QTest::newRow("grouped by a processing instruction") << "1<?x>146.7";
        QTest::newRow("grouped by a word-break end tag") << "1</wbr>146";
        // The look cannot tell what the page held after the cut.
        QTest::newRow("cut inside a comment") << "1146.<!- x";
        QTest::newRow("cut inside a processing instruction") << "1146.7<?x ";
        QTest::newRow("cut inside a word-break tag") << "1146.<wbr ";
        QTest::newRow("cut where a word-break tag could begin") << "1146.70<wb";
        QTest::newRow("cut where a word-break end tag could begin") << "1146.700</";
        QTest::newRow("cut after a less-than sign") << "1146.7000<";
        QTest::newRow("cut inside a reference that could be a digit") << "1146.70&#4";
        QTest::newRow("cut inside a reference that could be a format character") << "1146.70&zw";
    }
    void aRateThatCannotBeComputedWithIsUnavailable()
    {
        QFETCH(QString, rate);
        QVERIFY(!CurrencyTable::RateIsAvailable(rate));
        UnitConversion::Rates rates = defaultRates();
        rates[0] = rate;
        QCOMPARE(UnitConversion::Convert(Currency, 0, 3, 100, rates).status, Status::RateUnavailable);
        QCOMPARE(UnitConversion::Convert(Currency, 3, 0, 100, rates).status, Status::RateUnavailable);
        QCOMPARE(UnitConversion::Convert(Currency, 0, 0, 100, rates).status, Status::RateUnavailable);
    }

    void rateTextsThatCanBeComputedWith_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::newRow("default dollar") << "1.0";
        QTest::newRow("leading point") << ".5";
        QTest::newRow("with a line end") << "6.0861\r\nHu";
        QTest::newRow("single dash inside later text") << "3.6 - x";
        QTest::newRow("next line after the number") << "1146.70\nKu";
        QTest::newRow("comma and blank after the number") << "1146.7, 12";
        QTest::newRow("a blank and a word after the number") << "1146.7 won";
        QTest::newRow("decimals, a tab and a number") << "146.70\t146";
        QTest::newRow("three digits, a line end and three digits") << "146\n700";
        QTest::newRow("three digits and a date") << "146 2024-0";
        QTest::newRow("blanks to the end") << "1         ";
        QTest::newRow("a whole reference at the end") << "1 &thinsp;";
        QTest::newRow("a tag's letters") << "1<span>146";
        QTest::newRow("a letter written as a reference, then a digit") << "1&eacute;1";
        QTest::newRow("a blank's reference cut at the end") << "1  &thinsp";
        QTest::newRow("a cell's end tag after the decimals") << "146.70</td";
        QTest::newRow("a superscript's tag after the decimals") << "146.70<sup";
        QTest::newRow("a cell's end and the next tag's start") << "1146</td><";
        QTest::newRow("a no-break space reference cut at the end") << "146.70&nbs";
        QTest::newRow("a number cut among its decimals") << "8707.47716";
        QTest::newRow("a whole word-break tag at the end") << "146.7<wbr>";
    }
    void rateTextsThatCanBeComputedWith()
    {
        QFETCH(QString, rate);
        QVERIFY(CurrencyTable::RateIsAvailable(rate));
    }

    // Every built-in rate counts units of its currency per U.S. dollar: the euro
    // near 1/1.2219, the Danish krone 6.086.
    void theBuiltInEuroRateCountsEurosPerDollar_data()
    {
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("expected");
        // 100 / 0.8183976 and 100 x 6.086 / 0.8183976
        QTest::newRow("100 Euro in U.S. dollar") << row(Currency, "U.S. dollar") << 122.18999664710649;
        QTest::newRow("100 Euro in Danish krone") << row(Currency, "Danish krone") << 743.64831959429011;
    }
    void theBuiltInEuroRateCountsEurosPerDollar()
    {
        QFETCH(int, to);
        QFETCH(double, expected);
        const Outcome outcome = UnitConversion::Convert(Currency, row(Currency, "Euro"), to, 100, defaultRates());
        QCOMPARE(outcome.status, Status::Converted);
        QVERIFY2(close(outcome.value, expected), qPrintable(QString::number(outcome.value, 'g', 17)));
    }

    void theArgentinePesoHasNoRateByDefault()
    {
        QCOMPARE(UnitConversion::Convert(Currency, 4, 0, 1, defaultRates()).status, Status::RateUnavailable);
    }

    void aShownResultReadsBack_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::newRow("C 1.5") << "C" << 1.5;
        QTest::newRow("de_DE 1.5") << "de_DE" << 1.5;
        QTest::newRow("de_DE negative exponent") << "de_DE" << -2.5e-20;
        QTest::newRow("C large") << "C" << 6.02214076e23;
        QTest::newRow("de_DE fraction") << "de_DE" << 0.30000000000000004;
        QTest::newRow("infinity") << "de_DE" << std::numeric_limits<double>::infinity();
        QTest::newRow("negative infinity") << "C" << -std::numeric_limits<double>::infinity();
    }
    void aShownResultReadsBack()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(UnitConversion::ReadResultText(NumberText::Str(value)), value);
    }

    void notANumberReadsBackAsNotANumber()
    {
        QVERIFY(std::isnan(UnitConversion::ReadResultText("NAN")));
    }
};

QTEST_GUILESS_MAIN(TestUnitConversion)
#include "tst_unitconversion.moc"
