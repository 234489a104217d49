/*
 * Keeps an exact sum as a 34-word two's-complement integer counting units of 2^-1074. Add splits
 * each finite double into a 53-bit whole mantissa and a bit position, then adds or subtracts it
 * with a carry running up the words. Infinities and NaNs go into a plain double instead. DividedBy
 * takes the magnitude, divides it by the count word by word from the top, and rounds the quotient
 * once to 53 bits, with the remainder counting as bits below the last.
 */
#include "stats/ExactSum.h"

#include <algorithm>
#include <cmath>

namespace {

using u128 = unsigned __int128;

constexpr int MantissaBits = 53;
// The exponent of the smallest double, 2^-1074: bit 0 of the accumulator.
constexpr int LowestExponent = -1074;

}

void ExactSum::Add(double x)
{
    if (!std::isfinite(x)) {
        special += x;
        hasSpecial = true;
        return;
    }
    if (x == 0)
        return;
    int exponent;
    const double fraction = std::frexp(std::fabs(x), &exponent);
    // frexp gives a fraction in [1/2, 1), so this is an integer in [2^52, 2^53). For x = 1: the
    // fraction is 0.5 with exponent 1, the mantissa is 2^52, and the position is 1 - 53 + 1074 =
    // 1022, which gives 2^52 * 2^-52 = 1.
    std::uint64_t mantissa = std::uint64_t(std::ldexp(fraction, MantissaBits));
    int position = exponent - MantissaBits - LowestExponent;
    // A number below the normal range has as many zeros at the mantissa's end.
    if (position < 0) {
        mantissa >>= -position;
        position = 0;
    }
    const int at = position / 64;
    const int shift = position % 64;
    // The mantissa may span two words; with shift 0 the high part is set to 0 directly, because
    // shifting a 64-bit word by 64 is undefined.
    const std::uint64_t parts[2] = {mantissa << shift, shift ? mantissa >> (64 - shift) : 0};
    bool carry = false;
    for (int i = at; i < Words; ++i) {
        const std::uint64_t part = i - at < 2 ? parts[i - at] : 0;
        // Past the two parts, only a pending carry or borrow still changes words.
        if (i - at >= 2 && !carry)
            break;
        const std::uint64_t old = words[i];
        if (x > 0) {
            words[i] = old + part + carry;
            // With a carry in, a result equal to the old word means the addition wrapped by
            // exactly 2^64.
            carry = words[i] < old || (carry && words[i] == old);
        } else {
            words[i] = old - part - carry;
            carry = old < part || (carry && old == part);
        }
    }
}

double ExactSum::DividedBy(std::uint32_t count) const
{
    if (hasSpecial)
        return special / count;

    std::array<std::uint64_t, Words> q = words;
    const bool negative = q[Words - 1] >> 63;
    // Negating the two's complement gives the magnitude to divide; the sign is restored at the
    // end.
    if (negative) {
        bool carry = true;
        for (std::uint64_t& word : q) {
            word = ~word + carry;
            carry = carry && word == 0;
        }
    }
    std::uint64_t remainder = 0;
    for (int i = Words - 1; i >= 0; --i) {
        // The remainder is below count, so current / count fits in 64 bits.
        const u128 current = (u128(remainder) << 64) | q[i];
        q[i] = std::uint64_t(current / count);
        remainder = std::uint64_t(current % count);
    }

    auto bit = [&q](int n) { return (q[n / 64] >> (n % 64)) & 1; };
    auto anyBelow = [&q](int n) {
        for (int i = 0; i < n / 64; ++i)
            if (q[i])
                return true;
        return n % 64 != 0 && (q[n / 64] & ((std::uint64_t(1) << (n % 64)) - 1)) != 0;
    };
    // top stays -1 for a zero quotient; shift is then 0 and the mantissa 0, giving zero.
    int top = -1;
    for (int i = Words - 1; i >= 0 && top < 0; --i)
        if (q[i])
            top = i * 64 + 63 - __builtin_clzll(q[i]);

    // Keep 53 bits from the top one, or every bit when the quotient lies
    // below the normal range, and round what lies below them.
    const int shift = std::max(top - (MantissaBits - 1), 0);
    const int at = shift / 64;
    const int offset = shift % 64;
    std::uint64_t mantissa = q[at] >> offset;
    if (offset && at + 1 < Words)
        mantissa |= q[at + 1] << (64 - offset);
    mantissa &= (std::uint64_t(1) << MantissaBits) - 1;
    bool half;
    bool aboveHalf;
    if (shift > 0) {
        // Bit shift-1 is the half bit; any lower bit of the quotient, or any remainder, puts the
        // true value above the half.
        half = bit(shift - 1);
        aboveHalf = half && (anyBelow(shift - 1) || remainder != 0);
    } else {
        // When every quotient bit is kept, the discarded part is remainder / count, compared here
        // with one half.
        half = 2 * remainder >= count;
        aboveHalf = 2 * remainder > count;
    }
    int exponent = shift + LowestExponent;
    // Round half to even: up when above the half, or exactly at it with an odd mantissa.
    if (half && (aboveHalf || (mantissa & 1))) {
        // Rounding 2^53 - 1 up reaches 2^53; halving keeps 53 bits and moves the exponent up by
        // one.
        if (++mantissa == std::uint64_t(1) << MantissaBits) {
            mantissa >>= 1;
            ++exponent;
        }
    }
    // Exact, or an infinity beyond the double range.
    const double magnitude = std::ldexp(double(mantissa), exponent);
    return negative ? -magnitude : magnitude;
}
