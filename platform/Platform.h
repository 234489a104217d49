#pragma once

#include <QDateTime>
#include <QMargins>
#include <QRect>
#include <QString>
#include <Qt>
#include <functional>
#include <optional>

class QPageLayout;
class QPainter;
class QWindow;

enum class PrintResult {
    Printed,
    Cancelled,  // by the user, or no print module
    NoPageAsked,  // none of the pages asked for is on the paper: nothing printed
    Failed,  // the printer could not be opened, the printout could not be finished or written whole,
             // or the print server refused the job
};

// What became of a print job, and where the print dialog sent it: a printer by
// its name, or a file by its path (then the printer's name is empty). A file
// that could not be written comes with the reason its failing step gave.
struct PrintOutcome {
    PrintResult result = PrintResult::Cancelled;
    QString printer;
    QString file;
    QString fileError;
};

// Everything the program needs from the desktop that a test must be able to
// observe or control goes through this one interface. The program installs
// QtPlatform; tests install a recording fake.
class Platform {
public:
    virtual ~Platform() = default;

    // Sound and speech
    virtual void playSound(const QString& filePath) = 0;
    virtual void speak(const QString& text) = 0;
    virtual void beep() = 0;

    // Simple modal message box with an OK button.
    virtual void messageBox(const QString& text) = 0;

    virtual void openUrl(const QString& url) = 0;

    // Printing: the page setup (paper, orientation, margins with their unit) is
    // ours to keep between calls; an invalid layout is the printer's own. A
    // custom paper comes back unless another paper is chosen in the dialog.
    // Returns false when the user cancels.
    virtual bool pageSetup(QPageLayout& pageSetup) = 0;
    // Lays the printout out for a paper (an invalid layout: the printer's own
    // paper, unchanged) and gives its number of pages.
    using LayOutPages = std::function<int(const QPageLayout& paper)>;
    // Draws a page (numbered from 0) on a painter whose unit is the point and
    // whose origin is the printable area's top left corner.
    using DrawPage = std::function<void(QPainter& painter, int page)>;
    // Shows the printer dialog with the page setup, offering the pages as laid
    // out on the paper the dialog starts with (on a print server's printer, its
    // default paper). A paper, orientation or margins chosen in the dialog lay
    // the pages out again, but cannot change the range it offers; then the
    // pages asked for are printed, or none, when none of them is in that layout.
    virtual PrintOutcome printPages(const QPageLayout& pageSetup, const LayOutPages& layOut,
                                    const DrawPage& drawPage) = 0;

    // Save-file dialog for a text file; the chosen path, or empty when cancelled.
    virtual QString saveFileName(const QString& caption, const QString& defaultName) = 0;

    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;

    // Modifier keys held right now, independent of any event; while a typed key
    // is being handled, those held when it was typed, so that a quick chord acts
    // as typed even after the 7-tick key press.
    Qt::KeyboardModifiers keyModifiers() { return typedKeyModifiers ? *typedKeyModifiers : currentKeyModifiers(); }
    std::optional<Qt::KeyboardModifiers> typedKeyModifiers;
    // Whether the click or key being handled asks to clear everything at once
    // (all memory banks, the whole sample): Alt held, or Shift with a click,
    // since the window managers of several desktops take Alt with a click to
    // move the window. A typed Shift only makes a capital letter.
    bool clearAllHeld()
    {
        const Qt::KeyboardModifiers held = keyModifiers();
        return held.testFlag(Qt::AltModifier) || (!typedKeyModifiers && held.testFlag(Qt::ShiftModifier));
    }
    // Ticks of a 60-per-second counter.
    virtual qint64 ticks() = 0;
    // Lets pending events run during a busy wait.
    virtual void backgroundTasks() = 0;
    // Sleeps in the event loop until the tick counter reaches `tick`, until
    // wake() is called, or until the application is told to exit; false in
    // that last case, when no event loop waits any more and a caller that
    // slept again would only spin. Every event is delivered meanwhile, the
    // user's input included: whatever an event can do may happen, the
    // closing of a window too.
    virtual bool sleepUntilTick(qint64 tick) = 0;
    // Ends the innermost sleep under way, if any.
    virtual void wake() = 0;

    // Folder that holds the preferences file.
    virtual QString preferencesFolder() = 0;
    virtual QRect availableScreenGeometry() = 0;
    // The available area of the screen nearest to a point of the desktop.
    virtual QRect availableScreenGeometryNear(const QPoint& point) { return availableScreenGeometry(); }
    // The frame (title bar and borders) that the window manager has put
    // around a top-level window; nothing until it has reported one, which
    // under X11 is once the window is on the screen.
    virtual std::optional<QMargins> reportedFrame(const QWindow* window);
    // Asks the window manager to put the window's content at `position` (in
    // desktop coordinates), even where it stands already: a window whose
    // position was not asked for is placed where the window manager chooses.
    virtual void askWindowPosition(QWindow* window, const QPoint& position);
    // Whether a window's change of size is animated: not where nothing is
    // drawn on a screen (the offscreen and minimal platforms).
    virtual bool animatesWindows();
    virtual QDateTime now() = 0;

protected:
    virtual Qt::KeyboardModifiers currentKeyModifiers() = 0;
};

Platform& platform();
// Installs the platform used from now on; the caller keeps ownership.
void setPlatform(Platform* p);
