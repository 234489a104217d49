#include "engine/ExpressionParser.h"

#include <muParser.h>

#include <cmath>
#include <locale.h>
#include <string>
#include <type_traits>

namespace {

double roundHalfAway(double v) { return std::round(v); }
double ceilOf(double v) { return std::ceil(v); }
double floorOf(double v) { return std::floor(v); }
double naturalLog(double v) { return std::log(v); }
double power(double x, double y) { return std::pow(x, y); }
double arcTangent2(double y, double x) { return std::atan2(y, x); }
double larger(double a, double b) { return std::fmax(a, b); }
double smaller(double a, double b) { return std::fmin(a, b); }
double absolute(double v) { return std::fabs(v); }
double arcCosine(double v) { return std::acos(v); }
double arcSine(double v) { return std::asin(v); }
double arcTangent(double v) { return std::atan(v); }
double cosine(double v) { return std::cos(v); }
double exponential(double v) { return std::exp(v); }
double sine(double v) { return std::sin(v); }
double squareRoot(double v) { return std::sqrt(v); }
double tangent(double v) { return std::tan(v); }

// A number literal: digits with an optional point, and an exponent when digits
// follow the "e". Read like any other arithmetic, so a literal beyond the
// double range is an infinity (and one below it 0) where the library's own
// reading would refuse it.
// The text begins at the literal; position is advanced past it.
int numberLiteral(const mu::char_type* text, int* position, mu::value_type* value)
{
    const mu::char_type* start = text;
    const mu::char_type* p = start;
    int digits = 0;
    while (*p >= '0' && *p <= '9')
        ++p, ++digits;
    if (*p == '.') {
        ++p;
        while (*p >= '0' && *p <= '9')
            ++p, ++digits;
    }
    if (digits == 0)
        return 0;
    if (*p == 'e' || *p == 'E') {
        const mu::char_type* q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        if (*q >= '0' && *q <= '9') {
            while (*q >= '0' && *q <= '9')
                ++q;
            p = q;
        }
    }
    // The point is the decimal point whatever the user's locale says.
    static const locale_t pointLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    const std::string literal(start, p);
    *value = strtod_l(literal.c_str(), nullptr, pointLocale);
    *position += int(p - start);
    return 1;
}

// Only the functions the function menu offers; the library's own functions and
// constants (sinh, ln, sum, _pi, ...) are unknown names.
void defineLanguage(mu::Parser& parser)
{
    parser.ClearFun();
    parser.ClearConst();
    parser.AddValIdent(numberLiteral);
    parser.DefineFun("abs", absolute);
    parser.DefineFun("acos", arcCosine);
    parser.DefineFun("asin", arcSine);
    parser.DefineFun("atan", arcTangent);
    parser.DefineFun("atan2", arcTangent2);
    parser.DefineFun("ceil", ceilOf);
    parser.DefineFun("cos", cosine);
    parser.DefineFun("exp", exponential);
    parser.DefineFun("floor", floorOf);
    parser.DefineFun("log", naturalLog);
    parser.DefineFun("max", larger);
    parser.DefineFun("min", smaller);
    parser.DefineFun("pow", power);
    parser.DefineFun("round", roundHalfAway);
    parser.DefineFun("sin", sine);
    parser.DefineFun("sqrt", squareRoot);
    parser.DefineFun("tan", tangent);
}

void compileError(ExpressionOutcome* outcome, int position, const QString& message)
{
    outcome->kind = ExpressionOutcome::CompileError;
    outcome->position = position;
    outcome->message = message;
}

}  // namespace

extern "C" Q_DECL_EXPORT void tallymoor_parse_expression(const QString& expression, ExpressionOutcome* outcome)
{
    mu::Parser parser;
    try {
        defineLanguage(parser);
        parser.SetExpr(expression.toStdString());
        // Parses without evaluating; undefined names are collected, not rejected,
        // so they are checked here.
        if (!parser.GetUsedVar().empty())
            return compileError(outcome, 0, QStringLiteral("Unknown name"));
        if (parser.GetNumResults() != 1)
            return compileError(outcome, 0, QStringLiteral("Syntax error"));
    } catch (const mu::Parser::exception_type& e) {
        return compileError(outcome, int(e.GetPos()), QString::fromStdString(e.GetMsg()));
    }

    try {
        outcome->value = parser.Eval();
        outcome->kind = ExpressionOutcome::Value;
    } catch (const mu::Parser::exception_type& e) {
        outcome->kind = ExpressionOutcome::RuntimeError;
        outcome->message = QString::fromStdString(e.GetMsg());
    }
}

static_assert(std::is_same_v<decltype(&tallymoor_parse_expression), ParseExpression>);
