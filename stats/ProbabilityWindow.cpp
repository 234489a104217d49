/*
 * A single F-probability sheet on the main window. The three fields go through ProbabilityFields'
 * checks, and Calculate asks CalcWindow for p; when the box is checked, it also asks for an
 * epsilon-corrected p. Every edit blanks the results it makes stale and decides again whether
 * Calculate is enabled, and a finished calculation disables Calculate until something changes.
 * Each key press in the four fields first passes ProbabilityFields::KeyRefused. The static pointer
 * single is the only handle on the sheet, and instance() builds a new, empty sheet after the old
 * one has finished.
 */
#include "stats/ProbabilityWindow.h"

#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"
#include "platform/PasteSafeLineEdit.h"
#include "platform/Platform.h"
#include "stats/EpsilonErrorWindow.h"
#include "stats/InputErrorWindow.h"
#include "stats/ProbabilityFields.h"

#include <QKeyEvent>
#include <limits>

namespace {

// Shared by instance() and existing(). QPointer turns null when the sheet is deleted, and the
// finished handler nulls it earlier still.
QPointer<ProbabilityWindow> single;

// Two near-identical greys: the first dims the epsilon label when the sheet is built, the second
// whenever the box is unchecked.
const QColor epsilonLabelGreyAtStart(0x72, 0x72, 0x72);
const QColor epsilonLabelGrey(115, 115, 115);

// Not a number where no probability can be had.
double probability(double dfn, double dfd, double F)
{
    // An empty optional from CalcWindow becomes NaN, which OutputText then receives like any other
    // value.
    return CalcWindow::instance().Probability(dfn, dfd, F).value_or(std::numeric_limits<double>::quiet_NaN());
}

}

ProbabilityWindow& ProbabilityWindow::instance()
{
    // The lambda runs only when a new sheet is needed, so a call after the sheet finished gives a
    // fresh sheet with empty fields.
    return Sheet::Single<ProbabilityWindow>(single, [] {
        auto* sheet = new ProbabilityWindow(&CalcWindow::instance());
        // A closed sheet is gone for its callers at once, not when it is deleted.
        QObject::connect(sheet, &QDialog::finished, [] { single = nullptr; });
        return sheet;
    });
}

ProbabilityWindow* ProbabilityWindow::existing()
{
    // Never builds a sheet: null before the first instance() and again once the sheet has
    // finished.
    return single;
}

