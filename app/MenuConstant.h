#pragma once

#include <QAction>

class Menu;

// A member of the Constants menu's item array: one user-defined constant,
// showing its name. Member 0 belongs to the menu bar itself; creating a new
// MenuConstant adds the next member to the application's menu bar, and Close
// takes it away again. Choosing a member reaches the handlers bound to the
// name "MenuConstant" with the member's index.
class MenuConstant : public QAction {
    Q_OBJECT
public:
    MenuConstant();

    int Index() const { return index; }
    // Removes the member from the menu; it is deleted once control returns to
    // the event loop. Member 0 is never closed.
    void Close();

private:
    friend class Menu;
    // Member 0, built with the menu bar.
    explicit MenuConstant(Menu* menuBar);
    void Setup();

    int index = 0;
    Menu* owner = nullptr;
};
