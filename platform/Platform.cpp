#include "platform/Platform.h"

#include "platform/QtPlatform.h"

#include <QGuiApplication>
#include <QWindow>

namespace {
Platform* current = nullptr;
}

Platform& platform()
{
    if (!current) {
        static QtPlatform qtPlatform;
        current = &qtPlatform;
    }
    return *current;
}

void setPlatform(Platform* p)
{
    current = p;
}

void Platform::askWindowPosition(QWindow* window, const QPoint& position)
{
    window->setPosition(position);
}

std::optional<QMargins> Platform::reportedFrame(const QWindow* window)
{
    // Before an X11 window is mapped its frame margins read as none.
    if (!window || !window->isExposed())
        return std::nullopt;
    return window->frameMargins();
}

bool Platform::animatesWindows()
{
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}
