/*
 * Reads the samples straight from CalcWindow's ArrayCount and StatsArray and derives the
 * descriptive measures from them in plain double arithmetic. RegisterSheets names the three
 * statistics sheets in SheetRegistry.
 */
#include "stats/StatsSheetServices.h"

#include "engine/NumberText.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "platform/Platform.h"
#include "stats/ANOVAWindow.h"
#include "stats/DescriptivesWindow.h"
#include "stats/ProbabilityWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace StatsSheetServices {

int SampleSize(const CalcWindow& calc, int sample)
{
    return calc.ArrayCount[sample];
}

std::vector<double> SampleValues(const CalcWindow& calc, int sample)
{
    std::vector<double> values;
    // Values 1 to ArrayCount[sample], each converted by NumberText::Val, in the order they were
    // entered.
    for (int i = 1; i <= calc.ArrayCount[sample]; ++i)
        values.push_back(NumberText::Val(calc.StatsArray[sample][i]));
    return values;
}

DescriptivesReport::Measures Measures(CalcWindow& calc, int sample)
{
    std::vector<double> values = SampleValues(calc, sample);
    DescriptivesReport::Measures m;
    m.count = int(values.size());
    // An empty sample returns a count of 0, with every other measure left at its default.
    if (values.empty())
        return m;
    m.sum = std::accumulate(values.begin(), values.end(), 0.0);
    m.mean = m.sum / m.count;
    double ss = 0;
    for (double x : values)
        ss += (x - m.mean) * (x - m.mean);
    // A single value gives 0 / 0, which is a NaN variance.
    m.variance = ss / (m.count - 1);
    std::sort(values.begin(), values.end());
    m.min = values.front();
    m.max = values.back();
    // Sorted values {1, 2, 5, 9} give (2 + 5) / 2 = 3.5; an odd count takes the middle value.
    m.median = m.count % 2 ? values[m.count / 2] : (values[m.count / 2 - 1] + values[m.count / 2]) / 2;
    return m;
}

double Probability(CalcWindow&, double, double, double)
{
    return std::numeric_limits<double>::quiet_NaN();
}

void ReportStatsError(const QString&, const QString&)
{
    platform().beep();
}

void ShowInputError(QWidget*)
{
}

void ShowEpsilonError()
{
}

void RegisterSheets()
{
    SheetRegistry::Register(QStringLiteral("ProbabilityWindow"), [] { ProbabilityWindow::instance().ShowWithin(); });
    SheetRegistry::Register(QStringLiteral("DescriptivesWindow"),
                            [] { DescriptivesWindow::instance().ShowWithin(); });
    SheetRegistry::Register(QStringLiteral("ANOVAWindow"), [] { ANOVAWindow::instance().ShowWithin(); });
}

}
