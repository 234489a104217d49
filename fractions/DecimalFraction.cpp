#include "fractions/DecimalFraction.h"

#include "engine/NumberText.h"
#include "fractions/CheckedArithmetic.h"
#include "fractions/FieldNumber.h"
#include "fractions/FractionReduction.h"
#include "fractions/MixedNumber.h"

#include <limits>
#include <optional>

const QString DecimalFraction::UndefinedText = QStringLiteral("Undefined");

namespace {

// The denominator of the decimal-to-fraction page: five decimal places.
constexpr qint64 Denominator = 100000;
constexpr int Places = 5;

// The decimal text of whole + numerator / denominator (0 <= numerator <
// denominator), negative when asked. A whole value is written exactly. While
// the improper numerator and the denominator are exact in a double, one
// division gives the double nearest the fraction; beyond that the whole part
// and the fraction part are each made a double and added.
QString decimalText(qint64 whole, qint64 numerator, qint64 denominator, bool negative)
{
    if (numerator == 0)
        return QString::number(negative ? -whole : whole);
    constexpr qint64 exactLimit = qint64(1) << std::numeric_limits<double>::digits;
    CheckedArithmetic checked;
    const qint64 improper = checked.Add(checked.Multiply(whole, denominator), numerator);
    const double value = !checked.Overflowed() && improper <= exactLimit && denominator <= exactLimit
        ? double(improper) / double(denominator)
        : double(whole) + double(numerator) / double(denominator);
    return NumberText::Str(negative ? -value : value);
}

// The magnitude of a field's integer part; nothing beyond the 64-bit range.
std::optional<qint64> magnitudeOf(const FieldNumber& number)
{
    const auto value = number.IntegerPart();
    if (!value)
        return std::nullopt;
    return *value < 0 ? -*value : *value;
}

}  // namespace

DecimalFraction::DecimalOutcome DecimalFraction::ToDecimal(const DecimalFields& input)
{
    DecimalOutcome outcome{input, {}};
    DecimalFields& fields = outcome.fields;
    fields.answerd.clear();
    const FieldNumber T(fields.topper);
    const FieldNumber B(fields.bottomer);
    const FieldNumber M(fields.main);
    if (!T.ReadsWhole() || !B.ReadsWhole() || !M.ReadsWhole()) {
        outcome.messages << MixedNumber::NotANumberMessage;
        return outcome;
    }
    // A fraction part would otherwise be dropped without a word.
    if (!M.IsWhole() || !T.IsWhole()) {
        outcome.messages << MixedNumber::WholeNumeratorMessage;
        return outcome;
    }
    // Taking a minus out of a field leaves the magnitudes read above as they were.
    const bool negative = MixedNumber::ApplySignRule(fields.main, fields.topper, fields.bottomer, outcome.messages);
    if (B.IsZero()) {
        fields.answerd = UndefinedText;
        return outcome;
    }
    if (!B.IsWhole()) {
        outcome.messages << MixedNumber::WholeDenominatorMessage;
        return outcome;
    }
    const auto whole = magnitudeOf(M);
    const auto top = magnitudeOf(T);
    const auto bottom = magnitudeOf(B);
    if (!whole || !top || !bottom) {
        outcome.messages << MixedNumber::OverflowMessage;
        return outcome;
    }
    CheckedArithmetic checked;
    const qint64 sum = checked.Add(*whole, *top / *bottom);
    if (checked.Overflowed()) {
        outcome.messages << MixedNumber::OverflowMessage;
        return outcome;
    }
    fields.answerd = decimalText(sum, *top % *bottom, *bottom, negative);
    return outcome;
}

DecimalFraction::FractionOutcome DecimalFraction::ToFraction(const FractionFields& input)
{
    FractionOutcome outcome{input, {}};
    FractionFields& fields = outcome.fields;
    if (fields.dec.isEmpty())
        return outcome;
    fields.main2.clear();
    fields.topnum.clear();
    fields.bnum.clear();

    const FieldNumber v(fields.dec);
    if (!v.ReadsWhole()) {
        outcome.messages << MixedNumber::NotANumberMessage;
        return outcome;
    }
    const std::string fraction = v.FractionDigits(Places + 1);
    qint64 F = 0;
    for (int k = 0; k < Places; ++k)
        F = F * 10 + (fraction[size_t(k)] - '0');
    // A fraction part below one part in 100000 forms no fraction: the typed
    // text stands as the whole part over "0" and "1".
    if (F == 0) {
        fields.main2 = fields.dec;
        fields.topnum = QStringLiteral("0");
        fields.bnum = QStringLiteral("1");
        return outcome;
    }
    const auto signedWhole = v.IntegerPart();
    if (!signedWhole) {
        outcome.messages << MixedNumber::OverflowMessage;
        return outcome;
    }
    // Rounded half up on the sixth place; a numerator that reaches 100000 is
    // reduced to 1/1, not carried into the whole part.
    if (fraction[Places] >= '5')
        ++F;
    const qint64 W = *signedWhole < 0 ? -*signedWhole : *signedWhole;
    // The sign goes on the whole part, or on the numerator when there is none.
    const bool negative = v.IsNegative();
    const auto reduced = FractionReduction::Reduce({negative && W == 0 ? -F : F, Denominator});
    fields.main2 = QString::number(negative ? -W : W);
    fields.topnum = QString::number(reduced.numerator);
    fields.bnum = QString::number(reduced.denominator);
    return outcome;
}
