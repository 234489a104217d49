#include "prefs/ConstantsList.h"

#include "engine/NumberText.h"
#include "mainwindow/BuiltInConstants.h"

#include <QLocale>
#include <algorithm>
#include <utility>

ConstantsList::ConstantsList(Texts& names, Texts& values, int& count) : names(names), values(values), count(count)
{
    // A damaged count must not take the list past the arrays.
    this->count = std::clamp(count, 0, Maximum);
}

QStringList ConstantsList::Names() const
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << names[size_t(i)];
    return list;
}

std::optional<QString> ConstantsList::StoredValue(const QString& typed)
{
    if (NumberText::IsWholeNumberText(typed, false))
        return typed;
    const std::optional<double> value = NumberText::PastedNumber(typed);
    if (!value)
        return std::nullopt;
    return QString::number(*value, 'g', QLocale::FloatingPointShortest);
}

bool ConstantsList::Add(const QString& name, const QString& value)
{
    if (count >= Maximum)
        return false;
    names[size_t(count)] = name;
    values[size_t(count)] = value;
    ++count;
    return true;
}

bool ConstantsList::Remove(int i)
{
    if (i < 0 || i >= count)
        return false;
    // Slot count (at most slot 200) is copied too: it lies past the list.
    for (int k = i; k < count; ++k) {
        names[size_t(k)] = names[size_t(k + 1)];
        values[size_t(k)] = values[size_t(k + 1)];
    }
    --count;
    return true;
}

bool ConstantsList::MoveUp(int i)
{
    if (i <= 0 || i >= count)
        return false;
    Swap(i, i - 1);
    return true;
}

bool ConstantsList::MoveDown(int i)
{
    if (i < 0 || i >= count - 1)
        return false;
    Swap(i, i + 1);
    return true;
}

bool ConstantsList::Change(int i, const QString& value)
{
    if (i < 0 || i >= count)
        return false;
    values[size_t(i)] = value;
    return true;
}

void ConstantsList::RestoreDefaults()
{
    for (int i = 0; i < BuiltInConstants::Count; ++i) {
        names[size_t(i)] = QString::fromUtf8(BuiltInConstants::Rows[size_t(i)].name);
        values[size_t(i)] = QString::fromUtf8(BuiltInConstants::Rows[size_t(i)].value);
    }
    count = BuiltInConstants::Count;
}

void ConstantsList::Swap(int a, int b)
{
    std::swap(names[size_t(a)], names[size_t(b)]);
    std::swap(values[size_t(a)], values[size_t(b)]);
}
