#pragma once

#include "conversion/CurrencyTable.h"

#include <QString>

#include <array>
#include <optional>

// Reading of the exchange-rates page. The server writes each currency's name
// as in CurrencyTable, two characters of any kind, then the rate: a number
// with "." as decimal point, or a text holding "--" when the currency has no
// rate. The ten characters from the rate's start are taken as they stand
// (fewer at the page's end), so a short number carries what follows it.
namespace RatesPage {

using Rates = std::array<QString, CurrencyTable::Count>;

// All 47 rate texts of the page in CurrencyTable's order, or nothing when the
// page lacks a name, gives a rate text that neither holds "--" without
// beginning with a number nor can be computed with
// (CurrencyTable::RateIsAvailable; a number followed by "--" cannot), writes
// a number that runs on past the ten characters and is cut there before its
// point or before the end of its exponent (one cut among its decimals is
// taken), or writes a number that RateLook refuses by what follows it on the
// page, past the ten characters too. A page is taken whole or not at all.
std::optional<Rates> Read(const QString& page);

}
