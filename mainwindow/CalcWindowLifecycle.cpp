#include "mainwindow/CalcWindow.h"

#include "app/GlobalStuff.h"
#include "app/Menu.h"
#include "app/MenuConstant.h"
#include "app/PrefsModule.h"
#include "app/PrefsSaveErrorWindow.h"
#include "app/TallymoorApp.h"
#include "app/WebAddresses.h"
#include "conversion/CurrencyTable.h"
#include "engine/MemoryBanks.h"
#include "engine/NumberText.h"
#include "engine/TapeWindow.h"
#include "mainwindow/BuiltInConstants.h"
#include "mainwindow/Controls.h"
#include "mainwindow/KeyboardFocus.h"
#include "mainwindow/MainWindowPrefs.h"
#include "mainwindow/WindowPlacement.h"
#include "platform/InputHold.h"
#include "platform/Platform.h"
#include "prefs/PreferencesSettings.h"
#include "prefs/PreferencesWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QShowEvent>
#include <QTabBar>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

namespace Prefs = MainWindowPrefs;

namespace {

// Content sizes of the three modes; each is a cut of the one layout.
constexpr int AdvancedWidth = 535;
constexpr int AdvancedHeight = 290;
constexpr int SimpleWidth = 171;
constexpr int SimpleHeightWithMemoryKeys = 272;
constexpr int SimpleHeight = 249;
constexpr int BottomLeftCorner = 2;
// The constant tables have room for 201 entries, of which the last stays empty.
constexpr int MaximumConstants = 200;

int simpleHeight()
{
    return GlobalStuff::ShowMemoryButtons ? SimpleHeightWithMemoryKeys : SimpleHeight;
}

// The mode sizes are those of the content; a menu bar shown inside the window
// (where the desktop has no global menu bar) comes on top of it.
int menuBarHeight(const QMainWindow* window)
{
    const QWidget* bar = window->menuWidget();
    return bar && bar->isVisibleTo(window) ? bar->sizeHint().height() : 0;
}

// "Tab1" .. "Tab5" name the tabs 0 .. 4; -1 for any other text.
int tabFromSetting(const QString& setting)
{
    for (int tab = 0; tab < 5; ++tab)
        if (setting.compare(QStringLiteral("Tab") + QString::number(tab + 1), Qt::CaseInsensitive) == 0)
            return tab;
    return -1;
}

// The display masks the program writes: "-#." and zero to ten "#", the
// exponent mask with "e+" after them.
// Read by hand: a regular expression here would be the only one that a start
// compiles before its window shows.
bool IsDisplayMask(const QString& mask, bool exponent)
{
    QStringView rest(mask);
    if (exponent) {
        if (!rest.endsWith(u"e+"))
            return false;
        rest.chop(2);
    }
    if (!rest.startsWith(u"-#."))
        return false;
    rest = rest.mid(3);
    return rest.size() <= 10 && std::all_of(rest.begin(), rest.end(), [](QChar c) { return c == u'#'; });
}

QAction* menuItem(const char* name)
{
    return App().MenuBar->Item(QLatin1String(name));
}

// A turn for the event loop's background tasks between steps of the opening.
// The opening runs before the window first reaches the screen: a turn then
// keeps nothing responsive and only delays the window, so only a window that
// is on the screen gives one.
void openingTurn(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    if (handle && handle->isExposed())
        platform().backgroundTasks();
}

}

// ---- Opening --------------------------------------------------------------

void CalcWindow::showEvent(QShowEvent* event)
{
    // The window opens when it is first shown, before it reaches the screen,
    // so it appears at once at its stored place and size.
    if (!Opened)
        Event_Open();
    QMainWindow::showEvent(event);
}

void CalcWindow::Event_Open()
{
    Opened = true;
    // Keys act again after a quit of an earlier main window (a test's).
    InputHold::SetQuitting(false);
    AddMenuHandlers();
    OpenSettingsPositionAndMode();
    OpenBanksConstantsRatesAndTape();
}

