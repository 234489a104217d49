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

// The report; empty for a sample without values. Every value is written as
// the statistics list writes the sample's values (NumberText::ReadableStr),
// so Min, Max and Med read as in the list, and a spread such as 0.01 shows
// without the noise of binary arithmetic. With one value the variance, SD and
// SEM are not numbers, whatever the value.
QString Build(const Measures& measures);

}
