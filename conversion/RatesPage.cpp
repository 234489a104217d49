#include "conversion/RatesPage.h"

#include "conversion/RateLook.h"
#include "engine/NumberText.h"

namespace RatesPage {

namespace {
// Characters between a name and its rate (": " on the server's pages).
constexpr qsizetype Separator = 2;
constexpr qsizetype RateLength = 10;

// A text holding "--" says that the page has no rate for the currency, unless
// it begins with a number: "146.70<!--" is a rate, and its page goes on.
bool givesNoRate(const QString& rateText)
{
    return rateText.contains(QLatin1String("--")) && NumberText::ValLength(rateText) == 0;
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
        if (givesNoRate(rate)) {
            rates[i] = rate;
            continue;
        }
        if (!CurrencyTable::RateIsAvailable(rate) || cutShort(QStringView(fromStart).first(length)))
            return std::nullopt;
        // The ten characters taken may end before the mark, the group or the
        // digit that makes the number another: the page tells.
        if (RateLook::Judge(fromStart, length, false) != RateLook::Verdict::Kept)
            return std::nullopt;
        rates[i] = rate;
    }
    return rates;
}

}
