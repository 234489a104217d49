#pragma once

#include <QMainWindow>
#include <QString>
#include <array>

// The main window and the one object that holds the calculator's state.
// Members are grouped by subsystem; each subsystem defines its members in its
// own folder (engine/, stats/, conversion/, ...), each a few lines that hand the
// work to that subsystem's classes.
class CalcWindow : public QMainWindow {
    Q_OBJECT
public:
    // The single instance: created and opened on first reference.
    static CalcWindow& instance();
    // The instance if one exists, else nullptr (never creates one).
    static CalcWindow* existing();

    CalcWindow();
    ~CalcWindow() override;

    // ---- State (main window) -------------------------------------------
    double Result = 0;
    QString StringResult;
    double Stored = 0;
    QString Calculation;
    double Stored2 = 0;
    QString Calculation2;
    bool ClearDisplay = false;
    bool ClearDisplay2 = false;
    bool UserIsTypingExponent = false;
    QString Exponent;
    QString DecimalCharacter;
    double Pi = 0;
    QString CR;
    std::array<double, 12> StorageValue{};  // banks 1..10
    QString StorageAction;
    bool ShowAdvancedFeatures = false;
    bool UseESCforClear = false;
    bool TapeOnAtStartup = false;
    bool TapeVisibleAtStartup = false;
    std::array<std::array<QString, 256>, 11> StatsArray;  // sample 1..10 by value 1..255
    std::array<int, 11> ArrayCount{};
    float StatsResultMin = 0;
    float StatsResultMax = 0;
    float StatsResultMed = 0;
    std::array<QString, 47> Currency;
    QString CurrencyTimeAndDate;
    QString CurrencyDate;
    QString DataBuffer;
    QString DataBuffer2;

protected:
    bool TrigButtonNormalCaptions = false;
    bool LongCalculationAborted = false;

public:
    // ---- Layout and controls (mainwindow/) ------------------------------
    // Controls are declared here by name, created by the layout.

    // ---- Life cycle, modes, window menu items (mainwindow/) -------------
    void Event_Open();
    void Event_Close();
    void Event_Activate();
    void Event_EnableMenuItems();
    void AddMenuHandlers();
    bool _EditCopy_Action();
    bool _EditPaste_Action();
    bool _EditClear_Action();
    bool _MenuConstant_Action(int index);
    void ToggleAdvancedFeatures();
    void HelpTagsEnabled(bool enable);
    void StartupMessageTimer_Action();
    void CalcTabSelector_Change();
    void CalcTabSelector_GotFocus();

