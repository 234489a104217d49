/*
 * Turns measures computed elsewhere into the report text; it does no arithmetic, only deciding
 * which values show and writing each as text.
 */
#include "stats/DescriptivesReport.h"

#include "engine/NumberText.h"

#include <limits>

namespace DescriptivesReport {

QString Build(const Measures& measures)
{
    const int n = measures.count;
    // A negative count gives no report, like an empty sample.
    if (n <= 0)
        return {};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double variance = n == 1 ? nan : measures.variance;
    const double sd = n == 1 ? nan : measures.sd;
    const double sem = n == 1 ? nan : measures.sem;
    const QChar cr(13);
    const auto text = NumberText::ReadableStr;
    return "N=" + QString::number(n) + cr + "Min=" + text(measures.min) + cr + "Max=" + text(measures.max) + cr +
           "Mean=" + text(measures.mean) + cr + "Med=" + text(measures.median) + cr + "Var=" + text(variance) + cr +
           "Sum=" + text(measures.sum) + cr + "SD=" + text(sd) + cr + "SEM=" + text(sem) + cr;
}

}
