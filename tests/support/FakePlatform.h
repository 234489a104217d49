#pragma once

#include "platform/Platform.h"

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPointer>
#include <QStringList>
#include <QWindow>

// Records what the program played, spoke, showed, opened and printed, and lets a
// test set the modifier keys, the clock, the screen and the preferences folder.
// Installs itself on construction and restores the previous platform on destruction.
class FakePlatform : public Platform {
public:
    FakePlatform();
    ~FakePlatform() override;

    void playSound(const QString& filePath) override { sounds.append(filePath); }
    void speak(const QString& text) override { spoken.append(text); }
    void beep() override { ++beeps; }
    void messageBox(const QString& text) override { messages.append(text); }
    void openUrl(const QString& url) override { urls.append(url); }
    bool pageSetup(QPageLayout& pageSetup) override;
    // Prints every page as laid out for the page setup on `printerName` or
    // into `printFile`, unless `printResult` says otherwise.
    PrintOutcome printPages(const QPageLayout& pageSetup, const LayOutPages& layOut, const DrawPage& drawPage) override;
    QString saveFileName(const QString& caption, const QString& defaultName) override;
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    Qt::KeyboardModifiers currentKeyModifiers() override { return modifiers; }
    // Each reading advances the clock by one tick, so busy waits end quickly.
    qint64 ticks() override { return tickCount++; }
    void backgroundTasks() override;
    // Does not sleep: lets pending events run, as backgroundTasks() does.
    bool sleepUntilTick(qint64) override
    {
        backgroundTasks();
        return true;
    }
    void wake() override {}
    QString preferencesFolder() override { return prefsFolder; }
    QRect availableScreenGeometry() override { return screen; }
    // The nearest to the point of `screen` and `otherScreens`.
    QRect availableScreenGeometryNear(const QPoint& point) override;
    std::optional<QMargins> reportedFrame(const QWindow* window) override;
    // Records the position, then asks for it as the program does.
    void askWindowPosition(QWindow* window, const QPoint& position) override;
    bool animatesWindows() override { return animateWindows; }
    QDateTime now() override { return clock; }

    QStringList sounds;
    QStringList spoken;
    int beeps = 0;
    QStringList messages;
    QStringList urls;
    QList<QImage> printedPages;  // every printed page, drawn at one pixel per point
    QList<QPageLayout> printedPageSetups;  // page setup of each print job
    bool acceptPrintDialogs = true;
    PrintResult printResult = PrintResult::Printed;  // of an accepted print dialog
    // Where an accepted print dialog sends the job: a printer, or a file when
    // one is given.
    QString printerName = "Fake Printer";
    QString printFile;
    QString printFileError;  // the reason a failed file gives
    QPageLayout pageSetupResult{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                QPageLayout::Millimeter};
    QSizeF pageSize{576, 734};  // printable area without a page setup, in points
    QString saveFileResult;  // path the save dialog answers; empty = cancelled
    QStringList saveDialogs;  // caption and default name of each save dialog, joined by "|"
    QString clipboard;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    qint64 tickCount = 0;
    QString prefsFolder;
    QRect screen{0, 0, 1280, 800};  // the primary screen's available area
    QList<QRect> otherScreens;  // the available areas of the screens beside it
    // The frame that the window manager reports around a window once it is on
    // the screen, as under X11; unset, the toolkit's own.
    std::optional<QMargins> frame;
    QDateTime clock{QDate(2026, 12, 12), QTime(12, 0)};
    // Whether a window's resize is animated, as on a screen; off, as under
    // the offscreen platform.
    bool animateWindows = false;
    // Each position asked for, with its window.
    QList<std::pair<QPointer<QWindow>, QPoint>> positionsAsked;

private:
    Platform* previous = nullptr;
};
