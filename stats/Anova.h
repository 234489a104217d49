#pragma once

#include <QString>
#include <vector>

// One-way analysis of variance over three to ten samples, between groups or
// with repeated measures. Computed in double precision from the values less
// the first one, scaled by a power of two, and from deviations taken in a
// second pass, so that values close together do not cancel and neither a
// common offset nor a common factor changes anything.
namespace Anova {

enum class Design { BetweenGroups, RepeatedMeasures };

// The analysis without its probability: F on dfn and dfd degrees of freedom.
// dfd is a whole number; F is infinite or not a number when an error sum or
// dfd is zero.
struct Result {
    int dfn = 0;
    double dfd = 0;
    double F = 0;
};

// Messages of the three input errors, in the order they are tested.
inline const QString EmptySampleMessage = QStringLiteral(
    "User Error. One or more of the selected samples do not contain any values. Please check samples and try again.");
inline const QString TooFewSamplesMessage = QStringLiteral(
    "User Error. You must select three or more samples. Please reselect samples to compare and try again.");
inline const QString UnequalSizesMessage = QStringLiteral(
    "User Error. All sample sizes must contain the same number of values for repeated measures ANOVA. Please "
    "check samples and try again.");

// The message of the first input error of the chosen samples (their sizes, in
// order), or an empty text when they can be analysed.
QString InputError(const std::vector<int>& sizes, Design design);

// Unweighted-means analysis: every sample mean counts alike around the mean
// of the means, scaled by the harmonic mean of the sizes; with equal sizes the
// usual one-way analysis. Needs samples that pass InputError.
Result BetweenGroups(const std::vector<std::vector<double>>& samples);

// The samples are the conditions, the i-th value of each the i-th subject.
// The error sum is the sum of squared residuals, never negative. Needs samples
// that pass InputError.
Result RepeatedMeasures(const std::vector<std::vector<double>>& samples);

Result Analyse(const std::vector<std::vector<double>>& samples, Design design);

// "F (2,6) = 27.000, p = 0.0010"; a p that is not a number, and any p of an F
// that is not a finite number, is written as the not-a-number text.
QString ResultText(const Result& result, double p);

// The two tape lines " F(2,6)=27.000" and "      p=0.0010", each ended by
// the tape's line end.
QString TapeLines(const Result& result, double p);

}
