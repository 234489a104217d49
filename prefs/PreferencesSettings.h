#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The settings that the preferences window shows and writes: keys, defaults
// and, for numbers, their bounds, so that clamping lives in one place.
namespace PreferencesSettings {

struct BoundedNumber {
    const char* key;
    double defaultValue;
    int lowest;
    int highest;
};

// A stored Double as an Integer within lowest..highest: truncated toward
// zero, a value that is no number read as 0, so that no conversion can overflow.
int ClampedInteger(double value, int lowest, int highest);
int ClampedInteger(double value, const BoundedNumber& bounds);

inline constexpr BoundedNumber NumOfDec{"NumOfDec", 8.0, 0, 10};
// The number of decimals one arrow click away from n, held within the bounds.
int StepDecimals(int n, int step);

// One row of the Sound page: an event, its sound number and its switch.
struct SoundRow {
    const char* caption;
    const char* groupBox;
    const char* popUp;
    const char* checkBox;
    BoundedNumber number;
    const char* switchKey;
};

inline constexpr int SoundRowCount = 5;
inline constexpr std::array<SoundRow, SoundRowCount> SoundRows{{
    {"Number:", "NumberSoundGroupBox", "NumberSoundPopUp", "NumberSoundCheckBox",
     {"NumberSndNumber", 6.0, 0, 10}, "UseNumberSnd"},
    {"Calculation:", "CalculationSoundGroupBox", "CalculationSoundPopUp", "CalculationSoundCheckBox",
     {"CalculationSndNumber", 2.0, 0, 10}, "UseCalculationSnd"},
    {"Error:", "ErrorSoundGroupBox", "ErrorSoundPopUp", "ErrorSoundCheckBox",
     {"ErrorSndNumber", 1.0, 0, 10}, "UseErrorSnd"},
    {"Clear:", "ClearSoundGroupBox", "ClearSoundPopUp", "ClearSoundCheckBox",
     {"ClearSndNumber", 5.0, 0, 10}, "UseClearSnd"},
    {"Result:", "ResultSoundGroupBox", "ResultSoundPopUp", "ResultSoundCheckBox",
     {"ResultSndNumber", 10.0, 0, 10}, "UseResultSnd"},
}};

// The eleven items of each sound pop-up; an item's index is its sound number.
QStringList SoundItems();

// Keys of the Network page and of the closing.
inline constexpr const char* UseProxyServer = "UseProxyServer";
inline constexpr const char* ProxyServerName = "ProxyServerName";
inline constexpr const char* ProxyServerPort = "ProxyServerPort";
inline constexpr const char* ProxyServerUser = "ProxyServerUser";
inline constexpr const char* ProxyServerPassword = "ProxyServerPassword";
inline constexpr const char* UpdateExchangeRates = "UpdateExchangeRates";
inline constexpr const char* CheckForUpdates = "CheckForUpdates";
inline constexpr const char* ShowMemoryButtonsSetting = "ShowMemoryButtonsSetting";
inline constexpr const char* NumberOfConstants = "NumberOfConstants";

// The longest name or value text the Constants page takes from the user; a
// longer one read from the file is kept as it was read.
inline constexpr int ConstantTextLength = 255;

// "ConstantName" + i and "ConstantValue" + i.
QString ConstantNameKey(int index);
QString ConstantValueKey(int index);

}
