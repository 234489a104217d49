/*
 * Reads a field's text digit by digit into a sign, a digit string and a decimal-point position,
 * never through a double. The constructor does all the parsing and trimming once; the query
 * methods only read that form, so they agree on the same stored digits.
 */
#include "fractions/FieldNumber.h"

#include "engine/NumberText.h"

#include <algorithm>
#include <limits>

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

}  // namespace

FieldNumber::FieldNumber(const QString& text)
{
    // When NumberText::IsWholeNumberText accepts the text, "." is the separator; otherwise the
    // locale's separator is used.
    const QString separator =
        NumberText::IsWholeNumberText(text, false) ? QStringLiteral(".") : NumberText::DecimalSeparator();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    // An empty or all-blank text reads whole and stays zero, since digits is left empty.
    if (i == n) {
        readsWhole = true;
        return;
    }
    bool minus = false;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))
        minus = text[i++] == QLatin1Char('-');
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    std::string whole, fraction;
    while (isDigit(i))
        whole += char(text[i++].unicode());
    if (QStringView(text).mid(i).startsWith(separator)) {
        i += separator.size();
        while (isDigit(i))
            fraction += char(text[i++].unicode());
    }
    // No digits at all ("-", ".", "x"): readsWhole stays false.
    if (whole.empty() && fraction.empty())
        return;
    // An exponent counts only when digits follow it; it is capped far beyond
    // anything a 64-bit integer can hold, so that the position cannot overflow.
    qint64 exponent = 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            negativeExponent = text[j++] == QLatin1Char('-');
        if (isDigit(j)) {
            while (isDigit(j))
                exponent = std::min<qint64>(exponent * 10 + (text[j++].unicode() - '0'), 1000000000);
            i = j;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && isBlank(text[i]))
        ++i;
    readsWhole = i == n;
    negative = minus;
    digits = whole + fraction;
    // "12.50e1" gives digits "1250" and pointPos 2+1=3; trimming trailing zeros leaves "125", that
    // is 0.125 x 10^3 = 125.
    pointPos = qint64(whole.size()) + exponent;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        digits.clear();
        pointPos = 0;
        return;
    }
    digits.erase(0, first);
    // "0.05" gives digits "005" and pointPos 1; dropping two leading zeros leaves "5" and pointPos
    // -1, that is 0.05.
    pointPos -= qint64(first);
    digits.erase(digits.find_last_not_of('0') + 1);
}

bool FieldNumber::IsWhole() const
{
    return digits.empty() || qint64(digits.size()) <= pointPos;
}

std::optional<qint64> FieldNumber::IntegerPart() const
{
    if (digits.empty() || pointPos <= 0)
        return 0;
    // 19 digits may still fit; 20 never do.
    if (pointPos > 19)
        return std::nullopt;
    qint64 magnitude = 0;
    for (qint64 k = 0; k < pointPos; ++k) {
        // Places past the stored digits are zeros: "1e3" has digits "1" and pointPos 4, and the
        // loop reads 1, 0, 0, 0 to give 1000.
        const int digit = k < qint64(digits.size()) ? digits[size_t(k)] - '0' : 0;
        // Checked before multiplying, so the magnitude never passes the largest qint64.
        if (magnitude > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

std::string FieldNumber::FractionDigits(int count) const
{
    std::string result;
    // A negative pointPos pads leading zeros: 0.05 with count 3 gives "050".
    for (qint64 k = pointPos; qint64(result.size()) < count; ++k)
        result += k >= 0 && k < qint64(digits.size()) ? digits[size_t(k)] : '0';
    return result;
}
