/*
 * Keeps each sample's values 1-based in StatsArray, with its count in ArrayCount. Every change
 * keeps the slots above the count at 0.
 */
#include "stats/StatsSamples.h"

#include "engine/NumberText.h"

bool StatsSamples::Append(int c, double value)
{
    if (ArrayCount[c] >= Capacity)
        return false;
    // Counting first puts the first value at index 1; index 0 is never used.
    ArrayCount[c] += 1;
    StatsArray[c][ArrayCount[c]] = value;
    return true;
}

void StatsSamples::RemoveLast(int c)
{
    if (ArrayCount[c] < 1)
        return;
    // Zeroing before shrinking keeps every slot above the count at 0.
    StatsArray[c][ArrayCount[c]] = 0;
    ArrayCount[c] -= 1;
}

void StatsSamples::Clear(int c)
{
    StatsArray[c].fill(0);
    ArrayCount[c] = 0;
}

std::span<const double> StatsSamples::Values(int c) const
{
    return std::span<const double>(StatsArray[c]).subspan(1, ArrayCount[c]);
}

QString StatsSamples::ListText(int c) const
{
    QString text;
    for (const double value : Values(c)) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += NumberText::ReadableStr(value);
    }
    return text;
}
