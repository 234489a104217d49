/*
 * Draws the style's focus rectangle over the whole viewport, with the area's own palette and
 * state, but only while the area has the focus.
 */
#include "platform/FocusFrame.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace FocusFrame {

void Paint(QAbstractScrollArea* area)
{
    if (!area->hasFocus())
        return;
    QWidget* viewport = area->viewport();
    QPainter painter(viewport);
    QStyleOptionFocusRect frame;
    frame.initFrom(area);
    frame.rect = viewport->rect();
    area->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, area);
}

}
