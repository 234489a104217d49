#include "conversion/RatesPage.h"

#include "conversion/RateLook.h"
#include "engine/NumberText.h"

namespace RatesPage {

namespace {
// Characters between a name and its rate (": " on the server's pages).
constexpr qsizetype Separator = 2;
constexpr qsizetype RateLength = 10;

bool acceptable(const QString& rateText)
{
    return rateText.contains(QLatin1String("--")) || CurrencyTable::RateIsAvailable(rateText);
}

// Where the rate after the first occurrence of `name` (letter case ignored)
// begins, or nothing when the page lacks the name.
std::optional<qsizetype> rateStart(const QString& page, const QString& name)
{
    const qsizetype at = page.indexOf(name, 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    return at + name.size() + Separator;
}

// A number longer than the characters taken may lose decimals only: cut
// before its point or before the end of its exponent it reads smaller by
// powers of ten ("1234567890123" as 1234567890, "1.2345678e+12" as 1.2345678).
bool cutShort(QStringView number)
{
    if (number.size() <= RateLength)
        return false;
    const qsizetype point = number.indexOf(u'.');
    return point < 0 || point >= RateLength || number.contains(u'e', Qt::CaseInsensitive);
}
}

std::optional<Rates> Read(const QString& page)
{
    Rates rates;
    const auto& rows = CurrencyTable::Rows();
    for (int i = 0; i < CurrencyTable::Count; ++i) {
        const std::optional<qsizetype> start = rateStart(page, QString::fromUtf8(rows[i].name));
        if (!start)
            return std::nullopt;
        const QString fromStart = page.mid(*start);
        const QString rate = fromStart.left(RateLength);
        const qsizetype length = NumberText::ValLength(fromStart);
        if (!acceptable(rate) || cutShort(QStringView(fromStart).first(length)))
            return std::nullopt;
        // The ten characters taken may end before the mark or the group that
        // makes the number one of groups: the page tells.
        if (!rate.contains(QLatin1String("--"))
            && RateLook::Judge(fromStart, length, false) != RateLook::Verdict::Kept)
            return std::nullopt;
        rates[i] = rate;
    }
    return rates;
}

}
