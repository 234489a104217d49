#include "stats/FDistribution.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace FDistribution {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Epsilon = std::numeric_limits<double>::epsilon();
constexpr double HalfLn2Pi = 0.91893853320467274178;

// Keeps the Lentz recurrences away from a division by zero.
constexpr double Tiny = 1e-300;

// Below this sum of a and b the prefactor's terms are small enough to add as they are.
constexpr double SmallParameterSum = 15;

// Below this first parameter the series of I_z(P, A - P) stays short enough to
// stand in for the continued fraction where the fraction loses digits.
constexpr double SeriesParameterLimit = 1e7;

// Up to this a and b (degrees of freedom of 1e10) the fraction's rounding,
// even where it converges slowly, stays far below the eighth decimal of p.
// Beyond it a value is kept only where the fraction's own error bound is small.
constexpr double CheckedParameterLimit = 5e9;
constexpr double LargestErrorBeyondLimit = 1e-10;

double AwayFromZero(double v)
{
    return std::fabs(v) < Tiny ? Tiny : v;
}

// A point where I_x(a, b) is evaluated, with x + y = 1, and its place beside
// the distribution's mean x0 = a / (a + b), y0 = b / (a + b). The prefactor
// x^a y^b / B(a, b) depends on a ln(x / x0) + b ln(y / y0): for large a and b
// two large terms that cancel, so the relative distances ex = x / x0 - 1 and
// ey = y / y0 - 1 are kept to full precision, with shift = a ex = -b ey.
struct Point {
    double x = 0, y = 0, lnx = 0, lny = 0;
    double lnx0 = 0, lny0 = 0;
    double ex = 0, ey = 0, shift = 0;
};

// 1 / (1 + r) and r / (1 + r) with their logarithms, for r >= 0 given also as
// ln r, so that an r that overflowed or underflowed still gives the logarithms.
struct Parts {
    double first, second, lnFirst, lnSecond;
};
Parts Split(double r, double lnr)
{
    if (r <= 1)
        return {1 / (1 + r), r / (1 + r), -std::log1p(r), lnr - std::log1p(r)};
    const double inverse = 1 / r;
    return {inverse / (1 + inverse), 1 / (1 + inverse), -lnr - std::log1p(inverse), -std::log1p(inverse)};
}

// u * v / w without an intermediate overflow or underflow, and its logarithm.
double Quotient(double u, double v, double w, double& ln)
{
    int eu = 0, ev = 0, ew = 0;
    const double m = std::frexp(u, &eu) * std::frexp(v, &ev) / std::frexp(w, &ew);
    const int e = eu + ev - ew;
    ln = std::log(m) + e * std::log(2.0);
    return std::ldexp(m, e);
}

// e - ln(1 + e) for -1/2 <= e <= 1, to full relative precision also for e
// near 0, where e and ln(1 + e) agree in most of their digits.
double LogDeficit(double e)
{
    // ln(1 + e) = 2 atanh(w) with w = e / (2 + e), |w| <= 1/3: the difference
    // from e is then a sum of terms of one sign, without cancellation.
    const double w = e / (2 + e);
    const double w2 = w * w;
    double power = w * w2;
    double sum = 0;
    for (int k = 3; k < 100; k += 2) {
        const double term = power / k;
        sum += term;
        if (std::fabs(term) <= Epsilon * std::fabs(sum))
            break;
        power *= w2;
    }
    return 2 * w2 / (1 - w) - 2 * sum;
}

// ln Gamma(z) less Stirling's approximation (z - 1/2) ln z - z + ln sqrt(2 pi).
double StirlingRemainder(double z)
{
    if (z >= 15) {
        const double r = 1 / z;
        const double r2 = r * r;
        return r * (1.0 / 12 - r2 * (1.0 / 360 - r2 * (1.0 / 1260 - r2 * (1.0 / 1680 - r2 / 1188))));
    }
    return std::lgamma(z) - ((z - 0.5) * std::log(z) - z + HalfLn2Pi);
}

// ln(x^a y^b / B(a, b)): Stirling's formula for the three gamma functions
// turns the large terms into the two distances from the mean.
double LnPrefactor(double a, double b, const Point& p)
{
    // Small parameters make small terms, whose plain sum keeps more digits.
    if (a + b < SmallParameterSum)
        return std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * p.lnx + b * p.lny;
    // a ln(x / x0) = a ex - a (ex - ln(1 + ex)), and a ex + b ey = 0. Far from
    // the mean, 1 + ex may have lost ex's digits: ln(1 + ex) = ln x - ln x0.
    const bool normal = p.x >= DBL_MIN && p.y >= DBL_MIN;
    const double aTerm = normal && p.ex >= -0.5 && p.ex <= 1 ? a * LogDeficit(p.ex) : p.shift - a * (p.lnx - p.lnx0);
    const double bTerm = normal && p.ey >= -0.5 && p.ey <= 1 ? b * LogDeficit(p.ey) : -p.shift - b * (p.lny - p.lny0);
    return -(aTerm + bTerm) + 0.5 * (std::log(a) + p.lny0) - HalfLn2Pi
         - (StirlingRemainder(a) + StirlingRemainder(b) - StirlingRemainder(a + b));
}

