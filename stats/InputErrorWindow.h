#pragma once

#include "mainwindow/Sheet.h"

#include <QPointer>

// The probability sheet's error for a missing or out-of-range F ratio or
// degree of freedom. It shows at once over the probability sheet
// (ShowAtOnce(probabilitySheet)) and leaves that sheet open when it closes.
// No sound of its own: the caller beeps first.
class InputErrorWindow : public CautionSheet {
    Q_OBJECT
public:
    // The single instance, on the main window; built on first use.
    static InputErrorWindow& instance();

    explicit InputErrorWindow(QWidget* parent);

    QLabel* InputErrorText = nullptr;
    QPushButton* InputErrorCloseButton = nullptr;

    void InputErrorCloseButton_Action();

private:
    static QPointer<InputErrorWindow> single;
};