ProbabilityWindow::ProbabilityWindow(QWidget* parent) : Sheet(parent, QStringLiteral("ProbabilityWindow"), 337, 300)
{
    using namespace Controls;
    setWindowTitle(QStringLiteral("Probability"));
    const QFont font = fontFor(systemFamily, 12);
    const auto left = Qt::AlignLeft;
    const auto right = Qt::AlignRight;

    OutputBox = groupBox(this, "OutputBox", "Estimated Probability", {17, 195, 285, 67});
    UnadjustedLabel = label(this, "UnadjustedLabel", "Unadjusted:", {37, 215, 107, 20}, font, left);
    AdjustedLabel = label(this, "AdjustedLabel", "Adjusted:", {166, 215, 119, 20}, font, left);
    // The output boxes cover the labels' lower quarter: their text stands at the top.
    for (QLabel* caption : {UnadjustedLabel, AdjustedLabel})
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Rectangle9 = resultRectangle(this, "Rectangle9", {36, 230, 110, 20});
    ProbabilityOutput = label(this, "ProbabilityOutput", QString(), {41, 232, 100, 18}, font, left, Qt::black);
    Rectangle10 = resultRectangle(this, "Rectangle10", {166, 230, 110, 20});
    AdjustedProbabilityOutput =
        label(this, "AdjustedProbabilityOutput", QString(), {171, 232, 100, 18}, font, left, Qt::black);

    InputBox = groupBox(this, "InputBox", "Input Values", {17, 35, 218, 103});
    FInputField = textField<PasteSafeLineEdit>(this, "FInputField", {129, 60, 90, 20}, false);
    dfnInputField = textField<PasteSafeLineEdit>(this, "dfnInputField", {129, 83, 90, 20}, false);
    dfdInputField = textField<PasteSafeLineEdit>(this, "dfdInputField", {129, 106, 90, 20}, false);
    FratioLabel = label(this, "FratioLabel", "F ratio", {22, 63, 100, 16}, font, right);
    dndenomLabel = label(this, "dndenomLabel", "df Denominator", {22, 106, 100, 16}, font, right);
    dfnumLabel = label(this, "dfnumLabel", "df Numerator", {22, 83, 100, 16}, font, right);

    CalculateButton = pushButton(this, "CalculateButton", "Calculate", {247, 53, 70, 20}, font);
    // Calculate waits for CalculateEnable to find three usable fields, and Clear waits for the
    // first change.
    CalculateButton->setEnabled(false);
    ClearButton = pushButton(this, "ClearButton", "Clear", {247, 87, 70, 20}, font);
    ClearButton->setEnabled(false);

    Epsilon_Box = groupBox(this, "Epsilon_Box", "Epsilon:", {17, 140, 285, 50});
    EpsilonCheckBox = place<QCheckBox>(this, "EpsilonCheckBox", 30, 164, 120, 15);
    EpsilonCheckBox->setText("Use Correction");
    EpsilonCheckBox->setFont(font);
    EpsilonLabel = label(this, "EpsilonLabel", "Value:", {142, 164, 50, 15}, font, right);
    setTextColorOnWindow(EpsilonLabel, epsilonLabelGreyAtStart, TextKind::Dimmed);
    EpsilonInputField = textField<PasteSafeLineEdit>(this, "EpsilonInputField", {197, 162, 90, 20}, false);
    // Enabled only while the correction box is checked.
    EpsilonInputField->setEnabled(false);

    ButtonClose = pushButton(this, "ButtonClose", "Close", {127, 268, 69, 20}, font);
    StaticText1 = label(this, "StaticText1", "F-Distribution Probability Calculator:", {17, 9, 300, 20}, font, left);

    // Screen readers name each field and result by the label beside it.
    FratioLabel->setBuddy(FInputField);
    dfnumLabel->setBuddy(dfnInputField);
    dndenomLabel->setBuddy(dfdInputField);
    EpsilonLabel->setBuddy(EpsilonInputField);
    UnadjustedLabel->setBuddy(ProbabilityOutput);
    AdjustedLabel->setBuddy(AdjustedProbabilityOutput);
    SetFirstInput(FInputField);

    // Routes every key press in these fields through eventFilter below.
    for (QLineEdit* field : {FInputField, dfnInputField, dfdInputField, EpsilonInputField})
        field->installEventFilter(this);
    connect(FInputField, &QLineEdit::textChanged, this, &ProbabilityWindow::FInputField_TextChange);
    connect(dfnInputField, &QLineEdit::textChanged, this, &ProbabilityWindow::dfnInputField_TextChange);
    connect(dfdInputField, &QLineEdit::textChanged, this, &ProbabilityWindow::dfdInputField_TextChange);
    connect(EpsilonInputField, &QLineEdit::textChanged, this, &ProbabilityWindow::EpsilonInputField_TextChange);
    connect(CalculateButton, &QPushButton::clicked, this, &ProbabilityWindow::CalculateButton_Action);
    connect(ClearButton, &QPushButton::clicked, this, &ProbabilityWindow::ClearButton_Action);
    connect(EpsilonCheckBox, &QCheckBox::toggled, this, &ProbabilityWindow::EpsilonCheckBox_Action);
    connect(ButtonClose, &QPushButton::clicked, this, &ProbabilityWindow::ButtonClose_Action);
}

// Returning true swallows any key that KeyRefused rejects, so the field never sees it; every other
// event goes on to Sheet.
bool ProbabilityWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (ProbabilityFields::KeyRefused(key->key(), key->text()))
            return true;
    }
    return Sheet::eventFilter(watched, event);
}

void ProbabilityWindow::CalculateEnable()
{
    CalculateButton->setEnabled(
        ProbabilityFields::CanCalculate(FInputField->text(), dfnInputField->text(), dfdInputField->text()));
}

// A change to F or either df makes both results stale, so both are blanked; Clear becomes
// available and Calculate follows the new text.
void ProbabilityWindow::InputChanged()
{
    ProbabilityOutput->setText(QString());
    AdjustedProbabilityOutput->setText(QString());
    ClearButton->setEnabled(true);
    CalculateEnable();
}

