#include "stats/Anova.h"

#include "engine/NumberText.h"
#include "engine/TapeLine.h"
#include "stats/Deviations.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace Anova {

namespace {

double mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double squaredDeviations(const std::vector<double>& values, double centre)
{
    double sum = 0;
    for (double x : values)
        sum += (x - centre) * (x - centre);
    return sum;
}

// The values less a reference value of the data, the first one. The analysis
// does not change with a common offset or factor, but values far from zero
// that differ little lose their differences to rounding in sums and means, and
// very large or small ones their squares to overflow or underflow.
std::vector<std::vector<double>> AboutReference(const std::vector<std::vector<double>>& samples)
{
    return Deviations::FromReference(samples, samples.front().front()).samples;
}

QString degreesText(const Result& result)
{
    return QString::number(result.dfn) + "," + NumberText::Str(result.dfd);
}

// An F that is not a finite number comes of no spread within the samples or no
// error degrees of freedom, not of a sure difference: no p is claimed for it.
QString pText(const Result& result, double p)
{
    return NumberText::Format(std::isfinite(result.F) ? p : std::numeric_limits<double>::quiet_NaN(), "-0.0000");
}

}

QString InputError(const std::vector<int>& sizes, Design design)
{
    for (int size : sizes)
        if (size < 1)
            return EmptySampleMessage;
    if (sizes.size() < 3)
        return TooFewSamplesMessage;
    if (design == Design::RepeatedMeasures)
        for (std::size_t j = 1; j < sizes.size(); ++j)
            if (sizes[j] != sizes[j - 1])
                return UnequalSizesMessage;
    return {};
}

Result BetweenGroups(const std::vector<std::vector<double>>& values)
{
    const std::vector<std::vector<double>> samples = AboutReference(values);
    const int k = int(samples.size());
    std::vector<double> means;
    double withinSum = 0;
    double reciprocalSizes = 0;
    double dfd = 0;
    for (const auto& sample : samples) {
        const double m = mean(sample);
        means.push_back(m);
        withinSum += squaredDeviations(sample, m);
        reciprocalSizes += 1.0 / double(sample.size());
        dfd += double(sample.size()) - 1;
    }
    const double harmonicSize = k / reciprocalSizes;
    const double betweenSum = harmonicSize * squaredDeviations(means, mean(means));

    Result result;
    result.dfn = k - 1;
    result.dfd = dfd;
    result.F = (betweenSum / result.dfn) / (withinSum / dfd);
    return result;
}

Result RepeatedMeasures(const std::vector<std::vector<double>>& values)
{
    const std::vector<std::vector<double>> samples = AboutReference(values);
    const int k = int(samples.size());
    const std::size_t n = samples.front().size();

    std::vector<double> conditionMeans;
    double grandTotal = 0;
    for (const auto& sample : samples) {
        conditionMeans.push_back(mean(sample));
        grandTotal += std::accumulate(sample.begin(), sample.end(), 0.0);
    }
    const double grandMean = grandTotal / (double(k) * double(n));

    std::vector<double> subjectMeans(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        for (const auto& sample : samples)
            subjectMeans[i] += sample[i];
        subjectMeans[i] /= k;
    }

    const double conditionSum = double(n) * squaredDeviations(conditionMeans, grandMean);
    double errorSum = 0;
    for (int j = 0; j < k; ++j)
        for (std::size_t i = 0; i < n; ++i) {
            const double residual = samples[j][i] - conditionMeans[j] - subjectMeans[i] + grandMean;
            errorSum += residual * residual;
        }

    Result result;
    result.dfn = k - 1;
    result.dfd = double(result.dfn) * (double(n) - 1);
    result.F = (conditionSum / result.dfn) / (errorSum / result.dfd);
    return result;
}

Result Analyse(const std::vector<std::vector<double>>& samples, Design design)
{
    return design == Design::BetweenGroups ? BetweenGroups(samples) : RepeatedMeasures(samples);
}

QString ResultText(const Result& result, double p)
{
    return "F (" + degreesText(result) + ") = " + NumberText::Format(result.F, "-0.000") + ", p = " + pText(result, p);
}

QString TapeLines(const Result& result, double p)
{
    return " F(" + degreesText(result) + ")=" + NumberText::Format(result.F, "-0.000") + TapeLine::LineEnd +
           "      p=" + pText(result, p) + TapeLine::LineEnd;
}

}
