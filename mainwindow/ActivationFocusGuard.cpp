#include "mainwindow/ActivationFocusGuard.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QWidget>

void ActivationFocusGuard::install(QWidget* window)
{
    // Watched at the application, so controls built later are covered too.
    QCoreApplication::instance()->installEventFilter(new ActivationFocusGuard(window));
}

bool ActivationFocusGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Sent before the toolkit hands out the focus: the window still names the
    // control it will give the focus back to, if any.
    if (event->type() == QEvent::WindowActivate && widget == parent()) {
        heldFocus = widget->focusWidget();
        return false;
    }
    if (event->type() != QEvent::FocusIn
        || static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        return false;
    if (widget != parent() && widget->window() == parent() && widget != heldFocus)
        widget->clearFocus();
    return false;
}
