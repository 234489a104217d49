#pragma once

#include <QString>

// The report of the descriptives sheet: nine lines "N=", "Min=", "Max=",
// "Mean=", "Med=", "Var=", "Sum=", "SD=" and "SEM=", each ended by a carriage
// return.
namespace DescriptivesReport {

// The measures of one sample, in double precision.
struct Measures {
    int count = 0;
    double min = 0;
    double max = 0;
    double mean = 0;
    double median = 0;
    double variance = 0;  // divisor count - 1
    double sum = 0;
    double sd = 0;        // standard deviation
    double sem = 0;       // standard error of the mean
};

// The report; empty for a sample without values. Every value is written in
// the plain double-precision text, so that Min, Max and Med show values of
// the sample itself. With one value the variance, SD and SEM are not numbers,
// whatever the value.
QString Build(const Measures& measures);

}
