#pragma once

#include "app/Menu.h"

#include <QObject>
#include <QPointer>

// The application object: receiver of the application-level menu items.
class TallymoorApp : public QObject {
    Q_OBJECT
public:
    TallymoorApp();
    ~TallymoorApp() override;

    // Start-up and event loop; returns the exit code.
    static int run(int argc, char* argv[]);
    // Start-up after the QApplication exists, in this order.
    void Startup();
    void _InitFileTypes();
    // Gives every window the program's icon, the one installed with the
    // desktop entry, for the desktops that do not find that entry.
    void _SetWindowIcon();
    // Gives the application its menu bar; from here on App() is this object.
    void _NewAppInstance();
    void _ApplicationAddMenuHandlers();
    // Creates and opens the main window.
    void _MakeDefaultView();

    // SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, kill, a closed
    // terminal) quit the program as its Quit item does, from the event loop.
    // One that repeats during that quit is ignored until the quit has tried
    // to save the settings, for at most 3 s after the first; after that it
    // ends the program at once.
    void QuitOnSignals();
    // The quit that such a signal asks for: it asks the user nothing, and
    // ends any message or dialog that waits for the user.
    void QuitAskingNothing();
    // The quit has tried to save the settings: a signal that repeats ends
    // the program at once.
    static void QuitSaveTried();
    // The desktop's request to save, before a logout: the settings are
    // written as at a quit, and the program goes on.
    void SaveForTheDesktop();

    // The one menu bar, owned here; the main window shows it.
    QPointer<Menu> MenuBar;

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
// Code that runs without the start-up routine (a test building a window) gets
// one made on first use, with its menu bar and handlers, as start-up makes it.
TallymoorApp& App();
