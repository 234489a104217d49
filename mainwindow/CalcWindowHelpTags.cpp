/*
 * Attaches a fixed table of help texts to the calculator window's controls, finding each control
 * by object name under the central widget. HelpTagsEnabled walks the table and sets or clears each
 * found widget's tool tip, so help tags can be switched on and off at run time.
 * NameKeysFromHelpTags walks the same table and gives buttons and radio buttons an accessible
 * name. NameIn builds that name from the opening phrase of each tag. Both methods call
 * centralWidget() without a null check, so they need the central widget and its named children to
 * exist first.
 */
#include "mainwindow/CalcWindow.h"

#include <QRadioButton>

namespace {

// One table row pairs a control's object name with the help text for that control. The same text
// serves as the tool tip and as the source of the accessible name.
struct HelpTag {
    const char* control;  // objectName
    const char* text;
};

// Set in this order; every other control keeps an empty help tag.
const HelpTag helpTags[] = {
    {"ButtonClear", "Clear. Keyboard equivalent: [C] or [ESC] or [clear]. Press this button to clear the current calculation and start over."},
    {"ButtonChangeSign", "Change Sign. Keyboard equivalent: [Ctrl]+[-]. Press this button to change the sign from negative to positive or from positive to negative."},
    {"ButtonPercent", "Percent. Keyboard equivalent: [P]. Percent calculation. For example, to subtract 15% from 200, enter 200[-]15[%][=]"},
    {"ButtonClearEntry", "Clear Entry. Keyboard equivalent: [Backspace]. Press this button to remove the last digit only. Use [Alt]+[Backspace] to clear the entire display without starting the current calculation over."},
    {"ButtonDivide", "Division. Keyboard equivalent: [/]. Press this button for a division calculation."},
    {"ButtonTimes", "Multiplication. Keyboard equivalent: [*] or [X]. Press this button for a multiplication calculation."},
    {"ButtonMinus", "Subtraction. Keyboard equivalent: [-]. Press this button for a subtraction calculation."},
    {"ButtonPlus", "Addition. Keyboard equivalent: [+]. Press this button for an addition calculation."},
    {"ButtonEqual", "Equal. Keyboard equivalent: [=] or keypad [Enter]. Press this button to end your calculation and display results."},
    {"Button0", "Keyboard equivalent: [0]. Numbers can be entered directly from the keyboard or from the keypad to the right of the keyboard."},
    {"Button1", "Keyboard equivalent: [1]. Numbers can be entered directly from the keyboard or from the keypad to the right of the keyboard."},
    {"Button2", "Keyboard equivalent: [2]. Numbers can be entered directly from the keyboard or from the keypad to the right of the keyboard."},
    {"Button3", "Keyboard equivalent: [3]. Numbers can be entered directly from the keyboard or from the keypad to the right of the keyboard."},
    {"Button4", "Keyboard equivalent: [4]. Numbers can be entered directly from the keyboard or from the keypad to the right of the keyboard."},
    {"Button5", "Keyboard equivalent: [5]. Numbers can be entered directly from the keyboard or from the keypad to the right of the keyboard."},
    {"Button6", "Keyboard equivalent: [6]. Numbers can be entered directly from the keyboard or from the keypad to the right of the keyboard."},
    {"Button7", "Keyboard equivalent: [7]. Numbers can be entered directly from the keyboard or from the keypad to the right of the keyboard."},
    {"Button8", "Keyboard equivalent: [8]. Numbers can be entered directly from the keyboard or from the keypad to the right of the keyboard."},
    {"Button9", "Keyboard equivalent: [9]. Numbers can be entered directly from the keyboard or from the keypad to the right of the keyboard."},
    {"ButtonDecimal", "Decimal. Keyboard equivalent: [.] or [,]. Press this button for a decimal character."},
    {"ShowAdvancedFeaturesButton", "Toggle Advanced Features. Keyboard Equivalent: [space bar]. Use this button to toggle between simple and advanced modes."},
    {"ButtonSquareRoot", "Square Root. Keyboard equivalent: [Alt]+[2] or [Ctrl]+[R]. Use this button for square root calculations."},
    {"ButtonCubeRoot", "Cube Root. Keyboard equivalent: [Alt]+[3]. Use this button for cube root calculations."},
    {"ButtonSquared", "Square. Keyboard equivalent: [Ctrl]+[2]. Use this button to multiply the current value by itself."},
    {"Buttonpi", "\u03C0 (pi). Keyboard equivalent: [Ctrl]+[P]. Use this button to input the value for \u03C0."},
    {"Buttonln", "Natural Logarithm. Keyboard equivalent: [L]. Use this button to return the natural logarithm."},
    {"ButtonDeltaPercent", "Delta Percent. Keyboard equivalent: [Alt]+[P]. Press this button to calculate the change in percentage between two values. X[\u2206%]Y[=] Delta percent (((X-Y)\u00F7Y)x100%)"},
    {"ButtonCubed", "Cube. Keyboard equivalent: [Ctrl]+[3]. Use this button to obtain the cube of the current value."},
    {"ButtonFactorial", "n Factorial. Keyboard equivalent: [N]. Use this button to obtain n factorial. For example: 5! = 5 X 4 X 3 X 2 X 1 = 120"},
    {"CombinationsButton", "Combinations. Keyboard equivalent: [Ctrl]+[5].  Use this button to obtain the number of combinations of n items taken k at a time."},
    {"PermutationsButton", "Permutations. Keyboard equivalent: [Ctrl]+[6]. Use this button to obtain the number of permutations of size n that can be taken from a set of size k."},
    {"ButtonLog", "Base 10 Logarithm. Keyboard equivalent: [Ctrl]+[L]. Use this button to return the base 10 natural logarithm."},
    {"ButtonRound", "Round. Keyboard equivalent: [R]. Use this button to round the value up or down to the nearest integer."},
    {"ButtonNthRoot", "Yth Root. Keyboard equivalent: [Alt]+[Y]. Use this button for Yth root calculations. Example: 81[y\u221Ax]4[=]  produces 4\u221A81=3."},
    {"ButtonXtotheY", "X to the Power of Y. Keyboard equivalent: [Ctrl]+[Y]. Use this button to raise X to the power of Y. Example: 3[Xy]4[=] produces 3 x 3 x 3 x 3 = 81."},
    {"ButtonTenToTheX", "Inverse Base 10 Logarithm. Keyboard equivalent: [i]. Use this button to obtain the inverse base 10 logarithm of a value. "},
    {"ButtonLogBasen", "Base n Logarithm. Keyboard equivalent: [Ctrl]+[N]. Use this button to return the base n logarithm."},
    {"ButtonRandom", "Random. Keyboard equivalent: [Ctrl]+[A]. Use this button to generate a random real number between 0 and 1."},
    {"ButtonOneOverX", "1 over X. Keyboard equivalent: [Ctrl]+[1]. Use this button to obtain 1 divided by the current value displayed."},
    {"ButtoneToTheX", "e to the power of X. Keyboard equivalent: [Ctrl]+[E]. Use this button to raise e to the power of the current value displayed."},
    {"ButtonRoundUp", "Round Up. Keyboard equivalent: [Ctrl]+[U]. Use this button to round the value up to the nearest integer."},
    {"ButtonRoundDown", "Round Down. Keyboard equivalent: [Ctrl]+[D]. Use this button to round the value down to the nearest integer."},
    {"UnitsRadio(0)", "Radians. Select this option to use radian units for trigonometric calculations."},
    {"UnitsRadio(1)", "Degrees. Select this option to use degree units for trigonometric calculations."},
    {"ButtonSine", "Sine. Keyboard equivalent: [Alt]+[S]. Use this button to obtain the sine of the value.  Hold down the [Ctrl] key while clicking this button to obtain the hyperbolic sine of the value."},
    {"ButtonCosine", "Cosine. Keyboard equivalent: [Alt]+[C]. Use this button to obtain the cosine of the value. Hold down the [Ctrl] key while clicking this button to obtain the hyperbolic cosine of the value."},
    {"ButtonTangent", "Tangent. Keyboard equivalent: [Alt]+[T]. Use this button to obtain the tangent of the value.  Hold down the [Ctrl] key while clicking this button to obtain the hyperbolic tangent of the value."},
    {"ButtonArcSine", "Arc Sine. Keyboard equivalent: [Alt]+[Shift]+[S]. Use this button to obtain the arc sine of the value.  Hold down the [Ctrl] key while clicking this button to obtain the hyperbolic arc sine of the value."},
    {"ButtonArcCosine", "Arc Cosine. Keyboard equivalent: [Alt]+[Shift]+[C]. Use this button to obtain the arc cosine of the value.  Hold down the [Ctrl] key while clicking this button to obtain the hyperbolic arc cosine of the value."},
    {"ButtonArcTangent", "Arc Tangent. Keyboard equivalent: [Alt]+[Shift]+[T]. Use this button to obtain the arc tangent of the value.  Hold down the [Ctrl] key while clicking this button to obtain the hyperbolic arc tangent of the value."},
    {"StoragePlusButton", "Memory Plus. Keyboard equivalent: [unassigned]. Click and release this button to add the displayed value to one of 10 memory banks."},
    {"StorageMinusButton", "Memory Minus. Keyboard equivalent: [unassigned]. Click and release this button to subtract the displayed value to one of 10 memory banks."},
    {"StorageRecallButton", "Memory Recall. Keyboard equivalent: [unassigned]. Click and release this button to recall a value from one of 10 memory banks."},
    {"StorageClearButton", "Memory Clear/Clear all. Keyboard equivalent: [unassigned]. Click and release this button to clear a value from one of 10 memory banks. Hold down the [Alt] or [Shift] key while clicking to clear all memory banks."},
    {"ButtonExp", "Exponent. Keyboard equivalent: [E]. Use this button to enter an exponent to the current value. To toggle the sign of the exponent, press the \u00B1 key."},
    {"ButtonSciNotation", "Scientific Notation. Keyboard equivalent: [S]. Converts value to/from scientific notation."},
    {"ButtonStatsInput", "Input. Keyboard equivalent: [Shift]+[1]. Use this button to add the contents of the calculator display to the selected sample."},
    {"ButtonStatsDel", "Delete. Keyboard equivalent: [D]. Use this button to remove the last value inputed to the selected sample. Hold down the [Alt] or [Shift] key while clicking, or press [Alt]+[D] to remove all values from the selected sample."},
    {"CellNumberPopUp", "Sample Number: Keyboard equivalent: [unassigned]. Use this pull-down menu to switch from one sample to another."},
    {"ExpressionField", "Enter expression here. For example: 4*((2+3)-tan(2))"},
    {"FunctionPopUp", "Selected function will be inserted into equation."},
    {"ClearExpressionButton", "Press this button to clear contents of expression input box."},
    {"ExpressionResult", "This is the result of the expression entered in the box above. Click anywhere in this box to transfer the result to the main calculator display."},
    {"ConversionCategoryPopup", "Select your conversion category here."},
    {"ConversionFromPopup", "Select source units here."},
    {"ConversionToPopup", "Select destination units here."},
    {"ConversionResult", "Result of conversion will appear here. Click anywhere in this box to transfer the result to the main calculator display."},
    {"ConversionUpdateNowButton", "Convert Now: Keyboard equivalent: [unassigned]. Press this button to convert the value into the desired units."},
    {"FennwickURL", "Fennwick Software, makers of Tallymoor. Hold down the [Ctrl] key and click here to visit the Fennwick Software web site."},
    {"ProbabilityButton", "F-Distribution Probability: Use this button to calculate an exact p value from an F ratio and degrees of freedom. User can also input epsilon correction (e.g., Greenhouse-Geisser or Huynh-Feldt) for an adjusted p value."},
    {"ShowComputationButton", "Show Computation. Keyboard equivalent: [unassigned]. Select the desired computation from the pull-down menu to the left, then click this button."},
    {"UpdateCurrencyButton", "Update Currency: Keyboard equivalent: [unassigned]. Press this button to connect to the International Monetary Fund server and update currency conversion rates."},
};

// The phrase a help tag starts with, up to its first full stop or colon:
// "Square Root" of "Square Root. Keyboard equivalent: ...". The digits' tags
// start with their keyboard equivalent instead, and name nothing.
QString NameIn(const QString& tag)
{
    // Every digit tag begins this way. Without this check, the colon after "equivalent" would end
    // the phrase, and "Keyboard equivalent" would become the name of all ten digit buttons. The
    // test is case-sensitive and looks only at the start of the text.
    if (tag.startsWith(QLatin1String("Keyboard equivalent")))
        return {};
    // Scans for the first full stop or colon that ends a phrase. Later stops in the tag, such as
    // the "[.]" in the Decimal entry, are never reached once one is found.
    for (qsizetype i = 0; i < tag.size(); ++i) {
        const QChar c = tag.at(i);
        // A stop counts only when whitespace or the end of the text follows it, so a dot or colon
        // inside a token does not cut the name short. For example, "Sample Number: Keyboard ..."
        // yields "Sample Number". "Selected function will be inserted into equation." has its only
        // stop at the last index, so the name is the whole sentence without the stop.
        if ((c == u'.' || c == u':') && (i + 1 == tag.size() || tag.at(i + 1).isSpace()))
            return tag.left(i);
    }
    // No stop ending a phrase was found. The empty result tells the caller to leave the control's
    // accessible name as it is.
    return {};
}

}  // namespace

