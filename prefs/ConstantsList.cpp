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

namespace {

struct Readings {
    std::optional<double> point;   // with "." as the point, nothing else
    std::optional<double> pasted;  // as a paste into the display reads it: the locale's way first
};

Readings readings(const QString& typed)
{
    Readings r;
    if (NumberText::IsWholeNumberText(typed, false))
        r.point = NumberText::Val(typed);
    r.pasted = NumberText::PastedNumber(typed);
    return r;
}

// Under de_DE "12.500" is 12.5 to the point form and 12500 to the locale's
// own: neither can be taken for what the user meant.
bool readsAsTwoNumbers(const Readings& r)
{
    return r.point && r.pasted && *r.point != *r.pasted;
}

}  // namespace

std::optional<QString> ConstantsList::StoredValue(const QString& typed)
{
    const Readings r = readings(typed);
    if (readsAsTwoNumbers(r))
        return std::nullopt;
    if (r.point)
        return typed;
    if (!r.pasted)
        return std::nullopt;
    return QString::number(*r.pasted, 'g', QLocale::FloatingPointShortest);
}

QString ConstantsList::TwoReadingsMessage(const QString& typed)
{
    const Readings r = readings(typed);
    if (!readsAsTwoNumbers(r))
        return {};
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto inLocale = [&locale](double v) { return locale.toString(v, 'f', QLocale::FloatingPointShortest); };
    return QStringLiteral("\u201c%1\u201d can be read as %2 or as %3. Type %4 or %5.")
        .arg(typed, QString::number(*r.point, 'g', QLocale::FloatingPointShortest), inLocale(*r.pasted),
             inLocale(*r.point), inLocale(*r.pasted));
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
