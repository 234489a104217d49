#include "stats/SampleMeasures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SampleMeasures {

double Mean(const StatsSamples& samples, int c)
{
    return Sum(samples, c) / samples.Count(c);
}

double Sum(const StatsSamples& samples, int c)
{
    double sum = 0;
    for (const double x : samples.Values(c))
        sum += x;
    return sum;
}

double Variance(const StatsSamples& samples, int c)
{
    const double mean = samples.Count(c) > 0 ? Mean(samples, c) : 0;
    double ss = 0;
    for (const double x : samples.Values(c))
        ss += (x - mean) * (x - mean);
    return ss / (samples.Count(c) - 1);
}

MinMaxMed CalculateMinMaxMed(const StatsSamples& samples, int c)
{
    const std::span<const double> values = samples.Values(c);
    const std::size_t n = values.size();
    if (n == 0)
        return {};
    std::vector<double> sorted(values.begin(), values.end());
    // NaN sorts last, so that the order stays a strict weak one.
    std::sort(sorted.begin(), sorted.end(),
              [](double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
    MinMaxMed result;
    result.Min = sorted.front();
    result.Max = sorted.back();
    result.Med = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    return result;
}

}
