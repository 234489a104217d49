/*
 * Decides which two samples a t-test may use, computes its statistic and words its results and
 * errors. Select turns the ten check boxes into two sample numbers or an error. Compute needs the
 * two samples Select accepted; for a paired or independent test it gives the degrees of freedom
 * and F, the square of t. ResultText and TapeLines format df, t and p, and show p as NaN text when
 * t is not finite or no p exists.
 */
#include "stats/TTest.h"

#include "engine/NumberText.h"
#include "stats/Deviations.h"

#include <cmath>
#include <limits>
#include <vector>

namespace TTest {

namespace {

// Plain summation; an empty span gives 0 / 0, which is NaN.
double MeanOf(std::span<const double> values)
{
    double sum = 0;
    for (const double x : values)
        sum += x;
    return sum / static_cast<double>(values.size());
}

// Sum of squared deviations from the mean, in a second pass.
double SumOfSquares(std::span<const double> values, double mean)
{
    double ss = 0;
    for (const double x : values)
        ss += (x - mean) * (x - mean);
    return ss;
}

QString DfText(double df)
{
    return NumberText::Str(df);
}

QString TText(double t)
{
    return NumberText::Format(t, QStringLiteral("-0.000"));
}

// A t that is not a finite number comes of no spread within the samples or no
// degrees of freedom, not of a sure difference: no p is claimed for it.
QString PText(double t, std::optional<double> p)
{
    return p && std::isfinite(t) ? NumberText::Format(*p, QStringLiteral("-0.0000"))
                                 : NumberText::Str(std::numeric_limits<double>::quiet_NaN());
}

}

QString Message(Error error)
{
    switch (error) {
    case Error::NotTwoSamples:
        return QStringLiteral("User Error. You must select two samples for a t-test. Please reselect samples to "
                              "compare and try again.");
    case Error::EmptySample:
        return QStringLiteral("User Error. One or more of the selected samples do not contain any values. Please "
                              "check samples and try again.");
    case Error::UnequalSizes:
        return QStringLiteral("User Error. Both samples must contain the same number of values for a paired "
                              "t-test. Please check samples and try again.");
    // Error::None has no message and yields the empty string.
    case Error::None:
        break;
    }
    return {};
}

Selection Select(const std::array<bool, StatsSamples::SampleCount>& checked, const StatsSamples& samples,
                 bool paired)
{
    // Counts every checked box but keeps only the first two, as sample numbers i + 1. Boxes at
    // indices 2 and 5 give a = 3 and b = 6; a third checked box makes the count 3 and the error
    // NotTwoSamples.
    Selection chosen;
    int count = 0;
    for (int i = 0; i < StatsSamples::SampleCount; ++i) {
        if (!checked[i])
            continue;
        ++count;
        if (count == 1)
            chosen.a = i + 1;
        else if (count == 2)
            chosen.b = i + 1;
    }
    // Checked in this order, so only one error is reported: the count first, then emptiness, then
    // unequal sizes for a paired test only.
    if (count != 2)
        chosen.error = Error::NotTwoSamples;
    else if (samples.Count(chosen.a) < 1 || samples.Count(chosen.b) < 1)
        chosen.error = Error::EmptySample;
    else if (paired && samples.Count(chosen.a) != samples.Count(chosen.b))
        chosen.error = Error::UnequalSizes;
    return chosen;
}

Statistic Compute(std::span<const double> a, std::span<const double> b, bool paired)
{
    Statistic s;
    if (paired) {
        const std::size_t n = a.size();
        const std::vector<double> differences = Deviations::PairDifferences(a, b).samples.front();
        // F = n·mean² / (SS / (n - 1)) is the paired t squared. For example, differences {1, 3}
        // give mean 2, SS 2, df 1 and F = 2·4 / 2 = 4, so t = 2.
        const double mean = MeanOf(differences);
        s.df = static_cast<double>(n) - 1;
        // Conditions sum of squares over the error mean square.
        s.F = static_cast<double>(n) * mean * mean / (SumOfSquares(differences, mean) / s.df);
        return s;
    }
    const Deviations::Scaled scaled =
        Deviations::FromReference({{a.begin(), a.end()}, {b.begin(), b.end()}}, a.front());
    const std::vector<double>& fromA = scaled.samples[0];
    const std::vector<double>& fromB = scaled.samples[1];
    const double nA = static_cast<double>(fromA.size());
    const double nB = static_cast<double>(fromB.size());
    const double mA = MeanOf(fromA);
    const double mB = MeanOf(fromB);
    const double grand = (mA + mB) / 2;
    // The harmonic mean of the two sizes: nA = 4 and nB = 12 give 2 / (0.25 + 0.0833) = 6, and
    // equal sizes give n.
    const double harmonic = 2 / (1 / nA + 1 / nB);
    // Equals harmonic·(mA - mB)² / 2, so F = (mA - mB)² / (pooled variance·(1/nA + 1/nB)), the
    // pooled t squared.
    const double between = harmonic * ((mA - grand) * (mA - grand) + (mB - grand) * (mB - grand));
    const double within = SumOfSquares(fromA, mA) + SumOfSquares(fromB, mB);
    // nA + nB - 2: 4 and 12 values give 14.
    s.df = (nA - 1) + (nB - 1);
    s.F = between / (within / s.df);
    return s;
}

QString ResultText(double df, double t, std::optional<double> p)
{
    // t is written to three places and p to four, using the patterns above.
    return QStringLiteral("t (") + DfText(df) + QStringLiteral(") = ") + TText(t) + QStringLiteral(", p = ")
         + PText(t, p);
}

QString TapeLines(double df, double t, std::optional<double> p, const QString& lineEnd)
{
    // The same pieces as ResultText, split over two lines that each end with lineEnd; the p line
    // is indented four spaces.
    return QStringLiteral(" t(") + DfText(df) + QStringLiteral(")=") + TText(t) + lineEnd + QStringLiteral("    p=")
         + PText(t, p) + lineEnd;
}

}
