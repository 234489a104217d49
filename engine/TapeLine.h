#pragma once

#include <QString>

// The shape of the paper tape's lines. Every writer of the tape builds its
// line here so that the columns line up whatever key or window wrote it.
namespace TapeLine {

// Width of the value column; a longer number text is kept whole.
inline constexpr int ValueWidth = 14;

// Line end of every tape line (a carriage return).
inline const QString LineEnd = QStringLiteral("\r");

// Marker of a result line.
inline const QString ResultMarker = QStringLiteral("     \u25CA");

// The value's text for reading (NumberText::ReadableStr) with leading blanks
// up to ValueWidth characters; a longer text unchanged and uncut.
QString Padded(double value);

// An ordinary tape line: the value column, the 6-character marker and the
// line end.
QString Line(double value, const QString& marker);

}
