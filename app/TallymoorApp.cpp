#include "app/TallymoorApp.h"

#include "mainwindow/CalcWindow.h"

#include <QApplication>

namespace {
TallymoorApp* theApp = nullptr;
}

TallymoorApp& App()
{
    return *theApp;
}

TallymoorApp::TallymoorApp()
{
    theApp = this;
}

TallymoorApp::~TallymoorApp()
{
    if (theApp == this)
        theApp = nullptr;
}

int TallymoorApp::run(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tallymoor");
    QApplication::setOrganizationName("Tallymoor");
    TallymoorApp app;
    app.Startup();
    const int code = QApplication::exec();
    app.Event_Close();
    return code;
}

void TallymoorApp::Startup()
{
    CalcWindow::instance().show();
}

bool TallymoorApp::_VisitOurWebSiteMenu_Action() { return false; }
bool TallymoorApp::_AppleAbout_Action() { return false; }
bool TallymoorApp::_EditPreferences_Action() { return false; }
bool TallymoorApp::_SpeechSpeakButtonMenu_Action() { return false; }
bool TallymoorApp::_SpeechSpeakTotalMenu_Action() { return false; }
bool TallymoorApp::_FileTapeControlMenu_Action() { return false; }
bool TallymoorApp::_FileSaveTape_Action() { return false; }
bool TallymoorApp::_MenuCustomize_Action() { return false; }
bool TallymoorApp::_DonateMenu_Action() { return false; }
bool TallymoorApp::_CheckForUpdatesMenu_Action() { return false; }
bool TallymoorApp::_FilePageSetup_Action() { return false; }
bool TallymoorApp::_FilePrintTape_Action() { return false; }
void TallymoorApp::Event_EnableMenuItems() {}
