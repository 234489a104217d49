// The Stats tab of CalcWindow: samples, n!, C(n,k), P(n,k), the sheet chooser
// and F probabilities; the arithmetic is in StatsSamples, SampleMeasures,
// Combinatorics and FDistribution.
#include "mainwindow/CalcWindow.h"

#include "engine/TapeLine.h"
#include "mainwindow/Sheet.h"
#include "platform/InputHold.h"
#include "platform/Platform.h"
#include "stats/Combinatorics.h"
#include "stats/FDistribution.h"
#include "stats/ProgressBarWindow.h"
#include "stats/SampleMeasures.h"
#include "stats/ttestWindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <cmath>

namespace {

// A combination this far from k = n shows its progress and can be stopped.
constexpr double ProgressAbove = 50;
constexpr int ProgressMaximum = 500;

// The sheets of the "Show" button, by the index of ComputePopUp.
struct Computation {
    const char* spoken;
    const char* sheet;  // the name a sheet is registered under; nullptr for the t-test
};
const Computation computations[] = {
    {"Descriptives", "DescriptivesWindow"},
    {"Anova", "ANOVAWindow"},
    {"teetest", nullptr},
};

}

int CalcWindow::SelectedSample() const
{
    return CellNumberPopUp ? CellNumberPopUp->currentIndex() + 1 : 1;
}

void CalcWindow::CellNumberPopUp_Change()
{
    UpdateStatsEditField();
}

void CalcWindow::UpdateStatsEditField()
{
    if (StatsEditField)
        StatsEditField->setPlainText(Samples.ListText(SelectedSample()));
    ClearDisplay = true;
    UserIsTypingExponent = false;
}

bool CalcWindow::StatsEditField_MouseDown(int x, int y)
{
    // Eaten here, the press never reaches the field, whose own press would
    // end its selection.
    StatsEditField->Deselect();
    return true;
}

void CalcWindow::StatsEditField_MouseUp(int x, int y)
{
    ClearKeyboardFocus();
}

void CalcWindow::StatsEditField_MouseExit()
{
    ClearKeyboardFocus();
}

bool CalcWindow::StatsEditField_KeyDown(const QString& key)
{
    if (key.isEmpty() || key.at(0).unicode() < 32)
        return false;
    return !QStringLiteral("1234567890,.").contains(key.at(0));
}

void CalcWindow::ShowComputationButton_Action()
{
    const int index = ComputePopUp ? ComputePopUp->currentIndex() : -1;
    if (index < 0 || index >= int(std::size(computations)))
        return;
    const Computation& chosen = computations[index];
    PlayCalculationSound();
    SpeakButton(QString::fromLatin1(chosen.spoken));
    if (chosen.sheet)
        SheetRegistry::Open(QString::fromLatin1(chosen.sheet));
    else
        ttestWindow::instance().ShowWithin();
}

void CalcWindow::ButtonStatsInput_Open()
{
    ButtonStatsInput->setText(QStringLiteral("Input"));
}

void CalcWindow::ButtonStatsDel_Open()
{
    ButtonStatsDel->setText(QStringLiteral("Delete"));
}

void CalcWindow::ButtonStatsInputAction()
{
    const int c = SelectedSample();
    if (Samples.Count(c) >= StatsSamples::Capacity) {
        platform().beep();
        return;
    }
    PlayCalculationSound();
    Samples.Append(c, Result);
    UpdateStatsEditField();
    Result = 0;
    StringResult = QString();
    UpdateDisplay();
    Exponent = QString();
    Stored = 0;
    Stored2 = 0;
    Calculation = QStringLiteral("None");
    Calculation2 = QStringLiteral("None");
    ClearDisplay2 = false;
    ErrorHasOccurred(false, QStringLiteral("0"));
    UserIsTypingExponent = false;
    SpeakButton(QStringLiteral("Input"));
}

void CalcWindow::ButtonStatsDelAction()
{
    PlayClearSound();
    const int c = SelectedSample();
    if (platform().clearAllHeld()) {
        Samples.Clear(c);
    } else {
        Samples.RemoveLast(c);
        UpdateStatsEditField();
    }
    SpeakButton(QStringLiteral("Delete"));
    UpdateStatsEditField();
}

double CalcWindow::Mean(int c) const
{
    return SampleMeasures::Mean(Samples, c);
}

double CalcWindow::Sum(int c) const
{
    return SampleMeasures::Sum(Samples, c);
}

double CalcWindow::Variance(int c) const
{
    return SampleMeasures::Variance(Samples, c);
}

double CalcWindow::StandardDeviation(int c) const
{
    return SampleMeasures::SpreadOf(Samples, c).SD;
}

double CalcWindow::StandardError(int c) const
{
    return SampleMeasures::SpreadOf(Samples, c).SEM;
}

