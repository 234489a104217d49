#include "app/TallymoorApp.h"

#include "app/SpeedTrace.h"
#include "app/FileTypes.h"
#include "mainwindow/CalcWindow.h"

#include <QApplication>
#include <QProxyStyle>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

namespace {
TallymoorApp* theApp = nullptr;
// An application object that App() made on first use; released with the
// QApplication, while widgets can still be deleted.
TallymoorApp* madeOnFirstUse = nullptr;

void releaseMadeOnFirstUse()
{
    delete madeOnFirstUse;
    madeOnFirstUse = nullptr;
}
}

TallymoorApp& App()
{
    if (!theApp && madeOnFirstUse)
        theApp = madeOnFirstUse;
    if (!theApp) {
        madeOnFirstUse = new TallymoorApp;
        madeOnFirstUse->_NewAppInstance();
        madeOnFirstUse->_ApplicationAddMenuHandlers();
        qAddPostRoutine(releaseMadeOnFirstUse);
    }
    return *theApp;
}

TallymoorApp::TallymoorApp()
{
    theApp = this;
}

TallymoorApp::~TallymoorApp()
{
    delete MenuBar.data();
    if (theApp == this)
        theApp = nullptr;
}

namespace {
class ExpStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const override
    {
        if (sp != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(sp, option, widget);
        QIcon icon;
        for (const char* f : {":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-8.png", ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png", ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-32.png"}) {
            QImageReader r(QString::fromLatin1(f), "png");
            r.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(r.read()));
        }
        return icon;
    }
};
}

int TallymoorApp::run(int argc, char* argv[])
{
    speedTrace("main");
    // The menu bar is shown in the window: asking the desktop whether it
    // offers a global menu bar would only delay the start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    speedTrace("qapp");
    if (getenv("TM_EXP_STYLE")) QApplication::setStyle(new ExpStyle);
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
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
    speedTrace("startup done");
    QTimer::singleShot(0, [] { speedTrace("first timer"); });
}

void TallymoorApp::_InitFileTypes()
{
    FileTypes::_Initialize();
}

void TallymoorApp::_NewAppInstance()
{
    if (!MenuBar)
        MenuBar = new Menu;
    speedTrace("menu built");
    theApp = this;
}

void TallymoorApp::_ApplicationAddMenuHandlers()
{
    struct Row {
        const char* itemName;
        bool (TallymoorApp::*handler)();
    };
    static constexpr Row rows[] = {
        {"VisitOurWebSiteMenu", &TallymoorApp::_VisitOurWebSiteMenu_Action},
        {"AppleAbout", &TallymoorApp::_AppleAbout_Action},
        {"EditPreferences", &TallymoorApp::_EditPreferences_Action},
        {"SpeechSpeakButtonMenu", &TallymoorApp::_SpeechSpeakButtonMenu_Action},
        {"SpeechSpeakTotalMenu", &TallymoorApp::_SpeechSpeakTotalMenu_Action},
        {"FileTapeControlMenu", &TallymoorApp::_FileTapeControlMenu_Action},
        {"FileSaveTape", &TallymoorApp::_FileSaveTape_Action},
        {"MenuCustomize", &TallymoorApp::_MenuCustomize_Action},
        {"DonateMenu", &TallymoorApp::_DonateMenu_Action},
        {"CheckForUpdatesMenu", &TallymoorApp::_CheckForUpdatesMenu_Action},
        {"FilePageSetup", &TallymoorApp::_FilePageSetup_Action},
        {"FilePrintTape", &TallymoorApp::_FilePrintTape_Action},
    };
    for (const Row& row : rows) {
        const auto handler = row.handler;
        MenuBar->AddMenuHandler(this, QString::fromLatin1(row.itemName), [this, handler] { return (this->*handler)(); });
    }
    MenuBar->AddEnableMenuItemsHandler(this, [this] { Event_EnableMenuItems(); });
}

void TallymoorApp::_MakeDefaultView()
{
    // In simple mode the tab pages are out of view: the window is shown before they are built.
    CalcWindow::instance(CalcWindow::TabPages::WhenNeeded);
    speedTrace("window built");
    CalcWindow::instance().show();
}
