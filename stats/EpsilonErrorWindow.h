#pragma once

#include "mainwindow/Sheet.h"

#include <QPointer>

// The probability sheet's error for an epsilon outside its range. The caller
// beeps, shows it (ShowWithin) and closes the probability sheet; "OK" opens a
// fresh probability sheet (the one registered as "ProbabilityWindow") and
// closes this one.
class EpsilonErrorWindow : public CautionSheet {
    Q_OBJECT
public:
    // The single instance, on the main window; built on first use.
    static EpsilonErrorWindow& instance();

    explicit EpsilonErrorWindow(QWidget* parent);

    QLabel* EpsilonErrorText = nullptr;
    QPushButton* EpsilonErrorCloseButton = nullptr;

    void EpsilonErrorCloseButton_Action();

private:
    static QPointer<EpsilonErrorWindow> single;
};
