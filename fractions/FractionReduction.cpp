/*
 * Reduces a fraction by the gcd of its magnitudes, computed unsigned, and puts the sign on the
 * numerator.
 */
#include "fractions/FractionReduction.h"

#include "fractions/FieldNumber.h"

#include <numeric>

namespace {

quint64 magnitude(qint64 value) { return value < 0 ? quint64(0) - quint64(value) : quint64(value); }

}  // namespace

FractionReduction::Fraction FractionReduction::Reduce(Fraction fraction)
{
    if (fraction.denominator == 0)
        return fraction;
    const quint64 top = magnitude(fraction.numerator);
    const quint64 bottom = magnitude(fraction.denominator);
    // A zero numerator makes the gcd the denominator itself, giving 0/1.
    const quint64 divisor = std::gcd(top, bottom);
    const qint64 reducedTop = qint64(top / divisor);
    // 4/-6: gcd 2, the signs differ, so the result is -2/3.
    const bool negative = (fraction.numerator < 0) != (fraction.denominator < 0);
    return {negative ? -reducedTop : reducedTop, qint64(bottom / divisor)};
}

FractionReduction::Texts FractionReduction::Reduce(const Texts& texts)
{
    const auto numerator = FieldNumber(texts.numerator).IntegerPart();
    const auto denominator = FieldNumber(texts.denominator).IntegerPart();
    // A field beyond 64 bits leaves both texts as typed.
    if (!numerator || !denominator)
        return texts;
    const Fraction reduced = Reduce(Fraction{*numerator, *denominator});
    return {QString::number(reduced.numerator), QString::number(reduced.denominator)};
}
