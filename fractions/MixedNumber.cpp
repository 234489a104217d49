#include "fractions/MixedNumber.h"

#include "fractions/CheckedArithmetic.h"
#include "fractions/FieldNumber.h"
#include "fractions/FractionReduction.h"

#include <initializer_list>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

const QString MixedNumber::OneNegativeValueMessage =
    QStringLiteral("There can only be one negative value for each mixed number.");
const QString MixedNumber::DivisionByZeroMessage = QStringLiteral("Division by zero is undefined.");
const QString MixedNumber::WholeDenominatorMessage = QStringLiteral("Each denominator must be a whole number.");
const QString MixedNumber::OverflowMessage = QStringLiteral("Error: Overflow.");
const QString MixedNumber::NotANumberMessage = QStringLiteral("Each field must hold a number.");

namespace {

enum class Operation { Plus, Minus, Times, Divide };

std::optional<Operation> operationNamed(const QString& text)
{
    struct Row {
        const char16_t* text;
        Operation operation;
    };
    static const Row rows[] = {
        {u"+", Operation::Plus}, {u"\u2013", Operation::Minus}, {u"x", Operation::Times}, {u"\u00F7", Operation::Divide}};
    for (const Row& row : rows)
        if (text.compare(QString::fromUtf16(row.text), Qt::CaseInsensitive) == 0)
            return row.operation;
    return std::nullopt;
}

// One mixed number's magnitudes as read from its fields, and its sign.
struct Operand {
    qint64 W = 0;  // whole part
    qint64 T = 0;  // numerator
    qint64 B = 0;  // denominator
    bool negative = false;
};

// The magnitude of a field's integer part; nothing beyond the 64-bit range.
std::optional<qint64> magnitudeOf(const QString& text)
{
    const auto value = FieldNumber(text).IntegerPart();
    if (!value)
        return std::nullopt;
    return *value < 0 ? -*value : *value;
}

// Reads the magnitudes of one mixed number; false when one lies beyond 64 bits.
bool readOperand(const QString& whole, const QString& numerator, const QString& denominator, Operand& operand)
{
    const auto W = magnitudeOf(whole);
    const auto T = magnitudeOf(numerator);
    const auto B = magnitudeOf(denominator);
    if (!W || !T || !B)
        return false;
    operand.W = *W;
    operand.T = *T;
    operand.B = *B;
    return true;
}

// The result before it is written: a signed numerator over a positive
// denominator, not yet split into a whole part.
struct RawResult {
    qint64 top = 0;  // signed
    qint64 bottom = 1;
};

using Wide = __int128;

Wide gcdOf(Wide a, Wide b)
{
    while (b != 0)
        a = std::exchange(b, a % b);
    return a < 0 ? -a : a;
}

// A signed mixed number as a whole number and a proper fraction in lowest
// terms, both carrying the sign. The whole part gathers the typed one and the
// numerator's whole quotient, which together may pass 64 bits.
struct Parts {
    Wide whole = 0;
    qint64 numerator = 0;
    qint64 denominator = 1;
};

Parts partsOf(const Operand& operand, bool negative)
{
    const qint64 remainder = operand.T % operand.B;
    const qint64 divisor = std::gcd(remainder, operand.B);
    Parts parts{Wide(operand.W) + operand.T / operand.B, remainder / divisor, operand.B / divisor};
    if (negative) {
        parts.whole = -parts.whole;
        parts.numerator = -parts.numerator;
    }
    return parts;
}

// The sum in lowest terms, or nothing when it does not fit in 64 bits. The
// fractions meet over the least common multiple of their denominators and the
// whole parts are added apart from them, so a sum that fits is never lost to
// an intermediate product that does not.
std::optional<RawResult> sum(const Parts& a, const Parts& b)
{
    const qint64 common = std::gcd(a.denominator, b.denominator);
    // Each term's magnitude is below the common denominator, itself below 2^126.
    Wide top = Wide(a.numerator) * (b.denominator / common) + Wide(b.numerator) * (a.denominator / common);
    Wide bottom = Wide(a.denominator / common) * b.denominator;
    const Wide divisor = gcdOf(top, bottom);
    top /= divisor;
    bottom /= divisor;
    Wide whole = 0;
    if (bottom > std::numeric_limits<qint64>::max() || __builtin_add_overflow(a.whole, b.whole, &whole)
        || __builtin_mul_overflow(whole, bottom, &whole) || __builtin_add_overflow(whole, top, &top)
        || top < std::numeric_limits<qint64>::min() || top > std::numeric_limits<qint64>::max())
        return std::nullopt;
    return RawResult{qint64(top), qint64(bottom)};
}

// The exact result, or nothing when it does not fit in 64 bits.
std::optional<RawResult> compute(Operation operation, const Operand& first, const Operand& second)
{
    if (operation == Operation::Plus || operation == Operation::Minus)
        return sum(partsOf(first, first.negative),
                   partsOf(second, second.negative != (operation == Operation::Minus)));
    CheckedArithmetic checked;
    const qint64 N1 = checked.Add(checked.Multiply(first.W, first.B), first.T);
    const qint64 N2 = checked.Add(checked.Multiply(second.W, second.B), second.T);
    RawResult raw;
    if (operation == Operation::Times) {
        raw.bottom = checked.Multiply(first.B, second.B);
        raw.top = checked.Multiply(N1, N2);
    } else {
        raw.bottom = checked.Multiply(first.B, N2);
        raw.top = checked.Multiply(N1, second.B);
    }
    if (first.negative != second.negative)
        raw.top = -raw.top;
    if (checked.Overflowed())
        return std::nullopt;
    return raw;
}

// Writes the result as a mixed number: the sign on the whole part when there
// is one, otherwise on the numerator; a whole result shows only its whole
// part, a zero result nothing.
void writeResult(const RawResult& raw, MixedNumber::Fields& fields, CheckedArithmetic& checked)
{
    const qint64 magnitude = raw.top < 0 ? checked.Negate(raw.top) : raw.top;
    if (checked.Overflowed())
        return;
    const bool negative = raw.top < 0;
    qint64 remainder = raw.top;
    if (raw.bottom <= magnitude) {
        const qint64 whole = magnitude / raw.bottom;
        fields.ResultWhole = QString::number(negative ? -whole : whole);
        remainder = magnitude % raw.bottom;
    }
    const auto reduced = FractionReduction::Reduce({remainder, raw.bottom});
    if (reduced.numerator != 0) {
        fields.ResultNumTop = QString::number(reduced.numerator);
        fields.ResultNumBottom = QString::number(reduced.denominator);
    }
}

}  // namespace