void CalcWindow::CalculateMinMaxMed(int c)
{
    const SampleMeasures::MinMaxMed measures = SampleMeasures::CalculateMinMaxMed(Samples, c);
    StatsResultMin = measures.Min;
    StatsResultMax = measures.Max;
    StatsResultMed = measures.Med;
}

void CalcWindow::ButtonFactorialAction()
{
    PlayCalculationSound();
    WriteToTape(TapeLine::Line(Result, QStringLiteral("    n!")));
    const Combinatorics::Outcome factorial = Combinatorics::Factorial(Result);
    if (factorial.ok()) {
        Result = factorial.value;
        UpdateDisplay();
        WriteToTape(TapeLine::Line(Result, TapeLine::ResultMarker));
    } else {
        ErrorHasOccurred(true, Combinatorics::Message(factorial.error));
    }
    ClearDisplay2 = true;
    UserIsTypingExponent = false;
    SpeakButton(QStringLiteral("Factorial"));
}

void CalcWindow::PermutationsButtonAction()
{
    PlayCalculationSound();
    WriteToTape(TapeLine::Line(Result, QStringLiteral("P(n,k)")));
    Stored2 = Result;
    ClearDisplay = true;
    // Like an operator, it takes the value shown as its operand.
    ClearDisplay2 = false;
    Calculation2 = QStringLiteral("Pnk");
    UserIsTypingExponent = false;
    SpeakButton(QStringLiteral("Permutations"));
}

void CalcWindow::CombinationsButtonAction()
{
    PlayCalculationSound();
    WriteToTape(TapeLine::Line(Result, QStringLiteral("C(n,k)")));
    Stored2 = Result;
    ClearDisplay = true;
    // Like an operator, it takes the value shown as its operand.
    ClearDisplay2 = false;
    Calculation2 = QStringLiteral("Cnk");
    UserIsTypingExponent = false;
    SpeakButton(QStringLiteral("Combinations"));
}

void CalcWindow::ProbabilityButton_Action()
{
    SheetRegistry::Open(QStringLiteral("ProbabilityWindow"));
}

std::optional<double> CalcWindow::ComputeCombinations()
{
    const double n = Stored2;
    const double k = Result;
    // The progress lets every event run, a close of the window too, and the
    // calculator goes on with its state when this returns.
    const DeletionHold hold(*this);
    // Input given meanwhile acts after the result, as typed ahead on a busy
    // calculator; only Ctrl+period, which stops it, acts at once, and a quit.
    bool stopped = false;
    const InputHold::Wait inputWaits(QKeyCombination(Qt::ControlModifier, Qt::Key_Period), [&stopped] {
        stopped = true;
    });
    QPointer<ProgressBarWindow> sheet;
    Combinatorics::Step step;
    // Only a combination that will be computed shows the sheet, not one that
    // ends at once in its error.
    const bool computed = k == 0 || Combinatorics::CombinationFactors(n, k) > 0;
    if (n - k > ProgressAbove && computed) {
        sheet = new ProgressBarWindow(this);
        sheet->ShowWithin();
        sheet->CalculatingProgressBar->setValue(1);
        sheet->CalculatingProgressBar->setMaximum(ProgressMaximum);
        step = [&sheet, &stopped](int done, int total) {
            if (!sheet)
                return false;
            QProgressBar* bar = sheet->CalculatingProgressBar;
            const int value = int(std::floor(double(ProgressMaximum) * done / total));
            if (bar->value() < value) {
                bar->setValue(value);
                bar->repaint();
            }
            // User input too, so that a Ctrl+period arrives; the rest is held.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            return sheet && !sheet->AbortRequested && !stopped;
        };
    }
    const Combinatorics::Outcome combinations = Combinatorics::Combinations(n, k, step);
    if (sheet) {
        if (combinations.error != Combinatorics::Error::Aborted) {
            sheet->CalculatingProgressBar->setValue(ProgressMaximum);
            sheet->CalculatingProgressBar->repaint();
        }
        sheet->close();
    }
    if (!combinations.ok()) {
        if (combinations.error != Combinatorics::Error::Aborted)
            ErrorHasOccurred(true, Combinatorics::Message(combinations.error));
        return std::nullopt;
    }
    return combinations.value;
}

std::optional<double> CalcWindow::ComputePermutations()
{
    const Combinatorics::Outcome permutations = Combinatorics::Permutations(Stored2, Result);
    if (!permutations.ok()) {
        ErrorHasOccurred(true, Combinatorics::Message(permutations.error));
        return std::nullopt;
    }
    return permutations.value;
}

std::optional<double> CalcWindow::Probability(double dfn, double dfd, double F)
{
    const FDistribution::Outcome p = FDistribution::Probability(dfn, dfd, F);
    if (p.ok())
        return p.value;
    const QString message = FDistribution::Message(p.failure);
    if (!message.isEmpty())
        platform().messageBox(message);
    return std::nullopt;
}
