#include "mainwindow/PressableAccessible.h"

#include <QWidget>

PressableAccessible::PressableAccessible(QWidget* control, QAccessible::Role role, std::function<void()> press)
    : QAccessibleWidget(control, role), press(std::move(press))
{
}

QStringList PressableAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << pressAction();
}

void PressableAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Queued to the control itself, so that it is dropped should the control go first.
    QWidget* control = widget();
    QMetaObject::invokeMethod(
        control,
        [control, press = press] {
            if (control->isEnabled())
                press();
        },
        Qt::QueuedConnection);
}
