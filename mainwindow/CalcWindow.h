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

    // ---- Life cycle, modes, window menu items (mainwindow/) -------------

    // ---- Calculator engine (engine/) ------------------------------------

    // ---- Fractions (fractions/) -----------------------------------------

    // ---- Statistics (stats/) --------------------------------------------

    // ---- Network, update check, donation (net/) -------------------------

    // ---- Conversion (conversion/) ---------------------------------------

private:
    static CalcWindow* current;
};
