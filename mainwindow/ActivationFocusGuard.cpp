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
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()
        || static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        return false;
    auto* control = static_cast<QWidget*>(watched);
    if (control != parent() && control->window() == parent())
        control->clearFocus();
    return false;
}
