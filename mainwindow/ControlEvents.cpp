/*
 * Gives a target one relay child that filters its events and passes each type to its stored
 * handler; of() reuses that child rather than making another.
 */
#include "mainwindow/ControlEvents.h"

ControlEvents::ControlEvents(QObject* target) : QObject(target)
{
    setObjectName(QStringLiteral("ControlEvents"));
    target->installEventFilter(this);
}

ControlEvents& ControlEvents::of(QObject* target)
{
    for (QObject* child : target->children())
        if (auto* relay = qobject_cast<ControlEvents*>(child))
            return *relay;
    return *new ControlEvents(target);
}

ControlEvents& ControlEvents::on(QEvent::Type type, Handler handler)
{
    // A later handler for the same type replaces the earlier one.
    handlers[type] = std::move(handler);
    return *this;
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent())
        return false;
    const auto it = handlers.find(event->type());
    return it != handlers.end() && it->second(event);
}
