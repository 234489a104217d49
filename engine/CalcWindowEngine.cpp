#include "mainwindow/CalcWindow.h"

void CalcWindow::Calculate()
{
}

void CalcWindow::KeyType(int digit)
{
}

void CalcWindow::ErrorHasOccurred(bool isError, const QString& message)
{
}

void CalcWindow::UpdateDisplay()
{
}

QString CalcWindow::FormatResult(double value)
{
    return {};
}

void CalcWindow::SpeakButton(const QString& text)
{
}

void CalcWindow::SpeakTotal(const QString& text)
{
}

void CalcWindow::SpeakButtonsClicked()
{
}

void CalcWindow::SpeakTotalClicked()
{
}

void CalcWindow::PlayNumberSound()
{
}

void CalcWindow::PlayCalculationSound()
{
}

void CalcWindow::PlayResultSound()
{
}

void CalcWindow::PlayClearSound()
{
}
