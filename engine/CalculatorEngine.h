#pragma once

#include <QString>

#include <functional>
#include <optional>

// The expression tab's interpreter. It runs exactly one kind of script,
//     Print Str(<expression>)
// (keywords in any letter case), so typed text can never do more than compute
// a number. The expression language:
//  - numbers with "." as the decimal point and an optional exponent ("1.5e3");
//  - the operators + - * / and ^ (power), unary minus and plus (a run of them
//    reads as the product of its signs: "2*--3" is 6), parentheses,
//    and the comparison, logical and conditional operators of the expression
//    library (they yield numbers too);
//  - exactly the 17 functions of the function menu, lower case:
//    abs acos asin atan atan2(y,x) ceil cos exp floor log (natural) max(a,b)
//    min(a,b) pow(x,y) round (half away from zero) sin sqrt tan;
//    trigonometric functions work in radians.
// The printed text is the value's text for reading (NumberText::ReadableStr),
// which may be rounded ("0.3" for 0.1+0.2); PrintedValue keeps the value
// whole. An infinite or not-a-number value prints "INF" or "NAN".
// A source of any other form, a syntax error, an unknown name or an empty
// expression is a compile error; a failure while evaluating a well-formed
// expression is a runtime error. Every outcome is delivered before Run returns.
// The expression library is loaded with the first expression that is not
// empty; when it cannot be loaded, no expression compiles, and Unavailable
// (or, without it, CompilerError) reports that with EvaluatorMissing.
class CalculatorEngine {
public:
    QString Source;
    // The value whose text the last Run printed; none when it printed nothing.
    std::optional<double> PrintedValue;

    std::function<void(const QString& text)> Print;
    // Never asked by the scripts this interpreter accepts; kept for the contract.
    std::function<QString(const QString& prompt)> Input;
    std::function<void(int line, int column, const QString& message)> CompilerError;
    std::function<void(int line, const QString& message)> RuntimeError;
    std::function<void(const QString& message)> Unavailable;

    static const QString EvaluatorMissing;

    // Compiles Source and, when that succeeds, runs it.
    void Run();
};
