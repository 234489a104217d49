#include "stats/ProgressBarWindow.h"

#include "mainwindow/Controls.h"

#include <QKeyEvent>
#include <QShortcut>

ProgressBarWindow::ProgressBarWindow(QWidget* parent) : Sheet(parent, QStringLiteral("ProgressBarWindow"), 299, 100)
{
    using namespace Controls;
    setWindowTitle(QStringLiteral("Calculating"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    const QFont system12 = fontFor(systemFamily, 12);
    ProgressBarMessage = label(this, QStringLiteral("ProgressBarMessage"), QStringLiteral("Press Command + period to abort."),
                               {20, 64, 241, 20}, system12, Qt::AlignHCenter | Qt::AlignVCenter);
    CalculatingProgressBar = place<QProgressBar>(this, QStringLiteral("CalculatingProgressBar"), 20, 38, 260, 18);
    CalculatingProgressBar->setRange(0, 100);
    CalculatingProgressBar->setValue(0);
    CalculatingProgressBar->setTextVisible(false);
    CalculatingProgressBar->setAccessibleName(windowTitle());
    CalculatingText = label(this, QStringLiteral("CalculatingText"), QStringLiteral("Calculating..."), {21, 10, 100, 20},
                            system12, Qt::AlignLeft | Qt::AlignVCenter);
    ProgressBarMessage_Open();

    // Whichever window has the keyboard: the blocked main window's keys never
    // reach a key handler, but they do reach an application-wide shortcut.
    auto* abort = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Period), this);
    abort->setContext(Qt::ApplicationShortcut);
    connect(abort, &QShortcut::activated, this, [this] { AbortRequested = true; });
}

void ProgressBarWindow::ProgressBarMessage_Open()
{
    // The key that stops the computation on this desktop.
    ProgressBarMessage->setText(QStringLiteral("Press Ctrl + period to abort."));
}

void ProgressBarWindow::keyPressEvent(QKeyEvent* event)
{
    // No close box and no button: Escape does not close the sheet either.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    Sheet::keyPressEvent(event);
}
