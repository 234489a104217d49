#include "stats/DescriptivesReport.h"

#include "engine/NumberText.h"

#include <cmath>
#include <limits>

namespace DescriptivesReport {

QString Build(const Measures& measures)
{
    const int n = measures.count;
    if (n <= 0)
        return {};
    const double variance = n == 1 ? std::numeric_limits<double>::quiet_NaN() : measures.variance;
    const double sd = std::sqrt(variance);
    const double sem = sd / std::sqrt(double(n));
    const QChar cr(13);
    using NumberText::Str;
    return "N=" + QString::number(n) + cr + "Min=" + Str(measures.min) + cr + "Max=" + Str(measures.max) + cr +
           "Mean=" + Str(measures.mean) + cr + "Med=" + Str(measures.median) + cr + "Var=" + Str(variance) + cr +
           "Sum=" + Str(measures.sum) + cr + "SD=" + Str(sd) + cr + "SEM=" + Str(sem) + cr;
}

}
