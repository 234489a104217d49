#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// Where a window may stand on the desktop: the rule that the saved position
// and every animated resize follow. Places are those of a window's content;
// the frame that the window manager draws around it (title bar and borders)
// must be on the screen too, so that the title bar can be grabbed.
namespace WindowPlacement {

enum class Height {
    Kept,
    // A window taller than the screen's available area is first made as tall
    // as that area, its frame included.
    FittedToScreen,
};

// `content` (the window's content in desktop coordinates) moved, at its size,
// so that the whole window, `frame` around the content included, lies in
// `area`. A window larger than the area keeps its top and left edges in it.
QRect Placed(const QRect& area, const QMargins& frame, const QRect& content, Height height);

// The frame around `window`: the one the window manager has reported, or,
// before it has (a window not yet on the screen), that of another of the
// program's windows on the screen, which the window manager frames alike;
// none when there is none.
QMargins FrameOf(const QWidget* window);

// `content` placed, with the window's frame, on the screen nearest to `near`.
QRect KeptOnScreen(const QWidget* window, const QRect& content, const QPoint& near);

// Gives `window` the content `content`, placed on the screen nearest to its
// top left corner. The position is asked for even where the window stands
// already, as otherwise the window manager would choose one. A window whose
// frame is not yet known is placed again, from the same `content`, once the
// window manager has reported it.
void Place(QWidget* window, const QRect& content, Height height);

}