MixedNumber::Outcome MixedNumber::Calculate(const Fields& input, const QString& operationText)
{
    Outcome outcome{input, {}, false};
    Fields& fields = outcome.fields;
    QString error;

    for (const QString* text : {&fields.whole1, &fields.numtop1, &fields.numbottom1, &fields.whole2, &fields.numtop2,
                                &fields.numbottom2})
        if (!FieldNumber(*text).ReadsWhole()) {
            fields.ResultWhole.clear();
            fields.ResultNumTop.clear();
            fields.ResultNumBottom.clear();
            outcome.messages << NotANumberMessage;
            return outcome;
        }

    // A minus sign on either the whole part or the numerator makes the whole
    // mixed number negative; on both, the numerator's is dropped.
    auto applySignRule = [&](const QString& whole, QString& numerator, bool& negative) {
        const FieldNumber w(whole);
        const FieldNumber t(numerator);
        negative = w.IntegerPartIsNegative() || t.IntegerPartIsNegative();
        if (w.IntegerPartIsNegative() && t.IntegerPartIsNegative()) {
            outcome.messages << OneNegativeValueMessage;
            if (const auto value = t.IntegerPart())
                numerator = QString::number(-*value);
        }
    };
    Operand first, second;
    applySignRule(fields.whole1, fields.numtop1, first.negative);
    applySignRule(fields.whole2, fields.numtop2, second.negative);

    if (FieldNumber(fields.numbottom1).IsZero())
        fields.numbottom1 = QStringLiteral("1");
    if (FieldNumber(fields.numbottom2).IsZero())
        fields.numbottom2 = QStringLiteral("1");

    fields.ResultWhole.clear();
    fields.ResultNumBottom.clear();
    fields.ResultNumTop.clear();

    if (const auto operation = operationNamed(operationText)) {
        // The denominators are no longer zero, so a whole one is at least 1.
        if (!FieldNumber(fields.numbottom1).IsWhole() || !FieldNumber(fields.numbottom2).IsWhole()) {
            error = WholeDenominatorMessage;
        } else if (!readOperand(fields.whole1, fields.numtop1, fields.numbottom1, first)
                   || !readOperand(fields.whole2, fields.numtop2, fields.numbottom2, second)) {
            error = OverflowMessage;
        } else if (*operation == Operation::Divide && second.W == 0 && second.T == 0) {
            error = DivisionByZeroMessage;
        } else {
            const auto raw = compute(*operation, first, second);
            CheckedArithmetic checked;
            Fields result = fields;
            if (raw)
                writeResult(*raw, result, checked);
            if (!raw || checked.Overflowed())
                error = OverflowMessage;
            else
                fields = result;
        }
    }

    if (FieldNumber(fields.numtop1).IsZero())
        fields.numtop1 = QStringLiteral("0");

    if (!error.isEmpty())
        outcome.messages << error;
    outcome.playResultSound = error.isEmpty();
    return outcome;
}
