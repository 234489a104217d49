#pragma once

#include <QString>

#include <optional>

// The texts of the F-probability calculator: how its fields are read and
// which keys they take, when it may calculate, and how a p is written.
namespace ProbabilityFields {

// A field's number: with "." as the decimal point when that reads the whole
// text, otherwise with the locale's decimal separator; never with group
// separators. So "3.125" is 3.125 in every locale and "0,5" is one half where
// the comma is the decimal separator. An empty field is 0; a text that is not
// wholly one number has none, and calculating with it is an input error.
std::optional<double> Read(const QString& text);

// The text a field is rewritten with after a calculation; Read gives the value back.
QString Plain(double value);

// The three inputs when they can be used: each field one number, F >= 0 and
// both degrees of freedom above 0.
struct Inputs {
    double F = 0;
    double dfn = 0;
    double dfd = 0;
};
std::optional<Inputs> Usable(const QString& fText, const QString& dfnText, const QString& dfdText);

// Whether Calculate may be pressed: exactly when its press can use the
// three fields, read as it reads them, so that it never finds one of them
// wrong. The correction has no say in it.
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
