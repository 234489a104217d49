#pragma once

#include <QString>
#include <optional>

// The four key sounds and the error sound; which one a key asks for. Whether it
// is heard (its switch, a missing sound file, keys being spoken) is the
// output's business.
enum class KeySound { Number, Calculation, Result, Clear, Error };

// The display settings, read afresh for every value shown.
struct DisplayMasks {
    QString noExponentFormat = QStringLiteral("-#.########");
    QString exponentFormat = QStringLiteral("-#.########e+");
    QString smallPositiveNumber = QStringLiteral("0.0000001");
    QString smallNegativeNumber = QStringLiteral("-0.0000001");
};

// Everything the calculation machine shows, records, sounds and speaks goes
// through this interface: the main window implements it with its labels, the
// tape, the sounds and the speech synthesizer; a test records it.
class CalcMachineOutput {
public:
    virtual ~CalcMachineOutput() = default;

    virtual DisplayMasks displayMasks() = 0;

    // The two labels of the display: the mantissa (or the typed entry, or
    // "Error.") and the exponent part beside it. They are set together, so
    // that the display changes, and is read out, once.
    virtual QString displayText() = 0;
    virtual QString exponentText() = 0;
    virtual void setDisplay(const QString& text, const QString& exponent) = 0;

    // Enters (with the message shown under the display) or leaves the error
    // state, in which the keys other than "C" and MORE/LESS are disabled.
    virtual void showErrorState(bool isError, const QString& message) = 0;

    // Appends whole tape lines (each ending in TapeLine::LineEnd) while the
    // tape is recording.
    virtual void writeToTape(const QString& lines) = 0;

    virtual void playSound(KeySound sound) = 0;
    // A key's spoken name (spoken while "Speak Button" is on) and a spoken
    // result (while "Speak Total" is on).
    virtual void speakButton(const QString& text) = 0;
    virtual void speakTotal(const QString& text) = 0;

    // A double between 0 and 1 for the random key.
    virtual double randomNumber() = 0;
    // n from Stored2 and k from Result; the value becomes Result. No value
    // when the computation failed (it showed its error, or it was stopped):
    // the pending operations are then dropped and no result is recorded.
    virtual std::optional<double> computeCombinations() = 0;
    virtual std::optional<double> computePermutations() = 0;
};

// The calculator: the typed entry, the current value and the two registers of
// pending operations, with one method per key. The arithmetic register
// (Stored, Calculation) is completed left to right; the advanced register
// (Stored2, Calculation2) binds tighter and is completed first.
class CalcMachine {
public:
    explicit CalcMachine(CalcMachineOutput& output);

    // ---- State ----------------------------------------------------------
    double Result = 0;
    QString StringResult;  // the typed digits and separator, without sign
    double Stored = 0;
    QString Calculation;   // "Add", "Subtract", "Multiply", "Divide"; "None" or "" for none
    double Stored2 = 0;
    QString Calculation2;  // "NthRoot", "Power", "LogBasen", "DeltaPercent", "Cnk", "Pnk", "Percent"
    // An operator or "=" was just pressed: the next digit starts a new entry and
    // no pending operation but a percentage is completed.
    bool ClearDisplay = false;
    // A value that a key put on the display is shown (a function's result, ±
    // on a result, a percentage, an entered value): the next digit starts a
    // new entry, pending operations still apply, and the exponent key takes
    // the value whole.
    bool ClearDisplay2 = false;
    bool UserIsTypingExponent = false;
    QString Exponent;      // at most 3 digits; the sign is the first character of the exponent label
    // What the typed exponent scales, taken by the exponent key: the typed
    // entry's own text, or every digit of a value that was not typed, less the
    // exponent its display showed (ShownExponent). The display's masked text
    // would lose digits.
    QString ExponentMantissa;
    int ShownExponent = 0;
    bool ExponentIsNegative = false;
    QString DecimalCharacter = QStringLiteral(".");
    double Pi = 3.141592653589793;
    // The sign given to the typed entry with "±"; typing goes on with it.
    bool EntryIsNegative = false;
    bool ErrorShown = false;
    // The last Calculate completed a combination or permutation that failed.
    bool CalculationFailed = false;
    bool Radians = true;