    // ---- Calculator engine (engine/) ------------------------------------
    // Calculation and display (engine/CalcWindowEngine.cpp)
    void Calculate();
    void KeyType(int digit);
    void ErrorHasOccurred(bool isError, const QString& message);
    void UpdateDisplay();
    QString FormatResult(double value);
    void SpeakButton(const QString& text);
    void SpeakTotal(const QString& text);
    void SpeakButtonsClicked();
    void SpeakTotalClicked();
    void PlayNumberSound();
    void PlayCalculationSound();
    void PlayResultSound();
    void PlayClearSound();
    // Tape (engine/CalcWindowTape.cpp)
    QString Padded(double value);
    void WriteToTape(const QString& line);
    void ShowTape();
    // Key methods (engine/CalcWindowKeys.cpp)
    void ButtonClearAction();
    void ButtonClearEntryAction();
    void ButtonShowAdvancedFeaturesAction();
    void ButtonPercentAction();
    void ButtonChangeSignAction();
    void ButtonDivideAction();
    void ButtonTimesAction();
    void ButtonMinusAction();
    void ButtonPlusAction();
    void ButtonEqualAction();
    void ButtonDecimalAction();
    void Button0Action();
    void Button1Action();
    void Button2Action();
    void Button3Action();
    void Button4Action();
    void Button5Action();
    void Button6Action();
    void Button7Action();
    void Button8Action();
    void Button9Action();
    // Function keys (engine/CalcWindowFunctions.cpp)
    void ButtonExpAction();
    void ButtonSciNotationAction();
    void ButtonSquareRootAction();
    void ButtonCubeRootAction();
    void ButtonNthRootAction();
    void ButtonpiAction();
    void ButtonSquaredAction();
    void ButtonCubedAction();
    void ButtonXtotheYAction();
    void ButtonOneOverXAction();
    void ButtonlnAction();
    void ButtonLogAction();
    void ButtonLogBasenAction();
    void ButtonTenToTheXAction();
    void ButtoneToTheXAction();
    void ButtonDeltaPercentAction();
    void ButtonRoundAction();
    void ButtonRandomAction();
    void ButtonRoundDownAction();
    void ButtonRoundUpAction();
    // Trigonometric keys (engine/CalcWindowTrig.cpp)
    void ButtonSineAction();
    void ButtonCosineAction();
    void ButtonTangentAction();
    void ButtonArcSineAction();
    void ButtonArcCosineAction();
    void ButtonArcTangentAction();
    void ToggleTrigButtonsTimer_Action();
    void UnitsRadio_Action(int index);
    void TrigGroupBox_Open();
    // Memory banks (engine/CalcWindowMemory.cpp)
    void StoragePlusButton_Action();
    void StorageMinusButton_Action();
    void StorageRecallButton_Action();
    void StorageClearButton_Action();
    bool StorageMenu_CellClick(int row, int column, int x, int y);
    void StorageMenu_MouseExit();
    void StorageMenu_MouseMove(int x, int y);
    // Keyboard (engine/CalcWindowKeyboard.cpp)
    bool Event_KeyDown(const QString& key);
    // Expression tab (engine/CalcWindowExpression.cpp)
    bool ExpressionField_MouseDown(int x, int y);
    void ExpressionField_TextChange();
    void FunctionPopUp_Change();
    bool ExpressionResult_MouseDown(int x, int y);
    void ClearExpressionButton_Open();
    void ClearExpressionButton_Action();
    void CalculatorEngine_Print(const QString& text);
    QString CalculatorEngine_Input(const QString& prompt);
    void CalculatorEngine_CompilerError(int line, int column, const QString& message);
    void CalculatorEngine_RuntimeError(int line, const QString& message);

    // ---- Fractions (fractions/) -----------------------------------------
    void PopupMenu1_Change();
    void FractionCalculateButton_Action();
    void FractionClearButton_Action();
    void ConvertFractionToDecimalButton_Action();
    void ClearFractionToDecimalButton_Action();
    void RoundedBevelButton7_Action();
    void RoundedBevelButton8_Action();
    void reduce();
    void reduction();

    // ---- Statistics (stats/) --------------------------------------------
    void CellNumberPopUp_Change();
    void UpdateStatsEditField();
    bool StatsEditField_MouseDown(int x, int y);
    void StatsEditField_MouseUp(int x, int y);
    void StatsEditField_MouseExit();
    bool StatsEditField_KeyDown(const QString& key);
    void ShowComputationButton_Action();
    void ButtonStatsInput_Open();
    void ButtonStatsDel_Open();
    void ButtonStatsInputAction();
    void ButtonStatsDelAction();
    void ButtonFactorialAction();
    void PermutationsButtonAction();
    void CombinationsButtonAction();
    void ProbabilityButton_Action();
    void CalculateMinMaxMed();
    void ComputeCombinations();
    void ComputePermutations();

    // ---- Network, update check, donation (net/) -------------------------
    void CheckForUpdateSocket_PageReceived(const QString& type, const QString& content, bool viaGrab);
    void CheckForUpdateSocket_TCPError(int code);
    // Starts the silent version check (start-up task).
    void StartSilentVersionCheck();
    // Shows the donation reminder sheet (every 50th launch).
    void ShowDonationReminder();

    // ---- Conversion (conversion/) ---------------------------------------
    void ConversionCategoryPopup_Change();
    void ShowHideCurrencyUpdateInfo();
    void ConversionCategoryPopup_Close();
    void ConversionFromPopup_Close();
    void ConversionToPopup_Close();
    void ConversionFromPopup_Change();
    void ConversionToPopup_Change();
    void ConversionUpdateNowButton_Open();
    void ConversionUpdateNowButton_Action();
    bool ConversionResult_MouseDown(int x, int y);
    void UpdateCurrencyButton_Action();
    void UpdateCurrencyExchangeRates();
    void BasicHTTPsocket_SockConnected();
    void BasicHTTPsocket_PageReceived(const QString& type, const QString& content, bool viaGrab);
    void BasicHTTPsocket_TCPError(int code);

private:
    static CalcWindow* current;
};
