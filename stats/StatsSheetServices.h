#pragma once

#include "stats/DescriptivesReport.h"

#include <QString>
#include <vector>

class CalcWindow;
class QWidget;

// What the analysis-of-variance, probability and descriptives sheets take
// from the rest of the statistics code: the samples, their measures, the F
// probability and the error sheets.
namespace StatsSheetServices {

int SampleSize(const CalcWindow& calc, int sample);
std::vector<double> SampleValues(const CalcWindow& calc, int sample);
DescriptivesReport::Measures Measures(CalcWindow& calc, int sample);
double Probability(CalcWindow& calc, double dfn, double dfd, double F);

// Beeps, shows the statistics error sheet with the message and names the
// sheet that the error sheet's OK reopens ("ANOVA" or "ttest").
void ReportStatsError(const QString& message, const QString& errorType);
// The probability window's error sheets: the input error at once over that
// window, the epsilon error on the main window.
void ShowInputError(QWidget* probabilityWindow);
void ShowEpsilonError();

// Registers the three sheets under the names the Stats keys open them by.
void RegisterSheets();

}
