#pragma once

#include "stats/StatsSamples.h"

// Measures of one sample, in double precision; a sum, a mean or a median is
// infinite only where the value itself lies beyond the double range. Like the
// samples they take the sample number (1 to 10). None reports an error: an empty sample gives NaN
// for the mean and the sum 0, a sample of one value a NaN variance, and the
// callers decide what to show.
// The sum is the exact sum of the values rounded once, the mean the exact sum
// divided by the count rounded once.
namespace SampleMeasures {

double Mean(const StatsSamples& samples, int c);
double Sum(const StatsSamples& samples, int c);
// The spread of a sample about its mean: the sample variance (divisor n - 1),
// the standard deviation and the standard error of the mean. Each is the
// exact value for the sample's numbers rounded to the nearest double (below
// the normal range, to within its last digit), so it is finite wherever it
// fits: the SD of {1e300, 2e300} is, its square, the variance, is not. The
// variance is -0 for an empty sample; all three are NaN for one value.
struct Spread {
    double Variance = 0;
    double SD = 0;
    double SEM = 0;
};
Spread SpreadOf(const StatsSamples& samples, int c);
double Variance(const StatsSamples& samples, int c);

struct MinMaxMed {
    double Min = 0;
    double Max = 0;
    double Med = 0;
};
// Minimum, maximum and median of sample c; all three 0 for an empty sample.
MinMaxMed CalculateMinMaxMed(const StatsSamples& samples, int c);

}
