#include "mainwindow/CalcBevelButton.h"

#include "platform/InputHold.h"

#include <QStringList>

CalcBevelButton::CalcBevelButton(QWidget* parent) : BevelButton(parent) {}

void CalcBevelButton::Event_Open()
{
    static const QStringList normalBevelKeys = {"ButtonClear",        "ButtonClearEntry",   "ButtonFactorial",
                                                "CombinationsButton", "PermutationsButton", "ProbabilityButton"};
    setBevel(normalBevelKeys.contains(objectName(), Qt::CaseInsensitive) ? NormalBevel : RoundedBevel);
}

void CalcBevelButton::Push(const std::function<void()>& action)
{
    InputHold::PressedLook(*this, 7, action);
}
