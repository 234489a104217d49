#include "app/Menu.h"

#include "app/MenuConstant.h"
#include "mainwindow/CalcWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

namespace {

enum class ItemKind {
    Plain,
    Checkable,  // plain, carrying a check mark that its handlers set
    Separator,
    Quit,
    Preferences,
    ApplicationMenu,
    ConstantArray,  // member 0 of the Constants item array
};

}

struct Menu::ItemRow {
    const char* name;
    const char* text;
    const char* shortcut;  // QKeySequence portable text; "" for none
    bool autoEnable;
    ItemKind kind;
    // The desktop's other keys for the same command, which act as the shortcut does.
    QKeySequence::StandardKey desktopKeys = QKeySequence::UnknownKey;
};

namespace {

using Row = Menu::ItemRow;

// The command key of the menus is Ctrl here. Ctrl+U is a calculator key, so
// the update check takes Ctrl+Shift+U.
constexpr Row fileRows[] = {
    {"FileSaveTape", "Save Tape...", "", false, ItemKind::Plain},
    {"Separator1", "-", "", false, ItemKind::Separator},
    {"FileTapeControlMenu", "Show Tape", "Ctrl+T", false, ItemKind::Plain},
    {"Separator2", "-", "", false, ItemKind::Separator},
    {"FilePageSetup", "Page Setup...", "", false, ItemKind::Plain},
    {"FilePrintTape", "Print Tape...", "", false, ItemKind::Plain},
    {"Separator3", "-", "", false, ItemKind::Separator},
    {"FileQuit", "Quit", "Ctrl+Q", true, ItemKind::Quit},
};

constexpr Row editRows[] = {
    {"EditUndo", "Undo", "Ctrl+Z", false, ItemKind::Plain},
    {"EditSeparator2", "-", "", false, ItemKind::Separator},
    {"EditCut", "Cut", "Ctrl+X", false, ItemKind::Plain},
    {"EditCopy", "Copy", "Ctrl+C", false, ItemKind::Plain},
    {"EditPaste", "Paste", "Ctrl+V", false, ItemKind::Plain, QKeySequence::Paste},
    {"EditClear", "Clear", "", false, ItemKind::Plain},
    {"EditSeparator3", "-", "", false, ItemKind::Separator},
    {"EditSelectAll", "Select All", "Ctrl+A", false, ItemKind::Plain},
    {"EditSeparator1", "-", "", false, ItemKind::Separator},
    {"EditPreferences", "Preferences...", "", false, ItemKind::Preferences},
};

constexpr Row constantsRows[] = {
    {"MenuConstant", "", "", false, ItemKind::ConstantArray},
    {"MenuConstantsSeparator", "-", "", false, ItemKind::Separator},
    {"MenuCustomize", "Customize...", "", false, ItemKind::Plain},
};

constexpr Row speechRows[] = {
    {"SpeechSpeakButtonMenu", "Speak Button", "", false, ItemKind::Checkable},
    {"SpeechSpeakTotalMenu", "Speak Total", "", false, ItemKind::Checkable},
};

constexpr Row helpRows[] = {
    {"VisitOurWebSiteMenu", "Visit Our Website", "", false, ItemKind::Plain},
    {"DonateMenu", "Make a Donation", "", false, ItemKind::Plain},
    {"AppleAbout", "About Tallymoor...", "", false, ItemKind::ApplicationMenu},
    {"AppleMenuSeparator", "-", "", false, ItemKind::Separator},
    {"CheckForUpdatesMenu", "Check for Updates...", "Ctrl+Shift+U", false, ItemKind::ApplicationMenu},
};

template <std::size_t N>
constexpr int count(const Row (&)[N])
{
    return int(N);
}

QAction::MenuRole roleOf(const Row& row)
{
    // Only a platform with an application menu moves items by role; keep
    // every other item where the table puts it.
    switch (row.kind) {
    case ItemKind::Quit:
        return QAction::QuitRole;
    case ItemKind::Preferences:
        return QAction::PreferencesRole;
    case ItemKind::ApplicationMenu:
        return qstrcmp(row.name, "AppleAbout") == 0 ? QAction::AboutRole : QAction::ApplicationSpecificRole;
    default:
        return QAction::NoRole;
    }
}

}