// The continued fraction, with a running bound of its relative rounding error.
Outcome Fraction(double a, double b, double x, double& errorBound)
{
    const double qab = a + b;
    const double qap = a + 1;
    const double qam = a - 1;
    const double first = qab * x / qap;
    double c = 1;
    double d = 1 / AwayFromZero(1 - first);
    double dError = std::fabs(first) * Epsilon / std::fabs(AwayFromZero(1 - first)) + Epsilon;
    double cError = 0;
    errorBound = dError;
    // One step of Lentz's recurrences; a denominator that cancels magnifies
    // the error its terms carry.
    auto step = [&](double aa) {
        const double dTerm = aa * d;
        const double dDenominator = 1 + dTerm;
        dError = std::fabs(dTerm) * (dError + Epsilon) / std::fabs(AwayFromZero(dDenominator)) + Epsilon;
        d = 1 / AwayFromZero(dDenominator);
        const double cTerm = aa / c;
        const double cDenominator = 1 + cTerm;
        cError = std::fabs(cTerm) * (cError + Epsilon) / std::fabs(AwayFromZero(cDenominator)) + Epsilon;
        c = AwayFromZero(cDenominator);
        errorBound += dError + cError;
        return d * c;
    };
    double h = d;
    for (int m = 1; m <= MaxPasses; ++m) {
        const double m2 = 2.0 * m;
        h *= step(m * (b - m) * x / ((qam + m2) * (a + m2)));
        const double del = step(-(a + m) * (qab + m) * x / ((a + m2) * (qap + m2)));
        h *= del;
        if (std::fabs(del - 1) < Tolerance)
            return {h, Failure::None};
    }
    return {h, Failure::NoConvergence};
}

// Whether the series of I_z(P, A - P) is short: its terms grow while
// (A + j) z > P + 1 + j, which for z beyond the mean lasts about
// A z - P steps.
bool SeriesIsShort(double A, double P, double z)
{
    return P <= SeriesParameterLimit && A * z <= P + 1 + 10 * std::sqrt(P + 1) + 40;
}

// ln of sum_j prod_{i<j} (A + i) z / (P + 1 + i), the hypergeometric series
// F(A, 1; P + 1; z) with I_z(P, A - P) = z^P (1 - z)^(A - P) F / (P B(P, A - P)).
// Its terms are positive: no digit is lost to cancellation.
Outcome LnSeries(double A, double P, double z)
{
    constexpr double Rescale = 1e200;
    double term = 1;
    double sum = 1;
    double lnScale = 0;
    for (int j = 0; j < MaxPasses; ++j) {
        term *= (A + j) * z / (P + 1 + j);
        sum += term;
        if (sum > Rescale) {
            sum /= Rescale;
            term /= Rescale;
            lnScale += std::log(Rescale);
        }
        if (term <= Epsilon / 4 * sum)
            return {std::log(sum) + lnScale, Failure::None};
    }
    return {NaN, Failure::NoConvergence};
}

// I_x(a, b) at the point.
Outcome IncompleteBeta(double a, double b, const Point& p)
{
    if (p.x == 0 && p.lnx == -std::numeric_limits<double>::infinity())
        return {0, Failure::None};
    if (p.y == 0 && p.lny == -std::numeric_limits<double>::infinity())
        return {1, Failure::None};
    const double lnPrefactor = LnPrefactor(a, b, p);
    // The fraction converges fast on the side of the mean where its argument
    // lies. Close to 1 that argument makes it cancel digits: the series of
    // the other side, in the small argument, serves there when it is short.
    const bool lowerSide = p.x < (a + 1) / (a + b + 2);
    if (lowerSide && p.x > 0.5 && SeriesIsShort(a + b, b, p.y)) {
        const Outcome series = LnSeries(a + b, b, p.y);
        if (!series.ok())
            return series;
        return {1 - std::exp(lnPrefactor + series.value) / b, Failure::None};
    }
    if (!lowerSide && p.y > 0.5 && SeriesIsShort(a + b, a, p.x)) {
        const Outcome series = LnSeries(a + b, a, p.x);
        if (!series.ok())
            return series;
        return {std::exp(lnPrefactor + series.value) / a, Failure::None};
    }
    // On its side of the mean the fraction is a sum of terms that fall by at
    // least a ratio whose distance from 1 is 2 / (a + b + 2) or more: it lies
    // below a + b + 2 <= e^710, and a prefactor below e^-1460 leaves the side
    // nothing that a double can hold, however far the fraction is from settling.
    const double sideParameter = lowerSide ? a : b;
    if (lnPrefactor - std::log(sideParameter) < -1460)
        return {lowerSide ? 0.0 : 1.0, Failure::None};
    double errorBound = 0;
    const Outcome cf = lowerSide ? Fraction(a, b, p.x, errorBound) : Fraction(b, a, p.y, errorBound);
    if (!cf.ok())
        return {NaN, cf.failure};
    const double part = std::exp(lnPrefactor) * cf.value / sideParameter;
    if (std::max(a, b) > CheckedParameterLimit && errorBound * std::fabs(part) > LargestErrorBeyondLimit)
        return {NaN, Failure::NoConvergence};
    return {lowerSide ? part : 1 - part, Failure::None};
}

