#include "mainwindow/WindowPlacement.h"

#include "platform/Platform.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace WindowPlacement {

QRect KeptOnScreen(const QWidget* window, const QRect& content, const QPoint& near)
{
    const QRect screen = platform().availableScreenGeometryNear(near);
    // The frame is known once the window has been shown; before, it counts as none.
    const QMargins frame = window && window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const int rightmost = screen.left() + screen.width() - frame.right() - content.width();
    const int lowest = screen.top() + screen.height() - frame.bottom() - content.height();
    const int left = std::max(std::min(content.left(), rightmost), screen.left() + frame.left());
    const int top = std::max(std::min(content.top(), lowest), screen.top() + frame.top());
    return QRect(QPoint(left, top), content.size());
}

}