void CalcWindow::OpenSettingsPositionAndMode()
{
    Pi = 3.141592653589793;
    DecimalCharacter = NumberText::Str(0.5).mid(1, 1);
    ButtonDecimal->setText(DecimalCharacter);
    Result = 0;
    CR = QString(QChar(13));
    StringResult.clear();

    PrefsModule::SetName(QStringLiteral("Tallymoor4 Preferences"), QStringLiteral("PREF"));

    GlobalStuff::ShowHelpTags = Prefs::ReadBoolean(Prefs::ShowToolTipHelpTags);
    GlobalStuff::ShowMemoryButtons = Prefs::ReadBoolean(Prefs::ShowMemoryButtonsSetting);
    ShowAdvancedFeatures = Prefs::ReadBoolean(Prefs::StartupWithAdvancedFeatures);
    GlobalStuff::StartWithTabCalled = Prefs::ReadString(Prefs::StartWithTab);
    TapeOnAtStartup = Prefs::ReadBoolean(Prefs::TapeOn);
    TapeVisibleAtStartup = Prefs::ReadBoolean(Prefs::TapeVisible);

    const int left = Prefs::ReadPixels(Prefs::LeftPosition);
    const int top = Prefs::ReadPixels(Prefs::TopPosition);
    if (ShowAdvancedFeatures) {
        // The tab panel is in view from the start.
        EnsureTabPages();
        ShowAdvancedFeaturesButton->setText(QStringLiteral("LESS"));
        SetContentBounds(left, top, AdvancedWidth, AdvancedHeight);
        if (const int tab = tabFromSetting(GlobalStuff::StartWithTabCalled); tab >= 0)
            CalcTabSelector->setCurrentIndex(tab);
        ToggleTrigButtonsTimer->setSingleShot(false);
        ToggleTrigButtonsTimer->start();
    } else {
        ShowAdvancedFeaturesButton->setText(QStringLiteral("MORE..."));
        SetContentBounds(left, top, SimpleWidth, simpleHeight());
    }

    TrigButtonNormalCaptions = true;

    GlobalStuff::NoExponentFormat = Prefs::ReadString(Prefs::NoExpFormat);
    GlobalStuff::ExponentFormat = Prefs::ReadString(Prefs::ExpFormat);
    GlobalStuff::SmallPositiveNumber = Prefs::ReadString(Prefs::SmallPosNumber);
    GlobalStuff::SmallNegativeNumber = Prefs::ReadString(Prefs::SmallNegNumber);
    GlobalStuff::NumberOfDecimals =
        PreferencesSettings::ClampedInteger(Prefs::ReadNumber(Prefs::NumOfDec), PreferencesSettings::NumOfDec);
    // A damaged file must not leave the display without digits: a mask of
    // another form is built afresh from the number of decimals.
    const QString decimals(GlobalStuff::NumberOfDecimals, QLatin1Char('#'));
    if (!IsDisplayMask(GlobalStuff::NoExponentFormat, false))
        GlobalStuff::NoExponentFormat = QStringLiteral("-#.") + decimals;
    if (!IsDisplayMask(GlobalStuff::ExponentFormat, true))
        GlobalStuff::ExponentFormat = QStringLiteral("-#.") + decimals + QStringLiteral("e+");

    GlobalStuff::UseNumberSound = Prefs::ReadBoolean(Prefs::UseNumberSnd);
    GlobalStuff::UseCalculationSound = Prefs::ReadBoolean(Prefs::UseCalculationSnd);
    GlobalStuff::UseErrorSound = Prefs::ReadBoolean(Prefs::UseErrorSnd);
    GlobalStuff::UseClearSound = Prefs::ReadBoolean(Prefs::UseClearSnd);
    GlobalStuff::UseResultSound = Prefs::ReadBoolean(Prefs::UseResultSnd);
    // Sound numbers within the pop-ups' 0..10, as the preferences window shows them.
    auto soundNumber = [](const Prefs::Key& key) {
        return PreferencesSettings::ClampedInteger(Prefs::ReadNumber(key), 0, 10);
    };
    GlobalStuff::NumberSound = GlobalStuff::ChooseSoundFromNumber(soundNumber(Prefs::NumberSndNumber));
    GlobalStuff::CalculationSound = GlobalStuff::ChooseSoundFromNumber(soundNumber(Prefs::CalculationSndNumber));
    GlobalStuff::ErrorSound = GlobalStuff::ChooseSoundFromNumber(soundNumber(Prefs::ErrorSndNumber));
    GlobalStuff::ClearSound = GlobalStuff::ChooseSoundFromNumber(soundNumber(Prefs::ClearSndNumber));
    GlobalStuff::ResultSound = GlobalStuff::ChooseSoundFromNumber(soundNumber(Prefs::ResultSndNumber));

    GlobalStuff::SaveDisplay = Prefs::ReadBoolean(Prefs::SaveDisplaySetting);
    GlobalStuff::SaveMemoryBanks = Prefs::ReadBoolean(Prefs::SaveMemoryBanksSetting);
}

