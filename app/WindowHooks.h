#pragma once

#include <functional>

// Ways to open windows that the application's menu items show but whose code
// lives in later folders (prefs/, net/). Each window's code sets its hook when
// it is built; until then the menu item does nothing.
namespace WindowHooks {

// Shows the preferences window on the page `page` of its page panel (0
// General, 2 Constants) with only that page's toolbar button selected, sized
// at once, without animation, to width by height.
inline std::function<void(int page, int width, int height)> ShowPreferences;

// Shows the version-check sheet within the main window.
inline std::function<void()> ShowVersionUpdate;

}
