#pragma once

#include <QAccessible>

class QWidget;

// Screen readers see a window built on a plain QWidget as a nameless pane
// ("filler"). Marked here before it is first shown, it shows to them as the
// kind of window it is, named by its title.
namespace WindowRole {

// `role` is QAccessible::Window or QAccessible::Dialog.
void Set(QWidget* window, QAccessible::Role role);

}
