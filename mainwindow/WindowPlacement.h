#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window may stand on the desktop: the rule that the saved position
// and every animated resize follow.
namespace WindowPlacement {

// `content` (the window's content in desktop coordinates) moved, at its size,
// so that the whole window, the frame around the content included, lies in the
// available area of the screen nearest to `near`. A window larger than that
// area keeps its top and left edges in it.
QRect KeptOnScreen(const QWidget* window, const QRect& content, const QPoint& near);

// As KeptOnScreen, for a window whose height may change: a window taller than
// that area is first made as tall as the area, its frame included.
QRect FittedOnScreen(const QWidget* window, const QRect& content, const QPoint& near);

}
