#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// Control classes of the window's layout, so that every subsystem can use the controls.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include "engine/CalculatorEngine.h"
#include "engine/ExpressionTextArea.h"
#include "fractions/NumberOnlyEditField.h"
#include "mainwindow/BevelButton.h"
#include "engine/CalcWindowOutput.h"
#include "mainwindow/CalcBevelButton.h"
#include "stats/StatsSamples.h"
#include "stats/StatsTextArea.h"

class BasicHTTP;

// The main window and the one object that holds the calculator's state.
// Members are grouped by subsystem; each subsystem defines its members in its
// own folder (engine/, stats/, conversion/, ...), each a few lines that hand the
// work to that subsystem's classes.
class CalcWindow : public QMainWindow {
    Q_OBJECT
public:
    // How the window builds the tab panel and the controls of its pages.
    // WhenNeeded is for the program's own start: a window that opens in
    // simple mode shows none of them, so they are built right after the
    // window first paints, or at once when anything else happens first (see
    // EnsureTabPages()). A window that opens in advanced mode builds them
    // before it is shown.
    enum class TabPages { WithWindow, WhenNeeded };

    // The single instance: created and opened on first reference; pages
    // applies to the window created by this call.
    static CalcWindow& instance(TabPages pages = TabPages::WithWindow);
    // The instance if one exists, else nullptr (never creates one).
    static CalcWindow* existing();

    explicit CalcWindow(TabPages pages = TabPages::WithWindow);
    ~CalcWindow() override;

    // ---- State (main window) -------------------------------------------
    // The calculator state lives in the calculation machine (engine/); these
    // names refer into it.
    CalcWindowOutput machineOutput{*this};
    CalcMachine machine{machineOutput};
    double& Result = machine.Result;
    QString& StringResult = machine.StringResult;
    double& Stored = machine.Stored;
    QString& Calculation = machine.Calculation;
    double& Stored2 = machine.Stored2;
    QString& Calculation2 = machine.Calculation2;
    bool& ClearDisplay = machine.ClearDisplay;
    bool& ClearDisplay2 = machine.ClearDisplay2;
    bool& UserIsTypingExponent = machine.UserIsTypingExponent;
    QString& Exponent = machine.Exponent;
    QString& DecimalCharacter = machine.DecimalCharacter;
    double& Pi = machine.Pi;
    QString CR;
    std::array<double, 12> StorageValue{};  // banks 1..10
    QString StorageAction;
    bool ShowAdvancedFeatures = false;
    bool UseESCforClear = false;
    bool TapeOnAtStartup = false;
    bool TapeVisibleAtStartup = false;
    // The statistics samples (stats/StatsSamples.h); these names refer into them.
    StatsSamples Samples;
    std::array<std::array<double, StatsSamples::Capacity + 1>, StatsSamples::SampleCount + 1>& StatsArray =
        Samples.StatsArray;
    std::array<int, StatsSamples::SampleCount + 1>& ArrayCount = Samples.ArrayCount;
    double StatsResultMin = 0;
    double StatsResultMax = 0;
    double StatsResultMed = 0;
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
    // Every control lies in the central widget (the window's content area),
    // directly or in a page layer that covers it from (0, 0), so geometry() is
    // the control's place in the window, whatever frame it lies in. Its
    // objectName is its member name ("UnitsRadio(0)", "MemoryLabel(10)" for
    // array members). Controls of a tab page are shown only while their tab is
    // selected and the window is wide enough to show the tab panel; the
    // Fractions tab's controls also follow the page of FractionPagePanel
    // (change it with FractionPagePanel->setCurrentIndex()). A control's own
    // hide()/show() is kept across tab changes. The tab panel and its pages'
    // controls are null until TabPagesBuilt() (see TabPages).
    // A key's pressed look ends before a click goes on (see CalcBevelButton).
    // Pop-up menus' Change handlers follow QComboBox::currentIndexChanged,
    // which does not fire when the index set is already the current one.
    // The pop-ups' Close handlers are left to the window's closing to call.

