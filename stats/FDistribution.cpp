#include "stats/FDistribution.h"

#include <cmath>
#include <limits>

namespace FDistribution {

namespace {

// Keeps the Lentz recurrences away from a division by zero.
constexpr double Tiny = 1e-300;

double AwayFromZero(double v)
{
    return std::fabs(v) < Tiny ? Tiny : v;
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
    const double qab = a + b;
    const double qap = a + 1;
    const double qam = a - 1;
    double c = 1;
    double d = 1 / AwayFromZero(1 - qab * x / qap);
    double h = d;
    for (int m = 1; m <= MaxPasses; ++m) {
        const double m2 = 2.0 * m;
        // Even step of the fraction.
        double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1 / AwayFromZero(1 + aa * d);
        c = AwayFromZero(1 + aa / c);
        h *= d * c;
        // Odd step.
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1 / AwayFromZero(1 + aa * d);
        c = AwayFromZero(1 + aa / c);
        const double del = d * c;
        h *= del;
        if (std::fabs(del - 1) < Tolerance)
            return {h, Failure::None};
    }
    return {h, Failure::NoConvergence};
}

Outcome betaI(double a, double b, double x, double y)
{
    if (std::isnan(a) || std::isnan(b) || std::isnan(x) || std::isnan(y) || !(a > 0) || !(b > 0)
        || std::isinf(a) || std::isinf(b))
        return {std::numeric_limits<double>::quiet_NaN(), Failure::BadArguments};
    if (x < 0 || x > 1 || y < 0 || y > 1)
        return {std::numeric_limits<double>::quiet_NaN(), Failure::BadX};
    if (x == 0)
        return {0, Failure::None};
    if (y == 0)
        return {1, Failure::None};
    const double bt = std::exp(gammln(a + b) - gammln(a) - gammln(b) + a * std::log(x) + b * std::log(y));
    if (x < (a + 1) / (a + b + 2)) {
        const Outcome cf = betacf(a, b, x);
        if (!cf.ok())
            return cf;
        return {bt * cf.value / a, Failure::None};
    }
    const Outcome cf = betacf(b, a, y);
    if (!cf.ok())
        return cf;
    return {1 - bt * cf.value / b, Failure::None};
}

Outcome betaI(double a, double b, double x)
{
    return betaI(a, b, x, 1 - x);
}

Outcome Probability(double dfn, double dfd, double F)
{
    if (std::isnan(dfn) || std::isnan(dfd) || std::isnan(F) || !(dfn > 0) || !(dfd > 0) || std::isinf(dfn)
        || std::isinf(dfd))
        return {std::numeric_limits<double>::quiet_NaN(), Failure::BadArguments};
    // Every negative F puts x outside 0 to 1.
    if (F < 0)
        return {std::numeric_limits<double>::quiet_NaN(), Failure::BadX};
    const double nf = dfn * F;
    if (std::isinf(nf))
        return {0, Failure::None};
    const double x = dfd / (dfd + nf);
    const double y = nf / (dfd + nf);
    return betaI(dfd / 2, dfn / 2, x, y);
}

}
