#include "engine/CalcMachine.h"

#include "engine/NumberText.h"
#include "engine/TapeLine.h"

#include <algorithm>
#include <cmath>

namespace {

// The degree factor of the forward functions: one unit in the last place above
// the double nearest pi/180. Only ever applied to angles reduced to at most 45
// degrees, where it makes sin 30 exactly 0.5.
constexpr double DegreeFactor = 0.0174532925199433;
constexpr double PiValue = 3.141592653589793;

// The cube root, exact where the operand is the cube of a whole number: the
// library's cbrt may miss it by a unit in the last place (27 gives
// 3.0000000000000004).
double CubeRoot(double x)
{
    const double root = std::cbrt(x);
    const double whole = std::round(root);
    return whole * whole * whole == x ? whole : root;
}

bool Is(const QString& name, const char* operation)
{
    return name.compare(QLatin1String(operation), Qt::CaseInsensitive) == 0;
}

// The angle in degrees reduced exactly to [-45, 45] and the quadrant it was
// taken from (0 to 3).
double ReduceDegrees(double x, int& quadrant)
{
    int quotient = 0;
    const double r = std::remquo(x, 90.0, &quotient);
    quadrant = quotient & 3;  // the low bits of the quotient are exact
    return r;
}

}

CalcMachine::CalcMachine(CalcMachineOutput& output) : out(output) {}

// ---- Display ---------------------------------------------------------------

void CalcMachine::UpdateDisplay()
{
    if (std::isinf(Result))
        ErrorHasOccurred(true, QStringLiteral("Error: Overflow."));
    else if (std::isnan(Result))
        ErrorHasOccurred(true, QStringLiteral("Error: Not a number."));
    else
        FormatResult(Result);
    UserIsTypingExponent = false;
}

QString CalcMachine::FormatResult(double value)
{
    const DisplayMasks masks = out.displayMasks();
    const double lo = NumberText::Val(masks.smallNegativeNumber);
    const double hi = NumberText::Val(masks.smallPositiveNumber);
    QString text;
    if (lo < value && value < hi && value != 0) {
        text = NumberText::Format(value, masks.exponentFormat);
    } else if (-1e70 < value && value < 1e70) {
        text = NumberText::Format(value, masks.noExponentFormat);
        if (text.size() >= 14)
            text = NumberText::Format(value, masks.exponentFormat);
    } else {
        text = NumberText::Format(value, masks.exponentFormat);
    }
    ShowSplit(text);
    return text;
}

void CalcMachine::ShowSplit(const QString& text)
{
    const qsizetype e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e >= 0)
        out.setDisplay(text.left(e), text.mid(e + 1));
    else
        out.setDisplay(text, QString());
}

void CalcMachine::ErrorHasOccurred(bool isError, const QString& message)
{
    if (isError) {
        out.playSound(KeySound::Error);
        out.setDisplay(QStringLiteral("Error."), out.exponentText());
    }
    ErrorShown = isError;
    out.showErrorState(isError, message);
}

void CalcMachine::DisplayMasksChanged()
{
    const bool typing = !ClearDisplay && !ClearDisplay2 && !StringResult.isEmpty();
    if (ErrorShown || UserIsTypingExponent || typing)
        return;
    FormatResult(Result);
}

QString CalcMachine::TypedText() const
{
    return EntryIsNegative ? QLatin1Char('-') + StringResult : StringResult;
}

void CalcMachine::ShowExponentEntry(const QString& digits)
{
    const QChar sign = ExponentIsNegative ? QLatin1Char('-') : QLatin1Char('+');
    QString label = sign + Exponent;
    if (ShownExponent != 0) {
        // The mantissa shown is the value's own, with its own exponent: the
        // label shows the sum, so that the display reads the number held.
        const int typed = Exponent.toInt();
        const int sum = ShownExponent + (ExponentIsNegative ? -typed : typed);
        label = (sum < 0 ? QLatin1Char('-') : QLatin1Char('+')) + QString::number(std::abs(sum));
    }
    out.setDisplay(digits, label);
    // A value that is not finite has no digits to scale: the error it shows stays.
    if (!ExponentMantissa.isEmpty())
        Result = NumberText::WithExponent(ExponentMantissa, label) + 0.0;  // no negative zero
}

