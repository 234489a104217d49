#pragma once

#include <QString>
#include <functional>

// n!, C(n,k) and P(n,k) of the Stats tab's keys.
namespace Combinatorics {

enum class Error {
    None,
    NotAPositiveInteger,  // a negative or fractional (or non-finite) n or k
    Overflow,             // beyond the double range
    Aborted,              // the step callback asked to stop (C(n,k) only)
};

// The display message of an error ("" for None and Aborted, which show none).
QString Message(Error error);

struct Outcome {
    double value = 0;  // meaningful only without error
    Error error = Error::None;
    bool ok() const { return error == Error::None; }
};

// n! as the product 1 x 2 x ... x n in doubles: 0! = 1, at most 170!.
Outcome Factorial(double n);

// Called after each factor of a combination with the factors done so far and
// their total; returning false stops the computation (Error::Aborted).
using Step = std::function<bool(int done, int total)>;

// The number of factors C(n,k) multiplies out: min(k, n - k) for valid n and k,
// 0 otherwise.
int CombinationFactors(double n, double k);

// C(n,k) multiplied out over min(k, n - k) factors, exactly in integers while
// the value fits in 128 bits and in long double beyond, so the result is the
// double nearest to the exact value (within one unit in the last place above
// 2^128). k > n gives 0. Multiplying stops once the value is beyond the double
// range. `step`, when given, runs after every factor.
Outcome Combinations(double n, double k, const Step& step = {});

// P(n,k) = n (n - 1) ... (n - k + 1), computed like C; k > n gives 0, and a
// k of 171 or more that is not above n overflows.
Outcome Permutations(double n, double k);

}
