#include "mainwindow/CalcWindow.h"

// A key's click only runs the key's method, which the keyboard map runs too.

void CalcWindow::ShowAdvancedFeaturesButton_Action()
{
    ButtonShowAdvancedFeaturesAction();
}

void CalcWindow::ButtonClear_Action()
{
    ButtonClearAction();
}

void CalcWindow::ButtonClearEntry_Action()
{
    ButtonClearEntryAction();
}

void CalcWindow::ButtonPercent_Action()
{
    ButtonPercentAction();
}

void CalcWindow::ButtonChangeSign_Action()
{
    ButtonChangeSignAction();
}

void CalcWindow::ButtonDivide_Action()
{
    ButtonDivideAction();
}

void CalcWindow::ButtonTimes_Action()
{
    ButtonTimesAction();
}

void CalcWindow::Button0_Action()
{
    Button0Action();
}

void CalcWindow::Button1_Action()
{
    Button1Action();
}

void CalcWindow::Button2_Action()
{
    Button2Action();
}

void CalcWindow::Button3_Action()
{
    Button3Action();
}

void CalcWindow::Button4_Action()
{
    Button4Action();
}

void CalcWindow::Button5_Action()
{
    Button5Action();
}

void CalcWindow::Button6_Action()
{
    Button6Action();
}

void CalcWindow::Button7_Action()
{
    Button7Action();
}

void CalcWindow::Button8_Action()
{
    Button8Action();
}

void CalcWindow::Button9_Action()
{
    Button9Action();
}

void CalcWindow::ButtonMinus_Action()
{
    ButtonMinusAction();
}

void CalcWindow::ButtonPlus_Action()
{
    ButtonPlusAction();
}

void CalcWindow::ButtonEqual_Action()
{
    ButtonEqualAction();
}

void CalcWindow::ButtonDecimal_Action()
{
    ButtonDecimalAction();
}

void CalcWindow::ButtonSine_Action()
{
    ButtonSineAction();
}

void CalcWindow::ButtonCosine_Action()
{
    ButtonCosineAction();
}

void CalcWindow::ButtonTangent_Action()
{
    ButtonTangentAction();
}

void CalcWindow::ButtonArcSine_Action()
{
    ButtonArcSineAction();
}

void CalcWindow::ButtonArcCosine_Action()
{
    ButtonArcCosineAction();
}

void CalcWindow::ButtonArcTangent_Action()
{
    ButtonArcTangentAction();
}

void CalcWindow::ButtonExp_Action()
{
    ButtonExpAction();
}

void CalcWindow::ButtonSquareRoot_Action()
{
    ButtonSquareRootAction();
}

void CalcWindow::ButtonCubeRoot_Action()
{
    ButtonCubeRootAction();
}

void CalcWindow::ButtonNthRoot_Action()
{
    ButtonNthRootAction();
}

void CalcWindow::Buttonpi_Action()
{
    ButtonpiAction();
}

void CalcWindow::ButtonSquared_Action()
{
    ButtonSquaredAction();
}

void CalcWindow::ButtonCubed_Action()
{
    ButtonCubedAction();
}

void CalcWindow::ButtonXtotheY_Action()
{
    ButtonXtotheYAction();
}

void CalcWindow::ButtonOneOverX_Action()
{
    ButtonOneOverXAction();
}

void CalcWindow::Buttonln_Action()
{
    ButtonlnAction();
}

void CalcWindow::ButtonLog_Action()
{
    ButtonLogAction();
}

void CalcWindow::ButtonLogBasen_Action()
{
    ButtonLogBasenAction();
}

void CalcWindow::ButtonTenToTheX_Action()
{
    ButtonTenToTheXAction();
}

void CalcWindow::ButtoneToTheX_Action()
{
    ButtoneToTheXAction();
}

void CalcWindow::ButtonDeltaPercent_Action()
{
    ButtonDeltaPercentAction();
}

void CalcWindow::ButtonRound_Action()
{
    ButtonRoundAction();
}

void CalcWindow::ButtonRandom_Action()
{
    ButtonRandomAction();
}

void CalcWindow::ButtonRoundDown_Action()
{
    ButtonRoundDownAction();
}

void CalcWindow::ButtonRoundUp_Action()
{
    ButtonRoundUpAction();
}

void CalcWindow::ButtonSciNotation_Action()
{
    ButtonSciNotationAction();
}

void CalcWindow::ButtonFactorial_Action()
{
    ButtonFactorialAction();
}

void CalcWindow::PermutationsButton_Action()
{
    PermutationsButtonAction();
}

void CalcWindow::CombinationsButton_Action()
{
    CombinationsButtonAction();
}

void CalcWindow::ButtonStatsInput_Action()
{
    ButtonStatsInputAction();
}

void CalcWindow::ButtonStatsDel_Action()
{
    ButtonStatsDelAction();
}
