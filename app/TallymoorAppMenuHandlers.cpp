#include "app/TallymoorApp.h"

// Application menu handlers.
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
