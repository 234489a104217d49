/*
 * Reads and writes the main window's preferences through PrefsModule, turning each Key's name and
 * typed default into a getter or setter call. Every call passes the same `scrambled` flag. A
 * family member's name is the family name followed by the index. Number reads can be narrowed by
 * ToInteger, and pixel reads are then clamped to ±PixelLimit.
 */
#include "mainwindow/MainWindowPrefs.h"

#include "app/PrefsModule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MainWindowPrefs {

namespace {
constexpr bool scrambled = true;

bool booleanDefault(const Key& key)
{
    // std::get throws std::bad_variant_access if the key's default holds another type, for example
    // ReadBoolean(StartWithTab), whose default is a string.
    return std::get<bool>(key.defaultValue);
}

double numberDefault(const Key& key)
{
    return std::get<double>(key.defaultValue);
}

QString stringDefault(const Key& key)
{
    return QString::fromUtf8(std::get<const char*>(key.defaultValue));
}
}

QString Indexed(const Key& family, int index)
{
    // ("SavedStorageValue", 10) gives "SavedStorageValue10".
    return QString::fromLatin1(family.name) + QString::number(index);
}

bool ReadBoolean(const Key& key)
{
    return PrefsModule::GetBooleanValue(QString::fromLatin1(key.name), booleanDefault(key), scrambled);
}

double ReadNumber(const Key& key)
{
    return PrefsModule::GetNumberValue(QString::fromLatin1(key.name), numberDefault(key), scrambled);
}

int ReadInteger(const Key& key)
{
    return ToInteger(ReadNumber(key));
}

int ReadPixels(const Key& key)
{
    // Clamped after ToInteger: a stored 5e9 becomes INT_MAX, then 1000000.
    return std::clamp(ReadInteger(key), -PixelLimit, PixelLimit);
}

QString ReadString(const Key& key)
{
    return PrefsModule::GetStringValue(QString::fromLatin1(key.name), stringDefault(key), scrambled);
}

bool ReadBoolean(const Key& family, int index)
{
    return PrefsModule::GetBooleanValue(Indexed(family, index), booleanDefault(family), scrambled);
}

double ReadNumber(const Key& family, int index)
{
    return PrefsModule::GetNumberValue(Indexed(family, index), numberDefault(family), scrambled);
}

QString ReadString(const Key& family, int index)
{
    return PrefsModule::GetStringValue(Indexed(family, index), stringDefault(family), scrambled);
}

QString ReadString(const Key& family, int index, const QString& defaultValue)
{
    // The caller's default replaces the family's own.
    return PrefsModule::GetStringValue(Indexed(family, index), defaultValue, scrambled);
}

QString ReadString(const QString& name, const QString& defaultValue)
{
    return PrefsModule::GetStringValue(name, defaultValue, scrambled);
}

void WriteBoolean(const Key& key, bool value)
{
    PrefsModule::SetBooleanValue(QString::fromLatin1(key.name), value, scrambled);
}

void WriteNumber(const Key& key, double value)
{
    PrefsModule::SetNumberValue(QString::fromLatin1(key.name), value, scrambled);
}

void WriteString(const Key& key, const QString& value)
{
    PrefsModule::SetStringValue(QString::fromLatin1(key.name), value, scrambled);
}

void WriteString(const QString& name, const QString& value)
{
    PrefsModule::SetStringValue(name, value, scrambled);
}

void WriteBoolean(const Key& family, int index, bool value)
{
    PrefsModule::SetBooleanValue(Indexed(family, index), value, scrambled);
}

void WriteNumber(const Key& family, int index, double value)
{
    PrefsModule::SetNumberValue(Indexed(family, index), value, scrambled);
}

int ToInteger(double value)
{
    // NaN first: every comparison with NaN is false, so without this check NaN would reach the
    // cast.
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Both int limits are exact doubles, so 2147483647.0 itself takes the clamp and 2147483646.7
    // truncates to 2147483646.
    if (value <= lowest)
        return std::numeric_limits<int>::min();
    if (value >= highest)
        return std::numeric_limits<int>::max();
    // Truncates toward zero, so -2.9 gives -2, not -3.
    return static_cast<int>(std::trunc(value));
}

}
