#pragma once

#include "mainwindow/Sheet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

// The analysis-of-variance sheet: three to ten ticked samples, between groups
// or with repeated measures; F, its degrees of freedom and p in a label and
// on the tape. Unusable samples go to the statistics error sheet, which
// reopens a fresh sheet.
class ANOVAWindow : public Sheet {
    Q_OBJECT
public:
    explicit ANOVAWindow(QWidget* parent);

    // The single instance on the main window: built on first use, rebuilt after it closed.
    static ANOVAWindow& instance();
    // The instance while one exists, else nullptr.
    static ANOVAWindow* existing();

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* WithinButton = nullptr;
    QRadioButton* BetweenButton = nullptr;
    QPushButton* CalculateButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QCheckBox* SampleNumberCheckBox(int i) const { return sampleBoxes.at(i); }  // i = 0..9, sample i + 1
    QLabel* ANOVAResultText = nullptr;
    QGroupBox* GroupBox2 = nullptr;

    void CalculateButton_Action();
    void CloseButton_Action();

private:
    std::array<QCheckBox*, 10> sampleBoxes{};
};