    // Frame, display and keypad
    QFrame* DisplayBackground = nullptr;
    QLabel* Display = nullptr;
    QLabel* MemoryLabel(int i) const { return memoryLabels.at(i); }  // i = 1..10
    QLabel* ExponentText = nullptr;
    QLabel* MessageText = nullptr;
    CalcBevelButton* ButtonClear = nullptr;
    CalcBevelButton* ButtonClearEntry = nullptr;
    CalcBevelButton* ShowAdvancedFeaturesButton = nullptr;
    CalcBevelButton* ButtonPercent = nullptr;
    CalcBevelButton* ButtonChangeSign = nullptr;
    CalcBevelButton* ButtonDivide = nullptr;
    CalcBevelButton* ButtonTimes = nullptr;
    CalcBevelButton* Button7 = nullptr;
    CalcBevelButton* Button8 = nullptr;
    CalcBevelButton* Button9 = nullptr;
    CalcBevelButton* ButtonMinus = nullptr;
    CalcBevelButton* Button4 = nullptr;
    CalcBevelButton* Button5 = nullptr;
    CalcBevelButton* Button6 = nullptr;
    CalcBevelButton* ButtonPlus = nullptr;
    CalcBevelButton* Button1 = nullptr;
    CalcBevelButton* Button2 = nullptr;
    CalcBevelButton* Button3 = nullptr;
    CalcBevelButton* ButtonEqual = nullptr;
    CalcBevelButton* Button0 = nullptr;
    CalcBevelButton* ButtonDecimal = nullptr;
    BevelButton* StoragePlusButton = nullptr;
    BevelButton* StorageMinusButton = nullptr;
    BevelButton* StorageRecallButton = nullptr;
    BevelButton* StorageClearButton = nullptr;
    QListWidget* StorageMenu = nullptr;
    QLabel* FennwickURL = nullptr;
    QTabWidget* CalcTabSelector = nullptr;  // Value = currentIndex()
    QTimer* ToggleTrigButtonsTimer = nullptr;
    QTimer* StartupMessageTimer = nullptr;

    // Math tab
    QRadioButton* UnitsRadio(int i) const { return unitsRadios.at(i); }  // i = 0 (Rad), 1 (Deg)
    QGroupBox* TrigGroupBox = nullptr;
    CalcBevelButton* ButtonSine = nullptr;
    CalcBevelButton* ButtonCosine = nullptr;
    CalcBevelButton* ButtonTangent = nullptr;
    CalcBevelButton* ButtonArcTangent = nullptr;
    CalcBevelButton* ButtonArcCosine = nullptr;
    CalcBevelButton* ButtonArcSine = nullptr;
    CalcBevelButton* ButtonExp = nullptr;
    CalcBevelButton* ButtonSquareRoot = nullptr;
    CalcBevelButton* ButtonNthRoot = nullptr;
    CalcBevelButton* Buttonpi = nullptr;
    CalcBevelButton* ButtonSquared = nullptr;
    CalcBevelButton* ButtonCubed = nullptr;
    CalcBevelButton* ButtonXtotheY = nullptr;
    CalcBevelButton* ButtonOneOverX = nullptr;
    CalcBevelButton* Buttonln = nullptr;
    CalcBevelButton* ButtonLog = nullptr;
    CalcBevelButton* ButtonLogBasen = nullptr;
    CalcBevelButton* ButtonTenToTheX = nullptr;
    CalcBevelButton* ButtoneToTheX = nullptr;
    CalcBevelButton* ButtonDeltaPercent = nullptr;
    CalcBevelButton* ButtonRound = nullptr;
    CalcBevelButton* ButtonRandom = nullptr;
    CalcBevelButton* ButtonRoundDown = nullptr;
    CalcBevelButton* ButtonRoundUp = nullptr;
    CalcBevelButton* ButtonSciNotation = nullptr;
    CalcBevelButton* ButtonCubeRoot = nullptr;
    QLabel* TrigGroupBoxLabel = nullptr;