    // ---- Display --------------------------------------------------------
    void UpdateDisplay();
    // Writes the value into the two display labels through the masks; returns
    // the whole formatted text.
    QString FormatResult(double value);
    void ErrorHasOccurred(bool isError, const QString& message);
    // The display's masks have changed: a finished value is shown again
    // through them. An error keeps its text, and an entry being typed its own
    // digits and exponent; the masks apply from the next value shown.
    void DisplayMasksChanged();

    // ---- Entry and pending operations -----------------------------------
    void KeyType(int digit);
    void Calculate();

    void DigitKey(int digit);
    void ButtonDecimalAction();
    void ButtonChangeSignAction();
    void ButtonPlusAction();
    void ButtonMinusAction();
    void ButtonTimesAction();
    void ButtonDivideAction();
    void ButtonEqualAction();
    void ButtonPercentAction();
    void ButtonClearEntryAction(bool wholeEntry);
    void ButtonClearAction();

    // ---- Function keys --------------------------------------------------
    void ButtonSquareRootAction();
    void ButtonCubeRootAction();
    void ButtonSquaredAction();
    void ButtonCubedAction();
    void ButtonOneOverXAction();
    void ButtonlnAction();
    void ButtonLogAction();
    void ButtonTenToTheXAction();
    void ButtoneToTheXAction();
    void ButtonRoundAction();
    void ButtonRoundDownAction();
    void ButtonRoundUpAction();
    void ButtonpiAction();
    void ButtonRandomAction();
    void ButtonNthRootAction();
    void ButtonXtotheYAction();
    void ButtonLogBasenAction();
    void ButtonDeltaPercentAction();
    void ButtonExpAction();
    void ButtonSciNotationAction();

    // ---- Trigonometric keys (hyperbolic while Control is held) ----------
    void ButtonSineAction(bool hyperbolic);
    void ButtonCosineAction(bool hyperbolic);
    void ButtonTangentAction(bool hyperbolic);
    void ButtonArcSineAction(bool hyperbolic);
    void ButtonArcCosineAction(bool hyperbolic);
    void ButtonArcTangentAction(bool hyperbolic);

    // Trigonometric functions of an angle in degrees, exact at whole multiples
    // of 90 degrees (and the tangent at odd multiples of 45).
    static double SinDegrees(double x);
    static double CosDegrees(double x);
    static double TanDegrees(double x);

private:
    using Function = double (*)(double);
    void OneOperandKey(const QString& marker, Function f, const QString& spoken);
    void TwoOperandKey(const QString& marker, const QString& operation, const QString& spoken);
    void OperatorKey(const QString& marker, const QString& operation);
    // The order of a trigonometric key's closing steps differs between keys.
    enum class Closing { DisplaySoundTape, DisplayTapeSound, SoundDisplayTape };
    struct TrigKey {
        const char* marker;
        const char* hyperbolicMarker;
        Function radians;
        Function degrees;
        Function hyperbolic;
        const char* spoken;
        const char* hyperbolicSpoken;
        Closing closing;
    };
    void RunTrigKey(const TrigKey& key, bool hyperbolic);
    void Tape(const QString& marker);
    // Shows a text with an exponent split at its first "e".
    void ShowSplit(const QString& text);
    // The typed entry with its sign, as the display shows it while typing.
    QString TypedText() const;
    // Shows the typed exponent (added to the value's own) beside the digits
    // and makes Result the number that the mantissa taken and that exponent
    // write.
    void ShowExponentEntry(const QString& digits);
    // Takes the value shown as the mantissa of the exponent being typed.
    void TakeValueShown();

    CalcMachineOutput& out;
};
