#include "stats/SampleMeasures.h"

#include "stats/Deviations.h"
#include "stats/ExactSum.h"
#include "stats/TwoDoubles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace SampleMeasures {

namespace {

// The middle of two values, without the overflow of their sum.
double Middle(double a, double b)
{
    const double sum = a + b;
    return std::isfinite(sum) ? sum / 2 : a / 2 + b / 2;
}

ExactSum SumOf(std::span<const double> values)
{
    ExactSum sum;
    for (const double x : values)
        sum.Add(x);
    return sum;
}

}

// The exact sum, so that neither a partial sum's overflow nor its rounding
// reaches the mean.
double Mean(const StatsSamples& samples, int c)
{
    const int n = samples.Count(c);
    if (n == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return SumOf(samples.Values(c)).DividedBy(n);
}

double Sum(const StatsSamples& samples, int c)
{
    return SumOf(samples.Values(c)).Rounded();
}

// About a value of the sample, whose differences from the others are exact
// where the values lie close together, and scaled before squaring.
Spread SpreadOf(const StatsSamples& samples, int c)
{
    const std::span<const double> values = samples.Values(c);
    const double n = double(values.size());
    const Deviations::Scaled scaled =
        Deviations::FromReference({{values.begin(), values.end()}}, values.empty() ? 0 : values.front());
    std::vector<TwoDoubles> differences;
    for (std::size_t i = 0; i < values.size(); ++i)
        differences.push_back({scaled.samples[0][i], scaled.errors[0][i]});

    TwoDoubles total;
    for (const TwoDoubles d : differences)
        total = total + d;
    const TwoDoubles mean = total.DividedBy(n);
    TwoDoubles squares;
    for (const TwoDoubles d : differences)
        squares = squares + (d + -mean).Squared();

    const TwoDoubles variance = squares.DividedBy(n - 1);
    Spread spread;
    spread.Variance = std::ldexp(variance.Rounded(), 2 * scaled.exponent);
    spread.SD = std::ldexp(variance.Root(), scaled.exponent);
    spread.SEM = std::ldexp(squares.DividedBy(n * (n - 1)).Root(), scaled.exponent);
    return spread;
}

double Variance(const StatsSamples& samples, int c)
{
    return SpreadOf(samples, c).Variance;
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
    result.Med = n % 2 == 1 ? sorted[n / 2] : Middle(sorted[n / 2 - 1], sorted[n / 2]);
    return result;
}

}