    // Convert tab
    QComboBox* ConversionCategoryPopup = nullptr;
    QLabel* ConvertFromLabel = nullptr;
    QLabel* ConvertToLabel = nullptr;
    QComboBox* ConversionFromPopup = nullptr;
    QLabel* ConversionCategoryLabel = nullptr;
    QComboBox* ConversionToPopup = nullptr;
    QLabel* ConversionResultLabel = nullptr;
    QFrame* ConversionResultBG = nullptr;
    QLabel* CurrencyConversionInfo = nullptr;
    QPushButton* UpdateCurrencyButton = nullptr;
    QPushButton* ConversionUpdateNowButton = nullptr;
    QLabel* ConversionResult = nullptr;

    // Stats tab
    QGroupBox* GroupBox7 = nullptr;
    QLabel* CellNumberLabel = nullptr;
    QComboBox* CellNumberPopUp = nullptr;
    QPushButton* ButtonStatsInput = nullptr;
    QPushButton* ButtonStatsDel = nullptr;
    StatsTextArea* StatsEditField = nullptr;
    QComboBox* ComputePopUp = nullptr;
    QPushButton* ShowComputationButton = nullptr;
    CalcBevelButton* ButtonFactorial = nullptr;
    CalcBevelButton* CombinationsButton = nullptr;
    CalcBevelButton* PermutationsButton = nullptr;
    CalcBevelButton* ProbabilityButton = nullptr;

    // Fractions tab
    QLabel* StaticText1 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QStackedWidget* FractionPagePanel = nullptr;  // pages 0..2; controls follow currentIndex()
    QLabel* FractionInputBoxLabel = nullptr;
    QLabel* FractionResultBoxLabel = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    NumberOnlyEditField* numtop1 = nullptr;
    NumberOnlyEditField* whole1 = nullptr;
    QFrame* Separator6 = nullptr;
    NumberOnlyEditField* numbottom1 = nullptr;
    QComboBox* PopupMenu3 = nullptr;
    NumberOnlyEditField* numtop2 = nullptr;
    NumberOnlyEditField* whole2 = nullptr;
    QFrame* Separator7 = nullptr;
    NumberOnlyEditField* numbottom2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* ResultNumTop = nullptr;
    QLineEdit* ResultWhole = nullptr;
    QFrame* Separator8 = nullptr;
    QLineEdit* ResultNumBottom = nullptr;
    QPushButton* FractionCalculateButton = nullptr;
    QPushButton* FractionClearButton = nullptr;
    QLabel* FractionInputBoxLabel2 = nullptr;
    QLabel* FractionResultBoxLabel2 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    NumberOnlyEditField* topper = nullptr;
    NumberOnlyEditField* main = nullptr;
    QFrame* Separator4 = nullptr;
    NumberOnlyEditField* bottomer = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLineEdit* answerd = nullptr;
    QPushButton* ConvertFractionToDecimalButton = nullptr;
    QPushButton* ClearFractionToDecimalButton = nullptr;
    QLabel* FractionInputBoxLabel21 = nullptr;
    QLabel* FractionResultBoxLabel21 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    NumberOnlyEditField* dec = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QLineEdit* topnum = nullptr;
    QLineEdit* main2 = nullptr;
    QFrame* Separator5 = nullptr;
    QLineEdit* bnum = nullptr;
    QPushButton* RoundedBevelButton7 = nullptr;
    QPushButton* RoundedBevelButton8 = nullptr;

    // Expression tab
    ExpressionTextArea* ExpressionField = nullptr;
    QLabel* ResultCaption = nullptr;
    QComboBox* FunctionPopUp = nullptr;
    QLabel* FunctionCaption = nullptr;
    QFrame* Rectangle11 = nullptr;
    QLabel* ExpressionResult = nullptr;
    QPushButton* ClearExpressionButton = nullptr;

