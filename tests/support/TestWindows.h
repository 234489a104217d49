#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

// Opens `window` as the program opens its main window, but without its
// start-up tasks (donation reminder, downloads, version check), and shows it.
// With a tab index (0 Math .. 4 Expression) the window is in advanced mode on
// that tab. False when the window did not appear.
template <class Window>
bool OpenWithoutStartupTasks(Window& window, int tab = -1)
{
    window.Event_Open();
    window.StartupMessageTimer->stop();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    if (tab >= 0) {
        window.ShowAdvancedFeatures = true;
        window.ToggleAdvancedFeatures();
        window.CalcTabSelector->setCurrentIndex(tab);
    }
    return true;
}

// Lets queued changes happen: the next sheet of a waiting line, deferred
// deletions of closed windows and sheets.
inline void SettleEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
