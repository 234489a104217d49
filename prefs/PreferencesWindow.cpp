// The preferences window's frame: building, the toolbar's page switch, the
// menu commands' opening and the closing that writes and saves. The pages are
// in PreferencesWindow<Page>.cpp; the constants list logic in ConstantsList.
#include "prefs/PreferencesWindow.h"

#include "app/GlobalStuff.h"
#include "app/Menu.h"
#include "app/MenuConstant.h"
#include "app/TallymoorApp.h"
#include "app/WindowHooks.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"
#include "mainwindow/KeyboardFocus.h"
#include "mainwindow/WindowRole.h"
#include "prefs/ConstantsList.h"
#include "prefs/PrefToolbarBackground.h"
#include "prefs/PrefToolbarButton.h"
#include "prefs/PrefsStore.h"
#include "prefs/ProxyPassword.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

namespace {

// Resource numbers of a page's icon and mask for ToolbarPicture, and the fixed window size used
// while that page shows.
struct PageRow {
    const char* caption;
    int icon;
    int mask;
    int width;
    int height;
};

// Page panel value 0..3; page 4 is the empty page shown while the window resizes.
constexpr PageRow pages[] = {
    {"General", 1211, 1213, 355, 240},
    {"Sound", 1207, 1209, 290, 425},
    {"Constants", 1200, 1202, 365, 405},
    {"Network", 1215, 1216, 365, 310},
};
// Index 4 of the stack: the constructor makes five pages and fills only 0 to 3.
constexpr int emptyPage = 4;
constexpr int topLeftCorner = 0;

}

// The single open window, or null; instance sets it, and closeEvent and the destructor clear it.
PreferencesWindow* PreferencesWindow::current = nullptr;

PreferencesWindow& PreferencesWindow::instance()
{
    if (!current) {
        // Event_Open runs once per window, right after it is built; once a window has closed, the
        // next call builds a new one from the current menu and store.
        current = new PreferencesWindow;
        current->Event_Open();
    }
    return *current;
}

PreferencesWindow* PreferencesWindow::existing()
{
    return current;
}

void PreferencesWindow::InstallHooks()
{
    WindowHooks::ShowPreferences = [](int page, int width, int height) {
        instance().ShowPage(page, width, height);
    };
    ProxyPassword::Install();
}

void PreferencesWindow::CloseIfOpen()
{
    if (current)
        current->close();
}

PreferencesWindow::PreferencesWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PreferencesWindow"));
    // Closing deletes the window; with current cleared in closeEvent, the next instance() call
    // builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tallymoor Preferences"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    // Replaced at once: Event_Open sets the General page's size, and ShowPage or a toolbar press
    // sets each page's own.
    setFixedSize(360, 460);

    CreateToolbar();
    PreferencesPagePanel = Controls::place<QStackedWidget>(this, QStringLiteral("PreferencesPagePanel"), 0, 72, 365, 385);
    for (int i = 0; i < 5; ++i) {
        auto* page = new QWidget(PreferencesPagePanel);
        page->setObjectName(QStringLiteral("PreferencesPage%1").arg(i));
        PreferencesPagePanel->addWidget(page);
    }
    CreateGeneralPage(PreferencesPagePanel->widget(0));
    CreateSoundPage(PreferencesPagePanel->widget(1));
    CreateConstantsPage(PreferencesPagePanel->widget(2));
    CreateNetworkPage(PreferencesPagePanel->widget(3));
    PreferencesPagePanel->setCurrentIndex(0);

    // Needs the buttons made by CreateToolbar; each call connects Open before raising it, so the
    // caption and pictures are set here.
    OpenToolbarButton(GeneralButtonCanvas, pages[0].caption, pages[0].icon, pages[0].mask);
    OpenToolbarButton(SoundButtonCanvas, pages[1].caption, pages[1].icon, pages[1].mask);
    OpenToolbarButton(ConstantsButtonCanvas, pages[2].caption, pages[2].icon, pages[2].mask);
    OpenToolbarButton(ProxyButtonCanvas, pages[3].caption, pages[3].icon, pages[3].mask);
    OpenGeneralPage();
    OpenSoundPage();
    OpenNetworkPage();
    // After the Create calls, since it uses the controls they make.
    NameControls();
    AddKeys();
    WindowRole::Set(this, QAccessible::Dialog);
    KeyboardFocus::ShowFrameFromFirstKeyPress();
}

