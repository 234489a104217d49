#include "app/TallymoorApp.h"

#include "app/AboutWindow.h"
#include "app/GlobalStuff.h"
#include "app/MenuConstant.h"
#include "app/PrefsModule.h"
#include "app/WebAddresses.h"
#include "app/WindowHooks.h"
#include "engine/TapePrintout.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "platform/Platform.h"
#include "platform/WriteWhole.h"
#include "prefs/PreferencesWindow.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QRectF>
#include <QSaveFile>
#include <optional>

namespace {

// Writes the tape as UTF-8 text, each line ended by "\n"; on failure `error`
// tells why.
bool WriteTapeFile(const QString& path, QString text, QString& error)
{
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    // A save renames its new file over whatever stands at the path: a named
    // pipe, a device or a socket would be replaced by a regular file. A
    // symbolic link is followed to what it names.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        error = QStringLiteral("Not a regular file");
        return false;
    }
    // The old file stays as it was unless the new one is written completely.
    // Unbuffered, because QSaveFile::commit() does not report a failed flush of
    // its own buffer and would put a truncated file in place.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteWhole(file, text.toUtf8()) && file.commit())
        return true;
    error = file.errorString();
    return false;
}

// Names where the job went, so that the user knows which printer or file to
// look at; a file comes with the reason it could not be written, as a failed
// save gives it.
QString PrintFailedMessage(const PrintOutcome& printed)
{
    if (printed.file.isEmpty())
        return QStringLiteral("The tape could not be printed. Printer: \"%1\".").arg(printed.printer);
    const QString reason = printed.fileError.isEmpty() ? QString() : QStringLiteral(": ") + printed.fileError;
    return QStringLiteral("The tape could not be printed. File: \"%1\"%2.").arg(printed.file, reason);
}

}

bool TallymoorApp::_VisitOurWebSiteMenu_Action()
{
    platform().openUrl(WebAddresses::HomePage());
    return false;
}

bool TallymoorApp::_AppleAbout_Action()
{
    AboutWindow& about = AboutWindow::instance();
    about.show();
    about.raise();
    about.activateWindow();
    return false;
}

bool TallymoorApp::_EditPreferences_Action()
{
    if (WindowHooks::ShowPreferences)
        WindowHooks::ShowPreferences(0, 355, 240);
    return false;
}

bool TallymoorApp::_SpeechSpeakButtonMenu_Action()
{
    CalcWindow::instance().SpeakButtonsClicked();
    return false;
}

bool TallymoorApp::_SpeechSpeakTotalMenu_Action()
{
    CalcWindow::instance().SpeakTotalClicked();
    return false;
}

bool TallymoorApp::_FileTapeControlMenu_Action()
{
    QAction* item = MenuBar->Item("FileTapeControlMenu");
    if (item->text().compare("Show Tape", Qt::CaseInsensitive) == 0) {
        CalcWindow::instance().ShowTape();
        PrefsModule::SetBooleanValue("TapeVisible", true, true);
        // Placed again once shown, in case the window system moved it on showing.
        TapeWindow::instance().Place(GlobalStuff::TapeWindowLeftPosition, GlobalStuff::TapeWindowTopPosition,
                                     GlobalStuff::TapeWindowHeight);
    } else {
        CalcWindow::instance().HideTape();
    }
    return false;
}

bool TallymoorApp::_FileSaveTape_Action()
{
    const QString path = platform().saveFileName("Save Tape", QString());
    if (path.isEmpty())
        return false;
    GlobalStuff::Document = path;
    QString error;
    if (WriteTapeFile(path, TapeWindow::instance().TapeEditField->toPlainText(), error))
        GlobalStuff::TapeHasChanged = false;
    else
        platform().messageBox(QStringLiteral("The tape could not be saved to the file \"%1\": %2.").arg(path, error));
    return false;
}

bool TallymoorApp::_MenuCustomize_Action()
{
    if (WindowHooks::ShowPreferences)
        WindowHooks::ShowPreferences(2, 365, 405);
    return false;
}

bool TallymoorApp::_DonateMenu_Action()
{
    platform().openUrl(WebAddresses::DonationPage());
    return false;
}

bool TallymoorApp::_CheckForUpdatesMenu_Action()
{
    if (WindowHooks::ShowVersionUpdate)
        WindowHooks::ShowVersionUpdate();
    return false;
}

bool TallymoorApp::_FilePageSetup_Action()
{
    TapeWindow& tape = TapeWindow::instance();
    QPageLayout setup = tape.PageSetup;
    if (platform().pageSetup(setup))
        tape.PageSetup = setup;
    return false;
}

bool TallymoorApp::_FilePrintTape_Action()
{
    TapeWindow& tape = TapeWindow::instance();
    const QString text = tape.TapeEditField->toPlainText();
    const QFont font = tape.TapeEditField->font();
    std::optional<TapePrintout> printout;
    const auto layOut = [&](const QPageLayout& paper) {
        printout.emplace(TapePrintout::ForPaper(text, font, paper));
        return printout->PageCount();
    };
    const auto drawPage = [&printout](QPainter& painter, int pageIndex) {
        printout->DrawPage(painter, pageIndex, TapePrintout::Origin);
        platform().backgroundTasks();
    };
    // The dialog may lay the pages out again for a paper chosen in it.
    const PrintOutcome printed = platform().printPages(tape.PageSetup, layOut, drawPage);
    if (printed.result == PrintResult::NoPageAsked)
        platform().beep();
    else if (printed.result == PrintResult::Failed)
        platform().messageBox(PrintFailedMessage(printed));
    return false;
}

void TallymoorApp::Event_EnableMenuItems()
{
    for (const char* name : {"AppleAbout", "VisitOurWebSiteMenu", "FilePageSetup", "FilePrintTape",
                             "FileTapeControlMenu", "EditPreferences", "DonateMenu", "CheckForUpdatesMenu"})
        MenuBar->Item(name)->setEnabled(true);

    // The constants can be chosen only while the display shows no error, and
    // not while the preferences window edits them: the items still show the
    // names from before, which no longer match the edited values.
    // This runs while the toolkit delivers a shortcut's key or opens a menu,
    // holding on to the control that has the focus: it must not yield to the
    // event loop, where that control, or the window, may be deleted. Without
    // a main window (the program is ending) no constant is usable.
    const CalcWindow* calc = CalcWindow::existing();
    const bool constantsUsable = calc && calc->ButtonClearEntry && calc->ButtonClearEntry->isEnabled()
                                 && !PreferencesWindow::existing();
    for (int i = 0; i < GlobalStuff::NumberOfConstants; ++i) {
        if (::MenuConstant* member = MenuBar->MenuConstant(i))
            member->setEnabled(constantsUsable);
    }

    for (const char* name : {"MenuCustomize", "SpeechSpeakButtonMenu", "SpeechSpeakTotalMenu"})
        MenuBar->Item(name)->setEnabled(true);
    MenuBar->Item("FileSaveTape")->setEnabled(GlobalStuff::TapeHasChanged);
}
