#pragma once

#include <QString>

// The number/text conversions every subsystem uses. All of them follow the
// current default QLocale for the decimal separator where they are locale-aware.
namespace NumberText {

// Plain number-to-text conversion: shortest text that reads back to the same
// double, with the locale's decimal separator; "INF", "-INF", "NAN" for
// non-finite values.
QString Str(double value);

// Point-only text-to-number: reads only "." as decimal point and a leading sign;
// 0 for an empty text, a text without digits or a sign alone. Reads the longest
// numeric prefix.
double Val(const QString& text);

// Locale-aware text-to-number: as Val but with the locale's decimal separator.
double CDbl(const QString& text);

// True when the whole text (surrounding blanks aside) is a number in the given reading.
bool IsWholeNumberText(const QString& text, bool localeAware);

// Mask formatting ("-#.########", "-#.####e+", "-0.000", "0.00000000", ...).
QString Format(double value, const QString& mask);

// The current locale's decimal separator as text.
QString DecimalSeparator();

}
