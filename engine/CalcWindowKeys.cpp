/*
 * Forwards the basic key handlers (digits, operators, clear, percent, sign) to the calculation
 * machine, each digit as one DigitKey call with its value. Two handlers do more: CE passes whether
 * Option is held, and the mode key switches the advanced features in the window itself.
 */
#include "mainwindow/CalcWindow.h"

#include "platform/Platform.h"

void CalcWindow::ButtonClearAction()
{
    machine.ButtonClearAction();
}

void CalcWindow::ButtonClearEntryAction()
{
    // Option-CE clears the whole entry.
    machine.ButtonClearEntryAction(platform().keyModifiers().testFlag(Qt::AltModifier));
}

// The spoken message is chosen from the flag before it flips: with advanced features on, it
// announces the switch to simple mode.
void CalcWindow::ButtonShowAdvancedFeaturesAction()
{
    PlayNumberSound();
    SpeakButton(ShowAdvancedFeatures ? QStringLiteral("Switching to simpul moad.")
                                     : QStringLiteral("Switching to advanst moad."));
    ShowAdvancedFeatures = !ShowAdvancedFeatures;
    // Called only after the flag has flipped.
    ToggleAdvancedFeatures();
}

void CalcWindow::ButtonPercentAction()
{
    machine.ButtonPercentAction();
}

void CalcWindow::ButtonChangeSignAction()
{
    machine.ButtonChangeSignAction();
}

void CalcWindow::ButtonDivideAction()
{
    machine.ButtonDivideAction();
}

void CalcWindow::ButtonTimesAction()
{
    machine.ButtonTimesAction();
}

void CalcWindow::ButtonMinusAction()
{
    machine.ButtonMinusAction();
}

void CalcWindow::ButtonPlusAction()
{
    machine.ButtonPlusAction();
}

void CalcWindow::ButtonEqualAction()
{
    machine.ButtonEqualAction();
}

void CalcWindow::ButtonDecimalAction()
{
    machine.ButtonDecimalAction();
}

// The ten digit handlers differ only in the value they pass; the keyboard map reaches them by the
// names Button0 to Button9.
void CalcWindow::Button0Action()
{
    machine.DigitKey(0);
}

void CalcWindow::Button1Action()
{
    machine.DigitKey(1);
}

void CalcWindow::Button2Action()
{
    machine.DigitKey(2);
}

void CalcWindow::Button3Action()
{
    machine.DigitKey(3);
}

void CalcWindow::Button4Action()
{
    machine.DigitKey(4);
}

void CalcWindow::Button5Action()
{
    machine.DigitKey(5);
}

void CalcWindow::Button6Action()
{
    machine.DigitKey(6);
}

void CalcWindow::Button7Action()
{
    machine.DigitKey(7);
}

void CalcWindow::Button8Action()
{
    machine.DigitKey(8);
}

void CalcWindow::Button9Action()
{
    machine.DigitKey(9);
}
