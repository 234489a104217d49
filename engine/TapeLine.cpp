/*
 * Builds each tape line as the readable value, right-aligned in the value column, followed by its
 * marker.
 */
#include "engine/TapeLine.h"

#include "engine/NumberText.h"

namespace TapeLine {

QString Padded(double value)
{
    return NumberText::ReadableStr(value).rightJustified(ValueWidth, QLatin1Char(' '));
}

QString Line(double value, const QString& marker)
{
    return Padded(value) + marker + LineEnd;
}

}
