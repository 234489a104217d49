/*
 * Applies the probability calculator's field rules over NumberText: reading and writing fields,
 * deciding usability, the epsilon range and the key filter. CanCalculate is just Usable, so the
 * button state and the calculation read the fields the same way.
 */
#include "stats/ProbabilityFields.h"

#include "engine/NumberText.h"

#include <Qt>
#include <cmath>

namespace ProbabilityFields {

std::optional<double> Read(const QString& text)
{
    return NumberText::WholeFieldValue(text);
}

QString Plain(double value)
{
    return NumberText::Str(value);
}

std::optional<Inputs> Usable(const QString& fText, const QString& dfnText, const QString& dfdText)
{
    const std::optional<double> F = Read(fText);
    const std::optional<double> dfn = Read(dfnText);
    const std::optional<double> dfd = Read(dfdText);
    // F may be 0 but each degree of freedom must be positive: "0", "1", "1" is usable; "1", "0",
    // "5" is not.
    if (F && dfn && dfd && *F >= 0 && *dfn > 0 && *dfd > 0)
        return Inputs{*F, *dfn, *dfd};
    return std::nullopt;
}

bool CanCalculate(const QString& fText, const QString& dfnText, const QString& dfdText)
{
    return Usable(fText, dfnText, dfdText).has_value();
}

bool EpsilonAccepted(double epsilon)
{
    // For example, 1e-16 is refused and 1 is accepted.
    return epsilon >= 1e-15 && epsilon <= 1;
}

QString OutputText(double p)
{
    if (std::isnan(p))
        return "p = " + NumberText::Str(p);
    // The test is strict, so a p of exactly 0.00000001 is written as "p < 0.00000001".
    if (p > 0.00000001)
        return "p = " + NumberText::Format(p, "0.00000000");
    return QStringLiteral("p < 0.00000001");
}

bool KeyRefused(int key, const QString& text)
{
    if (key == Qt::Key_Delete)
        return true;
    // An empty text or a leading control character passes, so keys such as Backspace and arrows
    // still reach the field.
    if (text.isEmpty() || text.at(0).unicode() < 32)
        return false;
    static const QString allowed = QStringLiteral("1234567890,.");
    // A text of several characters is refused if any one of them is outside the allowed set.
    for (const QChar c : text)
        if (!allowed.contains(c))
            return true;
    return false;
}

}