// Sees every key before the shortcuts are tried: the focus widget gets each
// key as a ShortcutOverride first. Kept apart from the menu bar, whose own
// event filter serves the window it sits in.
class MenuShortcutWatch : public QObject {
public:
    explicit MenuShortcutWatch(Menu* menu) : QObject(menu), menu(menu) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(e);
            if (menu->MatchesShortcut(key->key(), key->modifiers()))
                menu->EnableMenuItems();
        }
        return false;
    }

private:
    Menu* menu;
};

Menu::Menu()
{
    setObjectName("Menu");
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    // Before a shortcut acts, the items are brought up to date as before a
    // menu opens, so a shortcut acts only where its item is enabled.
    new MenuShortcutWatch(this);

    // The key desktops of this kind open their menus with. A lone Alt does
    // not (see DesktopStyle): it comes with every scientific key.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &Menu::OpenOrCloseFromKeyboard);
}

Menu::~Menu() = default;

void Menu::Untitled1()
{
    BuildMenu("UntitledMenu2", "File", fileRows, count(fileRows));
}

void Menu::Untitled2()
{
    BuildMenu("UntitledMenu1", "Edit", editRows, count(editRows));
}

void Menu::Untitled3()
{
    BuildMenu("ConstantsMenu", "Constants", constantsRows, count(constantsRows));
}

void Menu::Untitled4()
{
    BuildMenu("SpeechMenu", "Speech", speechRows, count(speechRows));
}

void Menu::Untitled5()
{
    BuildMenu("HelpMenu", "Help", helpRows, count(helpRows));
}

void Menu::BuildMenu(const char* menuName, const char* text, const ItemRow* rows, int rowCount)
{
    QMenu* menu = addMenu(QString::fromUtf8(text));
    menu->setObjectName(QString::fromLatin1(menuName));
    menu->menuAction()->setObjectName(QString::fromLatin1(menuName));
    items.insert(menu->objectName(), menu->menuAction());
    connect(menu, &QMenu::aboutToShow, this, &Menu::EnableMenuItems);
    // Once the menu has gone and no other one has opened in its place, before
    // the next key.
    connect(menu, &QMenu::aboutToHide, this,
            [this] { QMetaObject::invokeMethod(this, &Menu::LeaveFocus, Qt::QueuedConnection); });

    for (int i = 0; i < rowCount; ++i) {
        const ItemRow& row = rows[i];
        const QString name = QString::fromLatin1(row.name);
        if (row.kind == ItemKind::Separator) {
            QAction* separator = menu->addSeparator();
            separator->setObjectName(name);
            items.insert(name, separator);
            if (name == QLatin1String("MenuConstantsSeparator"))
                constantsSeparator = separator;
            continue;
        }
        if (row.kind == ItemKind::ConstantArray) {
            constantsMenu = menu;
            auto* member = new ::MenuConstant(this);
            member->setParent(menu);
            menu->addAction(member);
            constants.append(member);
            items.insert(name, member);
            connect(member, &QAction::triggered, this, [this, member] { ItemChosen(member, member->Index()); });
            continue;
        }
        QAction* item = menu->addAction(QString::fromUtf8(row.text));
        item->setObjectName(name);
        item->setMenuRole(roleOf(row));
        if (*row.shortcut) {
            QList<QKeySequence> keys{QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText)};
            for (const QKeySequence& key : QKeySequence::keyBindings(row.desktopKeys))
                if (!keys.contains(key))
                    keys << key;
            item->setShortcuts(keys);
            // The menu bar stands for the whole application, as a menu bar at
            // the top of the screen would: its shortcuts act in every window.
            item->setShortcutContext(Qt::ApplicationShortcut);
        }
        if (row.kind == ItemKind::Checkable)
            item->setCheckable(true);
        item->setEnabled(row.autoEnable);
        if (row.autoEnable)
            autoEnabled.insert(item);
        items.insert(name, item);
        plainItems.append(item);
        connect(item, &QAction::triggered, this, [this, item](bool checked) {
            // The check mark belongs to the handlers, not to the click.
            if (item->isCheckable())
                item->setChecked(!checked);
            ItemChosen(item, -1);
        });
    }
}

