#include "platform/MiddleClickPasteGuard.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The field whose viewport takes the mouse, when that field pastes on a
// middle click: an editable multi-line text field.
bool PastesOnMiddleClick(const QObject* viewport)
{
    const QObject* field = viewport->parent();
    if (const auto* edit = qobject_cast<const QTextEdit*>(field))
        return edit->viewport() == viewport && !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(field))
        return edit->viewport() == viewport && !edit->isReadOnly();
    return false;
}

}

void MiddleClickPasteGuard::install()
{
    static MiddleClickPasteGuard* guard = nullptr;
    if (guard)
        return;
    guard = new MiddleClickPasteGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}

bool MiddleClickPasteGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton
        || !PastesOnMiddleClick(watched))
        return false;
    return !platform().primarySelectionHoldsData();
}
