#include "stats/ProgressBarWindow.h"

#include "mainwindow/Controls.h"

#include <QKeyEvent>

ProgressBarWindow::ProgressBarWindow(QWidget* parent) : Sheet(parent, QStringLiteral("ProgressBarWindow"), 299, 100)
{
    using namespace Controls;
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    const QFont system12 = fontFor(systemFamily, 12);
    ProgressBarMessage = label(this, QStringLiteral("ProgressBarMessage"), QStringLiteral("Press Command + period to abort."),
                               {20, 64, 241, 20}, system12, Qt::AlignHCenter | Qt::AlignVCenter);
    CalculatingProgressBar = place<QProgressBar>(this, QStringLiteral("CalculatingProgressBar"), 20, 38, 260, 18);
    CalculatingProgressBar->setRange(0, 100);
    CalculatingProgressBar->setValue(0);
    CalculatingProgressBar->setTextVisible(false);
    CalculatingText = label(this, QStringLiteral("CalculatingText"), QStringLiteral("Calculating..."), {21, 10, 100, 20},
                            system12, Qt::AlignLeft | Qt::AlignVCenter);
    ProgressBarMessage_Open();
}

void ProgressBarWindow::ProgressBarMessage_Open()
{
    // The key that stops the computation on this desktop.
    ProgressBarMessage->setText(QStringLiteral("Press Ctrl + period to abort."));
}

void ProgressBarWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Period && event->modifiers().testFlag(Qt::ControlModifier)) {
        AbortRequested = true;
        event->accept();
        return;
    }
    // No close box and no button: Escape does not close the sheet either.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    Sheet::keyPressEvent(event);
}
