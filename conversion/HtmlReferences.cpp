#include "conversion/HtmlReferences.h"

#include "conversion/HtmlReferenceTable.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace HtmlReferences {

namespace {
constexpr char32_t replacement = 0xFFFD;
constexpr char32_t last = 0x10FFFF;
// No name in HTML's list is longer; a longer run of letters is no reference.
constexpr qsizetype longestName = 32;

// Numbers 0x80 to 0x9F name Windows-1252's characters there, as pages written
// in that encoding meant them (0 where it has none and the number stands).
constexpr char32_t windows1252[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The value of `c` as a digit of `base` (10 or 16), or -1.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = base;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// Where the number of "&#..." begins, and its base.
std::pair<qsizetype, int> numberStart(QStringView text)
{
    if (text.size() > 2 && (text[2] == u'x' || text[2] == u'X'))
        return {3, 16};
    return {2, 10};
}

// The character that "&#" and the number `value` stand for.
char32_t numbered(char32_t value)
{
    if (value == 0 || value > last || (value >= 0xD800 && value <= 0xDFFF))
        return replacement;
    if (value >= 0x80 && value <= 0x9F && windows1252[value - 0x80])
        return windows1252[value - 0x80];
    return value;
}

// Where the digits of "&#..." end from `at`, and their value.
std::pair<qsizetype, char32_t> numberDigits(QStringView text, qsizetype at, int base)
{
    char32_t value = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at], base);
        if (digit < 0)
            break;
        // Past the last code point the value no longer matters, only the
        // digits still belong to the reference.
        value = std::min<char32_t>(value * base + digit, last + 1);
    }
    return {at, value};
}

std::optional<Reference> numeric(QStringView text)
{
    const auto [start, base] = numberStart(text);
    auto [at, value] = numberDigits(text, start, base);
    if (at == start)
        return std::nullopt;
    if (at < text.size() && text[at] == u';')
        ++at;
    return Reference{at, numbered(value), 0};
}

// Whether a number written so far as `value` could, with further digits,
// stand for a character that `wanted` holds for: it reaches value x base^k
// and the base^k - 1 numbers after it, and past the last code point U+FFFD.
bool numberCouldStandFor(char32_t value, int base, const std::function<bool(char32_t)>& wanted)
{
    const auto anyBetween = [&wanted](quint64 from, quint64 to) {
        for (quint64 c = from; c <= std::min<quint64>(to, last); ++c) {
            if (wanted(numbered(char32_t(c))))
                return true;
        }
        return false;
    };
    if (wanted(replacement))
        return true;
    // Leading zeros alone reach every number.
    if (value == 0)
        return anyBetween(1, last);
    for (quint64 from = value, span = 1; from <= last; from *= base, span *= base) {
        if (anyBetween(from, from + span - 1))
            return true;
    }
    return false;
}

std::span<const HtmlReferenceTable::Name>::iterator firstNotBefore(QStringView name)
{
    const auto names = HtmlReferenceTable::Names();
    return std::lower_bound(names.begin(), names.end(), name, [](const HtmlReferenceTable::Name& row, QStringView key) {
        return QLatin1String(row.name).compare(key, Qt::CaseSensitive) < 0;
    });
}

const HtmlReferenceTable::Name* find(QStringView name)
{
    const auto at = firstNotBefore(name);
    if (at == HtmlReferenceTable::Names().end() || QLatin1String(at->name).compare(name, Qt::CaseSensitive) != 0)
        return nullptr;
    return &*at;
}

// The letters and digits after "&", as far as a name can reach.
QStringView nameRun(QStringView text)
{
    qsizetype end = 1;
    while (end < text.size() && end <= longestName && isAsciiLetterOrDigit(text[end]))
        ++end;
    return text.sliced(1, end - 1);
}
}

std::optional<Reference> At(QStringView text)
{
    if (!text.startsWith(u'&'))
        return std::nullopt;
    if (text.startsWith(u"&#"))
        return numeric(text);
    const QStringView run = nameRun(text);
    const qsizetype afterRun = 1 + run.size();
    if (afterRun < text.size() && text[afterRun] == u';') {
        if (const HtmlReferenceTable::Name* name = find(run))
            return Reference{afterRun + 1, name->first, name->second};
    }
    // The longest name that may go without its ";" wins: "&notit;" is "¬it;".
    for (qsizetype length = run.size(); length > 0; --length) {
        const HtmlReferenceTable::Name* name = find(run.first(length));
        if (name && name->bare)
            return Reference{1 + length, name->first, name->second};
    }
    return std::nullopt;
}

bool CutShort(QStringView text, const std::function<bool(char32_t)>& wanted)
{
    if (!text.startsWith(u'&'))
        return false;
    if (text.startsWith(u"&#")) {
        const auto [start, base] = numberStart(text);
        const auto [end, value] = numberDigits(text, start, base);
        if (end != text.size())
            return false;
        return !wanted || numberCouldStandFor(value, base, wanted);
    }
    const QStringView run = nameRun(text);
    if (1 + run.size() != text.size())
        return false;
    const auto names = HtmlReferenceTable::Names();
    for (auto at = firstNotBefore(run); at != names.end() && QLatin1String(at->name).startsWith(run, Qt::CaseSensitive);
         ++at) {
        if (!wanted || wanted(at->first))
            return true;
    }
    return false;
}

}
