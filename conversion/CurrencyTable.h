#pragma once

#include <QDate>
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

}
