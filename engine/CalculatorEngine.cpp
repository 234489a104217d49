#include "engine/CalculatorEngine.h"

#include "engine/ExpressionParser.h"
#include "engine/NumberText.h"
#include "platform/ModuleEntry.h"

#include <QRegularExpression>

namespace {

// The expression library takes one unary sign before an operand, not a run
// of them ("--6" does not compile). A run of unary signs is read as the product
// of its signs, so each run is written as that one sign; blanks take the place
// of the others, so that error positions stay where the user typed.
QString withSingleUnarySigns(QString text)
{
    const auto isSign = [](QChar c) { return c == u'+' || c == u'-'; };
    // A sign right after an operand is the binary operator.
    const auto endsOperand = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u')'; };
    QChar previous;  // the last character before the run that is not blank
    for (qsizetype i = 0; i < text.size();) {
        if (!isSign(text[i])) {
            if (!text[i].isSpace())
                previous = text[i];
            ++i;
            continue;
        }
        QList<qsizetype> unary;
        qsizetype end = i;
        for (; end < text.size() && (isSign(text[end]) || text[end].isSpace()); ++end)
            if (isSign(text[end]))
                unary << end;
        if (endsOperand(previous))
            unary.removeFirst();
        if (unary.size() > 1) {
            bool negative = false;
            for (qsizetype at : unary) {
                negative ^= text[at] == u'-';
                text[at] = u' ';
            }
            text[unary.last()] = negative ? u'-' : u'+';
        }
        i = end;
    }
    return text;
}

ParseExpression moduleEntry()
{
    // Tried once; a loaded module stays for the process.
    static const auto entry = reinterpret_cast<ParseExpression>(ModuleEntry("tallymoor-expression", ParseExpressionEntry));
    return entry;
}

}  // namespace

const QString CalculatorEngine::EvaluatorMissing = QStringLiteral("Evaluator not installed");

void CalculatorEngine::Run()
{
    PrintedValue.reset();
    if (Source.trimmed().isEmpty())
        return;
    static const QRegularExpression statement(
        QStringLiteral(R"(\A(\s*print\s+str\s*\()(.*)\)\s*\z)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = statement.match(Source);
    auto compilerError = [this](int column, const QString& message) {
        if (CompilerError)
            CompilerError(1, column, message);
    };
    if (!match.hasMatch()) {
        compilerError(1, QStringLiteral("Syntax error"));
        return;
    }
    const int expressionColumn = int(match.capturedLength(1)) + 1;

    const QString expression = match.captured(2);
    // Known without the library, which then need not be loaded.
    if (expression.trimmed().isEmpty()) {
        compilerError(expressionColumn, QStringLiteral("Syntax error"));
        return;
    }
    const ParseExpression parse = moduleEntry();
    if (!parse) {
        if (Unavailable)
            Unavailable(EvaluatorMissing);
        else
            compilerError(expressionColumn, EvaluatorMissing);
        return;
    }
    ExpressionOutcome outcome;
    parse(withSingleUnarySigns(expression), &outcome);
    switch (outcome.kind) {
    case ExpressionOutcome::CompileError:
        compilerError(expressionColumn + outcome.position, outcome.message);
        return;
    case ExpressionOutcome::RuntimeError:
        if (RuntimeError)
            RuntimeError(1, outcome.message);
        return;
    case ExpressionOutcome::Value:
        PrintedValue = outcome.value;
        if (Print)
            Print(NumberText::ReadableStr(outcome.value));
        return;
    }
}