    // Key handlers: each only calls the key's method of the same name with the
    // suffix Action (mainwindow/CalcWindowKeyHandlers.cpp).
    void ButtonClear_Action();
    void ButtonClearEntry_Action();
    void ShowAdvancedFeaturesButton_Action();
    void ButtonPercent_Action();
    void ButtonChangeSign_Action();
    void ButtonDivide_Action();
    void ButtonTimes_Action();
    void Button0_Action();
    void Button1_Action();
    void Button2_Action();
    void Button3_Action();
    void Button4_Action();
    void Button5_Action();
    void Button6_Action();
    void Button7_Action();
    void Button8_Action();
    void Button9_Action();
    void ButtonMinus_Action();
    void ButtonPlus_Action();
    void ButtonEqual_Action();
    void ButtonDecimal_Action();
    void ButtonSine_Action();
    void ButtonCosine_Action();
    void ButtonTangent_Action();
    void ButtonArcSine_Action();
    void ButtonArcCosine_Action();
    void ButtonArcTangent_Action();
    void ButtonExp_Action();
    void ButtonSquareRoot_Action();
    void ButtonCubeRoot_Action();
    void ButtonNthRoot_Action();
    void Buttonpi_Action();
    void ButtonSquared_Action();
    void ButtonCubed_Action();
    void ButtonXtotheY_Action();
    void ButtonOneOverX_Action();
    void Buttonln_Action();
    void ButtonLog_Action();
    void ButtonLogBasen_Action();
    void ButtonTenToTheX_Action();
    void ButtoneToTheX_Action();
    void ButtonDeltaPercent_Action();
    void ButtonRound_Action();
    void ButtonRandom_Action();
    void ButtonRoundDown_Action();
    void ButtonRoundUp_Action();
    void ButtonSciNotation_Action();
    void ButtonFactorial_Action();
    void PermutationsButton_Action();
    void CombinationsButton_Action();
    void ButtonStatsInput_Action();
    void ButtonStatsDel_Action();

    // Shows each tab-page control exactly while its tab (and, on the Fractions
    // tab, its page) is selected and the window is wide enough for the tab
    // panel. Runs by itself on tab, page and size changes.
    void UpdatePageVisibility();

    // The layer holding the controls of tab page 1..5 ("Math" .. "Expression"),
    // and of page 0..2 of FractionPagePanel. Layers cover the content area at
    // (0, 0), so a control's geometry is its place in the window.
    QWidget* TabPageLayer(int page) const { return tabPageLayers.at(page); }
    QWidget* FractionPageLayer(int page) const { return fractionPageLayers.at(page); }

    // Builds the tab panel and its pages' controls unless they exist: they
    // then stand, are opened and are set up as in a window that built them
    // with itself, and take the settings the window's opening left for them.
    void EnsureTabPages();
    bool TabPagesBuilt() const { return CalcTabSelector != nullptr; }

private:
    // Builds the controls in creation order and connects their handlers;
    // called once by the constructor.
    void BuildLayout(TabPages pages);
    void BuildDisplay();
    void BuildTabPanel();
    void BuildPageControls();
    void BuildKeypad();
    // The controls' own Open steps, of the tab pages' controls, the keypad's
    // or both, in creation order.
    void OpenControls(bool tabPages, bool keypad);
    // The pages' controls that Tab reaches, in the order the pages number
    // them; empty until the tab pages are built.
    std::vector<QWidget*> TabOrder() const;
    // The Fractions tab's read-only fields that show a result.
    std::vector<QLineEdit*> FractionResultFields() const;
    // Which controls take the keyboard focus, and how (CalcWindowLayout.cpp).
    void SetFocusPolicies();
    // Builds the tab pages on the first event that could reach them (see
    // CalcWindowLayout.cpp); gone once they are built.
    QObject* tabPagesGuard = nullptr;
    std::array<QLabel*, 11> memoryLabels{};
    std::array<QRadioButton*, 2> unitsRadios{};
    std::array<QWidget*, 6> tabPageLayers{};
    std::array<QWidget*, 3> fractionPageLayers{};

public:

