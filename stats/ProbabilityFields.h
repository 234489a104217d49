#pragma once

#include <QString>

// The texts of the F-probability calculator: how its fields are read and
// which keys they take, when it may calculate, and how a p is written.
namespace ProbabilityFields {

// A field's number: with "." as the decimal point when that reads the whole
// text, otherwise with the locale's decimal separator (the leading number, 0
// for none); never with group separators. So "3.125" is 3.125 in every locale
// and "0,5" is one half where the comma is the decimal separator.
double Read(const QString& text);

// The text a field is rewritten with after a calculation; Read gives the value back.
QString Plain(double value);

// F >= 0 with both degrees of freedom above 0, the fields read as Read reads them.
bool CanCalculate(const QString& fText, const QString& dfnText, const QString& dfdText);

// Epsilon lies in [1e-15, 1].
bool EpsilonAccepted(double epsilon);

// "p = 0.00100000"; "p < 0.00000001" for a p at or below that; "p = " and the
// not-a-number text for a p that could not be computed.
QString OutputText(double p);

// True when a typed key is refused: the fields take control characters and
// keys that type nothing, and the characters of "1234567890,."; never the
// forward Delete, recognised by its key code since its text may be empty.
bool KeyRefused(int key, const QString& text);

}