void CalcMachine::TakeValueShown()
{
    ShownExponent = int(NumberText::Val(out.exponentText()));
    ExponentMantissa = NumberText::ExactText(Result, ShownExponent);
}

void CalcMachine::Tape(const QString& marker)
{
    out.writeToTape(TapeLine::Line(Result, marker));
}

// ---- Entry and pending operations --------------------------------------------

void CalcMachine::KeyType(int digit)
{
    const QString digitText = QString::number(digit);
    if (UserIsTypingExponent) {
        Exponent = (Exponent + digitText).left(3);
        ExponentIsNegative = false;
        ShowExponentEntry(out.displayText());
    } else {
        if (ClearDisplay || ClearDisplay2) {
            StringResult = digitText;
            EntryIsNegative = false;
        } else if (StringResult.size() < 12) {
            StringResult += digitText;
        }
        // The typed mantissa is the whole value: an exponent left from the
        // value shown before would make the display read another number.
        out.setDisplay(TypedText(), QString());
        Result = NumberText::CDbl(StringResult);
        if (EntryIsNegative)
            Result = -Result;
        ClearDisplay = false;
        ClearDisplay2 = false;
    }
    out.speakButton(digitText);
}

void CalcMachine::Calculate()
{
    CalculationFailed = false;
    const bool percent = Is(Calculation2, "Percent");
    if (percent) {
        Result = Stored * Result / 100;
        Tape(TapeLine::ResultMarker);
    } else if (!ClearDisplay) {
        bool applied = true;
        if (Is(Calculation2, "NthRoot"))
            Result = std::pow(Stored2, 1 / Result);
        else if (Is(Calculation2, "Power"))
            Result = std::pow(Stored2, Result);
        else if (Is(Calculation2, "LogBasen"))
            Result = std::log(Stored2) / std::log(Result);
        else if (Is(Calculation2, "DeltaPercent"))
            Result = (Stored2 - Result) / Result / 0.01;
        else if (Is(Calculation2, "Cnk") || Is(Calculation2, "Pnk")) {
            const std::optional<double> value =
                Is(Calculation2, "Cnk") ? out.computeCombinations() : out.computePermutations();
            if (!value) {
                // The error (if any) is on the display; k stays the value.
                CalculationFailed = true;
                Calculation = QStringLiteral("None");
                Calculation2 = QString();
                Stored = Result;
                ClearDisplay2 = false;
                if (!ErrorShown)
                    UpdateDisplay();
                return;
            }
            Result = *value;
        } else
            applied = false;
        if (applied)
            Tape(TapeLine::ResultMarker);
    }

    if (!percent) {
        if (!ClearDisplay) {
            if (Is(Calculation, "Add"))
                Result = Stored + Result;
            else if (Is(Calculation, "Subtract"))
                Result = Stored - Result;
            else if (Is(Calculation, "Multiply"))
                Result = Stored * Result;
            else if (Is(Calculation, "Divide"))
                Result = Stored / Result;
        }
        UpdateDisplay();
        Stored = Result;
        ClearDisplay2 = false;
    } else {
        // The percentage becomes the right operand of the pending arithmetic.
        UpdateDisplay();
    }
    Calculation2 = QString();
}

void CalcMachine::DigitKey(int digit)
{
    KeyType(digit);
    out.playSound(KeySound::Number);
}

void CalcMachine::OperatorKey(const QString& marker, const QString& operation)
{
    Tape(marker);
    Calculate();
    ClearDisplay = true;
    Calculation = operation;
    out.playSound(KeySound::Calculation);
}

void CalcMachine::ButtonPlusAction()
{
    OperatorKey(QStringLiteral("     +"), QStringLiteral("Add"));
    out.speakButton(QStringLiteral("Plus"));
}

void CalcMachine::ButtonMinusAction()
{
    out.speakButton(QStringLiteral("Minus"));
    OperatorKey(QStringLiteral("     -"), QStringLiteral("Subtract"));
}

void CalcMachine::ButtonTimesAction()
{
    out.speakButton(QStringLiteral("Times"));
    OperatorKey(QStringLiteral("     x"), QStringLiteral("Multiply"));
}

