#include "conversion/CurrencyTable.h"

#include "conversion/RateLook.h"
#include "engine/NumberText.h"

#include <QLocale>

#include <cmath>

namespace CurrencyTable {

namespace {
constexpr std::array<Row, Count> rows{{
    {"Euro", "0.8183976"},
    {"Japanese yen", "110.1"},
    {"Pound sterling", "0.5594719"},
    {"U.S. dollar", "1.0"},
    {"Argentine peso", "---"},
    {"Australian dollar", "1.452222"},
    {"Bahrain dinar", "0.376"},
    {"Botswana pula", "4.820439"},
    {"Brazilian real", "2.902"},
    {"Brunei dollar", "1.6989"},
    {"Canadian dollar", "1.2877"},
    {"Chilean peso", "617.67"},
    {"Chinese yuan", "8.2766"},
    {"Colombian peso", "2523.08"},
    {"Cyprus pound", "0.4726001"},
    {"Czech koruna", "25.968"},
    {"Danish krone", "6.086"},
    {"Hungarian forint", "204.98"},
    {"Icelandic krona", "72.03"},
    {"Indian rupee", "46.27"},
    {"Indonesian rupiah", "9290.0"},
    {"Iranian rial", "8707.477161"},
    {"Israeli new sheqel", "4.505"},
    {"Korean won", "1146.7"},
    {"Kuwaiti dinar", "0.30015"},
    {"Malaysian ringgit", "3.8"},
    {"Maltese lira", "0.3483592"},
    {"Mauritian rupee", "28.4846"},
    {"Mexican peso", "11.6005"},
    {"Nepalese rupee", "74.945"},
    {"New Zealand dollar", "1.531394"},
    {"Norwegian krone", "6.8111"},
    {"Omani rial", "0.38450"},
    {"Pakistan rupee", "58.89845"},
    {"Polish zloty", "3.6012"},
    {"Qatar riyal", "3.640"},
    {"Saudi Arabian riyal", "3.75"},
    {"Singapore dollar", "1.6989"},
    {"Slovenian tolar", "196.3775"},
    {"South African rand", "6.68"},
    {"Sri Lanka rupee", "102.9562"},
    {"Swedish krona", "7.46"},
    {"Swiss franc", "1.2611"},
    {"Thai baht", "41.573"},
    {"Trinidad & Tobago dollar", "6.257"},
    {"U.A.E. dirham", "3.6725"},
    {"Venezuelan bolivar", "1915.2"},
}};
}

const std::array<Row, Count>& Rows()
{
    return rows;
}

QString RateKey(int index)
{
    return QStringLiteral("CurrencyRate") + QString::number(index);
}

QString ShortDateText(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString ShortTimeText(const QTime& time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}

QString StampText(const QDateTime& moment)
{
    return ShortDateText(moment.date()) + QLatin1Char(' ') + ShortTimeText(moment.time());
}

QString RestoredRate(int index, const QString& storedText, const QString& updateDate)
{
    // Earlier versions built the euro in as dollars per euro, the inverse of
    // every other row, and wrote it to the file like any rate. A download
    // replaces the whole table, so only a table never downloaded holds it.
    if (index == 0 && storedText == QLatin1String("1.2219") && updateDate == QLatin1String("NEVER"))
        return QString::fromUtf8(rows[0].defaultRate);
    return storedText;
}

bool RateIsAvailable(const QString& rateText)
{
    if (rateText.contains(QLatin1String("--")))
        return false;
    const double rate = NumberText::Val(rateText);
    if (!std::isfinite(rate) || !(rate > 0))
        return false;
    // A number written in groups, or with another writing's decimal mark,
    // reads as its first group alone: "1,146.70" and "1٫5" (an Arabic decimal
    // mark) as 1, "1.146.70" as 1.146.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto isGroupOrDecimalMark = [](QChar c) {
        return QStringView(u",'\u2019\u02bc\u066c\u066b\u00b7\u2032_").contains(c);
    };
    const auto isPoint = [](QChar c) { return c == u'.'; };
    const qsizetype length = NumberText::ValLength(rateText);
    const QStringView number = QStringView(rateText).first(length);
    const QStringView after = QStringView(rateText).sliced(length);
    const auto markThenDigit = [&](auto isMark) { return after.size() > 1 && isMark(after[0]) && isDigit(after[1]); };
    if (markThenDigit(isGroupOrDecimalMark))
        return false;
    if (number.contains(u'.') && markThenDigit(isPoint))
        return false;
    return RateLook::Judge(rateText, length, true) == RateLook::Verdict::Kept;
}

}
