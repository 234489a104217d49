#pragma once

#include <QAccessibleWidget>
#include <functional>

// A screen reader's view of a control that a press acts on, as a click does,
// where the toolkit's own view offers no press. The press waits for the event
// loop, as a push button's does: what it starts (an animation, a nested event
// loop, speech) must not run inside the reader's call.
class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QWidget* control, QAccessible::Role role, std::function<void()> press);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    std::function<void()> press;
};

// Has screen readers see each control of the class `Control` through an
// `Interface` made for it. The first call installs it for the program.
template <class Control, class Interface>
void SeenThrough()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* control = qobject_cast<Control*>(object))
                return new Interface(control);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}
