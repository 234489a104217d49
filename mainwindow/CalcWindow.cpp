#include "mainwindow/CalcWindow.h"

#include "mainwindow/ActivationFocusGuard.h"
#include "mainwindow/KeyboardFocus.h"
#include "stats/StatsSheets.h"

CalcWindow* CalcWindow::current = nullptr;

CalcWindow& CalcWindow::instance(TabPages pages)
{
    if (!current) {
        current = new CalcWindow(pages);
        current->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *current;
}

CalcWindow* CalcWindow::existing()
{
    return current;
}

CalcWindow::CalcWindow(TabPages pages)
{
    setObjectName("CalcWindow");
    if (!current)
        current = this;
    BuildLayout(pages);
    ActivationFocusGuard::install(this);
    KeyboardFocus::ShowFrameFromFirstKeyPress();
    // Only names the statistics sheets; each is built when first opened.
    RegisterStatsSheets();
}

CalcWindow::~CalcWindow()
{
    // Nothing builds the tab pages into a window that is going.
    delete tabPagesGuard;
    tabPagesGuard = nullptr;
    // The menu bar is shared and outlives the window: take it back before the
    // window deletes its children.
    if (QWidget* bar = menuWidget()) {
        bar->hide();
        bar->setParent(nullptr);
    }
    if (current == this)
        current = nullptr;
}