// Gives each listed button or radio button an accessible name from its help tag, whether or not
// tool tips are enabled. Controls whose tag yields no name keep whatever accessible name they
// already had.
void CalcWindow::NameKeysFromHelpTags()
{
    // Walks the entries in table order. If two entries named the same control, the later entry's
    // name would win.
    for (const HelpTag& tag : helpTags) {
        // findChild searches recursively below the central widget and returns one match for the
        // name, or null if none exists.
        auto* control = centralWidget()->findChild<QAbstractButton*>(QString::fromLatin1(tag.control));
        // qobject_cast yields null both for a null pointer and for any other class. So missing
        // controls and controls of other types, such as popups and text fields, are skipped, and
        // control is never null below.
        if (!qobject_cast<BevelButton*>(control) && !qobject_cast<QRadioButton*>(control))
            continue;
        const QString name = NameIn(QString::fromUtf8(tag.text));
        if (!name.isEmpty())
            control->setAccessibleName(name);
    }
}

// Sets the tool tip of every table control that can be found to its help text when enable is true.
// When enable is false, it sets an empty string, which Qt treats as no tool tip. Controls not in
// the table are never touched.
void CalcWindow::HelpTagsEnabled(bool enable)
{
    // Unlike NameKeysFromHelpTags, this loop accepts any QWidget. Popups, the expression field and
    // the result boxes get tool tips here even though they get no accessible name.
    for (const HelpTag& tag : helpTags) {
        // Names with no matching widget under the central widget are skipped quietly. Calling this
        // repeatedly with the same argument just sets the same tool tips again.
        if (auto* control = centralWidget()->findChild<QWidget*>(QString::fromLatin1(tag.control)))
            control->setToolTip(enable ? QString::fromUtf8(tag.text) : QString());
    }
}
