/*
 * Connects the main window to the single TapeWindow: appends lines while the tape is on, and shows
 * or hides it while keeping the menu caption, the saved position and the TapeVisible preference in
 * step.
 */
#include "mainwindow/CalcWindow.h"

#include "app/GlobalStuff.h"
#include "app/Menu.h"
#include "app/PrefsModule.h"
#include "app/TallymoorApp.h"
#include "engine/TapeLine.h"
#include "engine/TapeWindow.h"

QString CalcWindow::Padded(double value)
{
    return TapeLine::Padded(value);
}

void CalcWindow::WriteToTape(const QString& line)
{
    TapeWindow& tape = TapeWindow::instance();
    // While the tape's On button is unchecked, lines are dropped, not kept for later.
    if (!tape.TapeOnButton->isChecked())
        return;
    tape.AppendText(line);
}

void CalcWindow::ShowTape()
{
    App().MenuBar->Item("FileTapeControlMenu")->setText("Hide Tape");
    TapeWindow& tape = TapeWindow::instance();
    // Uses the left, top and height that HideTape saved in GlobalStuff.
    tape.Place(GlobalStuff::TapeWindowLeftPosition, GlobalStuff::TapeWindowTopPosition, GlobalStuff::TapeWindowHeight);
    tape.show();
    PrefsModule::SetBooleanValue("TapeVisible", true, true);
    // Showing the main window again brings it back in front of the tape.
    show();
    raise();
    activateWindow();
}

void CalcWindow::HideTape()
{
    TapeWindow& tape = TapeWindow::instance();
    // Read before hiding, so that ShowTape puts the tape back where it was.
    GlobalStuff::TapeWindowLeftPosition = tape.Left();
    GlobalStuff::TapeWindowTopPosition = tape.Top();
    GlobalStuff::TapeWindowHeight = tape.Height();
    tape.hide();
    PrefsModule::SetBooleanValue("TapeVisible", false, true);
    App().MenuBar->Item("FileTapeControlMenu")->setText("Show Tape");
}
