#pragma once

#include "stats/StatsSamples.h"

// Measures of one sample, in double precision; a sum, a mean or a median is
// infinite only where the value itself lies beyond the double range. Like the
// samples they take the sample number (1 to 10). None reports an error: an empty sample gives NaN
// for the mean and the sum 0, a sample of one value a NaN variance, and the
// callers decide what to show.
namespace SampleMeasures {

double Mean(const StatsSamples& samples, int c);
double Sum(const StatsSamples& samples, int c);
// Sample variance (divisor n - 1), the squared deviations from the mean
// summed in a second pass; -0 for an empty sample.
double Variance(const StatsSamples& samples, int c);

struct MinMaxMed {
    double Min = 0;
    double Max = 0;
    double Med = 0;
};
// Minimum, maximum and median of sample c; all three 0 for an empty sample.
MinMaxMed CalculateMinMaxMed(const StatsSamples& samples, int c);

}
