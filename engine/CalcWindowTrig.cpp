#include "mainwindow/CalcWindow.h"

#include "platform/Platform.h"

// The unit is the one chosen now; Control held at this moment asks for the
// hyperbolic function, whatever the captions show.
void CalcWindow::RunTrigKey(void (CalcMachine::*key)(bool hyperbolic))
{
    machine.Radians = UnitsRadio(0)->isChecked();
    (machine.*key)(platform().keyModifiers().testFlag(Qt::ControlModifier));
}

void CalcWindow::ButtonSineAction()
{
    RunTrigKey(&CalcMachine::ButtonSineAction);
}

void CalcWindow::ButtonCosineAction()
{
    RunTrigKey(&CalcMachine::ButtonCosineAction);
}

void CalcWindow::ButtonTangentAction()
{
    RunTrigKey(&CalcMachine::ButtonTangentAction);
}

void CalcWindow::ButtonArcSineAction()
{
    RunTrigKey(&CalcMachine::ButtonArcSineAction);
}

void CalcWindow::ButtonArcCosineAction()
{
    RunTrigKey(&CalcMachine::ButtonArcCosineAction);
}

void CalcWindow::ButtonArcTangentAction()
{
    RunTrigKey(&CalcMachine::ButtonArcTangentAction);
}

void CalcWindow::ToggleTrigButtonsTimer_Action()
{
    struct TrigCaption {
        CalcBevelButton* CalcWindow::*key;
        const char* normal;
        const char* hyperbolic;
    };
    static const TrigCaption captions[] = {
        {&CalcWindow::ButtonSine, "sin", "sinh"},
        {&CalcWindow::ButtonCosine, "cos", "cosh"},
        {&CalcWindow::ButtonTangent, "tan", "tanh"},
        {&CalcWindow::ButtonArcSine, "asin", "asinh"},
        {&CalcWindow::ButtonArcCosine, "acos", "acosh"},
        {&CalcWindow::ButtonArcTangent, "atan", "atanh"},
    };

    if (CalcTabSelector->currentIndex() != 0)
        return;
    // The captions only hint at what a key will compute: each key reads the
    // Control key itself when it runs.
    const bool controlDown = platform().keyModifiers().testFlag(Qt::ControlModifier);
    if (controlDown == !TrigButtonNormalCaptions)
        return;
    for (const TrigCaption& caption : captions)
        (this->*caption.key)->setText(QString::fromLatin1(controlDown ? caption.hyperbolic : caption.normal));
    TrigButtonNormalCaptions = !controlDown;
}

void CalcWindow::UnitsRadio_Action(int index)
{
    SpeakButton(index == 0 ? QStringLiteral("Radians") : QStringLiteral("Degrees"));
}

void CalcWindow::TrigGroupBox_Open()
{
    TrigGroupBox->repaint();
}