void ProbabilityWindow::FInputField_TextChange()
{
    InputChanged();
}

void ProbabilityWindow::dfnInputField_TextChange()
{
    InputChanged();
}

void ProbabilityWindow::dfdInputField_TextChange()
{
    InputChanged();
}

// The epsilon feeds only the adjusted result, so the unadjusted one stays.
void ProbabilityWindow::EpsilonInputField_TextChange()
{
    AdjustedProbabilityOutput->setText(QString());
    ClearButton->setEnabled(true);
    CalculateEnable();
}

void ProbabilityWindow::CalculateButton_Action()
{
    using namespace ProbabilityFields;
    const std::optional<Inputs> inputs = Usable(FInputField->text(), dfnInputField->text(), dfdInputField->text());
    // A correction that is no number is as much an input error as the others:
    // the window keeps what the user typed.
    const bool corrected = EpsilonCheckBox->isChecked();
    const std::optional<double> epsilon = Read(EpsilonInputField->text());
    // Either failure leaves every field as typed: F 3, dfn 2, dfd 20 with the box checked and
    // epsilon text that is no number beeps and shows the input error.
    if (!inputs || (corrected && !epsilon)) {
        platform().beep();
        InputErrorWindow::instance().ShowAtOnce(this);
        return;
    }
    const auto [F, dfn, dfd] = *inputs;

    CalcWindow& calc = CalcWindow::instance();
    const double p = probability(dfn, dfd, F);
    // Rewriting a field fires its textChanged handler when the text changes, which blanks the
    // outputs and enables Calculate again. So the fields are rewritten before the result is
    // written, and Calculate is disabled last.
    FInputField->setText(Plain(F));
    dfnInputField->setText(Plain(dfn));
    dfdInputField->setText(Plain(dfd));
    ProbabilityOutput->setText(OutputText(p));
    calc.PlayResultSound();
    CalculateButton->setEnabled(false);

    if (!corrected)
        return;
    // If EpsilonAccepted refuses the number, the code beeps, shows the epsilon error on the main
    // window, unchecks the box and closes this sheet. Unchecking runs a handler that clears the
    // adjusted result and disables the field; the unadjusted result is already shown.
    if (!EpsilonAccepted(*epsilon)) {
        platform().beep();
        EpsilonErrorWindow::instance().ShowWithin();
        EpsilonCheckBox->setChecked(false);
        close();
        return;
    }
    // Both df are scaled by epsilon: dfn 2, dfd 20 and epsilon 0.5 ask for the probability of F on
    // 1 and 10.
    const double adjusted = probability(dfn * *epsilon, dfd * *epsilon, F);
    // Rewritten before the adjusted result is written, because its handler blanks the adjusted
    // output.
    EpsilonInputField->setText(Plain(*epsilon));
    calc.PlayResultSound();
    AdjustedProbabilityOutput->setText(OutputText(adjusted));
    CalculateButton->setEnabled(false);
}

// Each clear and the unchecking run handlers that enable Clear again, which is why Clear is
// disabled only after them.
void ProbabilityWindow::ClearButton_Action()
{
    FInputField->clear();
    dfnInputField->clear();
    dfdInputField->clear();
    ProbabilityOutput->clear();
    AdjustedProbabilityOutput->clear();
    EpsilonInputField->clear();
    EpsilonCheckBox->setChecked(false);
    ClearButton->setEnabled(false);
    // Dropping the focus leaves no field holding the keyboard.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void ProbabilityWindow::EpsilonCheckBox_Action()
{
    ClearButton->setEnabled(true);
    // Checking runs CalculateEnable again, so a result already computed without correction can be
    // recalculated with it. Unchecking clears only the adjusted result and leaves Calculate as it
    // was.
    if (EpsilonCheckBox->isChecked()) {
        // Passes an empty QColor in place of the grey.
        Controls::setTextColorOnWindow(EpsilonLabel, QColor());
        EpsilonInputField->setEnabled(true);
        CalculateEnable();
    } else {
        Controls::setTextColorOnWindow(EpsilonLabel, epsilonLabelGrey, Controls::TextKind::Dimmed);
        EpsilonInputField->setEnabled(false);
        AdjustedProbabilityOutput->clear();
    }
}

void ProbabilityWindow::ButtonClose_Action()
{
    close();
}
