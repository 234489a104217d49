#pragma once

#include <QObject>

class Menu;
class QApplication;

// The application object: receiver of the application-level menu items.
class TallymoorApp : public QObject {
    Q_OBJECT
public:
    TallymoorApp();
    ~TallymoorApp() override;

    // Start-up and event loop; returns the exit code.
    static int run(int argc, char* argv[]);
    // Start-up steps after the QApplication exists: menu bar, handlers, main window.
    void Startup();

    Menu* MenuBar = nullptr;

    // Application menu handlers; each returns false.
    bool _VisitOurWebSiteMenu_Action();
    bool _AppleAbout_Action();
    bool _EditPreferences_Action();
    bool _SpeechSpeakButtonMenu_Action();
    bool _SpeechSpeakTotalMenu_Action();
    bool _FileTapeControlMenu_Action();
    bool _FileSaveTape_Action();
    bool _MenuCustomize_Action();
    bool _DonateMenu_Action();
    bool _CheckForUpdatesMenu_Action();
    bool _FilePageSetup_Action();
    bool _FilePrintTape_Action();

    void Event_EnableMenuItems();
    void Event_Close() {}
};

// The one application object; valid from start-up to the end of the process.
TallymoorApp& App();
