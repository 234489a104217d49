/*
 * Builds the epsilon caution sheet on CautionSheet and keeps at most one instance reachable
 * through a guarded static pointer. The OK button is rewired to this sheet's own action, which
 * reopens the probability sheet before closing this one.
 */
#include "stats/EpsilonErrorWindow.h"

#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"

QPointer<EpsilonErrorWindow> EpsilonErrorWindow::single;

EpsilonErrorWindow& EpsilonErrorWindow::instance()
{
    return Sheet::Single<EpsilonErrorWindow>(single, [] {
        auto* sheet = new EpsilonErrorWindow(&CalcWindow::instance());
        // Once the dialog has finished, single no longer names it, so a later instance() call does
        // not hand back the closed sheet.
        QObject::connect(sheet, &QDialog::finished, [] { single = nullptr; });
        return sheet;
    });
}

EpsilonErrorWindow::EpsilonErrorWindow(QWidget* parent)
    : CautionSheet(parent, QStringLiteral("EpsilonErrorWindow"), 300, 136,
                   QStringLiteral("Epsilon value must be larger than 0 and equal to or less than 1.  Enter new value "
                                  "for epsilon and try again."),
                   {29, 31, 40, 40}, QStringLiteral("EpsilonErrorText"), {92, 20, 190, 65},
                   QStringLiteral("EpsilonErrorCloseButton"), {107, 94, 80, 20}, QStringLiteral("CautionIcon1"))
{
    setWindowTitle(QStringLiteral("Tallymoor User Error"));
    EpsilonErrorText = Message;
    EpsilonErrorCloseButton = OKButton;
    EpsilonErrorCloseButton->setFont(Controls::fontFor(Controls::systemFamily, 12));
    // Neither default nor auto-default, so Return does not press OK through the dialog's
    // default-button handling.
    EpsilonErrorCloseButton->setDefault(false);
    EpsilonErrorCloseButton->setAutoDefault(false);
    // Drops every connection from OKButton to this sheet, so that after the connect below a click
    // runs only EpsilonErrorCloseButton_Action.
    OKButton->disconnect(this);
    connect(OKButton, &QPushButton::clicked, this, &EpsilonErrorWindow::EpsilonErrorCloseButton_Action);
    // The probability sheet closed itself for this one: every way out brings it back.
    SetWayOut(OKButton);
}

void EpsilonErrorWindow::EpsilonErrorCloseButton_Action()
{
    // Waits on the main window until this sheet has closed.
    SheetRegistry::Open(QStringLiteral("ProbabilityWindow"));
    // accept() finishes the dialog, which also clears single through the connection made in
    // instance().
    accept();
}