void CalcMachine::ButtonDivideAction()
{
    out.speakButton(QStringLiteral("Divided by"));
    OperatorKey(QStringLiteral("     \u00F7"), QStringLiteral("Divide"));
}

void CalcMachine::ButtonEqualAction()
{
    out.speakButton(QStringLiteral("Equals"));
    Tape(QStringLiteral("     ="));
    Calculate();
    if (!CalculationFailed)
        Tape(TapeLine::ResultMarker);
    Calculation = QStringLiteral("None");
    ClearDisplay = true;
    out.playSound(KeySound::Result);
    QString total = out.displayText();
    const QString exponent = out.exponentText();
    if (!exponent.isEmpty())
        total += QLatin1Char('e') + exponent;
    out.speakTotal(total);
}

void CalcMachine::ButtonPercentAction()
{
    Tape(QStringLiteral("     %"));
    Calculation2 = QStringLiteral("Percent");
    Calculate();
    UpdateDisplay();
    // The percentage is a complete operand, as a function's result is: the
    // next digit starts a new entry instead of going on with the one before.
    ClearDisplay2 = true;
    out.playSound(KeySound::Calculation);
    out.speakButton(QStringLiteral("Percent"));
}

void CalcMachine::ButtonChangeSignAction()
{
    if (!UserIsTypingExponent) {
        if (!ClearDisplay && !ClearDisplay2) {
            // The entry being typed changes sign, and typing goes on with it.
            // Result may still hold the value shown before the entry began
            // (the decimal key leaves it), so the value comes from the entry.
            EntryIsNegative = !EntryIsNegative;
            Result = NumberText::CDbl(StringResult);
            if (EntryIsNegative && Result != 0)
                Result = -Result;
        } else if (Result != 0) {
            // The negated value replaces the one shown, as a function's result
            // does, so the exponent key takes it whole.
            Result = -Result;
            ClearDisplay2 = true;
        }
        UpdateDisplay();
    } else {
        // While the label shows the typed exponent alone, its sign is the
        // label's (Sci may have emptied it).
        ExponentIsNegative = ShownExponent == 0 ? out.exponentText().startsWith(QLatin1Char('+'))
                                                : !ExponentIsNegative;
        ShowExponentEntry(out.displayText());
    }
    out.playSound(KeySound::Number);
    out.speakButton(QStringLiteral("Change sign"));
}

void CalcMachine::ButtonDecimalAction()
{
    if (!ClearDisplay && !ClearDisplay2) {
        QString shown = NumberText::Format(Result, out.displayMasks().noExponentFormat);
        shown.chop(1);  // the mask ends every whole number with the separator
        if (!shown.contains(DecimalCharacter) && !StringResult.contains(DecimalCharacter))
            StringResult += DecimalCharacter;
    } else {
        StringResult = DecimalCharacter;
        EntryIsNegative = false;
        ClearDisplay = false;
    }
    ClearDisplay2 = false;
    UpdateDisplay();
    out.playSound(KeySound::Number);
    out.playSound(KeySound::Calculation);
    out.speakButton(QStringLiteral("Point"));
}

void CalcMachine::ButtonClearEntryAction(bool wholeEntry)
{
    if (wholeEntry) {
        Result = 0;
        StringResult = QString();
        EntryIsNegative = false;
        UpdateDisplay();
    } else if (ClearDisplay2) {
        // The value shown is a function's result (or a recalled, pasted or
        // constant value): it is the operand being entered, so it is cleared.
        Result = 0;
        StringResult = QString();
        EntryIsNegative = false;
        ClearDisplay2 = false;
        UpdateDisplay();
    } else if (ClearDisplay) {
        // The value shown is the result of "=" or an operator: it stays.
        UserIsTypingExponent = false;
    } else {
        StringResult.chop(1);
        if (StringResult.isEmpty()) {
            Result = 0;
            EntryIsNegative = false;
        } else {
            Result = NumberText::CDbl(StringResult);
            if (EntryIsNegative)
                Result = -Result;
        }
        UpdateDisplay();
    }
    out.playSound(KeySound::Clear);
    out.speakButton(QStringLiteral("[[inpt PHON]]klIYr=1\\EHn=trIY[[inpt TEXT]]."));
}

