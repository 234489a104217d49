#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>

// A number typed into a field of the Fractions tab, read digit for digit so
// that whole numbers never pass through a double.
//
// The text is read with "." as the decimal point when that reads all of it
// (surrounding blanks aside), otherwise with the locale's decimal separator,
// so "0,5" is one half in a comma locale and "0.125" one eighth in every
// locale. Group separators are never read. As with the other text-to-number
// readings, leading blanks and a sign are skipped, the longest numeric prefix
// counts ("2-3" is 2), an exponent ("1e3") is read, and a text without digits
// is 0.
class FieldNumber {
public:
    explicit FieldNumber(const QString& text);

    bool IsZero() const { return digits.empty(); }
    bool IsNegative() const { return negative && !digits.empty(); }
    bool IsPositive() const { return !negative && !digits.empty(); }
    // No non-zero digit after the decimal point.
    bool IsWhole() const;
    // The integer part is below zero (-0.5 has the integer part 0).
    bool IntegerPartIsNegative() const { return negative && pointPos > 0 && !digits.empty(); }

    // The integer part, the fraction dropped (toward zero); nothing when its
    // magnitude exceeds the largest 64-bit integer.
    std::optional<qint64> IntegerPart() const;
    // The magnitude's first `count` digits after the decimal point, padded with zeros.
    std::string FractionDigits(int count) const;

private:
    bool negative = false;
    // The magnitude is 0.digits x 10^pointPos, digits without leading or
    // trailing zeros; empty digits mean zero.
    std::string digits;
    qint64 pointPos = 0;
};