void CalcWindow::OpenBanksConstantsRatesAndTape()
{
    if (GlobalStuff::SaveMemoryBanks) {
        for (int bank = 1; bank <= MemoryBanks::BankCount; ++bank) {
            StorageValue[bank] = Prefs::ReadNumber(Prefs::SavedStorageValue, bank);
            MemoryLabel(bank)->setVisible(Prefs::ReadBoolean(Prefs::MemoryBankVisible, bank));
        }
    }
    for (int row = 0; row < MemoryBanks::BankCount; ++row) {
        ShowStorageRow(row + 1);
        openingTurn(this);
    }

    RestoreConstantsMenu();

    // The stored value is the inverse of the check mark, which each toggle below turns over.
    menuItem("SpeechSpeakButtonMenu")->setChecked(Prefs::ReadBoolean(Prefs::SpeakButton));
    SpeakButtonsClicked();
    menuItem("SpeechSpeakTotalMenu")->setChecked(Prefs::ReadBoolean(Prefs::SpeakTotal));
    SpeakTotalClicked();

    const auto& currencies = CurrencyTable::Rows();
    for (int i = 0; i < CurrencyTable::Count; ++i)
        Currency[i] = Prefs::ReadString(CurrencyTable::RateKey(i), QString::fromUtf8(currencies[i].defaultRate));
    CurrencyTimeAndDate = Prefs::ReadString(Prefs::CurrencyUpdateTimeAndDate);
    CurrencyDate = Prefs::ReadString(Prefs::CurrencyUpdateDate);
    for (int i = 0; i < CurrencyTable::Count; ++i) {
        const QString restored = CurrencyTable::RestoredRate(i, Currency[i], CurrencyDate);
        if (restored != Currency[i]) {
            Currency[i] = restored;
            Prefs::WriteString(CurrencyTable::RateKey(i), restored);
        }
    }
    CurrencyDateIsOld = CurrencyDate != CurrencyTable::ShortDateText(platform().now().date());
    if (TabPagesBuilt())
        ShowCurrencyUpdateDate();
    else
        CurrencyUpdateDatePending = true;

    GlobalStuff::TapeWindowLeftPosition = Prefs::ReadPixels(Prefs::TapeLeftPosition);
    GlobalStuff::TapeWindowTopPosition = Prefs::ReadPixels(Prefs::TapeTopPosition);
    GlobalStuff::TapeWindowHeight = Prefs::ReadPixels(Prefs::TapeHeight);
    if (TapeVisibleAtStartup)
        ShowTape();

    if (TabPagesBuilt())
        RestoreConversionPopups();
    else
        ConversionPopupsPending = true;

    StartupMessageTimer->setSingleShot(true);
    StartupMessageTimer->start();
    UseESCforClear = true;
}

