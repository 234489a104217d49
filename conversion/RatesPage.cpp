#include "conversion/RatesPage.h"

namespace RatesPage {

namespace {
// Characters between a name and its rate (": " on the server's pages).
constexpr qsizetype Separator = 2;
constexpr qsizetype RateLength = 10;

bool acceptable(const QString& rateText)
{
    return rateText.contains(QLatin1String("--")) || CurrencyTable::RateIsAvailable(rateText);
}
}

std::optional<QString> RateAfter(const QString& page, const QString& name)
{
    const qsizetype at = page.indexOf(name, 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + name.size() + Separator;
    if (start >= page.size())
        return QString();
    return page.mid(start, RateLength);
}

std::optional<Rates> Read(const QString& page)
{
    Rates rates;
    const auto& rows = CurrencyTable::Rows();
    for (int i = 0; i < CurrencyTable::Count; ++i) {
        std::optional<QString> rate = RateAfter(page, QString::fromUtf8(rows[i].name));
        if (!rate || !acceptable(*rate))
            return std::nullopt;
        rates[i] = *rate;
    }
    return rates;
}

}
