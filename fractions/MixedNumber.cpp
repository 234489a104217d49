#include "fractions/MixedNumber.h"

#include "fractions/FieldNumber.h"

#include <initializer_list>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

const QString MixedNumber::OneNegativeValueMessage =
    QStringLiteral("There can only be one negative value for each mixed number.");
const QString MixedNumber::DivisionByZeroMessage = QStringLiteral("Division by zero is undefined.");
const QString MixedNumber::WholeDenominatorMessage = QStringLiteral("Each denominator must be a whole number.");
const QString MixedNumber::WholeNumeratorMessage =
    QStringLiteral("Each whole part and numerator must be a whole number.");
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

// The field's text with its minus sign taken out. A whole number is written
// as its magnitude's digits ("-1.0" becomes "1"); any other keeps its digits
// as typed, so that a denominator's fraction part is still there to be refused.
QString withoutMinusSign(const QString& text)
{
    const FieldNumber number(text);
    if (const auto value = number.IntegerPart(); value && number.IsWhole())
        return QString::number(*value < 0 ? -*value : *value);
    QString magnitude = text;
    // The text reads as one number, so its first minus is the one before the digits.
    return magnitude.remove(magnitude.indexOf(QLatin1Char('-')), 1);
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

using Wide = __int128;

Wide gcdOf(Wide a, Wide b)
{
    while (b != 0)
        a = std::exchange(b, a % b);
    return a < 0 ? -a : a;
}

// A result as it is written: a whole part and a proper fraction in lowest
// terms, the two carrying the same sign.
struct Result {
    Wide whole = 0;
    Wide numerator = 0;
    Wide denominator = 1;
};

// Moves a fraction's whole quotient into the whole part and gives the
// fraction the whole part's sign. Lowest terms are kept: shifting a numerator
// by multiples of the denominator leaves their common divisors as they were.
Result split(Wide whole, Wide numerator, Wide denominator)
{
    whole += numerator / denominator;
    numerator %= denominator;
    if (whole > 0 && numerator < 0) {
        --whole;
        numerator += denominator;
    } else if (whole < 0 && numerator > 0) {
        ++whole;
        numerator -= denominator;
    }
    return {whole, numerator, denominator};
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

// The fractions meet over the least common multiple of their denominators
// and the whole parts are added apart from them, so that no improper
// numerator is formed: it may pass 64 bits when every field of the sum fits.
Result sum(const Parts& a, const Parts& b)
{
    const qint64 common = std::gcd(a.denominator, b.denominator);
    // Each term's magnitude is below the common denominator, itself below 2^126.
    Wide top = Wide(a.numerator) * (b.denominator / common) + Wide(b.numerator) * (a.denominator / common);
    Wide bottom = Wide(a.denominator / common) * b.denominator;
    const Wide divisor = gcdOf(top, bottom);
    // The whole parts are below 2^64 in magnitude, the fractions' sum below 2.
    return split(a.whole + b.whole, top / divisor, bottom / divisor);
}

// One operand as an improper fraction in lowest terms, its sign aside. The
// numerator reaches 2^126.
struct Ratio {
    Wide top = 0;
    Wide bottom = 1;
};

Ratio ratioOf(const Operand& operand)
{
    const Wide top = Wide(operand.W) * operand.B + operand.T;
    const Wide divisor = gcdOf(top, operand.B);
    return {top / divisor, operand.B / divisor};
}

// The product in lowest terms, or nothing when a term passes 128 bits. Each
// numerator is first divided by what it shares with the other denominator, so
// the products are already in lowest terms: a term that passes 128 bits then
// means a whole part or a denominator beyond 64 bits.
std::optional<Result> product(const Ratio& a, const Ratio& b, bool negative)
{
    const Wide across1 = gcdOf(a.top, b.bottom);
    const Wide across2 = gcdOf(b.top, a.bottom);
    Wide top = 0;
    Wide bottom = 0;
    if (__builtin_mul_overflow(a.top / across1, b.top / across2, &top)
        || __builtin_mul_overflow(a.bottom / across2, b.bottom / across1, &bottom))
        return std::nullopt;
    return split(0, negative ? -top : top, bottom);
}

// The exact result, or nothing when it is certain not to fit in 64 bits.
std::optional<Result> compute(Operation operation, const Operand& first, const Operand& second)
{
    if (operation == Operation::Plus || operation == Operation::Minus)
        return sum(partsOf(first, first.negative),
                   partsOf(second, second.negative != (operation == Operation::Minus)));
    const bool negative = first.negative != second.negative;
    Ratio factor = ratioOf(second);
    if (operation == Operation::Divide)
        std::swap(factor.top, factor.bottom);
    return product(ratioOf(first), factor, negative);
}

// Every field of the result within 64 bits. The whole part's magnitude is
// kept to what a field can be typed with, so -2^63 does not fit either.
bool fits(const Result& result)
{
    constexpr Wide largest = std::numeric_limits<qint64>::max();
    return result.whole >= -largest && result.whole <= largest
        && (result.numerator == 0 || result.denominator <= largest);
}

// The sign on the whole part when there is one, otherwise on the numerator;
// a whole result shows only its whole part, a zero result nothing.
void writeResult(const Result& result, MixedNumber::Fields& fields)
{
    if (result.whole != 0)
        fields.ResultWhole = QString::number(qint64(result.whole));
    if (result.numerator != 0) {
        const Wide numerator = result.whole != 0 && result.numerator < 0 ? -result.numerator : result.numerator;
        fields.ResultNumTop = QString::number(qint64(numerator));
        fields.ResultNumBottom = QString::number(qint64(result.denominator));
    }
}

}  // namespace

bool MixedNumber::ApplySignRule(QString& whole, QString& numerator, QString& denominator, QStringList& messages)
{
    // A minus before a zero whole part or numerator still signs the rest
    // ("-0 1/4", "2 -0/4"). A zero denominator stands for a missing one, which
    // becomes 1, so its minus would be gone at the next click: it signs nothing.
    const bool minus[] = {FieldNumber(whole).HasMinusSign(), FieldNumber(numerator).HasMinusSign(),
                          FieldNumber(denominator).IsNegative()};
    QString* const texts[] = {&whole, &numerator, &denominator};
    int signs = 0;
    for (int i = 0; i < 3; ++i)
        if (minus[i] && ++signs > 1)
            *texts[i] = withoutMinusSign(*texts[i]);
    if (signs > 1)
        messages << OneNegativeValueMessage;
    return signs > 0;
}

MixedNumber::Outcome MixedNumber::Calculate(const Fields& input, const QString& operationText)
{
    Outcome outcome{input, {}, false};
    Fields& fields = outcome.fields;
    QString error;

    // Fields that cannot be read as what they hold are refused before anything
    // is rewritten: no sign rule, no tidying.
    auto refuse = [&](const QString& message) {
        fields.ResultWhole.clear();
        fields.ResultNumTop.clear();
        fields.ResultNumBottom.clear();
        outcome.messages << message;
        return outcome;
    };
    for (const QString* text : {&fields.whole1, &fields.numtop1, &fields.numbottom1, &fields.whole2, &fields.numtop2,
                                &fields.numbottom2})
        if (!FieldNumber(*text).ReadsWhole())
            return refuse(NotANumberMessage);
    // A fraction part would otherwise be dropped without a word.
    for (const QString* text : {&fields.whole1, &fields.numtop1, &fields.whole2, &fields.numtop2})
        if (!FieldNumber(*text).IsWhole())
            return refuse(WholeNumeratorMessage);

    Operand first, second;
    first.negative = ApplySignRule(fields.whole1, fields.numtop1, fields.numbottom1, outcome.messages);
    second.negative = ApplySignRule(fields.whole2, fields.numtop2, fields.numbottom2, outcome.messages);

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
            const auto result = compute(*operation, first, second);
            if (result && fits(*result))
                writeResult(*result, fields);
            else
                error = OverflowMessage;
        }
    }

    // A zero numerator's minus signs the mixed number, so it is kept for the next click.
    if (const FieldNumber top1(fields.numtop1); top1.IsZero() && !top1.HasMinusSign())
        fields.numtop1 = QStringLiteral("0");

    if (!error.isEmpty())
        outcome.messages << error;
    outcome.playResultSound = error.isEmpty();
    return outcome;
}