void CalcWindow::RestoreConstantsMenu()
{
    Menu& menu = *App().MenuBar;
    auto entry = [&menu](int i) { return menu.MenuConstant(i); };

    // The menu bar outlives a window; a window opened again (tests) finds the
    // entries of the last one, which must not be doubled.
    for (int i = menu.MenuConstantCount() - 1; i >= 1; --i)
        entry(i)->Close();

    GlobalStuff::NumberOfConstants = Prefs::ReadInteger(Prefs::NumberOfConstants);
    if (GlobalStuff::NumberOfConstants == -1) {
        // Never customised: the built-in constants, unless a stored name or value wins.
        GlobalStuff::NumberOfConstants = BuiltInConstants::Count;
        for (int i = 0; i < BuiltInConstants::Count; ++i) {
            const auto& builtIn = BuiltInConstants::Rows[i];
            entry(i)->setText(
                Prefs::ReadString(Prefs::ConstantName, i, QString::fromUtf8(builtIn.name)));
            GlobalStuff::ConstantValue[i] =
                Prefs::ReadString(Prefs::ConstantValue, i, QString::fromUtf8(builtIn.value));
            if (i < BuiltInConstants::Count - 1)
                new ::MenuConstant;
        }
        return;
    }

    // At most 200 constants are held; a file that claims more (the program never
    // writes such a count) gets 200, so that the menu holds as many entries as
    // the count says.
    GlobalStuff::NumberOfConstants = std::min(GlobalStuff::NumberOfConstants, MaximumConstants);
    entry(0)->setText(Prefs::ReadString(Prefs::ConstantName, 0));
    GlobalStuff::ConstantName[0] = entry(0)->text();
    GlobalStuff::ConstantValue[0] = Prefs::ReadString(Prefs::ConstantValue, 0);
    for (int i = 1; i <= GlobalStuff::NumberOfConstants - 1; ++i) {
        new ::MenuConstant;
        entry(i)->setText(Prefs::ReadString(Prefs::ConstantName, i));
        GlobalStuff::ConstantName[i] = entry(i)->text();
        GlobalStuff::ConstantValue[i] = Prefs::ReadString(Prefs::ConstantValue, i);
        openingTurn(this);
    }
}

void CalcWindow::OpenTabPageSettings()
{
    if (std::exchange(CurrencyUpdateDatePending, false))
        ShowCurrencyUpdateDate();
    if (std::exchange(ConversionPopupsPending, false))
        RestoreConversionPopups();
}

void CalcWindow::ShowCurrencyUpdateDate()
{
    CurrencyConversionInfo->setText(QStringLiteral("Last updated: ") + CurrencyTimeAndDate);
    if (CurrencyDateIsOld)
        Controls::setTextColorOnWindow(CurrencyConversionInfo, QColor(255, 0, 0));
}

void CalcWindow::RestoreConversionPopups()
{
    // The category's units must be in the unit pop-ups before their rows are
    // restored, also when the stored category is the one already selected.
    // A row outside the list (a damaged file) selects nothing.
    auto restoreRow = [](QComboBox* popup, int row) {
        popup->setCurrentIndex(row >= 0 && row < popup->count() ? row : -1);
    };
    {
        const QSignalBlocker blocker(ConversionCategoryPopup);
        restoreRow(ConversionCategoryPopup, Prefs::ReadInteger(Prefs::ConvertCategoryPopUpSetting));
    }
    ConversionCategoryPopup_Change();
    restoreRow(ConversionFromPopup, Prefs::ReadInteger(Prefs::ConvertFromPopUpSetting));
    restoreRow(ConversionToPopup, Prefs::ReadInteger(Prefs::ConvertToPopUpSetting));
}

// ---- Start-up tasks ---------------------------------------------------------

void CalcWindow::StartupMessageTimer_Action()
{
    EnsureTabPages();
    StartupTasksDone = true;
    const QDate today = platform().now().date();

    // Text sizes are the layout's points, one pixel each, as on the design screen.
    QFont displayFont = Display->font();
    displayFont.setPixelSize(15);
    Display->setFont(displayFont);

    if (GlobalStuff::SaveDisplay) {
        Display->setText(Prefs::ReadString(Prefs::SavedDisplayValue));
        ExponentText->setText(Prefs::ReadString(Prefs::SavedExpValue));
        Result = NumberText::SavedDisplayNumber(Display->text(), ExponentText->text()).value_or(0);
        // The restored value is complete, as a pasted one: "±" changes its
        // sign and the next digit starts a new entry.
        ClearDisplay2 = true;
    } else {
        Result = 0;
        StringResult.clear();
    }

    show();
    ClearKeyboardFocus();
    HelpTagsEnabled(GlobalStuff::ShowHelpTags);
    UpdateDisplay();

    const auto start = [this](StartupTask task) {
        if (StartupTaskSeam)
            StartupTaskSeam(task);
        else if (task == StartupTask::DonationReminder)
            ShowDonationReminder();
        else if (task == StartupTask::ExchangeRates)
            UpdateCurrencyExchangeRates();
        else
            StartSilentVersionCheck();
    };

    GlobalStuff::NumberOfLaunches = Prefs::ReadInteger(Prefs::NumberOfLaunchesVal);
    const double fiftieths = GlobalStuff::NumberOfLaunches / 50.0;
    if (Prefs::ReadBoolean(Prefs::ShowDonationReminder) && fiftieths == std::floor(fiftieths))
        start(StartupTask::DonationReminder);
    if (GlobalStuff::NumberOfLaunches < std::numeric_limits<int>::max())
        ++GlobalStuff::NumberOfLaunches;

    if (Prefs::ReadBoolean(Prefs::UpdateExchangeRates)
        && CurrencyDate.compare(CurrencyTable::ShortDateText(today), Qt::CaseInsensitive) != 0)
        start(StartupTask::ExchangeRates);

    if (Prefs::ReadBoolean(Prefs::CheckForUpdates))
        start(StartupTask::VersionCheck);

    update();
}

