#pragma once

#include <QString>
#include <array>
#include <span>

// The ten statistics samples of the Stats tab, kept as numbers so that a value
// reads back exactly whatever the locale's decimal separator. Samples are
// numbered 1 to 10 and values 1 to Capacity; index 0 of either holds none.
struct StatsSamples {
    static constexpr int SampleCount = 10;
    static constexpr int Capacity = 255;

    // StatsArray[c][i] is value i of sample c; positions above ArrayCount[c] are 0.
    std::array<std::array<double, Capacity + 1>, SampleCount + 1> StatsArray{};
    std::array<int, SampleCount + 1> ArrayCount{};

    // Appends the value to sample c; false, and nothing changes, when the
    // sample already holds Capacity values.
    bool Append(int c, double value);
    // Removes the last value of sample c; nothing when it is empty.
    void RemoveLast(int c);
    // Empties sample c.
    void Clear(int c);

    int Count(int c) const { return ArrayCount[c]; }
    // Values 1 to ArrayCount[c] of sample c, in the order they were entered.
    std::span<const double> Values(int c) const;

    // The values' texts for reading (NumberText::ReadableStr) joined by ", ";
    // "" for an empty sample.
    QString ListText(int c) const;
};
