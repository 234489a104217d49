#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// When a window becomes active the toolkit gives the focus back to the
// control that had it, or, when none had it, to the first control of the tab
// order. The main window wants typed keys for the calculator until the user
// moves the focus, so only the giving back is let through: a window that left
// no control with the focus gets none, and a click or a Tab still gives one.
class ActivationFocusGuard : public QObject {
    Q_OBJECT
public:
    // Watches the controls of the window for as long as it exists.
    static void install(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    // The control the window was to give the focus back to as it became active.
    QPointer<QWidget> heldFocus;
};
