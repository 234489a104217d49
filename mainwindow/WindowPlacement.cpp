#include "mainwindow/WindowPlacement.h"

#include "platform/Platform.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace WindowPlacement {

namespace {

// The frame is known once the window has been shown; before, it counts as none.
QMargins FrameOf(const QWidget* window)
{
    return window && window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

QRect KeptIn(const QRect& screen, const QMargins& frame, const QRect& content)
{
    const int rightmost = screen.left() + screen.width() - frame.right() - content.width();
    const int lowest = screen.top() + screen.height() - frame.bottom() - content.height();
    const int left = std::max(std::min(content.left(), rightmost), screen.left() + frame.left());
    const int top = std::max(std::min(content.top(), lowest), screen.top() + frame.top());
    return QRect(QPoint(left, top), content.size());
}

}

QRect KeptOnScreen(const QWidget* window, const QRect& content, const QPoint& near)
{
    return KeptIn(platform().availableScreenGeometryNear(near), FrameOf(window), content);
}

QRect FittedOnScreen(const QWidget* window, const QRect& content, const QPoint& near)
{
    const QRect screen = platform().availableScreenGeometryNear(near);
    const QMargins frame = FrameOf(window);
    QRect fitted = content;
    fitted.setHeight(std::min(content.height(), screen.height() - frame.top() - frame.bottom()));
    return KeptIn(screen, frame, fitted);
}

}
