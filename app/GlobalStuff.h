#pragma once

#include <QString>
#include <array>

class QWidget;
class Sound;

// Process-wide settings and state shared by the windows. Loaded by the main
// window's opening, changed by the preferences window and a few handlers.
namespace GlobalStuff {

// Display format
inline QString NoExponentFormat;
inline QString ExponentFormat;
inline QString SmallPositiveNumber;
inline QString SmallNegativeNumber;
inline int NumberOfDecimals = 0;

// Key sounds
inline bool UseNumberSound = false;
inline bool UseCalculationSound = false;
inline bool UseErrorSound = false;
inline bool UseClearSound = false;
inline bool UseResultSound = false;
inline const Sound* NumberSound = nullptr;
inline const Sound* CalculationSound = nullptr;
inline const Sound* ErrorSound = nullptr;
inline const Sound* ClearSound = nullptr;
inline const Sound* ResultSound = nullptr;

// Main window, tape window and launches
inline bool ShowHelpTags = false;
inline bool SaveDisplay = false;
inline bool SaveMemoryBanks = false;
inline bool ShowMemoryButtons = false;
inline QString StartWithTabCalled;
inline int TapeWindowLeftPosition = 0;
inline int TapeWindowTopPosition = 0;
inline int TapeWindowHeight = 0;
inline int NumberOfLaunches = 0;

// Constants menu: indexes 0 to 200, index 200 never filled.
inline int NumberOfConstants = 0;
inline std::array<QString, 201> ConstantName;
inline std::array<QString, 201> ConstantValue;
inline int AlteredNumberOfConstants = 0;

// Run-time state, never stored
inline QString StatsErrorType;
inline QString Document;
inline bool TapeHasChanged = false;

// Sound number 0..10 to its named sound; nullptr for any other number or a missing file.
const Sound* ChooseSoundFromNumber(int n);

// Rebuilds the four display texts from NumberOfDecimals; true when any of
// them was another text before.
bool RebuildDisplayFormats();

// Animated resize of a window with one corner held in place: anchor 0 top-left,
// 1 top-right, 2 bottom-left, 3 bottom-right. The whole window, frame included,
// is then moved, no further than needed, into the available area of the screen
// it stood on.
void SmoothResize(QWidget* window, int newWidth, int newHeight, int anchor);

// Ends an animated resize of the window under way at once, at its final
// geometry: what reads the window's place meanwhile (a quit's save) reads the
// place of the window as it is about to stand.
void FinishResize(QWidget* window);

}
