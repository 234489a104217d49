/*
 * Double-double arithmetic built on Sum, which gives the rounded a + b and the exact error it
 * dropped, for operands of any size. operator+ and Squared finish in Sum so hi and lo stay split,
 * while DividedBy and Root correct one rounded double by an fma residual.
 */
#include "stats/TwoDoubles.h"

#include <cmath>

TwoDoubles TwoDoubles::Sum(double a, double b)
{
    const double s = a + b;
    const double bPart = s - a;
    return {s, (a - (s - bPart)) + (b - bPart)};
}

TwoDoubles TwoDoubles::operator+(TwoDoubles b) const
{
    const TwoDoubles s = Sum(hi, b.hi);
    return Sum(s.hi, s.lo + lo + b.lo);
}

TwoDoubles TwoDoubles::Squared() const
{
    const double p = hi * hi;
    // lo squared lies below hi's precision and is left out.
    return Sum(p, std::fma(hi, hi, -p) + 2 * hi * lo);
}

// hi + lo then rounds the quotient once; the remainder q k - hi is exact.
TwoDoubles TwoDoubles::DividedBy(double k) const
{
    const double q = hi / k;
    return {q, (std::fma(-q, k, hi) + lo) / k};
}

double TwoDoubles::Root() const
{
    const double r = std::sqrt(hi);
    if (r == 0 || !std::isfinite(r))
        return r;
    return r + (std::fma(-r, r, hi) + lo) / (2 * r);
}