void CalcMachine::ButtonClearAction()
{
    Result = 0;
    StringResult = QString();
    EntryIsNegative = false;
    UpdateDisplay();
    out.writeToTape(TapeLine::LineEnd
                    + TapeLine::Line(NumberText::CDbl(out.displayText()), QStringLiteral("     C")));
    Exponent = QString();
    Stored = 0;
    Stored2 = 0;
    Calculation = QStringLiteral("None");
    Calculation2 = QStringLiteral("None");
    // The entry is empty and being typed, as at start: a sign given now
    // belongs to the digits that follow.
    ClearDisplay = false;
    ClearDisplay2 = false;
    ErrorHasOccurred(false, QStringLiteral("0"));
    out.playSound(KeySound::Clear);
    UserIsTypingExponent = false;
    out.speakButton(QStringLiteral("[[inpt PHON]]\\klIYr[[inpt TEXT]]"));
}

// ---- Function keys -------------------------------------------------------------

void CalcMachine::OneOperandKey(const QString& marker, Function f, const QString& spoken)
{
    Tape(marker);
    Result = f(Result);
    UpdateDisplay();
    Tape(TapeLine::ResultMarker);
    // Every one-operand function leaves the pending operations in force and
    // makes the next digit start a new entry.
    ClearDisplay2 = true;
    out.playSound(KeySound::Calculation);
    out.speakButton(spoken);
}

void CalcMachine::ButtonSquareRootAction()
{
    OneOperandKey(QStringLiteral("    \u221Ax"), [](double x) { return std::sqrt(x); },
                  QStringLiteral("Square root"));
}

void CalcMachine::ButtonCubeRootAction()
{
    OneOperandKey(QStringLiteral("   3\u221Ax"), CubeRoot, QStringLiteral("Cube root"));
}

void CalcMachine::ButtonSquaredAction()
{
    OneOperandKey(QStringLiteral("   x^2"), [](double x) { return std::pow(x, 2.0); }, QStringLiteral("Squared"));
}

void CalcMachine::ButtonCubedAction()
{
    OneOperandKey(QStringLiteral("   x^3"), [](double x) { return std::pow(x, 3.0); }, QStringLiteral("Cubed"));
}

void CalcMachine::ButtonOneOverXAction()
{
    OneOperandKey(QStringLiteral("   1/x"), [](double x) { return 1 / x; }, QStringLiteral("Inverse"));
}

void CalcMachine::ButtonlnAction()
{
    OneOperandKey(QStringLiteral("    ln"), [](double x) { return std::log(x); }, QStringLiteral("Natural log"));
}

void CalcMachine::ButtonLogAction()
{
    OneOperandKey(QStringLiteral("   log"), [](double x) { return std::log10(x); }, QStringLiteral("Log base 10"));
}

void CalcMachine::ButtonTenToTheXAction()
{
    OneOperandKey(QStringLiteral("  10^x"), [](double x) { return std::pow(10.0, x); },
                  QStringLiteral("10 to the X"));
}

void CalcMachine::ButtoneToTheXAction()
{
    OneOperandKey(QStringLiteral("   e^x"), [](double x) { return std::exp(x); }, QStringLiteral("E to the X"));
}

void CalcMachine::ButtonRoundAction()
{
    OneOperandKey(QStringLiteral("  roun"), [](double x) { return std::round(x); }, QStringLiteral("Round"));
}

void CalcMachine::ButtonRoundDownAction()
{
    OneOperandKey(QStringLiteral("   dow"), [](double x) { return std::floor(x); }, QStringLiteral("Down"));
}

void CalcMachine::ButtonRoundUpAction()
{
    OneOperandKey(QStringLiteral("    up"), [](double x) { return std::ceil(x); }, QStringLiteral("Up"));
}

void CalcMachine::ButtonpiAction()
{
    Result = PiValue;
    UpdateDisplay();
    Tape(QStringLiteral("     \u03C0"));
    // An operand of the pending operations, and the next digit starts anew.
    ClearDisplay = false;
    ClearDisplay2 = true;
    out.playSound(KeySound::Calculation);
    out.speakButton(QStringLiteral("Pi"));
}

