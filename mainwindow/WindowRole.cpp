/*
 * Gives top-level widgets an accessibility role of their own. Set stores the role as a property,
 * and a factory, installed once, answers for any window carrying it.
 */
#include "mainwindow/WindowRole.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace WindowRole {

namespace {

constexpr char roleProperty[] = "tallymoorWindowRole";

QAccessibleInterface* markedWindow(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* window = static_cast<QWidget*>(object);
    const QVariant role = window->property(roleProperty);
    // Child widgets and unmarked windows get nullptr, so the toolkit's usual interface applies to
    // them.
    if (!window->isWindow() || !role.isValid())
        return nullptr;
    return new QAccessibleWidget(window, QAccessible::Role(role.toInt()));
}

}

void Set(QWidget* window, QAccessible::Role role)
{
    // The factory is installed on the first Set only, so repeated calls do not register it twice.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(&markedWindow);
        installed = true;
    }
    window->setProperty(roleProperty, int(role));
}

}
