#pragma once

#include "mainwindow/Sheet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <array>

// The t-test sheet: compares two statistics samples, unpaired or paired, one-
// or two-tailed, and shows t and p in its label and on the tape. The
// arithmetic is TTest's.
class ttestWindow : public Sheet {
    Q_OBJECT
public:
    // The single instance, on the main window; built on first use, fresh from
    // its layout after it closed.
    static ttestWindow& instance();

    explicit ttestWindow(QWidget* parent);

    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* OneTailedCheckBox = nullptr;
    QRadioButton* UnpairedButton = nullptr;
    QRadioButton* PairedButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QCheckBox* SampleNumberCheckBox(int i) const { return sampleBoxes.at(i); }  // i = 0..9
    QGroupBox* GroupBox2 = nullptr;
    QLabel* ttestResultText = nullptr;

    void OKButton_Action();
    void CancelButton_Action();

private:
    std::array<QCheckBox*, 10> sampleBoxes{};
    static QPointer<ttestWindow> single;
};