// ---- Closing ----------------------------------------------------------------

void CalcWindow::closeEvent(QCloseEvent* event)
{
    Event_Close();
    event->accept();
    if (DeletionHolds > 0 && testAttribute(Qt::WA_DeleteOnClose)) {
        // The toolkit deletes a window with this attribute right after this
        // event; here the end of the last hold does.
        setAttribute(Qt::WA_DeleteOnClose, false);
        DeletionHeld = true;
    }
}

CalcWindow::DeletionHold::DeletionHold(CalcWindow& window) : window(&window)
{
    ++window.DeletionHolds;
}

CalcWindow::DeletionHold::~DeletionHold()
{
    if (!window || --window->DeletionHolds > 0 || !std::exchange(window->DeletionHeld, false))
        return;
    // Posted from the handler that held the window: the event loop deletes it
    // once that handler has returned.
    window->deleteLater();
}

void CalcWindow::Event_Close()
{
    // The program quits: keys typed behind the quit no longer act.
    InputHold::SetQuitting(true);
    // A failed save shows no sheet on this closing window: the last save below
    // holds every setting and tells its own failure.
    const PrefsSaveErrorWindow::Quitting quitting;
    // An open preferences window writes its edits first, so that the file
    // saved below holds both.
    PreferencesWindow::CloseIfOpen();

    // The program quits once the user has read that this run's settings are
    // lost, or, when it must ask nothing, once it has said so on the standard
    // error. A window that never opened named no file and has nothing to lose.
    const bool saved = SaveSettings();
    TallymoorApp::QuitSaveTried();
    if (!saved && !PrefsModule::WriteError().isEmpty()) {
        if (QuitAsksNothing)
            std::fprintf(stderr, "%s\n", qPrintable(PrefsSaveErrorWindow::MessageText()));
        else
            platform().messageBox(PrefsSaveErrorWindow::MessageText());
    }

    // The program ends whatever other windows are open: exit, unlike quit, asks
    // no window whether it may close (the tape window never agrees to). It does
    // nothing unless the application's event loop runs, so a test can open and
    // close the window again in the same process.
    QCoreApplication::exit(0);
}

void CalcWindow::SaveAskingNothing()
{
    // The session may end before the user could read a sheet.
    const PrefsSaveErrorWindow::Quitting quitting;
    if (!SaveSettings() && !PrefsModule::WriteError().isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(PrefsSaveErrorWindow::MessageText()));
}