    // ---- Life cycle, modes, window menu items (mainwindow/) -------------
    void Event_Open();
    void Event_Close();
    // Set before a close that must ask the user nothing (the system ends the
    // program): a failed save is told on the standard error.
    bool QuitAsksNothing = false;
    // Writes what the window keeps between runs, as closing does, while the
    // window stays open; a failed save is told on the standard error.
    void SaveAskingNothing();
    void Event_EnableMenuItems();
    void AddMenuHandlers();
    bool _EditCopy_Action();
    bool _EditPaste_Action();
    bool _EditClear_Action();
    bool _MenuConstant_Action(int index);
    void ToggleAdvancedFeatures();
    void HelpTagsEnabled(bool enable);
    // Gives each key and angle-unit button of the help tags the name its tag
    // starts with, for screen readers: many captions are a symbol or a
    // picture. Keys whose tag names nothing (the digits) keep their caption.
    void NameKeysFromHelpTags();
    void StartupMessageTimer_Action();
    // The tasks the start-up timer may start. While StartupTaskSeam is set, it
    // is told each task asked for and the task itself does not run (tests).
    enum class StartupTask { DonationReminder, ExchangeRates, VersionCheck };
    std::function<void(StartupTask)> StartupTaskSeam;
    void CalcTabSelector_Open();
    // Selects the tab `step` places after the selected one (before it when
    // negative, round the ends) with the focus on its first control, as
    // Ctrl+Tab and Ctrl+Shift+Tab do.
    void ShowTab(int step);
    bool FennwickURL_MouseDown(int x, int y);
    void FennwickURL_MouseUp(int x, int y);

    // Keeps the window, and the calculator state it holds, from being deleted
    // while code that goes on with them lets events run (a long computation
    // that the calculator waits for): a close that arrives meanwhile closes
    // the window at once, and the deletion follows once the last hold has
    // ended and the handler holding it has returned.
    class DeletionHold {
    public:
        explicit DeletionHold(CalcWindow& window);
        ~DeletionHold();
        DeletionHold(const DeletionHold&) = delete;
        DeletionHold& operator=(const DeletionHold&) = delete;

