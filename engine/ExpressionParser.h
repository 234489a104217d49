#pragma once

#include <QString>

// The expression library's side of the interpreter. It lives in a module of
// its own, loaded with the first expression evaluated, so that a run that
// never evaluates one never loads the library.

// What the library made of one expression.
struct ExpressionOutcome {
    enum Kind { Value, CompileError, RuntimeError };
    Kind kind = CompileError;
    double value = 0;
    // Of a compile error: where in the expression it was found, from 0.
    int position = 0;
    QString message;
};

// The module's one exported entry point: parses the expression in the
// interpreter's language and, when that succeeds, evaluates it.
using ParseExpression = void (*)(const QString& expression, ExpressionOutcome* outcome);
inline constexpr char ParseExpressionEntry[] = "tallymoor_parse_expression";
