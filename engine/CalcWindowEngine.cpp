/*
 * Forwards the window's calculation, typing, error and display calls to the machine, and decides
 * whether key names, totals and key sounds are heard. The Speech menu items' check marks are the
 * speech settings: the two click handlers invert them, and the speak methods read them on every
 * call. A key sound also needs its switch and a loaded sound.
 */
#include "mainwindow/CalcWindow.h"

#include "app/GlobalStuff.h"
#include "app/Resources.h"
#include "app/TallymoorApp.h"
#include "engine/SpeechText.h"
#include "platform/Platform.h"

#include <QAction>

namespace {

// The Speech menu's check marks are the live speech settings.
bool SpeechItemChecked(const char* name)
{
    // With no menu bar, or no item of that name, the setting reads as off.
    const Menu* bar = App().MenuBar;
    const QAction* item = bar ? bar->Item(QLatin1String(name)) : nullptr;
    return item && item->isChecked();
}

void InvertSpeechItem(const char* name)
{
    const Menu* bar = App().MenuBar;
    // With no menu bar or no such item, the click changes nothing.
    if (QAction* item = bar ? bar->Item(QLatin1String(name)) : nullptr)
        item->setChecked(!item->isChecked());
}

bool KeysAreSpoken()
{
    return SpeechItemChecked("SpeechSpeakButtonMenu");
}

// A key sound is silent while keys are spoken, while it is switched off and
// when its file could not be loaded.
void PlayKeySound(bool switchedOn, const Sound* sound)
{
    if (!KeysAreSpoken() && switchedOn && sound)
        sound->Play();
}

}

// The window keeps no calculator state of its own; the machine holds it.
void CalcWindow::Calculate()
{
    machine.Calculate();
}

void CalcWindow::KeyType(int digit)
{
    machine.KeyType(digit);
}

void CalcWindow::ErrorHasOccurred(bool isError, const QString& message)
{
    machine.ErrorHasOccurred(isError, message);
}

void CalcWindow::UpdateDisplay()
{
    machine.UpdateDisplay();
}

QString CalcWindow::FormatResult(double value)
{
    return machine.FormatResult(value);
}

void CalcWindow::SpeakButton(const QString& text)
{
    // The same check mutes every key sound, so while "Speak Button" is on a key is spoken instead
    // of sounding.
    if (KeysAreSpoken())
        platform().speak(SpeechText::Plain(text));
}

void CalcWindow::SpeakTotal(const QString& text)
{
    if (SpeechItemChecked("SpeechSpeakTotalMenu"))
        platform().speak(SpeechText::Plain(text));
}

void CalcWindow::SpeakButtonsClicked()
{
    InvertSpeechItem("SpeechSpeakButtonMenu");
}

void CalcWindow::SpeakTotalClicked()
{
    InvertSpeechItem("SpeechSpeakTotalMenu");
}

void CalcWindow::VoiceRecognitionClicked()
{
}

void CalcWindow::PlayNumberSound()
{
    PlayKeySound(GlobalStuff::UseNumberSound, GlobalStuff::NumberSound);
}

void CalcWindow::PlayCalculationSound()
{
    PlayKeySound(GlobalStuff::UseCalculationSound, GlobalStuff::CalculationSound);
}

void CalcWindow::PlayResultSound()
{
    PlayKeySound(GlobalStuff::UseResultSound, GlobalStuff::ResultSound);
}

void CalcWindow::PlayClearSound()
{
    PlayKeySound(GlobalStuff::UseClearSound, GlobalStuff::ClearSound);
}
