#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QString>
#include <array>

// The currencies of the Convert tab. Row i is row i of the From and To pop-ups in
// the currency category, the index into CalcWindow::Currency, the name the rate
// download looks for in the rates page, and the preference "CurrencyRate" + i.
namespace CurrencyTable {

struct Row {
    const char* name;
    // Rate text used until a download succeeds; kept exactly as written, trailing
    // zeros included, and "---" for a currency without a rate.
    const char* defaultRate;
};

inline constexpr int Count = 47;

const std::array<Row, Count>& Rows();

// Preference key of the rate of currency i: "CurrencyRate" followed by i.
QString RateKey(int index);

// The date text a successful download stores and start-up compares with today's;
// one day must always give the same text.
QString ShortDateText(const QDate& date);

// The time text of the download's stamp, in the locale of ShortDateText.
QString ShortTimeText(const QTime& time);

// The stamp of a download made at `moment`: the short date, a blank, the short time.
QString StampText(const QDateTime& moment);

// The rate of currency `index` to use for the text the preferences hold, given
// the stored date of the last download ("NEVER" before the first): the stored
// text, unless it is the euro's rate as earlier versions built it in.
QString RestoredRate(int index, const QString& storedText, const QString& updateDate);

// A rate text can be computed with when it contains no "--" and the number
// at its start (read with "." as the decimal point) is finite and above 0
// and is not followed by a digit after a group or decimal mark of another
// writing (",", "'", "’", U+02BC, U+066C, U+066B, U+00B7, U+2032 or "_"), nor
// by a second "." and a digit, and RateLook keeps it within the text.
// Anything else ("---", "", "0", "-1.5", "1,146.70", "1 146.70", "1.146.70",
// "1&#8239;14", "1.&#53;", "146.70<!-", text without a number) means the
// rate is unavailable.
bool RateIsAvailable(const QString& rateText);

}