void PreferencesWindow::NameControls()
{
    // A buddy takes the label's mnemonic to the field, and screen readers name the field by its
    // label.
    NumberOfDecimalsLabel->setBuddy(NumberOfDecimalsEditField);
    ConstantValueLabel->setBuddy(ConstantValueEditField);
    NewMenuItemTextLabel->setBuddy(NewMenuItemNameEditField);
    NewMenuItemValueLabel->setBuddy(NewMenuItemValueEditField);
    StaticText3->setBuddy(ServerEditFIeld);
    StaticText4->setBuddy(PortEditField);
    StaticText5->setBuddy(UserEditField);
    StaticText6->setBuddy(PasswordEditField);
    // Where the label alone would not tell the controls of the window apart.
    ConstantsListBox->setAccessibleName(QStringLiteral("Constants list"));
    MoveUpButton->setAccessibleName(QStringLiteral("Move constant up"));
    MoveDownButton->setAccessibleName(QStringLiteral("Move constant down"));
    RemoveConstantButton->setAccessibleName(QStringLiteral("Remove constant"));
    ConstantValueEditField->setAccessibleName(QStringLiteral("Constant value"));
    ChangeValueButton->setAccessibleName(QStringLiteral("Change constant value"));
    NewMenuItemNameEditField->setAccessibleName(QStringLiteral("New constant name"));
    NewMenuItemValueEditField->setAccessibleName(QStringLiteral("New constant value"));
    AddConstantButton->setAccessibleName(QStringLiteral("Add constant"));
    RestoreDefaultConstantsButton->setAccessibleName(QStringLiteral("Restore default constants"));
    RestoreSoundDefaults->setAccessibleName(QStringLiteral("Restore default sounds"));
}

PreferencesWindow::~PreferencesWindow()
{
    // Only when still current: closeEvent may already have cleared it, and a newer window may hold
    // it by now.
    if (current == this)
        current = nullptr;
}

void PreferencesWindow::CreateToolbar()
{
    // 448 wide, more than any page's width (at most 365), so the strip spans the window at every
    // page size; the buttons sit at x = 0, 70, 140 and 210.
    Canvas1 = Controls::place<PrefToolbarBackground>(this, QStringLiteral("Canvas1"), 0, 0, 448, 71);
    PrefToolbarButton** buttons[] = {&GeneralButtonCanvas, &SoundButtonCanvas, &ConstantsButtonCanvas,
                                     &ProxyButtonCanvas};
    const char* names[] = {"GeneralButtonCanvas", "SoundButtonCanvas", "ConstantsButtonCanvas", "ProxyButtonCanvas"};
    for (int page = 0; page < 4; ++page) {
        PrefToolbarButton* button =
            Controls::place<PrefToolbarButton>(Canvas1, QString::fromLatin1(names[page]), 70 * page, 0, 70, 71);
        *buttons[page] = button;
        const PageRow row = pages[page];
        // The row is captured by value, so each button keeps its page's width and height.
        connect(button, &PrefToolbarButton::Action, this,
                [this, page, row] { ToolbarButton_Action(page, row.width, row.height); });
    }
}

std::array<PrefToolbarButton*, 4> PreferencesWindow::ToolbarButtons() const
{
    return {GeneralButtonCanvas, SoundButtonCanvas, ConstantsButtonCanvas, ProxyButtonCanvas};
}

