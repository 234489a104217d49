#include "stats/Combinatorics.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Combinatorics {

namespace {

using u128 = unsigned __int128;

bool IsCount(double x)
{
    return std::isfinite(x) && x >= 0 && x == std::floor(x);
}

// The largest long double still within the double range once rounded.
bool BeyondDoubleRange(long double x)
{
    return !std::isfinite(static_cast<double>(x));
}

// An exact running product as long as it fits in 128 bits, then long double:
// at most a few hundred roundings of 2^-64 each stay below half a unit of a
// double's last place.
struct Product {
    u128 exact = 1;
    long double approx = 1;
    bool isExact = true;

    // value = value * factor / divisor, the division exact while isExact
    // (the callers keep every partial product a whole number).
    void Step(long double factor, u128 divisor)
    {
        if (isExact && factor <= static_cast<long double>(UINT64_MAX)) {
            const auto f = static_cast<std::uint64_t>(factor);
            u128 product = 0;
            if (!__builtin_mul_overflow(exact, static_cast<u128>(f), &product)) {
                exact = product / divisor;
                return;
            }
        }
        if (isExact) {
            approx = static_cast<long double>(exact);
            isExact = false;
        }
        approx = approx * factor / static_cast<long double>(divisor);
    }

    long double Value() const { return isExact ? static_cast<long double>(exact) : approx; }
};

// A u128 rounded to the nearest double (the conversion through long double
// would round twice).
double NearestDouble(const Product& p)
{
    if (!p.isExact)
        return static_cast<double>(p.approx);
    const u128 x = p.exact;
    if (x <= (u128(1) << 64) - 1)
        return static_cast<double>(static_cast<std::uint64_t>(x));
    // Keep 64 high bits and fold the rest into a sticky bit, so the one
    // rounding to double sees every bit that matters.
    int shift = 0;
    u128 high = x;
    while (high >> 64) {
        high >>= 1;
        ++shift;
    }
    const u128 lost = x & ((u128(1) << shift) - 1);
    std::uint64_t top = static_cast<std::uint64_t>(high);
    if (lost != 0)
        top |= 1;
    return std::ldexp(static_cast<double>(top), shift);
}

}

QString Message(Error error)
{
    switch (error) {
    case Error::NotAPositiveInteger:
        return QStringLiteral("Error: Not a positive integer.");
    case Error::Overflow:
        return QStringLiteral("Error: Overflow.");
    case Error::None:
    case Error::Aborted:
        break;
    }
    return {};
}

Outcome Factorial(double n)
{
    if (!IsCount(n))
        return {0, Error::NotAPositiveInteger};
    if (n > 170)
        return {0, Error::Overflow};
    double f = 1;
    for (int i = 1; i <= static_cast<int>(n); ++i)
        f *= i;
    return {f, Error::None};
}

int CombinationFactors(double n, double k)
{
    if (!IsCount(n) || !IsCount(k) || k > n)
        return 0;
    // More factors than this always leave the double range: C(2m, m) > 4^m / (2 sqrt(m)).
    return static_cast<int>(std::min({k, n - k, 1e6}));
}

Outcome Combinations(double n, double k, const Step& step)
{
    if (!IsCount(n) || !IsCount(k))
        return {0, Error::NotAPositiveInteger};
    if (k > n)
        return {0, Error::None};
    const int total = CombinationFactors(n, k);
    const long double first = static_cast<long double>(n) - total;
    Product c;
    // After factor i the product is C(first + i, i), a whole number.
    for (int i = 1; i <= total; ++i) {
        c.Step(first + i, static_cast<u128>(i));
        const bool beyond = BeyondDoubleRange(c.Value());
        if (step && !step(i, total))
            return {0, Error::Aborted};
        if (beyond)
            return {0, Error::Overflow};
    }
    return {NearestDouble(c), Error::None};
}

Outcome Permutations(double n, double k)
{
    if (!IsCount(n) || !IsCount(k))
        return {0, Error::NotAPositiveInteger};
    if (k > n)
        return {0, Error::None};
    if (k >= 171)
        return {0, Error::Overflow};
    Product p;
    for (int i = 0; i < static_cast<int>(k); ++i) {
        p.Step(static_cast<long double>(n) - i, 1);
        if (BeyondDoubleRange(p.Value()))
            return {0, Error::Overflow};
    }
    return {NearestDouble(p), Error::None};
}

}
