#pragma once

// For the tests that run the program's own start-up: a step taken once its
// first window is on the screen.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <functional>

// Runs `step` from the event loop once the first window has been exposed and
// the events of its showing have run. Needs the application object.
inline void WhenFirstWindowShown(std::function<void()> step)
{
    class Watch : public QObject {
    public:
        explicit Watch(std::function<void()> step) : QObject(qApp), step(std::move(step)) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Expose) {
                if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) {
                    qApp->removeEventFilter(this);
                    QTimer::singleShot(0, qApp, step);
                }
            }
            return false;
        }

    private:
        std::function<void()> step;
    };
    qApp->installEventFilter(new Watch(std::move(step)));
}