bool CalcWindow::SaveSettings()
{
    // The pages' controls hold settings that are written below.
    EnsureTabPages();
    // The conversion pop-ups record their rows themselves; they must do so
    // before the file is written.
    ConversionCategoryPopup_Close();
    ConversionFromPopup_Close();
    ConversionToPopup_Close();

    Prefs::WriteBoolean(Prefs::ShowToolTipHelpTags, GlobalStuff::ShowHelpTags);
    if (ShowAdvancedFeatures) {
        Prefs::WriteBoolean(Prefs::StartupWithAdvancedFeatures, true);
        Prefs::WriteString(Prefs::StartWithTab, QStringLiteral("Tab") + QString::number(CalcTabSelector->currentIndex() + 1));
    } else {
        Prefs::WriteBoolean(Prefs::StartupWithAdvancedFeatures, false);
    }
    // A save that comes while the window grows or shrinks for the mode saved
    // above (a quit signal's) saves where that mode's window stands.
    GlobalStuff::FinishResize(this);
    const QRect bounds = geometry();
    Prefs::WriteNumber(Prefs::LeftPosition, bounds.left());
    Prefs::WriteNumber(Prefs::TopPosition, bounds.top());
    Prefs::WriteBoolean(Prefs::SpeakButton, !menuItem("SpeechSpeakButtonMenu")->isChecked());
    Prefs::WriteBoolean(Prefs::SpeakTotal, !menuItem("SpeechSpeakTotalMenu")->isChecked());
    Prefs::WriteString(Prefs::NoExpFormat, GlobalStuff::NoExponentFormat);
    Prefs::WriteString(Prefs::ExpFormat, GlobalStuff::ExponentFormat);
    Prefs::WriteString(Prefs::SmallPosNumber, GlobalStuff::SmallPositiveNumber);
    Prefs::WriteString(Prefs::SmallNegNumber, GlobalStuff::SmallNegativeNumber);
    Prefs::WriteNumber(Prefs::NumOfDec, GlobalStuff::NumberOfDecimals);
    Prefs::WriteBoolean(Prefs::SaveDisplaySetting, GlobalStuff::SaveDisplay);
    // Until the start-up tasks have run, the display shows no value yet and the
    // launch count is not loaded: the file keeps what it holds.
    if (StartupTasksDone) {
        Prefs::WriteString(Prefs::SavedDisplayValue, Display->text());
        Prefs::WriteString(Prefs::SavedExpValue, ExponentText->text());
    }
    Prefs::WriteBoolean(Prefs::SaveMemoryBanksSetting, GlobalStuff::SaveMemoryBanks);
    if (GlobalStuff::SaveMemoryBanks) {
        for (int bank = 1; bank <= MemoryBanks::BankCount; ++bank) {
            Prefs::WriteNumber(Prefs::SavedStorageValue, bank, StorageValue[bank]);
            Prefs::WriteBoolean(Prefs::MemoryBankVisible, bank, !MemoryLabel(bank)->isHidden());
        }
    }
    if (StartupTasksDone)
        Prefs::WriteNumber(Prefs::NumberOfLaunchesVal, GlobalStuff::NumberOfLaunches);

    // A tape window that was never created still stands where the settings say.
    if (const TapeWindow* tape = TapeWindow::existing()) {
        GlobalStuff::TapeWindowLeftPosition = tape->Left();
        GlobalStuff::TapeWindowTopPosition = tape->Top();
        GlobalStuff::TapeWindowHeight = tape->Height();
    }
    Prefs::WriteNumber(Prefs::TapeLeftPosition, GlobalStuff::TapeWindowLeftPosition);
    Prefs::WriteNumber(Prefs::TapeTopPosition, GlobalStuff::TapeWindowTopPosition);
    Prefs::WriteNumber(Prefs::TapeHeight, GlobalStuff::TapeWindowHeight);
    return PrefsModule::WriteOut();
}

// ---- Simple and advanced mode ---------------------------------------------

void CalcWindow::ToggleAdvancedFeatures()
{
    EnsureTabPages();
    // The animation of the resize lets events run, which may close the window.
    const QPointer<CalcWindow> self(this);
    if (ShowAdvancedFeatures) {
        GlobalStuff::SmoothResize(this, AdvancedWidth, AdvancedHeight + menuBarHeight(this), BottomLeftCorner);
        if (!self)
            return;
        ShowAdvancedFeaturesButton->setText(QStringLiteral("LESS"));
        ToggleTrigButtonsTimer->setSingleShot(false);
        ToggleTrigButtonsTimer->start();
    } else {
        ClearKeyboardFocus();
        GlobalStuff::SmoothResize(this, SimpleWidth, simpleHeight() + menuBarHeight(this), BottomLeftCorner);
        if (!self)
            return;
        ShowAdvancedFeaturesButton->setText(QStringLiteral("MORE..."));
        ToggleTrigButtonsTimer->stop();
    }
}