void CalcMachine::ButtonRandomAction()
{
    Tape(QStringLiteral("   rnd"));
    Result = out.randomNumber();
    UpdateDisplay();
    Tape(TapeLine::ResultMarker);
    ClearDisplay = false;
    ClearDisplay2 = true;
    out.playSound(KeySound::Calculation);
    out.speakButton(QStringLiteral("Random"));
}

void CalcMachine::TwoOperandKey(const QString& marker, const QString& operation, const QString& spoken)
{
    Tape(marker);
    Stored2 = Result;
    ClearDisplay = true;
    // Like an operator, it takes the value shown as its operand.
    ClearDisplay2 = false;
    Calculation2 = operation;
    UserIsTypingExponent = false;
    out.playSound(KeySound::Calculation);
    out.speakButton(spoken);
}

void CalcMachine::ButtonNthRootAction()
{
    TwoOperandKey(QStringLiteral("   x\u221Ay"), QStringLiteral("NthRoot"), QStringLiteral("enth, root"));
}

void CalcMachine::ButtonXtotheYAction()
{
    TwoOperandKey(QStringLiteral("   x^y"), QStringLiteral("Power"), QStringLiteral("X to the why"));
}

void CalcMachine::ButtonLogBasenAction()
{
    TwoOperandKey(QStringLiteral(" log^n"), QStringLiteral("LogBasen"), QStringLiteral("Log base En"));
}

void CalcMachine::ButtonDeltaPercentAction()
{
    TwoOperandKey(QStringLiteral("    \u2206%"), QStringLiteral("DeltaPercent"), QStringLiteral("Delta percent"));
}

void CalcMachine::ButtonExpAction()
{
    if (ClearDisplay && !ClearDisplay2) {
        // Right after an operator or "=" the exponent belongs to a new number,
        // whose mantissa is 1 until the user types otherwise. A value that a
        // key has put on the display since is taken whole, below.
        StringResult = QStringLiteral("1");
        EntryIsNegative = false;
        ClearDisplay = false;
        ClearDisplay2 = false;
    }
    const bool typing = !ClearDisplay2
        && std::any_of(StringResult.begin(), StringResult.end(), [](QChar c) { return c.isDigit(); });
    // ±, "." and CE rewrite the display through the masks; a typed entry
    // keeps every digit typed, and shows them again.
    QString digits = out.displayText();
    if (typing) {
        ExponentMantissa = TypedText();
        ShownExponent = 0;
        digits = ExponentMantissa;
    } else if (!UserIsTypingExponent) {
        // A value that was not typed (or an entry without a digit yet, which
        // leaves the value shown standing) is taken whole. It is then the
        // number being entered: a pending operation applies to it.
        TakeValueShown();
        ClearDisplay = false;
    }
    Exponent = QString();
    ExponentIsNegative = false;
    ShowExponentEntry(digits);
    UserIsTypingExponent = true;
    out.playSound(KeySound::Calculation);
    out.speakButton(QStringLiteral("Exponent"));
}

void CalcMachine::ButtonSciNotationAction()
{
    const DisplayMasks masks = out.displayMasks();
    bool changed = false;
    if (!out.exponentText().isEmpty()) {
        if (std::fabs(Result) < 10000000000000.0) {
            out.setDisplay(NumberText::Format(Result, masks.noExponentFormat).left(14), QString());
            changed = true;
        }
    } else {
        ShowSplit(NumberText::Format(Result, masks.exponentFormat));
        changed = true;
    }
    if (changed) {
        ClearDisplay2 = true;
        // Exponent digits typed next scale the value in the form now shown.
        if (UserIsTypingExponent)
            TakeValueShown();
    }
    out.playSound(KeySound::Calculation);
    out.speakButton(QStringLiteral("Scientific Notation"));
}

// ---- Trigonometric keys ------------------------------------------------------

double CalcMachine::SinDegrees(double x)
{
    int quadrant = 0;
    const double a = ReduceDegrees(x, quadrant) * DegreeFactor;
    const double values[] = {std::sin(a), std::cos(a), -std::sin(a), -std::cos(a)};
    return values[quadrant] + 0.0;  // no negative zero
}