void PreferencesWindow::AddKeys()
{
    // The main window's keys for its tabs turn the pages here, though the
    // toolbar buttons take no focus.
    KeyboardFocus::PageKeys(this, [this](int step) { ShowNextPage(step); });
    // The window has no Cancel: Ctrl+W, and Escape that no control takes (see
    // keyPressEvent), close it as its close box does, saving.
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    // close goes through closeEvent, so this saves exactly as the close box does.
    connect(close, &QShortcut::activated, this, &QWidget::close);
    KeyboardFocus::ReturnPressesFocusedButton(this);
}

void PreferencesWindow::keyPressEvent(QKeyEvent* event)
{
    // A shortcut would take Escape from an open pop-up too, closing the window with it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PreferencesWindow::OpenToolbarButton(PrefToolbarButton* button, const char* caption, int icon, int mask)
{
    connect(button, &PrefToolbarButton::Open, this, [button, caption, icon, mask] {
        button->caption = QString::fromLatin1(caption);
        button->setAccessibleName(button->caption);
        button->pictNormal = ToolbarPicture(icon);
        button->pictMask = ToolbarPicture(mask);
        // The button still works and shows its caption; the log tells what is missing.
        if (button->pictNormal.isNull() || button->pictMask.isNull())
            qWarning("Toolbar picture %d or %d could not be loaded: %s is drawn without its icon", icon, mask,
                     qPrintable(button->objectName()));
    });
    button->Event_Open();
}

void PreferencesWindow::Event_Open()
{
    // The General page's size, as in pages[0], since the window opens on page 0.
    setFixedSize(355, 240);

    const Menu& menu = *App().MenuBar;
    GlobalStuff::AlteredNumberOfConstants = GlobalStuff::NumberOfConstants;
    ConstantsList list = Constants();
    for (int i = 0; i < list.Count(); ++i) {
        const ::MenuConstant* item = menu.MenuConstant(i);
        // The name comes from the menu item's text, empty when there is no item at i; the value
        // comes from the store, "Error!" when its key is missing.
        GlobalStuff::ConstantName[size_t(i)] = item ? item->text() : QString();
        GlobalStuff::ConstantValue[size_t(i)] =
            prefsStore().GetStringValue(PreferencesSettings::ConstantValueKey(i), QStringLiteral("Error!"));
    }
    UpdateConstantsList();
    HelptagsEnabled(GlobalStuff::ShowHelpTags);
}

void PreferencesWindow::ShowPage(int page, int width, int height)
{
    int i = 0;
    for (PrefToolbarButton* button : ToolbarButtons()) {
        // For a page from 0 to 3 exactly one button is selected; normal tells screen readers of
        // each change.
        button->selected = i++ == page;
        button->normal();
    }
    // Set directly, with no resize animation, unlike a toolbar press.
    setFixedSize(width, height);
    PreferencesPagePanel->setCurrentIndex(page);
    show();
    raise();
    activateWindow();
    KeyboardFocus::GiveTo(KeyboardFocus::FirstControl(PreferencesPagePanel->widget(page)));
}

void PreferencesWindow::ToolbarButton_Action(int page, int width, int height)
{
    // Pressing the page already shown does nothing, not even a resize.
    if (PreferencesPagePanel->currentIndex() == page)
        return;
    // The blank page shows during the resize, so the old page's controls are not seen at the new
    // size; repaint draws it at once, before the animation starts.
    PreferencesPagePanel->setCurrentIndex(emptyPage);
    repaint();
    // The animation of the resize lets events run, which may close the window.
    const QPointer<PreferencesWindow> self(this);
    GlobalStuff::SmoothResize(this, width, height, topLeftCorner);
    // The pointer is null if the window was deleted while the resize let events run, and no member
    // may be touched then.
    if (!self)
        return;
    PreferencesPagePanel->setCurrentIndex(page);
    KeyboardFocus::GiveTo(KeyboardFocus::FirstControl(PreferencesPagePanel->widget(page)));
}

void PreferencesWindow::ShowNextPage(int step)
{
    const std::array<PrefToolbarButton*, 4> buttons = ToolbarButtons();
    const int count = int(buttons.size());
    // With 4 pages, current 0 and step -1: (0 - 1 + 4) % 4 = 3; step -5 also gives 3, since -5 % 4
    // is -1; from the blank page 4, step 1 gives (4 + 1 + 4) % 4 = 1.
    const int page = (PreferencesPagePanel->currentIndex() + step % count + count) % count;
    // Press selects the button and raises Action, so a key turns the page with the same animation
    // as a click.
    buttons[size_t(page)]->Press();
}

void PreferencesWindow::closeEvent(QCloseEvent* event)
{
    // Closed makes Event_Close run at most once per window, however often it is closed.
    if (!Closed) {
        Closed = true;
        Event_Close();
    }
    // Always accepted: closing cannot be refused, and the settings are saved first.
    event->accept();
    // Gone for the menu commands at once, even before the deletion.
    if (current == this)
        current = nullptr;
}

void PreferencesWindow::Event_Close()
{
    using namespace PreferencesSettings;
    PrefsStore& store = prefsStore();
    Menu& menu = *App().MenuBar;
    const bool helpTags = ShowHelpTagsCheckBox->isChecked();

    if (CalcWindow* calc = CalcWindow::existing())
        calc->HelpTagsEnabled(helpTags);
    GlobalStuff::ShowHelpTags = helpTags;

    // Items from 1 upward are closed, last first; item 0 is kept and only renamed.
    for (int i = menu.MenuConstantCount() - 1; i >= 1; --i)
        menu.MenuConstant(i)->Close();
    const int count = Constants().Count();
    GlobalStuff::NumberOfConstants = count;
    menu.MenuConstant(0)->setText(GlobalStuff::ConstantName[0]);
    store.SetStringValue(ConstantNameKey(0), GlobalStuff::ConstantName[0]);
    store.SetStringValue(ConstantValueKey(0), GlobalStuff::ConstantValue[0]);
    for (int i = 1; i < count; ++i) {
        auto* item = new ::MenuConstant;
        store.SetStringValue(ConstantNameKey(i), GlobalStuff::ConstantName[size_t(i)]);
        item->setText(GlobalStuff::ConstantName[size_t(i)]);
        store.SetStringValue(ConstantValueKey(i), GlobalStuff::ConstantValue[size_t(i)]);
    }

    store.SetNumberValue(QString::fromLatin1(NumberOfConstants), count);
    for (int row = 0; row < SoundRowCount; ++row)
        store.SetNumberValue(QString::fromLatin1(SoundRows[size_t(row)].number.key), SoundPopUp[size_t(row)]->currentIndex());
    // In the order of SoundRows: Number, Calculation, Error, Clear and Result.
    const bool switches[] = {GlobalStuff::UseNumberSound, GlobalStuff::UseCalculationSound, GlobalStuff::UseErrorSound,
                             GlobalStuff::UseClearSound, GlobalStuff::UseResultSound};
    for (int row = 0; row < SoundRowCount; ++row)
        store.SetBooleanValue(QString::fromLatin1(SoundRows[size_t(row)].switchKey), switches[row]);
    store.SetBooleanValue(QString::fromLatin1(UseProxyServer), UseProxyCheckBox->isChecked());
    store.SetStringValue(QString::fromLatin1(ProxyServerName), ServerEditFIeld->text());
    store.SetStringValue(QString::fromLatin1(ProxyServerPort), PortEditField->text());
    store.SetStringValue(QString::fromLatin1(ProxyServerUser), UserEditField->text());
    // The password goes through ProxyPassword rather than a plain string key of the store.
    ProxyPassword::Store(PasswordEditField->text(), PasswordKnown);
    store.SetBooleanValue(QString::fromLatin1(ShowMemoryButtonsSetting), GlobalStuff::ShowMemoryButtons);

    // Last, once every value is set, so a single write holds them all.
    store.WriteOut();
}
