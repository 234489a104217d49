#pragma once

#include <QHash>
#include <QList>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

class MenuConstant;
class QAction;
class QMenu;

// The program's one menu bar: File, Edit, Constants, Speech and Help. The
// application object and the main window share it; the main window shows it.
//
// Items are found and handlers bound by item name. The application and the
// windows register handlers and enabling code for the items they answer; a
// window's apply while that window is the front window. Before a menu opens
// and before a shortcut acts, every item is disabled and the enabling code of
// the application and of the front window enables what applies, so an item is
// disabled unless someone enables it (the quit item excepted).
//
// From the keyboard, F10 opens the first menu and closes the menus again; the
// arrows go from menu to menu. The bar itself never keeps the keyboard focus:
// typed keys belong to the calculator whenever no menu is open.
class Menu : public QMenuBar {
    Q_OBJECT
public:
    using Handler = std::function<bool()>;
    using ArrayHandler = std::function<bool(int index)>;
    // One row of a menu's item table.
    struct ItemRow;

    Menu();
    ~Menu() override;

    // The item of that name (a menu's own item too), or nullptr. For the
    // Constants item array the name gives member 0.
    QAction* Item(const QString& name) const;
    // Member `index` of the Constants menu's item array, or nullptr.
    ::MenuConstant* MenuConstant(int index) const;
    // Number of members of the Constants menu's item array.
    int MenuConstantCount() const;

    // Binds a handler to the items of that name. The receiver is the
    // application object or a window; a window's handler applies only while
    // that window is in front, and runs before the application's. A handler
    // that returns true ends the search. Registering again for the same
    // receiver and name replaces the handler. Bindings end with the receiver.
    void AddMenuHandler(QObject* receiver, const QString& itemName, Handler handler);
    // The same for an item array; the handler receives the chosen member's index.
    void AddMenuArrayHandler(QObject* receiver, const QString& itemName, ArrayHandler handler);
    // The receiver's EnableMenuItems code (one per receiver).
    void AddEnableMenuItemsHandler(QObject* receiver, std::function<void()> enable);

    // Disables every item that does not enable itself, then runs the enabling
    // code of the application and of the front window.
    void EnableMenuItems();
    // The window whose handlers apply: the active window, else the window that
    // shows this menu bar.
    QWidget* FrontWindow() const;

    // Makes a new Constants member the next one of the item array, shown after
    // the members before it and above the separator. Run by MenuConstant.
    void InstallClone(::MenuConstant* member);
    // Takes a member out of the item array and the menu. Run by MenuConstant.
    void RemoveClone(::MenuConstant* member);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class MenuShortcutWatch;
    struct Binding {
        QObject* receiver;
        QString itemName;
        Handler handler;
        ArrayHandler arrayHandler;
    };

    // The five builders, one menu each, in menu-bar order.
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void BuildMenu(const char* menuName, const char* text, const ItemRow* rows, int count);
    void ItemChosen(QAction* item, int index);
    void ForgetReceiverWhenDestroyed(QObject* receiver);
    static bool Applies(const QObject* receiver, const QWidget* front);
    bool MatchesShortcut(int key, Qt::KeyboardModifiers modifiers) const;
    void WatchParent();
    // The menu of the bar that is open, or nullptr.
    QMenu* OpenMenu() const;
    void OpenOrCloseFromKeyboard();
    void LeaveFocus();

    QHash<QString, QAction*> items;
    QList<QAction*> plainItems;  // every item in table order, separators excepted
    QSet<QAction*> autoEnabled;
    QMenu* constantsMenu = nullptr;
    QAction* constantsSeparator = nullptr;
    QList<::MenuConstant*> constants;
    std::vector<Binding> bindings;
    std::vector<std::pair<QObject*, std::function<void()>>> enablers;
    QSet<QObject*> watchedReceivers;
    QMetaObject::Connection parentWatch;
};
