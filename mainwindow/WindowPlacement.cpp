/*
 * Works out where a window may stand so that its content and its window-manager frame both lie
 * within a screen's available area, and applies that place. Placed does the arithmetic alone,
 * FrameOf supplies the frame (reported or borrowed from another framed window), and PlacedOnScreen
 * joins them for the screen nearest the content's corner. Place applies the result at once and,
 * while the frame is still unreported, leaves a PlacedAgainWhenFramed child on the window. That
 * child waits for the window's first exposure and places it again from the same content, now with
 * the real frame.
 */
#include "mainwindow/WindowPlacement.h"

#include "platform/Platform.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace WindowPlacement {

namespace {

QRect PlacedOnScreen(const QWidget* window, const QRect& content, Height height)
{
    return Placed(platform().availableScreenGeometryNear(content.topLeft()), FrameOf(window), content, height);
}

void Apply(QWidget* window, const QRect& placed)
{
    // The geometry is set first, so the explicit position request below repeats a place the widget
    // already holds.
    window->setGeometry(placed);
    // The toolkit passes on no place equal to the window's present one (a
    // window not yet shown stands at (0, 0)), and the window manager would
    // then choose one: the position is asked for explicitly.
    if (QWindow* handle = window->windowHandle())
        platform().askWindowPosition(handle, placed.topLeft());
}

// Places a window again, from the content first asked for, once the window
// manager has framed it: before, its frame could only be guessed.
class PlacedAgainWhenFramed : public QObject {
    Q_OBJECT
public:
    PlacedAgainWhenFramed(QWidget* window, const QRect& content, Height height)
        : QObject(window), window(window), content(content), height(height)
    {
        // Place only builds this helper when the window has a handle, so the handle is not null
        // here.
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* handle = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || !handle || !handle->isExposed())
            return false;
        // The filter is removed and the helper scheduled for deletion before any placing, so it
        // acts on one exposure only, even if Apply triggers another.
        watched->removeEventFilter(this);
        deleteLater();
        // The window may have been destroyed meanwhile (QPointer); without a reported frame there
        // is nothing better than the first guess.
        if (window && platform().reportedFrame(handle)) {
            const QRect placed = PlacedOnScreen(window, content, height);
            if (placed != window->geometry())
                Apply(window, placed);
        }
        // Returning false lets the exposure reach the window as usual.
        return false;
    }

private:
    QPointer<QWidget> window;
    const QRect content;
    const Height height;
};

}

QRect Placed(const QRect& area, const QMargins& frame, const QRect& content, Height height)
{
    // Example: area (0, 0, 1920×1080), frame left 1, right 1, top 30, bottom 1, content at (1800,
    // 100), 400×300. With FittedToScreen a 1200-high content becomes min(1200, 1080−30−1) = 1049.
    QRect placed = content;
    if (height == Height::FittedToScreen)
        placed.setHeight(std::min(content.height(), area.height() - frame.top() - frame.bottom()));
    // In the example rightmost = 1920−1−400 = 1519 and lowest = 1080−1−300 = 779, so left =
    // max(min(1800, 1519), 1) = 1519 and top = max(min(100, 779), 30) = 100. The outer max wins
    // for an oversized window, keeping its top and left in the area.
    const int rightmost = area.left() + area.width() - frame.right() - placed.width();
    const int lowest = area.top() + area.height() - frame.bottom() - placed.height();
    const int left = std::max(std::min(placed.left(), rightmost), area.left() + frame.left());
    const int top = std::max(std::min(placed.top(), lowest), area.top() + frame.top());
    return QRect(QPoint(left, top), placed.size());
}

QMargins FrameOf(const QWidget* window)
{
    const QWindow* own = window ? window->windowHandle() : nullptr;
    if (const auto frame = platform().reportedFrame(own))
        return *frame;
    // Only framed windows of ordinary window or dialog type are borrowed from; popups, tool tips
    // and frameless windows would report no frame or a different one.
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other == own || (other->type() != Qt::Window && other->type() != Qt::Dialog)
            || other->flags().testFlag(Qt::FramelessWindowHint))
            continue;
        if (const auto frame = platform().reportedFrame(other))
            return *frame;
    }
    return {};
}

QRect KeptOnScreen(const QWidget* window, const QRect& content, const QPoint& near)
{
    return Placed(platform().availableScreenGeometryNear(near), FrameOf(window), content, Height::Kept);
}

void Place(QWidget* window, const QRect& content, Height height)
{
    // A helper left by an earlier Place is deleted so that it cannot later re-place the window
    // from that older content.
    delete window->findChild<PlacedAgainWhenFramed*>(QString(), Qt::FindDirectChildrenOnly);
    Apply(window, PlacedOnScreen(window, content, height));
    const QWindow* handle = window->windowHandle();
    if (handle && !platform().reportedFrame(handle))
        new PlacedAgainWhenFramed(window, content, height);
}

}

#include "WindowPlacement.moc"