QAction* Menu::Item(const QString& name) const
{
    return items.value(name);
}

::MenuConstant* Menu::MenuConstant(int index) const
{
    for (::MenuConstant* member : constants)
        if (member->Index() == index)
            return member;
    return nullptr;
}

int Menu::MenuConstantCount() const
{
    return int(constants.size());
}

void Menu::InstallClone(::MenuConstant* member)
{
    // The next index is one past the highest: the members are numbered from 0
    // without gaps, so this is the number of members, and no two members can
    // ever share an index.
    int next = 0;
    for (const ::MenuConstant* existing : constants)
        next = std::max(next, existing->Index() + 1);
    member->index = next;
    member->owner = this;
    member->setParent(constantsMenu);
    constantsMenu->insertAction(constantsSeparator, member);
    constants.append(member);
    connect(member, &QAction::triggered, this, [this, member] { ItemChosen(member, member->Index()); });
}

void Menu::RemoveClone(::MenuConstant* member)
{
    constants.removeOne(member);
    constantsMenu->removeAction(member);
    disconnect(member, nullptr, this, nullptr);
}

void Menu::AddMenuHandler(QObject* receiver, const QString& itemName, Handler handler)
{
    ForgetReceiverWhenDestroyed(receiver);
    for (Binding& binding : bindings)
        if (binding.receiver == receiver && binding.itemName == itemName) {
            binding.handler = std::move(handler);
            binding.arrayHandler = nullptr;
            return;
        }
    bindings.push_back({receiver, itemName, std::move(handler), nullptr});
}

void Menu::AddMenuArrayHandler(QObject* receiver, const QString& itemName, ArrayHandler handler)
{
    ForgetReceiverWhenDestroyed(receiver);
    for (Binding& binding : bindings)
        if (binding.receiver == receiver && binding.itemName == itemName) {
            binding.handler = nullptr;
            binding.arrayHandler = std::move(handler);
            return;
        }
    bindings.push_back({receiver, itemName, nullptr, std::move(handler)});
}

void Menu::AddEnableMenuItemsHandler(QObject* receiver, std::function<void()> enable)
{
    ForgetReceiverWhenDestroyed(receiver);
    for (auto& [owner, code] : enablers)
        if (owner == receiver) {
            code = std::move(enable);
            return;
        }
    enablers.emplace_back(receiver, std::move(enable));
}

void Menu::ForgetReceiverWhenDestroyed(QObject* receiver)
{
    if (watchedReceivers.contains(receiver))
        return;
    watchedReceivers.insert(receiver);
    connect(receiver, &QObject::destroyed, this, [this, receiver] {
        std::erase_if(bindings, [receiver](const Binding& b) { return b.receiver == receiver; });
        std::erase_if(enablers, [receiver](const auto& e) { return e.first == receiver; });
        watchedReceivers.remove(receiver);
    });
}

QWidget* Menu::FrontWindow() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return parentWidget() ? window() : nullptr;
}

bool Menu::Applies(const QObject* receiver, const QWidget* front)
{
    if (!receiver->isWidgetType())
        return true;  // the application object
    return front && static_cast<const QWidget*>(receiver)->window() == front;
}

