#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <map>

// Routes a control's low-level events (mouse, key, focus) to the window's
// handlers. A handler returns true to consume the event.
class ControlEvents : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QEvent*)>;

    // The relay of the target, made and installed on first use.
    static ControlEvents& of(QObject* target);
    ControlEvents& on(QEvent::Type type, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ControlEvents(QObject* target);
    std::map<QEvent::Type, Handler> handlers;
};
