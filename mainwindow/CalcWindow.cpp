#include "mainwindow/CalcWindow.h"

CalcWindow* CalcWindow::current = nullptr;

CalcWindow& CalcWindow::instance()
{
    if (!current) {
        current = new CalcWindow();
        current->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *current;
}

CalcWindow* CalcWindow::existing()
{
    return current;
}

CalcWindow::CalcWindow()
{
    setObjectName("CalcWindow");
    if (!current)
        current = this;
    BuildLayout();
}

CalcWindow::~CalcWindow()
{
    // The menu bar is shared and outlives the window: take it back before the
    // window deletes its children.
    if (QWidget* bar = menuWidget()) {
        bar->hide();
        bar->setParent(nullptr);
    }
    if (current == this)
        current = nullptr;
}