void Menu::EnableMenuItems()
{
    for (QAction* item : std::as_const(plainItems))
        if (!autoEnabled.contains(item))
            item->setEnabled(false);
    for (::MenuConstant* member : std::as_const(constants))
        member->setEnabled(false);

    // Copies: enabling code may open or close windows, which changes the lists.
    const QWidget* front = FrontWindow();
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> application, window;
    for (const auto& [receiver, code] : enablers) {
        if (!receiver->isWidgetType())
            application.emplace_back(receiver, code);
        else if (Applies(receiver, front))
            window.emplace_back(receiver, code);
    }
    for (auto* list : {&application, &window})
        for (const auto& [receiver, code] : *list)
            if (receiver)
                code();
}

void Menu::ItemChosen(QAction* item, int index)
{
    if (autoEnabled.contains(item) && item->objectName() == QLatin1String("FileQuit")) {
        // Quitting closes the main window the way its close box does, so its
        // closing writes the settings and ends the program.
        if (CalcWindow* main = CalcWindow::existing())
            main->close();
        else
            QCoreApplication::quit();
        return;
    }

    // The front window's handlers first, then the application's.
    const QString name = item->objectName();
    const QWidget* front = FrontWindow();
    std::vector<std::pair<QPointer<QObject>, Binding>> chain;
    for (const Binding& binding : bindings)
        if (binding.itemName == name && binding.receiver->isWidgetType() && Applies(binding.receiver, front))
            chain.emplace_back(binding.receiver, binding);
    for (const Binding& binding : bindings)
        if (binding.itemName == name && !binding.receiver->isWidgetType())
            chain.emplace_back(binding.receiver, binding);

    for (const auto& [receiver, binding] : chain) {
        if (!receiver)
            continue;
        const bool handled = index >= 0 ? (binding.arrayHandler && binding.arrayHandler(index))
                                        : (binding.handler && binding.handler());
        if (handled)
            return;
    }
}

bool Menu::MatchesShortcut(int key, Qt::KeyboardModifiers modifiers) const
{
    const QKeyCombination pressed(modifiers & ~Qt::KeypadModifier, Qt::Key(key));
    for (const QAction* item : plainItems)
        for (const QKeySequence& shortcut : item->shortcuts())
            if (!shortcut.isEmpty() && shortcut[0] == pressed)
                return true;
    return false;
}

bool Menu::event(QEvent* e)
{
    const bool result = QMenuBar::event(e);
    if (e->type() == QEvent::ParentChange)
        WatchParent();
    return result;
}

void Menu::keyPressEvent(QKeyEvent* e)
{
    // An open menu passes on the keys it does not use.
    if (e->key() == Qt::Key_F10 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        OpenOrCloseFromKeyboard();
        return;
    }
    QMenuBar::keyPressEvent(e);
    // A key ignored here would travel on to the window and act on the
    // calculator hidden behind the open menu.
    if (!e->isAccepted() && OpenMenu())
        e->accept();
}

QMenu* Menu::OpenMenu() const
{
    for (QAction* title : actions())
        if (title->menu() && title->menu()->isVisible())
            return title->menu();
    return nullptr;
}

void Menu::OpenOrCloseFromKeyboard()
{
    if (QMenu* open = OpenMenu()) {
        open->hide();
        return;
    }
    const QList<QAction*> titles = actions();
    if (!titles.isEmpty())
        setActiveAction(titles.first());
}

void Menu::LeaveFocus()
{
    // The bar takes the focus when the pointer moves from one open menu to
    // the next, and hands it back itself to a control that had it; with none,
    // it keeps it. The window's focus widget: the window may not be active
    // again yet.
    if (window()->focusWidget() == this && !QApplication::activePopupWidget())
        clearFocus();
}

void Menu::WatchParent()
{
    // A window deletes its children, and the menu bar outlives every window
    // that shows it: leave the window just before that happens.
    disconnect(parentWatch);
    if (QWidget* window = parentWidget())
        parentWatch = connect(window, &QObject::destroyed, this, [this] { setParent(nullptr); });
}
