/*
 * Builds the scaled differences declared in Deviations.h. Both public functions turn their input
 * into two tables of one shape and hand them to Differences. It subtracts them pair by pair,
 * keeping the rounding error of each subtraction from TwoDoubles::Sum. Then it divides every
 * difference and error by one power of two, taken from the largest difference.
 */
#include "stats/Deviations.h"

#include "stats/TwoDoubles.h"

#include <algorithm>
#include <cmath>

namespace Deviations {

namespace {

using Table = std::vector<std::vector<double>>;

// Every x[j][i] - r[j][i], scaled; both are halved first when a difference of
// finite values would overflow.
Scaled Differences(const Table& x, const Table& r)
{
    // One overflowing pair halves the values of every sample, so all differences share one scale;
    // the lost factor of 2 is put back into the exponent at the end.
    double half = 1;
    for (std::size_t j = 0; j < x.size(); ++j)
        for (std::size_t i = 0; i < x[j].size(); ++i)
            if (std::isinf(x[j][i] - r[j][i]) && std::isfinite(x[j][i]) && std::isfinite(r[j][i]))
                half = 0.5;

    Scaled scaled;
    double largest = 0;
    for (std::size_t j = 0; j < x.size(); ++j) {
        std::vector<double>& values = scaled.samples.emplace_back();
        std::vector<double>& errors = scaled.errors.emplace_back();
        for (std::size_t i = 0; i < x[j].size(); ++i) {
            const TwoDoubles d = TwoDoubles::Sum(x[j][i] * half, -r[j][i] * half);
            values.push_back(d.hi);
            errors.push_back(d.lo);
            largest = std::max(largest, std::fabs(d.hi));
        }
    }

    // frexp writes largest as m * 2^exponent with m in [1/2, 1): a largest difference of 12 gives
    // exponent 4, so 12 becomes 0.75. All-zero or empty input, or an infinite difference, leaves
    // the exponent at 0.
    int exponent = 0;
    if (std::isfinite(largest) && largest > 0)
        std::frexp(largest, &exponent);
    for (std::size_t j = 0; j < x.size(); ++j)
        for (std::size_t i = 0; i < x[j].size(); ++i) {
            scaled.samples[j][i] = std::ldexp(scaled.samples[j][i], -exponent);
            scaled.errors[j][i] = std::ldexp(scaled.errors[j][i], -exponent);
        }
    // The halving counts as one more power of two, so that difference = scaled * 2^exponent holds
    // in both cases.
    scaled.exponent = exponent + (half < 1 ? 1 : 0);
    return scaled;
}

}

Scaled FromReference(const Table& samples, double reference)
{
    Table references;
    for (const auto& sample : samples)
        references.emplace_back(sample.size(), reference);
    return Differences(samples, references);
}

Scaled PairDifferences(std::span<const double> a, std::span<const double> b)
{
    // Each table holds one sample, and b is the minuend.
    return Differences({{b.begin(), b.end()}}, {{a.begin(), a.end()}});
}

}
