#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>

// The toolkit's multi-line text fields claim Ctrl+V before the menu's
// shortcuts but not Shift+Insert, which the Edit menu's Paste would then take
// away from the field: an editable field claims every paste key of the desktop.
inline void ClaimPasteKeys(QEvent* event, bool readOnly)
{
    if (event->type() == QEvent::ShortcutOverride && !readOnly
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        event->accept();
}
