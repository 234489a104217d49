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
// locale. Group separators are never read. A sign may lead and an exponent
// ("1e3") may follow; blanks at either end are skipped. An empty text is 0.
class FieldNumber {
public:
    explicit FieldNumber(const QString& text);

    // The text is empty or one number from end to end, blanks at its ends
    // aside. Otherwise ("2-3", "1,5" where "," is not the decimal separator,
    // a letter) the value read is that of a leading part only, and means nothing.
    bool ReadsWhole() const { return readsWhole; }

    bool IsZero() const { return digits.empty(); }
    bool IsNegative() const { return negative && !digits.empty(); }
    bool IsPositive() const { return !negative && !digits.empty(); }
    // A minus sign leads the number, whatever its value: "-0" has one.
    bool HasMinusSign() const { return negative; }
    // No non-zero digit after the decimal point.
    bool IsWhole() const;

    // The integer part, the fraction dropped (toward zero); nothing when its
    // magnitude exceeds the largest 64-bit integer.
    std::optional<qint64> IntegerPart() const;
    // The magnitude's first `count` digits after the decimal point, padded with zeros.
    std::string FractionDigits(int count) const;

private:
    bool readsWhole = false;
    bool negative = false;
    // The magnitude is 0.digits x 10^pointPos, digits without leading or
    // trailing zeros; empty digits mean zero.
    std::string digits;
    qint64 pointPos = 0;
};