bool ValidParameters(double a, double b)
{
    return a > 0 && b > 0 && std::isfinite(a) && std::isfinite(b);
}

// Rounding may carry a probability a few units past 0 or 1; a result that is
// not a number at all means the arithmetic gave out.
Outcome Probability01(const Outcome& outcome)
{
    if (!outcome.ok())
        return outcome;
    if (std::isnan(outcome.value))
        return {NaN, Failure::NoConvergence};
    return {std::clamp(outcome.value, 0.0, 1.0), Failure::None};
}

}

QString Message(Failure failure)
{
    switch (failure) {
    case Failure::BadX:
        return QStringLiteral("BetaI Error:  bad x parameter");
    case Failure::NoConvergence:
        return QStringLiteral("BETACF Error: imax is too small or a & b are too large");
    case Failure::None:
    case Failure::BadArguments:
        break;
    }
    return {};
}

double gammln(double xx)
{
    // The C library's log-gamma is right to a few units in the last place
    // over the whole positive axis; a short Lanczos series is not, below 1 in
    // particular, and its error reaches p's eighth decimal.
    return std::lgamma(xx);
}

Outcome betacf(double a, double b, double x)
{
    double errorBound = 0;
    return Fraction(a, b, x, errorBound);
}

Outcome betaI(double a, double b, double x, double y)
{
    if (std::isnan(x) || std::isnan(y) || !ValidParameters(a, b))
        return {NaN, Failure::BadArguments};
    if (x < 0 || x > 1 || y < 0 || y > 1)
        return {NaN, Failure::BadX};
    double lnRatio = 0;
    const double ratio = Quotient(b, 1, a, lnRatio);
    const Parts mean = Split(ratio, lnRatio);
    Point p;
    p.x = x;
    p.y = y;
    p.lnx = std::log(x);
    p.lny = std::log(y);
    p.lnx0 = mean.lnFirst;
    p.lny0 = mean.lnSecond;
    // The distance from the mean through whichever of x and y is the smaller.
    const double distance = x <= 0.5 ? x - mean.first : mean.second - y;
    p.ex = distance / mean.first;
    p.ey = -distance / mean.second;
    p.shift = a * p.ex;
    return Probability01(IncompleteBeta(a, b, p));
}

Outcome betaI(double a, double b, double x)
{
    return betaI(a, b, x, 1 - x);
}

Outcome Probability(double dfn, double dfd, double F)
{
    if (std::isnan(F) || !ValidParameters(dfn, dfd))
        return {NaN, Failure::BadArguments};
    // Every negative F puts x outside 0 to 1.
    if (F < 0)
        return {NaN, Failure::BadX};
    if (F == 0)
        return {1, Failure::None};
    if (std::isinf(F))
        return {0, Failure::None};
    // x = dfd / (dfd + dfn F) = 1 / (1 + q), and the mean x0 = 1 / (1 + t),
    // from the quotients q = dfn F / dfd and t = dfn / dfd, which stay exact
    // to rounding where a sum such as dfd + dfn F would overflow or lose F.
    double lnq = 0;
    double lnt = 0;
    const double q = Quotient(dfn, F, dfd, lnq);
    const double t = Quotient(dfn, 1, dfd, lnt);
    const Parts point = Split(q, lnq);
    const Parts mean = Split(t, lnt);
    const double a = dfd / 2;
    const double b = dfn / 2;
    Point p;
    p.x = point.first;
    p.y = point.second;
    p.lnx = point.lnFirst;
    p.lny = point.lnSecond;
    p.lnx0 = mean.lnFirst;
    p.lny0 = mean.lnSecond;
    // x / x0 - 1 = t (1 - F) x and y / y0 - 1 = (F - 1) x: products, exact to
    // rounding however close F is to 1. Where x underflowed, b x is nothing
    // beside a y.
    p.ex = t * (1 - F) * p.x;
    p.ey = (F - 1) * p.x;
    p.shift = p.x >= DBL_MIN ? b * p.x * (1 - F) : -a * p.y;
    return Probability01(IncompleteBeta(a, b, p));
}

}
