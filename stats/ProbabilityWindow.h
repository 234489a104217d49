#pragma once

#include "mainwindow/Sheet.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The F-probability calculator: p of an F ratio on two degrees of freedom,
// and optionally a second p with both degrees of freedom multiplied by a
// correction epsilon. Its state is the text of its controls.
class ProbabilityWindow : public Sheet {
    Q_OBJECT
public:
    explicit ProbabilityWindow(QWidget* parent);

    // The single instance on the main window: built on first use, rebuilt after it closed.
    static ProbabilityWindow& instance();
    // The instance while one exists, else nullptr.
    static ProbabilityWindow* existing();

    QGroupBox* OutputBox = nullptr;
    QLabel* UnadjustedLabel = nullptr;
    QLabel* AdjustedLabel = nullptr;
    QFrame* Rectangle9 = nullptr;
    QLabel* ProbabilityOutput = nullptr;
    QFrame* Rectangle10 = nullptr;
    QLabel* AdjustedProbabilityOutput = nullptr;
    QGroupBox* InputBox = nullptr;
    QLineEdit* FInputField = nullptr;
    QLineEdit* dfnInputField = nullptr;
    QLineEdit* dfdInputField = nullptr;
    QLabel* FratioLabel = nullptr;
    QLabel* dndenomLabel = nullptr;
    QLabel* dfnumLabel = nullptr;
    QPushButton* CalculateButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QGroupBox* Epsilon_Box = nullptr;
    QCheckBox* EpsilonCheckBox = nullptr;
    QLabel* EpsilonLabel = nullptr;
    QLineEdit* EpsilonInputField = nullptr;
    QPushButton* ButtonClose = nullptr;
    QLabel* StaticText1 = nullptr;

    // Enables Calculate exactly when its press can use the three fields: each
    // one number, F >= 0 and both degrees of freedom above 0.
    void CalculateEnable();

    void FInputField_TextChange();
    void dfnInputField_TextChange();
    void dfdInputField_TextChange();
    void CalculateButton_Action();
    void ClearButton_Action();
    void EpsilonCheckBox_Action();
    void EpsilonInputField_TextChange();
    void ButtonClose_Action();

protected:
    // The four fields' key filter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InputChanged();
};
