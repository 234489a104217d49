#include "stats/SampleMeasures.h"

#include "stats/Deviations.h"
#include "stats/TwoDoubles.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SampleMeasures {

namespace {

// A sum of Capacity values scaled down by this power of two stays finite.
constexpr int OverflowScale = 8;
static_assert(StatsSamples::Capacity < (1 << OverflowScale));

// The middle of two values, without the overflow of their sum.
double Middle(double a, double b)
{
    const double sum = a + b;
    return std::isfinite(sum) ? sum / 2 : a / 2 + b / 2;
}

// The sum of the values scaled down by a power of two, which changes none of
// their digits and keeps every partial sum finite.
double ScaledSum(std::span<const double> values)
{
    double scaled = 0;
    for (const double x : values)
        scaled += std::ldexp(x, -OverflowScale);
    return scaled;
}

}

// A partial sum may overflow where the sum or the mean does not; the scaled
// sum then gives them.
double Mean(const StatsSamples& samples, int c)
{
    const double sum = Sum(samples, c);
    if (std::isfinite(sum))
        return sum / samples.Count(c);
    return std::ldexp(ScaledSum(samples.Values(c)) / samples.Count(c), OverflowScale);
}

double Sum(const StatsSamples& samples, int c)
{
    double sum = 0;
    for (const double x : samples.Values(c))
        sum += x;
    if (std::isfinite(sum))
        return sum;
    return std::ldexp(ScaledSum(samples.Values(c)), OverflowScale);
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