void CalcWindow::SetContentBounds(int left, int top, int width, int height)
{
    // The user cannot resize the window: each mode has its own size.
    const QSize size(width, height + menuBarHeight(this));
    setFixedSize(size);
    // The whole window, frame and menu bar included, is kept on the screen as
    // it is now: the file may come from a larger screen or another arrangement
    // of screens.
    WindowPlacement::Place(this, QRect(QPoint(left, top), size), WindowPlacement::Height::Kept);
}

void CalcWindow::ClearKeyboardFocus()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

// ---- Window menu items and small events -----------------------------------

void CalcWindow::AddMenuHandlers()
{
    Menu& menu = *App().MenuBar;
    menu.AddMenuHandler(this, QStringLiteral("EditCopy"), [this] { return _EditCopy_Action(); });
    menu.AddMenuHandler(this, QStringLiteral("EditPaste"), [this] { return _EditPaste_Action(); });
    menu.AddMenuHandler(this, QStringLiteral("EditClear"), [this] { return _EditClear_Action(); });
    menu.AddMenuArrayHandler(this, QStringLiteral("MenuConstant"),
                             [this](int index) { return _MenuConstant_Action(index); });
    menu.AddEnableMenuItemsHandler(this, [this] { Event_EnableMenuItems(); });
}

void CalcWindow::Event_EnableMenuItems()
{
    menuItem("EditClear")->setEnabled(true);
    menuItem("EditCopy")->setEnabled(true);
    // A pasted value would show under the error message while the keys stay
    // disabled: like the Constants entries, Paste waits for "C".
    menuItem("EditPaste")->setEnabled(!ErrorStateShown());
}

bool CalcWindow::_EditCopy_Action()
{
    platform().setClipboardText(NumberText::ReadableStr(Result));
    return false;
}

bool CalcWindow::_EditPaste_Action()
{
    if (ErrorStateShown())
        return false;
    const QString text = platform().clipboardText();
    if (text.isEmpty())
        return false;
    const std::optional<double> value = NumberText::PastedNumber(text);
    if (!value) {
        platform().beep();
        return false;
    }
    Result = *value;
    UpdateDisplay();
    // The value is complete: the next digit starts a new entry, while a
    // pending operation still applies to it.
    ClearDisplay = false;
    ClearDisplay2 = true;
    SpeakButton(Display->text());
    return false;
}

bool CalcWindow::_EditClear_Action()
{
    // The action runs only while the key, and so its window, still stands.
    ButtonClear->Push([this] { ButtonClearAction(); });
    return false;
}

bool CalcWindow::_MenuConstant_Action(int index)
{
    if (index < 0 || index >= int(GlobalStuff::ConstantValue.size()))
        return false;
    const std::optional<double> value = NumberText::ConstantNumber(GlobalStuff::ConstantValue[index]);
    if (!value) {
        platform().beep();
        return false;
    }
    Result = *value;
    UpdateDisplay();
    // The value is complete: the next digit starts a new entry, while a
    // pending operation still applies to it.
    ClearDisplay = false;
    ClearDisplay2 = true;
    return false;
}

void CalcWindow::CalcTabSelector_Open()
{
    QFont font = CalcTabSelector->tabBar()->font();
    font.setPixelSize(11);
    CalcTabSelector->tabBar()->setFont(font);
}

void CalcWindow::ShowTab(int step)
{
    if (!CalcTabSelector || !CalcTabSelector->isVisible())
        return;
    const int count = CalcTabSelector->count();
    CalcTabSelector->setCurrentIndex((CalcTabSelector->currentIndex() + step % count + count) % count);
    KeyboardFocus::GiveTo(KeyboardFocus::FirstControl(TabPageLayer(CalcTabSelector->currentIndex() + 1)));
}

bool CalcWindow::FennwickURL_MouseDown(int x, int y)
{
    if (!(platform().keyModifiers() & Qt::ControlModifier))
        return false;
    Controls::setTextColorOnWindow(FennwickURL, QColor(0, 0, 255), Controls::TextKind::Link);
    return true;
}

void CalcWindow::FennwickURL_MouseUp(int x, int y)
{
    Controls::setTextColorOnWindow(FennwickURL, QColor(0, 102, 102), Controls::TextKind::Link);
    if (x > 0 && x < FennwickURL->width() && y > 0 && y < FennwickURL->height())
        platform().openUrl(WebAddresses::HomePage());
}
