#pragma once

#include <span>
#include <vector>

// Differences of sample values, divided by a power of two before anything is
// squared. Whatever the scale of the data, the largest difference then lies
// between 1/2 and 1, so that no square or sum of squares overflows or
// underflows. Dividing by a power of two changes no digit; a ratio of sums of
// squares, such as F, does not change with it, and a sum of squares of the
// differences themselves is the scaled one times 2^(2 exponent).
namespace Deviations {

struct Scaled {
    std::vector<std::vector<double>> samples;  // the differences, scaled, in the places of the values
    std::vector<std::vector<double>> errors;   // what rounding left out of each: difference + error is exact
    int exponent = 0;                          // the differences are the scaled ones times 2^exponent
};

// Every value less the reference. With a reference taken from the data, values
// far from zero that differ little keep their differences.
Scaled FromReference(const std::vector<std::vector<double>>& samples, double reference);

// b[i] - a[i] for the pairs of two samples of one size.
Scaled PairDifferences(std::span<const double> a, std::span<const double> b);

}