    private:
        QPointer<CalcWindow> window;
    };

protected:
    // The first showing runs Event_Open unless it ran already; closing runs
    // Event_Close.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool Opened = false;
    bool StartupTasksDone = false;
    int DeletionHolds = 0;
    // A close arrived during a hold: the deletion waits for the hold's end.
    bool DeletionHeld = false;
    // Writes every setting the window keeps to the file; false when the
    // file could not be written.
    bool SaveSettings();
    // The two halves of the Open event, in this order.
    void OpenSettingsPositionAndMode();
    void OpenBanksConstantsRatesAndTape();
    void RestoreConstantsMenu();
    void ShowCurrencyUpdateDate();
    void RestoreConversionPopups();
    // The opening's settings of the tab pages' controls (the currency rates'
    // date, the conversion pop-ups), applied when pages built after the
    // opening are built.
    bool CurrencyDateIsOld = false;
    bool CurrencyUpdateDatePending = false;
    bool ConversionPopupsPending = false;
    void OpenTabPageSettings();
    // Places the window at left, top and gives its content area (the central
    // widget) the size, at once, without animation.
    void SetContentBounds(int left, int top, int width, int height);
    // Leaves no control of the window holding the keyboard focus, so typed keys reach the window.
    void ClearKeyboardFocus();

public:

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
    void VoiceRecognitionClicked();
    // True while the error state is shown. The keys it disables are disabled
    // controls, so a typed key obeys it through its control's isEnabled().
    bool ErrorStateShown() const { return machine.ErrorShown; }
    // Runs a trigonometric key of the machine (engine/CalcWindowTrig.cpp).
    void RunTrigKey(void (CalcMachine::*key)(bool hyperbolic));
    // Tape (engine/CalcWindowTape.cpp)
    // The tape text changed since the tape was last cleared.
    bool TextHasChanged = false;
    QString Padded(double value);
    // Appends the text as it is (whole tape lines, line ends included, see
    // engine/TapeLine.h) at the end of the tape while recording is on.
    void WriteToTape(const QString& line);
    void ShowTape();
    // Hides the tape, keeping its text, after noting its place; the menu item
    // then reads "Show Tape".
    void HideTape();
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
    // Writes the bank's value into its row of the bank list.
    void ShowStorageRow(int bank);
    void FitStorageRow(int bank);
    void StorageMenu_MouseExit();
    void StorageMenu_MouseMove(int x, int y);
    // Keyboard (engine/CalcWindowKeyboard.cpp)
    bool Event_KeyDown(const QString& key);
protected:
    // Turns a key event of this desktop into the key text of the keyboard map
    // and hands it to Event_KeyDown.
    void keyPressEvent(QKeyEvent* event) override;
public:
    // Expression tab (engine/CalcWindowExpression.cpp)
    // The interpreter of the Expression tab; its four outcomes, and its
    // library missing, go to the CalculatorEngine_ handlers below.
    ::CalculatorEngine CalculatorEngine;
    bool ExpressionField_MouseDown(int x, int y);
    void ExpressionField_GotFocus();
    void ExpressionField_TextChange();
    void FunctionPopUp_Change();
    bool ExpressionResult_MouseDown(int x, int y);
    void ClearExpressionButton_Open();
    void ClearExpressionButton_Action();
    void CalculatorEngine_Print(const QString& text);
    QString CalculatorEngine_Input(const QString& prompt);
    void CalculatorEngine_CompilerError(int line, int column, const QString& message);
    void CalculatorEngine_RuntimeError(int line, const QString& message);
    void CalculatorEngine_Unavailable(const QString& message);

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
    // Measures of sample c (1 to 10), see stats/SampleMeasures.h.
    double Mean(int c) const;
    double Sum(int c) const;
    double Variance(int c) const;
    double StandardDeviation(int c) const;
    double StandardError(int c) const;
    // Sets StatsResultMin, StatsResultMax and StatsResultMed for sample c.
    void CalculateMinMaxMed(int c);
    // C(n,k) and P(n,k) of n = Stored2 and k = Result. No value when the
    // computation failed: its error is shown, or Ctrl+period stopped it.
    std::optional<double> ComputeCombinations();
    std::optional<double> ComputePermutations();
    // The probability that an F-distributed value with dfn and dfd degrees of
    // freedom exceeds F. No value when it cannot be had, after the message box
    // of the failure where it has one (stats/FDistribution.h).
    std::optional<double> Probability(double dfn, double dfd, double F);
    // The sample chosen in CellNumberPopUp (1 to 10).
    int SelectedSample() const;

    // ---- Network, update check, donation (net/) -------------------------
    void CheckForUpdateSocket_PageReceived(const QString& type, const QString& content, bool viaGrab);
    void CheckForUpdateSocket_TCPError(int code);
    // Starts the silent version check (start-up task).
    void StartSilentVersionCheck();
    // Shows the donation reminder sheet (every 50th launch).
    void ShowDonationReminder();
    // The window's two HTTP clients, each built on its first use (never at
    // start-up, which must not set up networking): the exchange rates' and the
    // silent version check's. Their events reach the handlers named after them.
    BasicHTTP& BasicHTTPsocket();
    BasicHTTP& CheckForUpdateSocket();
private:
    BasicHTTP* basicHTTPsocket = nullptr;
    BasicHTTP* checkForUpdateSocket = nullptr;
public:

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
    // The request ended without a page (refused, failed or timed out).
    void BasicHTTPsocket_Cancelled();

private:
    // Ends a download that brought no usable rates: the old stamp, "Update"
    // and the error sheet, once; rates and preferences untouched.
    void RateDownloadFailed();
    // Hands the request to the client, through the proxy when one is set.
    void StartRateDownload();
    void StopRateDownload();
    // Changes with every start and stop, so that a late proxy password starts
    // no download that was cancelled meanwhile.
    quint64 RateDownloadNumber = 0;

    static CalcWindow* current;
};
