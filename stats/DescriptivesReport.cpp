#include "stats/DescriptivesReport.h"

#include "engine/NumberText.h"

#include <limits>

namespace DescriptivesReport {

QString Build(const Measures& measures)
{
    const int n = measures.count;
    if (n <= 0)
        return {};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double variance = n == 1 ? nan : measures.variance;
    const double sd = n == 1 ? nan : measures.sd;
    const double sem = n == 1 ? nan : measures.sem;
    const QChar cr(13);
    using NumberText::Str;
    return "N=" + QString::number(n) + cr + "Min=" + Str(measures.min) + cr + "Max=" + Str(measures.max) + cr +
           "Mean=" + Str(measures.mean) + cr + "Med=" + Str(measures.median) + cr + "Var=" + Str(variance) + cr +
           "Sum=" + Str(measures.sum) + cr + "SD=" + Str(sd) + cr + "SEM=" + Str(sem) + cr;
}

}
