#pragma once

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
