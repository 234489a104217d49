#pragma once

#include "stats/StatsSamples.h"

#include <QString>
#include <array>
#include <optional>
#include <span>

// Student's t-test of two statistics samples, unpaired or paired, computed as
// an analysis of variance with one degree of freedom between the two
// conditions: t is the square root of F and is shown without sign.
namespace TTest {

enum class Error {
    None,
    NotTwoSamples,  // not exactly two boxes checked
    EmptySample,    // a chosen sample holds no value
    UnequalSizes,   // paired test of samples of different sizes
};

// The user error message ("" for None).
QString Message(Error error);

// The two samples of the checked boxes (box i stands for sample i + 1): A is
// the lower-numbered one.
struct Selection {
    int a = 0;
    int b = 0;
    Error error = Error::None;
};
Selection Select(const std::array<bool, StatsSamples::SampleCount>& checked, const StatsSamples& samples,
                 bool paired);

struct Statistic {
    double F = 0;
    double df = 0;
};
// Unpaired: unweighted-means analysis of two groups (harmonic mean of the
// sizes), which for two groups is the pooled-variance t. Paired: from the pair
// differences (B - A), sizes equal. Deviations are summed in a second pass,
// from values less a reference value of the data, so that a common offset
// changes nothing, and scaled by a power of two, so that neither does a
// common factor.
// No guard on the arithmetic: df 0 or a zero error sum follow IEEE rules.
Statistic Compute(std::span<const double> a, std::span<const double> b, bool paired);

// The label text, "t (4) = 3.674, p = 0.0213"; without p, or with a t that
// is not a finite number, the number texts' not-a-number text stands in the
// place of p.
QString ResultText(double df, double t, std::optional<double> p);
// The two tape lines, " t(4)=3.674" and "    p=0.0213", each ending in lineEnd.
QString TapeLines(double df, double t, std::optional<double> p, const QString& lineEnd);

}
