#pragma once

#include <QString>
#include <variant>

// The main window's preference keys: every key that its opening and its start-up
// tasks read, with the key's type (the type of its default) and its default. The
// closing writes most of them back with the same types. A key that the store lacks
// is recorded with its default by the read itself, so the first save writes a
// complete file. Every read and write is scrambled.
namespace MainWindowPrefs {

using Default = std::variant<bool, double, const char*>;

struct Key {
    const char* name;
    Default defaultValue;
};

// Read by the opening, in this order.
inline constexpr Key ShowToolTipHelpTags{"ShowToolTipHelpTags", true};
inline constexpr Key ShowMemoryButtonsSetting{"ShowMemoryButtonsSetting", false};
inline constexpr Key StartupWithAdvancedFeatures{"StartupWithAdvancedFeatures", false};
inline constexpr Key StartWithTab{"StartWithTab", "Tab1"};
inline constexpr Key TapeOn{"TapeOn", false};
inline constexpr Key TapeVisible{"TapeVisible", false};
inline constexpr Key LeftPosition{"LeftPosition", 220.0};
inline constexpr Key TopPosition{"TopPosition", 100.0};
inline constexpr Key NoExpFormat{"NoExpFormat", "-#.########"};
inline constexpr Key ExpFormat{"ExpFormat", "-#.########e+"};
inline constexpr Key SmallPosNumber{"SmallPosNumber", "0.0000001"};
inline constexpr Key SmallNegNumber{"SmallNegNumber", "-0.0000001"};
// Eight, like the "#" after the point of the default masks.
inline constexpr Key NumOfDec{"NumOfDec", 8.0};
inline constexpr Key UseNumberSnd{"UseNumberSnd", true};
inline constexpr Key UseCalculationSnd{"UseCalculationSnd", true};
inline constexpr Key UseErrorSnd{"UseErrorSnd", true};
inline constexpr Key UseClearSnd{"UseClearSnd", true};
inline constexpr Key UseResultSnd{"UseResultSnd", true};
inline constexpr Key NumberSndNumber{"NumberSndNumber", 6.0};
inline constexpr Key CalculationSndNumber{"CalculationSndNumber", 2.0};
inline constexpr Key ErrorSndNumber{"ErrorSndNumber", 1.0};
inline constexpr Key ClearSndNumber{"ClearSndNumber", 5.0};
inline constexpr Key ResultSndNumber{"ResultSndNumber", 10.0};
inline constexpr Key SaveDisplaySetting{"SaveDisplaySetting", false};
inline constexpr Key SaveMemoryBanksSetting{"SaveMemoryBanksSetting", false};
// Families: the name followed by the index in decimal digits ("SavedStorageValue10").
inline constexpr Key SavedStorageValue{"SavedStorageValue", 0.0};  // banks 1..10
inline constexpr Key MemoryBankVisible{"MemoryBankVisible", false};  // banks 1..10
// -1: never customised, the built-in constants apply.
inline constexpr Key NumberOfConstants{"NumberOfConstants", -1.0};
// Off the built-in path a missing name or value reads "Error!"; on it, the built-in one.
inline constexpr Key ConstantName{"ConstantName", "Error!"};
inline constexpr Key ConstantValue{"ConstantValue", "Error!"};
inline constexpr Key SpeakButton{"SpeakButton", true};
inline constexpr Key SpeakTotal{"SpeakTotal", true};
// "CurrencyRate" + i (CurrencyTable::RateKey): its default is row i of the currency table.
inline constexpr Key CurrencyUpdateTimeAndDate{"CurrencyUpdateTimeAndDate", "NEVER"};
inline constexpr Key CurrencyUpdateDate{"CurrencyUpdateDate", "NEVER"};
inline constexpr Key TapeLeftPosition{"TapeLeftPosition", 10.0};
inline constexpr Key TapeTopPosition{"TapeTopPosition", 100.0};
inline constexpr Key TapeHeight{"TapeHeight", 250.0};
inline constexpr Key ConvertCategoryPopUpSetting{"ConvertCategoryPopUpSetting", 0.0};
inline constexpr Key ConvertFromPopUpSetting{"ConvertFromPopUpSetting", 0.0};
inline constexpr Key ConvertToPopUpSetting{"ConvertToPopUpSetting", 0.0};

// Read by the start-up tasks.
inline constexpr Key SavedDisplayValue{"SavedDisplayValue", "0"};
inline constexpr Key SavedExpValue{"SavedExpValue", ""};
inline constexpr Key NumberOfLaunchesVal{"NumberOfLaunchesVal", 1.0};
inline constexpr Key ShowDonationReminder{"ShowDonationReminder", true};
// Off until the user switches the daily download on, as the preferences window shows it.
inline constexpr Key UpdateExchangeRates{"UpdateExchangeRates", false};
inline constexpr Key CheckForUpdates{"CheckForUpdates", false};

// Name of member i of a family: "SavedStorageValue" and 3 give "SavedStorageValue3".
QString Indexed(const Key& family, int index);

bool ReadBoolean(const Key& key);
double ReadNumber(const Key& key);
// The number truncated toward zero and kept within the Integer range.
int ReadInteger(const Key& key);
// A window's stored place or height, in pixels, kept within ±PixelLimit:
// far beyond any desktop, and far enough from the ends of the Integer range
// that the screen arithmetic on a window (its place plus its size, its
// distance to each screen) cannot overflow.
inline constexpr int PixelLimit = 1'000'000;
int ReadPixels(const Key& key);
QString ReadString(const Key& key);
// Member i of a family, with the family's default.
bool ReadBoolean(const Key& family, int index);
double ReadNumber(const Key& family, int index);
QString ReadString(const Key& family, int index);
// Member i of a family with a default of its own.
QString ReadString(const Key& family, int index, const QString& defaultValue);
// A key formed elsewhere ("CurrencyRate" + i) with its default.
QString ReadString(const QString& name, const QString& defaultValue);

void WriteBoolean(const Key& key, bool value);
void WriteNumber(const Key& key, double value);
void WriteString(const Key& key, const QString& value);
void WriteString(const QString& name, const QString& value);
void WriteBoolean(const Key& family, int index, bool value);
void WriteNumber(const Key& family, int index, double value);

// A stored Double as an Integer: truncated toward zero, NaN as 0, and clamped to the
// Integer range, since a damaged file can hold any number.
int ToInteger(double value);

}
