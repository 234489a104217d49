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
    auto single = [](double value) { return NumberText::StrSingle(float(value)); };
    return "N=" + QString::number(n) + cr + "Min=" + single(measures.min) + cr + "Max=" + single(measures.max) + cr +
           "Mean=" + single(measures.mean) + cr + "Med=" + single(measures.median) + cr + "Var=" +
           single(variance) + cr + "Sum=" + single(measures.sum) + cr + "SD=" + NumberText::Str(sd) + cr +
           "SEM=" + NumberText::Str(sem) + cr;
}

}
