#pragma once

#include "engine/CalcMachine.h"

class CalcWindow;

// The calculation machine's output in the main window: the display labels, the
// error state of the keys, the tape, the key sounds and the speech.
class CalcWindowOutput final : public CalcMachineOutput {
public:
    explicit CalcWindowOutput(CalcWindow& window) : w(window) {}

    DisplayMasks displayMasks() override;
    QString displayText() override;
    QString exponentText() override;
    void setDisplay(const QString& text, const QString& exponent) override;
    void showErrorState(bool isError, const QString& message) override;
    void writeToTape(const QString& lines) override;
    void playSound(KeySound sound) override;
    void speakButton(const QString& text) override;
    void speakTotal(const QString& text) override;
    double randomNumber() override;
    std::optional<double> computeCombinations() override;
    std::optional<double> computePermutations() override;

    // Object names of the controls that the error state disables.
    static const char* const ErrorStateControls[59];

private:
    CalcWindow& w;
};
