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

