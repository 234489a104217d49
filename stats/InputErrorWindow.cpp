/*
 * Builds the input caution sheet on CautionSheet, with at most one instance reachable through a
 * guarded static pointer. The OK button is rewired to an action that only closes the sheet.
 */
#include "stats/InputErrorWindow.h"

#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"

QPointer<InputErrorWindow> InputErrorWindow::single;

InputErrorWindow& InputErrorWindow::instance()
{
    return Sheet::Single<InputErrorWindow>(single, [] {
        auto* sheet = new InputErrorWindow(&CalcWindow::instance());
        // Clearing the pointer on finished stops instance() from returning a sheet that has
        // closed.
        QObject::connect(sheet, &QDialog::finished, [] { single = nullptr; });
        return sheet;
    });
}

InputErrorWindow::InputErrorWindow(QWidget* parent)
    : CautionSheet(parent, QStringLiteral("InputErrorWindow"), 300, 136,
                   QStringLiteral("You must enter a positive numerical value in all boxes before calculating value "
                                  "for p."),
                   {29, 31, 40, 40}, QStringLiteral("InputErrorText"), {92, 26, 180, 63},
                   QStringLiteral("InputErrorCloseButton"), {107, 94, 80, 20}, QStringLiteral("CautionIcon2"))
{
    setWindowTitle(QStringLiteral("Tallymoor User Error"));
    InputErrorText = Message;
    InputErrorCloseButton = OKButton;
    InputErrorCloseButton->setFont(Controls::fontFor(Controls::systemFamily, 12));
    // Not a default button, so Return does not press OK through the dialog's default-button
    // handling.
    InputErrorCloseButton->setDefault(false);
    InputErrorCloseButton->setAutoDefault(false);
    // Removes every connection from OKButton to this sheet, so that a click runs only the action
    // connected next.
    OKButton->disconnect(this);
    connect(OKButton, &QPushButton::clicked, this, &InputErrorWindow::InputErrorCloseButton_Action);
}

void InputErrorWindow::InputErrorCloseButton_Action()
{
    // Nothing is reopened here, unlike the epsilon sheet: the probability sheet stays as it was.
    accept();
}
