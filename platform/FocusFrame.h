#pragma once

class QAbstractScrollArea;

// The style's focus frame for a text area. The style draws none around a
// text area; an editable one shows the focus only by an insertion point that
// blinks away, a read-only one not at all.
namespace FocusFrame {

// Draws the frame inside the area's viewport while the area has the focus;
// called at the end of the area's paint event. The area repaints its viewport
// when it gains or loses the focus.
void Paint(QAbstractScrollArea* area);

}
