/*
 * Turns stored Doubles into Integers within a setting's bounds, and builds the sound item list and
 * the constants' key texts from an index.
 */
#include "prefs/PreferencesSettings.h"

#include <algorithm>
#include <cmath>

namespace PreferencesSettings {

int ClampedInteger(double value, int lowest, int highest)
{
    if (std::isnan(value))
        value = 0;
    // Compared as Doubles first: converting 1e300 to an Integer is undefined.
    value = std::trunc(value);
    // 1e300 stays 1e300 after truncation and returns highest; -3.7 truncates to -3, so with lowest
    // 0 it returns 0; a NaN becomes 0 before these checks.
    if (value <= lowest)
        return lowest;
    if (value >= highest)
        return highest;
    return static_cast<int>(value);
}

int ClampedInteger(double value, const BoundedNumber& bounds)
{
    return ClampedInteger(value, bounds.lowest, bounds.highest);
}

int StepDecimals(int n, int step)
{
    // With NumOfDec's bounds 0..10, n = 10 with step 1 stays 10, and n = 0 with step -1 stays 0.
    return std::clamp(n + step, NumOfDec.lowest, NumOfDec.highest);
}

QStringList SoundItems()
{
    return {"Basso", "Boop", "Click", "Click-Clack", "Kachick", "Keyboard",
            "Pop", "Thump", "Tick", "Type", "Typetty"};
}

QString ConstantNameKey(int index)
{
    return QStringLiteral("ConstantName") + QString::number(index);
}

QString ConstantValueKey(int index)
{
    return QStringLiteral("ConstantValue") + QString::number(index);
}

}
