#pragma once

#include <QString>

// Upper-tail probabilities of the F distribution through the regularized
// incomplete beta function. Pure arithmetic: failures are reported to the
// caller, which shows their message (if any) and goes on without a value.
namespace FDistribution {

enum class Failure {
    None,
    BadX,           // x outside 0 to 1 (a negative F)
    NoConvergence,  // the continued fraction did not settle
    BadArguments,   // an argument that is not a number, or degrees of freedom not above 0
};

// The message box text of a failure; "" for None and BadArguments.
QString Message(Failure failure);

struct Outcome {
    double value = 0;  // meaningful only without failure
    Failure failure = Failure::None;
    bool ok() const { return failure == Failure::None; }
};

// Relative tolerance of the continued fraction, and the pass limit of the
// fraction and of the series that stands in for it where it loses digits.
inline constexpr double Tolerance = 1e-15;
inline constexpr int MaxPasses = 200000;

// ln Gamma(xx) for xx > 0.
double gammln(double xx);

// The continued fraction of I_x(a, b), by the modified Lentz method.
Outcome betacf(double a, double b, double x);

// The regularized incomplete beta function I_x(a, b) for a, b > 0 and
// 0 <= x <= 1, with y = 1 - x given separately so that it keeps its digits
// when x is near 1.
Outcome betaI(double a, double b, double x, double y);
// As above with y = 1 - x.
Outcome betaI(double a, double b, double x);

// P(F' > F) for F' of an F distribution with dfn and dfd degrees of freedom:
// betaI(dfd / 2, dfn / 2, x) with x = dfd / (dfd + dfn F) and
// 1 - x = dfn F / (dfd + dfn F). Always from 0 to 1. For degrees of freedom
// beyond 1e10 a value that cannot be had to about ten decimals is a
// NoConvergence failure.
Outcome Probability(double dfn, double dfd, double F);

}