double CalcMachine::CosDegrees(double x)
{
    int quadrant = 0;
    const double a = ReduceDegrees(x, quadrant) * DegreeFactor;
    const double values[] = {std::cos(a), -std::sin(a), -std::cos(a), std::sin(a)};
    return values[quadrant] + 0.0;
}

double CalcMachine::TanDegrees(double x)
{
    int quadrant = 0;
    const double r = ReduceDegrees(x, quadrant);
    const double t = std::fabs(r) == 45 ? std::copysign(1.0, r) : std::tan(r * DegreeFactor);
    // In the odd quadrants tan(90 + r) = -1 / tan(r): an infinity at the poles.
    return (quadrant & 1) ? -1 / t : t + 0.0;
}

void CalcMachine::RunTrigKey(const TrigKey& key, bool hyperbolic)
{
    if (!hyperbolic) {
        Tape(QString::fromUtf8(key.marker));
        if (Radians)
            Result = key.radians(Result);
        else if (key.degrees)
            Result = key.degrees(Result);
        else
            Result = (key.radians(Result) * 180) / Pi;  // the arc functions
        out.speakButton(QString::fromUtf8(key.spoken));
    } else {
        Tape(QString::fromUtf8(key.hyperbolicMarker));
        Result = key.hyperbolic(Result);
        out.speakButton(QString::fromUtf8(key.hyperbolicSpoken));
    }
    switch (key.closing) {
    case Closing::DisplaySoundTape:
        UpdateDisplay();
        out.playSound(KeySound::Calculation);
        Tape(TapeLine::ResultMarker);
        break;
    case Closing::DisplayTapeSound:
        UpdateDisplay();
        Tape(TapeLine::ResultMarker);
        out.playSound(KeySound::Calculation);
        break;
    case Closing::SoundDisplayTape:
        out.playSound(KeySound::Calculation);
        UpdateDisplay();
        Tape(TapeLine::ResultMarker);
        break;
    }
    ClearDisplay2 = true;
}

void CalcMachine::ButtonSineAction(bool hyperbolic)
{
    static const TrigKey key{"   sin", "  sinh", [](double x) { return std::sin(x); }, SinDegrees,
                             [](double x) { return std::sinh(x); }, "Sine", "Hyperbolic Sine",
                             Closing::DisplaySoundTape};
    RunTrigKey(key, hyperbolic);
}

void CalcMachine::ButtonCosineAction(bool hyperbolic)
{
    static const TrigKey key{"   cos", "  cosh", [](double x) { return std::cos(x); }, CosDegrees,
                             [](double x) { return std::cosh(x); }, "Cosine", "Hyperbolic Cosine",
                             Closing::DisplayTapeSound};
    RunTrigKey(key, hyperbolic);
}

void CalcMachine::ButtonTangentAction(bool hyperbolic)
{
    static const TrigKey key{"   tan", "  tanh", [](double x) { return std::tan(x); }, TanDegrees,
                             [](double x) { return std::tanh(x); }, "Tangent", "Hyperbolic Tangent",
                             Closing::DisplaySoundTape};
    RunTrigKey(key, hyperbolic);
}

void CalcMachine::ButtonArcSineAction(bool hyperbolic)
{
    static const TrigKey key{"  asin", " asinh", [](double x) { return std::asin(x); }, nullptr,
                             [](double x) { return std::asinh(x); }, "Arc sine", "Hyperbolic arc sine",
                             Closing::SoundDisplayTape};
    RunTrigKey(key, hyperbolic);
}

void CalcMachine::ButtonArcCosineAction(bool hyperbolic)
{
    static const TrigKey key{"  acos", " acosh", [](double x) { return std::acos(x); }, nullptr,
                             [](double x) { return std::acosh(x); }, "Arc cosine", "Hyperbolic arc cosine",
                             Closing::SoundDisplayTape};
    RunTrigKey(key, hyperbolic);
}

void CalcMachine::ButtonArcTangentAction(bool hyperbolic)
{
    static const TrigKey key{"  atan", " atanh", [](double x) { return std::atan(x); }, nullptr,
                             [](double x) { return std::atanh(x); }, "Arc tangent", "Hyperbolic arc tangent",
                             Closing::SoundDisplayTape};
    RunTrigKey(key, hyperbolic);
}
