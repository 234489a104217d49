#include "engine/CalcWindowOutput.h"

#include "app/GlobalStuff.h"
#include "app/Resources.h"
#include "engine/NumberText.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"

#include <QRandomGenerator>

const char* const CalcWindowOutput::ErrorStateControls[59] = {
    "ButtonPercent",      "Button0",             "Button1",            "Button2",
    "Button3",            "Button4",             "Button5",            "Button6",
    "Button7",            "Button8",             "Button9",            "ButtonEqual",
    "ButtonDecimal",      "ButtonPlus",          "ButtonMinus",        "ButtonTimes",
    "ButtonDivide",       "ButtonClearEntry",    "ButtonChangeSign",   "ButtonFactorial",
    "CombinationsButton", "PermutationsButton",  "ProbabilityButton",  "ButtonExp",
    "ButtonSciNotation",  "ButtonSquareRoot",    "ButtonCubeRoot",     "Buttonpi",
    "ButtonLog",          "ButtonRoundUp",       "ButtonRoundDown",    "ButtonSine",
    "ButtonCosine",       "ButtonTangent",       "ButtonArcSine",      "ButtonArcCosine",
    "ButtonArcTangent",   "ButtonRandom",        "ButtonRound",        "StoragePlusButton",
    "StorageMinusButton", "StorageRecallButton", "StorageClearButton", "UnitsRadio(0)",
    "UnitsRadio(1)",      "ButtonSquared",       "ButtonCubed",        "ButtoneToTheX",
    "ButtonDeltaPercent", "Buttonln",            "ButtonLogBasen",     "ButtonOneOverX",
    "ButtonTenToTheX",    "ButtonXtotheY",       "ButtonNthRoot",      "ButtonStatsInput",
    "ConversionUpdateNowButton", "TrigGroupBox", "TrigGroupBoxLabel",
};

namespace {

// A screen reader hears of every name set, the same name set again too, and
// of every text set on a label without a name of its own, which it reads by
// its text. So each is set only when it changes, and a name that a label is
// to have before its text, so that a change is heard once.
void showNamed(QLabel* label, const QString& text, const QString& name)
{
    if (!name.isEmpty() && label->accessibleName() != name)
        label->setAccessibleName(name);
    if (label->text() != text)
        label->setText(text);
    if (name.isEmpty() && !label->accessibleName().isEmpty())
        label->setAccessibleName(QString());
}

}

DisplayMasks CalcWindowOutput::displayMasks()
{
    return {GlobalStuff::NoExponentFormat, GlobalStuff::ExponentFormat, GlobalStuff::SmallPositiveNumber,
            GlobalStuff::SmallNegativeNumber};
}

QString CalcWindowOutput::displayText()
{
    return w.Display->text();
}

QString CalcWindowOutput::exponentText()
{
    return w.ExponentText->text();
}

void CalcWindowOutput::setDisplay(const QString& text, const QString& exponent)
{
    // The exponent is drawn apart, above the digits; read on its own, the
    // display would tell another number: screen readers get it whole
    // ("9.9999998e+15").
    showNamed(w.Display, text, NumberText::WrittenWithExponent(text, exponent));
    showNamed(w.ExponentText, exponent, exponent.isEmpty() ? QString() : QStringLiteral("Exponent ") + exponent);
    // Shown at once, also inside a handler that keeps the event loop waiting.
    w.Display->repaint();
}

void CalcWindowOutput::showErrorState(bool isError, const QString& message)
{
    if (isError) {
        w.MessageText->setText(message);
        // The longest messages run wider than the label in the desktop's font.
        Controls::FitTextToWidth(w.MessageText, 10);
    }
    w.MessageText->setVisible(isError);
    for (const char* name : ErrorStateControls) {
        if (QWidget* control = w.findChild<QWidget*>(QLatin1String(name)))
            control->setEnabled(!isError);
    }
}

void CalcWindowOutput::writeToTape(const QString& lines)
{
    w.WriteToTape(lines);
}

void CalcWindowOutput::playSound(KeySound sound)
{
    switch (sound) {
    case KeySound::Number:
        w.PlayNumberSound();
        break;
    case KeySound::Calculation:
        w.PlayCalculationSound();
        break;
    case KeySound::Result:
        w.PlayResultSound();
        break;
    case KeySound::Clear:
        w.PlayClearSound();
        break;
    case KeySound::Error:
        // The error sound is heard whether or not keys are spoken.
        if (GlobalStuff::UseErrorSound && GlobalStuff::ErrorSound)
            GlobalStuff::ErrorSound->Play();
        break;
    }
}

void CalcWindowOutput::speakButton(const QString& text)
{
    w.SpeakButton(text);
}

void CalcWindowOutput::speakTotal(const QString& text)
{
    w.SpeakTotal(text);
}

double CalcWindowOutput::randomNumber()
{
    return QRandomGenerator::global()->generateDouble();
}

std::optional<double> CalcWindowOutput::computeCombinations()
{
    return w.ComputeCombinations();
}

std::optional<double> CalcWindowOutput::computePermutations()
{
    return w.ComputePermutations();
}
