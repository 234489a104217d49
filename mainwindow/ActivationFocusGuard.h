#pragma once

#include <QObject>

class QWidget;

// When a window becomes active and no control holds the keyboard focus, the
// toolkit hands the focus to the first text field. The main window wants typed
// keys for the calculator instead, so a focus given for that reason is taken
// back at once; a click into a field still gives it the focus.
class ActivationFocusGuard : public QObject {
    Q_OBJECT
public:
    // Watches the controls of the window for as long as it exists.
    static void install(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
