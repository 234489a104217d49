#pragma once

#include <QString>

#include <optional>

// The number/text conversions every subsystem uses. All of them follow the
// current default QLocale for the decimal separator where they are locale-aware.
// The minus sign is always the ASCII "-", and no group separators are written
// or read, whatever the locale.
namespace NumberText {

// Plain number-to-text conversion: the shortest text that reads back (CDbl)
// to the same double, with the locale's decimal separator; "INF", "-INF",
// "NAN" for non-finite values.
// Plain digits while 1e-5 <= |value| < 1e15 ("123456789012345", "0.00001",
// "0.30000000000000004"); outside that range scientific notation with the
// exponent's sign always written and no leading zeros in the exponent
// ("1.5e+20", "1e+15", "2.5e-6"). Zero, also negative zero, is "0".
QString Str(double value);

// A number written for a person to read (the tape, a copy, a list, a report):
// as Str, except that a value whose shortest text runs past 15 significant
// digits while the value rounded to 15 (the exact binary value, ties away from
// zero) has at most 12 is written rounded, trailing zeros dropped: 0.1 + 0.2
// is "0.3", 1.2e-7 x 3 "3.6e-7". Every other value keeps every digit of Str:
// "1.6666666666666667", "100000000000004.3", "1.000000000000005e+15". The
// text need not read back to the same double; what is read back or stored is
// written by Str.
QString ReadableStr(double value);

// As Str, for a single-precision value: the shortest text that reads back to
// the same float ("0.1", not the double's "0.10000000149011612").
QString StrSingle(float value);

// Point-only text-to-number: reads only "." as decimal point and a leading sign
// ("+" or "-"), after leading blanks and tabs; reads the longest numeric prefix
// (digits, point, digits, and an exponent "e"/"E" with optional sign when
// digits follow it), so "12.5abc" is 12.5 and "5." is 5. Gives 0 for an empty
// text, a text without digits or a sign alone. A magnitude beyond the double
// range reads as an infinity, one below it as 0.
double Val(const QString& text);

// How many characters of the text Val reads as its number, the blanks and
// sign before it included; 0 when it reads none.
qsizetype ValLength(const QString& text);

// Locale-aware text-to-number: as Val but with the locale's decimal separator
// in place of "." (with de_DE "1,5" is 1.5 and "1.5" is 1).
double CDbl(const QString& text);

// The number that a mantissa and an exponent written apart write together:
// the mantissa read locale-aware (as CDbl), the exponent a sign and digits
// ("+12", "-3"; a sign alone or nothing is no exponent). It is the decimal
// number rounded once to a double, so "4.35" with "+2" is exactly 435; beyond
// the double range it is an infinity or 0, and a zero mantissa is 0 whatever
// the exponent.
double WithExponent(const QString& mantissa, const QString& exponent);

// A mantissa and an exponent shown apart, written as one number, as a screen
// reader is to read them: "9.9999998" with "+15" is "9.9999998e+15", the
// mask's whole number "1." with "+300" is "1e+300". Without an exponent, or
// with a mantissa that is no number ("Error."), the mantissa alone.
QString WrittenWithExponent(const QString& mantissa, const QString& exponent);

// Every decimal digit of value / 10^exponent, exactly, written without
// exponent and with the locale's separator: 0.1 is
// "0.1000000000000000055511151231257827021181583404541015625", 1e20 with
// exponent 20 is "1". Read back with WithExponent and the same exponent, it
// gives value times any power of ten rounded once. A value that is not finite
// has no digits: the text is empty.
QString ExactText(double value, int exponent);

// True when the whole text (surrounding blanks aside) is a number in the given
// reading: locale-aware (CDbl) or point-only (Val).
bool IsWholeNumberText(const QString& text, bool localeAware);

// A number field's value, read only when the field holds one number and
// nothing else (blanks at its ends aside): with "." as the decimal point when
// that reads it, otherwise with the locale's decimal separator; never with
// group separators. An empty or blank text is 0; any other text that is not
// wholly one number ("3,5" where the comma is no decimal separator, "2x", "-")
// has no value.
std::optional<double> WholeFieldValue(const QString& text);

// A number pasted from elsewhere (a spreadsheet cell, a web page), read whole
// in the user's locale and its own way of writing numbers: its digits, its
// sign and decimal mark, and its group separator (a narrow no-break space
// also as a no-break space or a blank, a typographic apostrophe also as "'").
// Blanks and line ends around it are ignored. The group separators count only
// between whole groups of the locale's sizes (hi_IN 12,34,567), after a first
// group that is not a lone "0", and only in a text without exponent. A text
// that this does not read whole is read point-only (Val); one that neither
// reads whole ("3,5" or "12abc" with en_US, "INF") has no value. So with de_DE
// "1.234,5" is 1234.5, "1.234" 1234, "0.125" 0.125 and "6.673e-11" 6.673e-11.
std::optional<double> PastedNumber(const QString& text);

// A constant's value text: point-only when that reads it whole, so that a
// stored "1.234" is the same number in every locale; otherwise as pasted.
std::optional<double> ConstantNumber(const QString& text);

// The display's text and its exponent label's text as an earlier run saved
// them, in whichever locale: the display writes no group separators, so its
// one mark (".", "," or "٫") is the decimal mark. The exponent is a sign and
// digits, a sign alone or nothing. Any other text has no value.
std::optional<double> SavedDisplayNumber(const QString& mantissa, const QString& exponent);

// Mask formatting ("-#.########", "-#.####e+", "-0.000", "0.00000000", "#").
//  - "#" is an optional digit, "0" a required one. Before the decimal point at
//    least one digit is always written (0.5 gives "0.5", 0 gives "0."); each
//    "0" there asks for one more leading zero.
//  - The value is rounded half away from zero to as many fraction digits as the
//    mask has after its "."; the rounding works on the shortest decimal text of
//    the double (see Str), so 2.675 with two decimals gives 2.68 although its
//    binary value lies a little below. Trailing fraction zeros of "#" places
//    are not written.
//  - The mask's "." always writes the locale's decimal separator, so a whole
//    number through "-#.########" ends with it ("12.").
//  - "-" writes a minus sign for negative values only, "+" writes "+" or "-";
//    a mask without a sign still writes "-" for a negative value, so that no
//    sign is ever lost. A value that rounds to zero is written without sign.
//  - "e+" (or "E+") writes scientific notation with one digit before the point
//    and the exponent's sign always written, "e-" writes only a minus sign; the
//    exponent has no leading zeros unless "0"s follow ("e+00" gives "e+05").
//    1.5e20 through "-#.########e+" gives "1.5e+20", 5e-8 gives "5.e-8".
//  - Other characters before and after the number are copied as they are.
//  - Non-finite values give "INF", "-INF" and "NAN".
QString Format(double value, const QString& mask);

// The current locale's decimal separator as text.
QString DecimalSeparator();

}
