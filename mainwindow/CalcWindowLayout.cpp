#include "mainwindow/CalcWindow.h"

#include "app/Menu.h"
#include "app/Resources.h"
#include "app/TallymoorApp.h"
#include "app/WebAddresses.h"
#include "engine/KeyMap.h"
#include "mainwindow/ControlEvents.h"
#include "mainwindow/Controls.h"
#include "mainwindow/KeyboardFocus.h"
#include "mainwindow/ResultField.h"
#include "mainwindow/ResultLabel.h"
#include "mainwindow/RoundRectangle.h"
#include "stats/StatsTextArea.h"

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>
#include <QKeyEvent>
#include <QRegion>
#include <QTabBar>
#include <memory>

// The window is laid out in pixels, as designed: every text size below is a
// pixel size, so that captions keep their designed proportions to the controls.

namespace {

using namespace Controls;

// A transparent layer over the whole content area that holds the controls of
// one page; its mask is the area of its controls, so clicks elsewhere fall
// through to what lies below.
QWidget* pageLayer(QWidget* parent, const QString& name)
{
    auto* layer = new QWidget(parent);
    layer->setObjectName(name);
    layer->setGeometry(0, 0, 670, 290);
    return layer;
}

// What a click on a key does: its handler, while its window stands. A key's
// pressed look has ended, and its action run, before a click goes on.
auto keyClick(CalcWindow* window, void (CalcWindow::*handler)())
{
    return [window = QPointer<CalcWindow>(window), handler] {
        if (window)
            (window.data()->*handler)();
    };
}

QRegion controlsRegion(const QWidget* layer)
{
    QRegion region;
    for (const QObject* child : layer->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        if (control->property("pageLayer").toBool())
            region += controlsRegion(control);
        else
            region += control->geometry();
    }
    return region;
}

struct KeyRow {
    CalcBevelButton* CalcWindow::*member;
    const char* name;
    const char* caption;
    int left, top, width, height;
    int textSize;
    QColor face;          // invalid: the standard face
    QColor captionColor;  // invalid: the palette's, for a key on the standard face
    void (CalcWindow::*handler)();
};

// Keypad in creation order; the C key is created last.
const KeyRow keypad[] = {
    {&CalcWindow::ButtonClearEntry, "ButtonClearEntry", "CE", 51, 53, 33, 26, 12, QColor(255, 255, 102), Qt::black,
     &CalcWindow::ButtonClearEntry_Action},
    {&CalcWindow::ShowAdvancedFeaturesButton, "ShowAdvancedFeaturesButton", "ADVANCED", 88, 53, 71, 26, 11, {}, {},
     &CalcWindow::ShowAdvancedFeaturesButton_Action},
    {&CalcWindow::ButtonPercent, "ButtonPercent", "%", 12, 85, 33, 26, 13, {}, {}, &CalcWindow::ButtonPercent_Action},
    {&CalcWindow::ButtonChangeSign, "ButtonChangeSign", "\u00B1", 50, 85, 33, 26, 14, {}, {},
     &CalcWindow::ButtonChangeSign_Action},
    {&CalcWindow::ButtonDivide, "ButtonDivide", "\u00F7", 88, 85, 33, 26, 14, {}, {}, &CalcWindow::ButtonDivide_Action},
    {&CalcWindow::ButtonTimes, "ButtonTimes", "x", 126, 85, 33, 26, 14, {}, {}, &CalcWindow::ButtonTimes_Action},
    {&CalcWindow::Button7, "Button7", "7", 12, 117, 33, 26, 13, {}, {}, &CalcWindow::Button7_Action},
    {&CalcWindow::Button8, "Button8", "8", 50, 117, 33, 26, 13, {}, {}, &CalcWindow::Button8_Action},
    {&CalcWindow::Button9, "Button9", "9", 88, 117, 33, 26, 13, {}, {}, &CalcWindow::Button9_Action},
    {&CalcWindow::Button4, "Button4", "4", 12, 149, 33, 26, 13, {}, {}, &CalcWindow::Button4_Action},
    {&CalcWindow::Button1, "Button1", "1", 13, 181, 33, 26, 13, {}, {}, &CalcWindow::Button1_Action},
    {&CalcWindow::Button5, "Button5", "5", 50, 149, 33, 26, 13, {}, {}, &CalcWindow::Button5_Action},
    {&CalcWindow::Button2, "Button2", "2", 51, 181, 33, 26, 13, {}, {}, &CalcWindow::Button2_Action},
    {&CalcWindow::Button6, "Button6", "6", 88, 149, 33, 26, 13, {}, {}, &CalcWindow::Button6_Action},
    {&CalcWindow::Button3, "Button3", "3", 89, 181, 33, 26, 13, {}, {}, &CalcWindow::Button3_Action},
    {&CalcWindow::ButtonMinus, "ButtonMinus", "-", 126, 117, 33, 26, 14, {}, {}, &CalcWindow::ButtonMinus_Action},
    {&CalcWindow::ButtonPlus, "ButtonPlus", "+", 126, 149, 33, 26, 14, {}, {}, &CalcWindow::ButtonPlus_Action},
    {&CalcWindow::Button0, "Button0", "0", 13, 213, 71, 26, 13, {}, {}, &CalcWindow::Button0_Action},
    {&CalcWindow::ButtonEqual, "ButtonEqual", "=", 126, 181, 33, 59, 14, {}, {}, &CalcWindow::ButtonEqual_Action},
    {&CalcWindow::ButtonDecimal, "ButtonDecimal", ".", 89, 213, 33, 26, 14, {}, {}, &CalcWindow::ButtonDecimal_Action},
};

const KeyRow clearKey = {&CalcWindow::ButtonClear, "ButtonClear", "C", 13, 53, 33, 26, 12, QColor(255, 0, 0),
                         Qt::white, &CalcWindow::ButtonClear_Action};

struct MathKeyRow {
    CalcBevelButton* CalcWindow::*member;
    const char* name;
    const char* caption;
    int left, top;
    const char* family;  // "" the standard font
    int textSize;        // 0 the standard size
    bool italic;
    const Picture* (*picture)();
    BevelButton::PicturePlacement placement;
    int pictureDx, pictureDy;
    void (CalcWindow::*handler)();
};

const MathKeyRow trigKeys[] = {
    {&CalcWindow::ButtonSine, "ButtonSine", "sin", 295, 203, "Arial", 12, false, nullptr, BevelButton::PictureCentred, 0,
     0, &CalcWindow::ButtonSine_Action},
    {&CalcWindow::ButtonCosine, "ButtonCosine", "cos", 346, 203, "Arial", 12, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonCosine_Action},
    {&CalcWindow::ButtonTangent, "ButtonTangent", "tan", 397, 203, "Arial", 12, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonTangent_Action},
    {&CalcWindow::ButtonArcTangent, "ButtonArcTangent", "atan", 397, 233, "Arial", 12, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonArcTangent_Action},
    {&CalcWindow::ButtonArcCosine, "ButtonArcCosine", "acos", 346, 233, "Arial", 12, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonArcCosine_Action},
    {&CalcWindow::ButtonArcSine, "ButtonArcSine", "asin", 295, 233, "Arial", 12, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonArcSine_Action},
};

// Superscripts and subscripts sit at a fixed offset from the key's top-right corner.
const MathKeyRow functionKeys[] = {
    {&CalcWindow::ButtonExp, "ButtonExp", "Exp", 214, 52, "Arial", 12, false, nullptr, BevelButton::PictureCentred, 0, 0,
     &CalcWindow::ButtonExp_Action},
    {&CalcWindow::ButtonSquareRoot, "ButtonSquareRoot", "", 318, 52, "", 0, false, &icon_square_root,
     BevelButton::PictureTopRight, 7, 6, &CalcWindow::ButtonSquareRoot_Action},
    {&CalcWindow::ButtonNthRoot, "ButtonNthRoot", "", 422, 52, "", 0, false, &icon_yth_root,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonNthRoot_Action},
    // A font's small pi may read as a capital at this size: the key draws its own.
    {&CalcWindow::Buttonpi, "Buttonpi", "\u03C0", 422, 80, "Times New Roman", 16, false, &icon_pi,
     BevelButton::PictureAsCaption, 0, 0, &CalcWindow::Buttonpi_Action},
    {&CalcWindow::ButtonSquared, "ButtonSquared", "x", 214, 80, "Times New Roman", 16, true, &icon_2,
     BevelButton::PictureTopRight, 11, 3, &CalcWindow::ButtonSquared_Action},
    {&CalcWindow::ButtonCubed, "ButtonCubed", "x", 267, 80, "Times New Roman", 16, true, &icon_3,
     BevelButton::PictureTopRight, 11, 3, &CalcWindow::ButtonCubed_Action},
    {&CalcWindow::ButtonXtotheY, "ButtonXtotheY", "x", 318, 80, "Times New Roman", 16, true, &icon_y,
     BevelButton::PictureTopRight, 11, 3, &CalcWindow::ButtonXtotheY_Action},
    {&CalcWindow::ButtonOneOverX, "ButtonOneOverX", "1/x", 370, 80, "Arial", 12, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonOneOverX_Action},
    {&CalcWindow::Buttonln, "Buttonln", "ln", 214, 109, "Arial", 12, false, nullptr, BevelButton::PictureCentred, 0, 0,
     &CalcWindow::Buttonln_Action},
    {&CalcWindow::ButtonLog, "ButtonLog", "log", 267, 109, "Arial", 12, false, nullptr, BevelButton::PictureCentred, 0,
     0, &CalcWindow::ButtonLog_Action},
    {&CalcWindow::ButtonLogBasen, "ButtonLogBasen", "log", 318, 109, "Arial", 12, false, &icon_n,
     BevelButton::PictureTopRight, 8, 11, &CalcWindow::ButtonLogBasen_Action},
    {&CalcWindow::ButtonTenToTheX, "ButtonTenToTheX", "10", 370, 109, "Arial", 12, false, &icon_x,
     BevelButton::PictureTopRight, 8, 3, &CalcWindow::ButtonTenToTheX_Action},
    {&CalcWindow::ButtoneToTheX, "ButtoneToTheX", "e", 422, 109, "Arial", 12, false, &icon_x,
     BevelButton::PictureTopRight, 12, 3, &CalcWindow::ButtoneToTheX_Action},
    {&CalcWindow::ButtonDeltaPercent, "ButtonDeltaPercent", "\u2206%", 214, 138, "", 0, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonDeltaPercent_Action},
    {&CalcWindow::ButtonRound, "ButtonRound", "roun", 318, 138, "Arial", 12, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonRound_Action},
    {&CalcWindow::ButtonRandom, "ButtonRandom", "rand", 267, 138, "Arial", 12, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonRandom_Action},
    {&CalcWindow::ButtonRoundDown, "ButtonRoundDown", "down", 370, 138, "Arial", 12, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonRoundDown_Action},
    {&CalcWindow::ButtonRoundUp, "ButtonRoundUp", "up", 422, 138, "Arial", 12, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonRoundUp_Action},
    {&CalcWindow::ButtonSciNotation, "ButtonSciNotation", "Sci", 266, 52, "Arial", 12, false, nullptr,
     BevelButton::PictureCentred, 0, 0, &CalcWindow::ButtonSciNotation_Action},
};

const MathKeyRow cubeRootKey = {&CalcWindow::ButtonCubeRoot, "ButtonCubeRoot", "", 370, 52, "Arial", 8, false,
                                &icon_cube_root, BevelButton::PictureCentred, 0, 0,
                                &CalcWindow::ButtonCubeRoot_Action};

struct StatsKeyRow {
    CalcBevelButton* CalcWindow::*member;
    const char* name;
    const char* caption;
    int left;
    void (CalcWindow::*handler)();
};

// In creation order; on the page they read n!, C(n,k), P(n,k), Prob.
const StatsKeyRow statsKeys[] = {
    {&CalcWindow::ButtonFactorial, "ButtonFactorial", "n!", 215, &CalcWindow::ButtonFactorial_Action},
    {&CalcWindow::PermutationsButton, "PermutationsButton", "P(n,k)", 348, &CalcWindow::PermutationsButton_Action},
    {&CalcWindow::ProbabilityButton, "ProbabilityButton", "Prob", 415, &CalcWindow::ProbabilityButton_Action},
    {&CalcWindow::CombinationsButton, "CombinationsButton", "C(n,k)", 282, &CalcWindow::CombinationsButton_Action},
};

struct ControlName {
    const char* control;  // objectName
    const char* name;
};

// Names for screen readers where a control's caption or its label does not
// tell it from the others: each field of a fraction and the buttons that
// several pages caption alike. The keys take theirs from their help tags.
const ControlName controlNames[] = {
    {"whole1", "Input 1 whole number"},
    {"numtop1", "Input 1 numerator"},
    {"numbottom1", "Input 1 denominator"},
    {"whole2", "Input 2 whole number"},
    {"numtop2", "Input 2 numerator"},
    {"numbottom2", "Input 2 denominator"},
    {"ResultWhole", "Result whole number"},
    {"ResultNumTop", "Result numerator"},
    {"ResultNumBottom", "Result denominator"},
    {"FractionClearButton", "Clear fractions"},
    {"main", "Input whole number"},
    {"topper", "Input numerator"},
    {"bottomer", "Input denominator"},
    {"answerd", "Result decimal"},
    {"ClearFractionToDecimalButton", "Clear fraction to decimal"},
    {"dec", "Input decimal"},
    {"main2", "Result whole number"},
    {"topnum", "Result numerator"},
    {"bnum", "Result denominator"},
    {"RoundedBevelButton8", "Clear decimal to fraction"},
    {"StatsEditField", "Data"},
    {"ConversionUpdateNowButton", "Convert now"},
    {"ExpressionField", "Expression to solve"},
    {"ClearExpressionButton", "Clear expression"},
};

const char* const conversionCategories[] = {"Area",        "Currency",    "Distance/Length", "Energy",
                                            "Power",       "Mass/Weight", "Pressure",        "Temperature",
                                            "Time",        "Velocity",    "Volume"};

const char* const functionItems[] = {
    "---   insert function   ---",
    "Abs(val) - absolute specified value",
    "Acos(val) - arccosine of specified value",
    "Asin(val) - arcsine of specified value",
    "Atan [val] - arctangent of specified value",
    "Atan2 [y, x] - arctangent of point x, y",
    "Ceil(val) - rounds value up to nearest integer",
    "Cos(val) - cosine of specified value",
    "Exp(val) - e to the power of specified value",
    "Floor(val) - rounds value down to nearest integer",
    "Log(val) - natural logarithm of specified value",
    "Max(val1,val2) - greater of specified values",
    "Min(val1,val2) - lesser of specified values",
    "Pow(x,y) - x raised to the power of y",
    "Round(val) - rounds value to nearest integer",
    "Sin(val) - sine of specified value",
    "Sqrt(val) - square root of specified value",
    "Tan(val) - tangent of value",
};

template <size_t N>
QStringList itemList(const char* const (&items)[N])
{
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

QPoint mousePosition(QEvent* event)
{
    return static_cast<QMouseEvent*>(event)->position().toPoint();
}

// A result box's handler takes its result on a click; Space and a screen
// reader's press act as a click in its middle.
void wireResultBox(ResultLabel* box, const std::function<bool(int x, int y)>& mouseDown)
{
    ControlEvents::of(box).on(QEvent::MouseButtonPress, [mouseDown](QEvent* e) {
        const QPoint at = mousePosition(e);
        return mouseDown(at.x(), at.y());
    });
    QObject::connect(box, &ResultLabel::Pressed, box,
                     [box, mouseDown] { mouseDown(box->width() / 2, box->height() / 2); });
}

// Whether an event might run a handler of the window that reaches the tab
// pages' controls: Qt's own work of showing, laying out and painting a window
// does not, nor does its internal timing; any other event (a key, a click, a
// timer or queued call of the program, closing the window, ...) might.
bool mayReachTabPages(const QObject* receiver, QEvent::Type type)
{
    switch (type) {
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::Hide:
    case QEvent::HideToParent:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::LayoutRequest:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Paint:
    case QEvent::Expose:
    case QEvent::PlatformSurface:
    case QEvent::WinIdChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::ZOrderChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
    case QEvent::ApplicationStateChange:
    case QEvent::WindowStateChange:
    case QEvent::FocusAboutToChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::MouseMove:
    case QEvent::InputMethodQuery:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationFontChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::DynamicPropertyChange:
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::EnabledChange:
    case QEvent::CursorChange:
    case QEvent::MouseTrackingChange:
    case QEvent::ParentAboutToChange:
    case QEvent::ParentChange:
    case QEvent::Create:
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
    case QEvent::ActionRemoved:
    case QEvent::DeferredDelete:
        return false;
    case QEvent::Timer:
        // The program's timers are QTimers (QTimer::singleShot runs on one of
        // Qt's own); the other timers are Qt's internal ones.
        return qobject_cast<const QTimer*>(receiver) || receiver->inherits("QSingleShotTimer");
    case QEvent::MetaCall:
        // Calls queued to threads and to the animation driver are Qt's own.
        return !receiver->inherits("QThread") && !receiver->inherits("QAnimationTimer");
    default:
        return true;
    }
}

}  // namespace

// Stands in for the tab pages until they are built. Every event that could
// run a handler of the window (a key, a click, a timer, a queued call, closing
// the window, ...) has them built before it is delivered; the window's first
// paint asks for them right after it, so that the window is on the screen
// first.
class TabPagesGuard : public QObject {
public:
    explicit TabPagesGuard(CalcWindow* window) : QObject(window), window(window)
    {
        setObjectName(QStringLiteral("TabPagesGuard"));
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (mayReachTabPages(watched, event->type())) {
            window->EnsureTabPages();
            return false;
        }
        if (event->type() == QEvent::Paint && !paintAsked) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == window) {
                paintAsked = true;
                QMetaObject::invokeMethod(window, &CalcWindow::EnsureTabPages, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    CalcWindow* const window;
    bool paintAsked = false;
};

void CalcWindow::BuildLayout(TabPages pages)
{
    // The frame: a fixed layout; the program alone sets the window's size.
    // Taskbars and window switchers name the program by it.
    setWindowTitle(QStringLiteral("Tallymoor"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("CalcWindowContent"));
    setCentralWidget(content);
    // One menu bar for the application and the main window; on Linux it sits
    // in the window, above the content.
    setMenuBar(App().MenuBar);
    // A window built after an earlier one gets the bar hidden, as that one
    // left it when it went.
    App().MenuBar->show();
    resize(670, 290);

    const bool withPages = pages == TabPages::WithWindow;
    BuildDisplay();
    if (withPages) {
        BuildTabPanel();
        BuildPageControls();
    }
    BuildKeypad();
    OpenControls(withPages, true);
    SetFocusPolicies();
    NameKeysFromHelpTags();

    ControlEvents::of(this).on(QEvent::Resize, [this](QEvent*) {
        UpdatePageVisibility();
        return false;
    });
    UpdatePageVisibility();
    if (!withPages)
        tabPagesGuard = new TabPagesGuard(this);
}

void CalcWindow::EnsureTabPages()
{
    if (TabPagesBuilt())
        return;
    // Gone first: building the pages sends events of its own.
    if (tabPagesGuard) {
        qApp->removeEventFilter(tabPagesGuard);
        tabPagesGuard->deleteLater();
        tabPagesGuard = nullptr;
    }
    BuildTabPanel();
    BuildPageControls();
    // Stacked as if built with the window: above the display, below the keypad.
    CalcTabSelector->stackUnder(FennwickURL);
    for (int page = 1; page <= 5; ++page)
        tabPageLayers[page]->stackUnder(FennwickURL);
    OpenControls(true, false);
    SetFocusPolicies();
    NameKeysFromHelpTags();
    UpdatePageVisibility();
    OpenTabPageSettings();
}

std::vector<QWidget*> CalcWindow::TabOrder() const
{
    if (!TabPagesBuilt())
        return {};
    // The keys are typed on the keyboard and stay out, all but the Prob key,
    // which has no key of its own.
    return {CalcTabSelector,
            UnitsRadio(0), UnitsRadio(1),
            ConversionCategoryPopup, ConversionFromPopup, ConversionToPopup, UpdateCurrencyButton,
            ConversionUpdateNowButton, ConversionResult,
            CellNumberPopUp, StatsEditField, ComputePopUp, ShowComputationButton, ButtonStatsInput, ButtonStatsDel,
            ProbabilityButton,
            PopupMenu1,
            PopupMenu3, ResultWhole, ResultNumTop, ResultNumBottom, whole1, numtop1, numbottom1, whole2, numtop2,
            numbottom2, FractionCalculateButton, FractionClearButton,
            answerd, main, topper, bottomer, ConvertFractionToDecimalButton, ClearFractionToDecimalButton,
            main2, topnum, bnum, dec, RoundedBevelButton7, RoundedBevelButton8,
            ExpressionField, FunctionPopUp, ExpressionResult, ClearExpressionButton};
}

std::vector<QLineEdit*> CalcWindow::FractionResultFields() const
{
    return {ResultWhole, ResultNumTop, ResultNumBottom, answerd, main2, topnum, bnum};
}

void CalcWindow::SetFocusPolicies()
{
    const auto readOnly = [](QWidget* control) {
        return KeyboardFocus::IsTextField(control) && !KeyboardFocus::TakesTyping(control);
    };
    // Typed keys belong to the calculator: no key, pop-up, button, tab bar,
    // list or result field takes the focus but those of the tab order.
    for (QWidget* control : centralWidget()->findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractButton*>(control)
            || qobject_cast<QTabBar*>(control) || qobject_cast<QTabWidget*>(control)
            || qobject_cast<QListWidget*>(control) || readOnly(control))
            control->setFocusPolicy(Qt::NoFocus);
    // The controls of the tab order take the focus from Tab only: a click on
    // a pop-up, a button or a result field leaves typed keys to the
    // calculator, as a click on a key does. A text field that takes typing
    // takes the focus by a click too.
    for (QWidget* control : TabOrder()) {
        QWidget* target = control == CalcTabSelector ? CalcTabSelector->tabBar() : control;
        if (!KeyboardFocus::TakesTyping(target))
            target->setFocusPolicy(Qt::TabFocus);
    }
    // A fraction's result is selected in its field to be copied: a click
    // takes the focus there too.
    if (TabPagesBuilt())
        for (QLineEdit* field : FractionResultFields())
            field->setFocusPolicy(Qt::StrongFocus);
}

void CalcWindow::BuildDisplay()
{
    QWidget* content = centralWidget();

    auto* displayBackground = place<RoundRectangle>(content, "DisplayBackground", 11, 10, 150, 34);
    displayBackground->setFillColor(Qt::white);
    displayBackground->setBorderColor(QColor(153, 153, 153));
    displayBackground->setCornerOval(12);
    DisplayBackground = displayBackground;

    Display = label(content, "Display", "Initializing...", {16, 19, 137, 16}, fontFor(systemFamily, 13),
                    Qt::AlignRight, QColor(22, 73, 130));
    Display->setAutoFillBackground(true);
    QPalette displayPalette = Display->palette();
    displayPalette.setColor(QPalette::Window, Qt::white);
    Display->setPalette(displayPalette);

    // Bank 10's "M" is made first and stands leftmost; banks 1 to 9 follow it.
    for (int i : {10, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        const int left = i == 10 ? 20 : 20 + 6 * i;
        const QString text = i == 10 ? QStringLiteral("M") : QString::number(i);
        QLabel* indicator = label(content, QStringLiteral("MemoryLabel(%1)").arg(i), text, {left, 11, 5, 8},
                                  fontFor("Courier", 8), Qt::AlignLeft, QColor(204, 0, 0));
        indicator->setAccessibleName(QStringLiteral("Memory bank %1 in use").arg(text));
        // The font's ascent is about the box's 8 pixels: drawn from the top,
        // the digit stands on the box's bottom and its empty descent falls
        // below. Aligned to the bottom, the descent pushed the top of a "4"
        // out of the box.
        indicator->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        indicator->setContentsMargins(0, 0, 0, 0);
        indicator->setIndent(0);
        indicator->setMargin(0);
        indicator->hide();
        memoryLabels[i] = indicator;
    }
}

void CalcWindow::BuildTabPanel()
{
    QWidget* content = centralWidget();

    CalcTabSelector = place<QTabWidget>(content, "CalcTabSelector", 173, 10, 345, 265);
    CalcTabSelector->setFont(fontFor(systemFamily, 12));
    CalcTabSelector->tabBar()->setObjectName(QStringLiteral("CalcTabSelectorTabs"));
    CalcTabSelector->tabBar()->setDrawBase(false);
    const char* const tabs[] = {"Math", "Convert", "Stats", "Fractions", "Expression"};
    for (const char* tab : tabs) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("CalcTabSelector%1").arg(tab));
        CalcTabSelector->addTab(page, QString::fromLatin1(tab));
    }
    CalcTabSelector->setCurrentIndex(0);

    for (int page = 1; page <= 5; ++page) {
        tabPageLayers[page] = pageLayer(content, QStringLiteral("CalcTabSelectorPage%1").arg(page));
        tabPageLayers[page]->setProperty("pageLayer", true);
    }

    connect(CalcTabSelector, &QTabWidget::currentChanged, this, [this] { UpdatePageVisibility(); });

    KeyboardFocus::PageKeys(this, [this](int step) { ShowTab(step); });
}

void CalcWindow::BuildPageControls()
{
    QWidget* const math = tabPageLayers[1];
    QWidget* const convert = tabPageLayers[2];
    QWidget* const stats = tabPageLayers[3];
    QWidget* const fractions = tabPageLayers[4];
    QWidget* const expression = tabPageLayers[5];
    const QFont system12 = fontFor(systemFamily, 12);

    // Angle units and the trigonometry group.
    const char* const units[] = {"Rad", "Deg"};
    for (int i = 0; i < 2; ++i) {
        auto* radio = place<QRadioButton>(math, QStringLiteral("UnitsRadio(%1)").arg(i), 234, 202 + 21 * i, 50, 20);
        radio->setFont(system12);
        radio->setText(QString::fromLatin1(units[i]));
        radio->setChecked(i == 0);
        unitsRadios[i] = radio;
        connect(radio, &QRadioButton::clicked, this, [this, i] { UnitsRadio_Action(i); });
    }
    TrigGroupBox = groupBox(math, "TrigGroupBox", QString(), {215, 189, 252, 80});

    const auto makeMathKey = [this, math](const MathKeyRow& row) {
        auto* key = place<CalcBevelButton>(math, QString::fromLatin1(row.name), row.left, row.top, 47, 24);
        if (row.picture) {
            if (const Picture* picture = row.picture())
                key->setPicture(picture->image, row.placement, row.pictureDx, row.pictureDy);
        }
        key->setFont(fontFor(QString::fromLatin1(row.family), row.textSize, row.italic));
        key->setText(QString::fromUtf8(row.caption));
        key->setBevel(BevelButton::SmallBevel);
        this->*row.member = key;
        const auto handler = row.handler;
        connect(key, &QPushButton::clicked, this, keyClick(this, handler));
        return key;
    };
    for (const MathKeyRow& row : trigKeys)
        makeMathKey(row);

    // Stats: sample choice and values.
    CellNumberPopUp = popup(stats, "CellNumberPopUp", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                            {271, 71, 60, 20}, system12);
    connect(CellNumberPopUp, &QComboBox::currentIndexChanged, this, [this] { CellNumberPopUp_Change(); });
    CellNumberLabel = label(stats, "CellNumberLabel", "Sample #:", {182, 70, 85, 20}, system12, Qt::AlignRight);
    StatsEditField = place<StatsTextArea>(stats, "StatsEditField", 202, 102, 271, 35);
    StatsEditField->setFont(system12);
    StatsEditField->setReadOnly(true);
    StatsEditField->setLineWrapMode(QTextEdit::NoWrap);
    StatsEditField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StatsEditField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette palette = StatsEditField->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        StatsEditField->setPalette(palette);
    }
    ControlEvents::of(StatsEditField->viewport())
        .on(QEvent::MouseButtonPress,
            [this](QEvent* e) {
                const QPoint at = StatsEditField->viewport()->mapTo(StatsEditField, mousePosition(e));
                return StatsEditField_MouseDown(at.x(), at.y());
            })
        .on(QEvent::MouseButtonDblClick,
            [this](QEvent* e) {
                const QPoint at = StatsEditField->viewport()->mapTo(StatsEditField, mousePosition(e));
                return StatsEditField_MouseDown(at.x(), at.y());
            })
        .on(QEvent::MouseButtonRelease, [this](QEvent* e) {
            const QPoint at = StatsEditField->viewport()->mapTo(StatsEditField, mousePosition(e));
            StatsEditField_MouseUp(at.x(), at.y());
            return false;
        });
    ControlEvents::of(StatsEditField)
        .on(QEvent::Leave,
            [this](QEvent*) {
                StatsEditField_MouseExit();
                return false;
            })
        .on(QEvent::KeyPress, [this](QEvent* e) {
            // The calculator's keys go on to it, as with no control focused.
            const auto* key = static_cast<QKeyEvent*>(e);
            KeyMap::Match match{};
            const QString text = KeyMap::KeyText(key->key(), key->modifiers(), key->text(), key->nativeScanCode());
            if (KeyMap::Lookup(text, {}, match))
                return false;
            return StatsEditField_KeyDown(key->text());
        });

    // Convert: category, units, result.
    ConversionCategoryPopup =
        popup(convert, "ConversionCategoryPopup", itemList(conversionCategories), {271, 56, 175, 20}, system12);
    connect(ConversionCategoryPopup, &QComboBox::currentIndexChanged, this,
            [this] { ConversionCategoryPopup_Change(); });
    ConvertFromLabel = label(convert, "ConvertFromLabel", "From:", {186, 100, 80, 20}, system12, Qt::AlignRight);
    ConvertToLabel = label(convert, "ConvertToLabel", "To:", {186, 125, 80, 20}, system12, Qt::AlignRight);
    ConversionFromPopup = popup(convert, "ConversionFromPopup", {}, {271, 100, 175, 20}, system12);
    connect(ConversionFromPopup, &QComboBox::currentIndexChanged, this, [this] { ConversionFromPopup_Change(); });
    ConversionCategoryLabel =
        label(convert, "ConversionCategoryLabel", "Convert:", {187, 55, 80, 20}, system12, Qt::AlignRight);
    ConversionToPopup = popup(convert, "ConversionToPopup", {}, {271, 125, 175, 20}, system12);
    connect(ConversionToPopup, &QComboBox::currentIndexChanged, this, [this] { ConversionToPopup_Change(); });
    ConversionResultLabel =
        label(convert, "ConversionResultLabel", "Result:", {188, 170, 80, 20}, system12, Qt::AlignRight);

    // Expression: field, result caption, functions.
    ExpressionField = place<ExpressionTextArea>(expression, "ExpressionField", 199, 88, 275, 100);
    ExpressionField->setFont(system12);
    ExpressionField->setPlainText(QStringLiteral(
        "Click here to enter an expression to solve using your keyboard. For example: 4*((2+3)-tan(2))"));
    ExpressionField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ExpressionField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ExpressionField->setTabChangesFocus(true);
    ExpressionField->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    {
        QPalette palette = ExpressionField->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        ExpressionField->setPalette(palette);
    }
    ControlEvents::of(ExpressionField->viewport()).on(QEvent::MouseButtonPress, [this](QEvent* e) {
        const QPoint at = ExpressionField->viewport()->mapTo(ExpressionField, mousePosition(e));
        return ExpressionField_MouseDown(at.x(), at.y());
    });
    ControlEvents::of(ExpressionField).on(QEvent::FocusIn, [this](QEvent*) {
        ExpressionField_GotFocus();
        return false;
    });
    connect(ExpressionField, &QPlainTextEdit::textChanged, this, [this] { ExpressionField_TextChange(); });
    ResultCaption = label(expression, "ResultCaption", "Result:", {179, 209, 60, 20}, system12, Qt::AlignRight);
    FunctionPopUp = popup(expression, "FunctionPopUp", itemList(functionItems), {260, 53, 210, 20}, system12);
    connect(FunctionPopUp, &QComboBox::currentIndexChanged, this, [this] { FunctionPopUp_Change(); });
    FunctionCaption = label(expression, "FunctionCaption", "Function:", {177, 53, 80, 19}, system12, Qt::AlignRight);

    // The result's box, its label and the Convert button beside them are 32
    // pixels wider, or further right, than designed: the widest result,
    // "-1.23456789012345e+300", needs 122 pixels in the desktop's font at the
    // smallest size that still reads well.
    ConversionResultBG = resultRectangle(convert, "ConversionResultBG", {275, 168, 137, 22});
    Rectangle11 = resultRectangle(expression, "Rectangle11", {241, 209, 155, 22});
    auto* expressionResult =
        label<ResultLabel>(expression, "ExpressionResult", "", {246, 211, 145, 18}, system12, Qt::AlignLeft,
                           Qt::black);
    ExpressionResult = expressionResult;
    wireResultBox(expressionResult, [this](int x, int y) { return ExpressionResult_MouseDown(x, y); });

    // Math: the function keys.
    for (const MathKeyRow& row : functionKeys)
        makeMathKey(row);

    // Fractions: mode, page panel and its three pages.
    PopupMenu1 = popup(fractions, "PopupMenu1",
                       {"Fraction Calculator", "Convert Fraction to Decimal", "Convert Decimal to Fraction"},
                       {248, 49, 230, 20}, system12);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] { PopupMenu1_Change(); });
    StaticText1 = label(fractions, "StaticText1", "Mode:", {178, 48, 65, 20}, system12, Qt::AlignRight);
    FractionPagePanel = place<QStackedWidget>(fractions, "FractionPagePanel", 182, 74, 327, 200);
    for (int page = 0; page < 3; ++page) {
        auto* panelPage = new QWidget;
        panelPage->setObjectName(QStringLiteral("FractionPagePanelPage%1").arg(page));
        FractionPagePanel->addWidget(panelPage);
    }
    FractionPagePanel->setCurrentIndex(0);
    connect(FractionPagePanel, &QStackedWidget::currentChanged, this, [this] { UpdatePageVisibility(); });
    for (int page = 0; page < 3; ++page) {
        fractionPageLayers[page] = pageLayer(fractions, QStringLiteral("FractionPageLayer%1").arg(page));
        fractionPageLayers[page]->setProperty("pageLayer", true);
    }
    QWidget* const page0 = fractionPageLayers[0];
    QWidget* const page1 = fractionPageLayers[1];
    QWidget* const page2 = fractionPageLayers[2];

    PopupMenu3 = popup(page0, "PopupMenu3", {"+", "\u2013", "x", "\u00F7"}, {208, 161, 45, 22},
                       fontFor(systemFamily, 12, false, true));
    // The result boxes reach the page panel's right edge, as the decimal's
    // does, and their fields share that room: seven digits, or a sign and six,
    // show whole in the fields' own font. A longer result is drawn smaller,
    // and cut with a mark only where even that does not fit.
    ResultWhole = textField<ResultField>(page0, "ResultWhole", {368, 129, 62, 20}, true);
    ResultNumTop = textField<ResultField>(page0, "ResultNumTop", {440, 109, 62, 20}, true);
    ResultNumBottom = textField<ResultField>(page0, "ResultNumBottom", {440, 148, 62, 20}, true);
    GroupBox1 = groupBox(page0, "GroupBox1", QString(), {361, 96, 148, 80});
    Separator8 = separator(page0, "Separator8", {436, 133, 70, 4});
    GroupBox2 = groupBox(page0, "GroupBox2", QString(), {196, 96, 153, 159});
    whole1 = textField<NumberOnlyEditField>(page0, "whole1", {224, 124, 40, 20}, false);
    numtop1 = textField<NumberOnlyEditField>(page0, "numtop1", {276, 104, 50, 20}, false);
    numbottom1 = textField<NumberOnlyEditField>(page0, "numbottom1", {276, 143, 50, 20}, false);
    whole2 = textField<NumberOnlyEditField>(page0, "whole2", {224, 204, 40, 20}, false);
    numtop2 = textField<NumberOnlyEditField>(page0, "numtop2", {276, 185, 50, 20}, false);
    numbottom2 = textField<NumberOnlyEditField>(page0, "numbottom2", {276, 224, 50, 20}, false);
    Separator6 = separator(page0, "Separator6", {270, 131, 63, 4});
    Separator7 = separator(page0, "Separator7", {270, 212, 63, 4});
    // The decimal's box and the input box beside it fill the page panel, the
    // input box narrower than the other pages' ones, so that the widest
    // decimal, "-1.2345678901234567e-300" (172 pixels in the desktop's font),
    // shows whole.
    GroupBox3 = groupBox(page1, "GroupBox3", QString(), {314, 111, 195, 85});
    answerd = textField<ResultField>(page1, "answerd", {322, 145, 180, 20}, true);
    GroupBox4 = groupBox(page1, "GroupBox4", QString(), {182, 111, 126, 85});
    Separator4 = separator(page1, "Separator4", {237, 152, 63, 4});
    main = textField<NumberOnlyEditField>(page1, "main", {190, 145, 40, 20}, false);
    topper = textField<NumberOnlyEditField>(page1, "topper", {242, 125, 50, 20}, false);
    bottomer = textField<NumberOnlyEditField>(page1, "bottomer", {242, 164, 50, 20}, false);
    main2 = textField<ResultField>(page2, "main2", {358, 144, 62, 20}, true, false);
    topnum = textField<ResultField>(page2, "topnum", {430, 123, 62, 20}, true, false);
    bnum = textField<ResultField>(page2, "bnum", {430, 161, 62, 20}, true, false);
    GroupBox5 = groupBox(page2, "GroupBox5", QString(), {196, 111, 134, 85});
    dec = textField<NumberOnlyEditField>(page2, "dec", {212, 143, 100, 20}, false);
    FractionInputBoxLabel21 = label(page2, "FractionInputBoxLabel21", "Input", {197, 94, 100, 20}, system12, Qt::AlignLeft);
    GroupBox6 = groupBox(page2, "GroupBox6", QString(), {342, 111, 167, 85});
    Separator5 = separator(page2, "Separator5", {426, 150, 70, 4});
    FractionCalculateButton = pushButton(page0, "FractionCalculateButton", "Calculate", {392, 199, 80, 20}, system12);
    connect(FractionCalculateButton, &QPushButton::clicked, this, [this] { FractionCalculateButton_Action(); });
    FractionClearButton = pushButton(page0, "FractionClearButton", "Clear", {392, 226, 80, 20}, system12);
    connect(FractionClearButton, &QPushButton::clicked, this, [this] { FractionClearButton_Action(); });
    ConvertFractionToDecimalButton =
        pushButton(page1, "ConvertFractionToDecimalButton", "Calculate", {252, 217, 80, 20}, system12);
    connect(ConvertFractionToDecimalButton, &QPushButton::clicked, this,
            [this] { ConvertFractionToDecimalButton_Action(); });
    ClearFractionToDecimalButton =
        pushButton(page1, "ClearFractionToDecimalButton", "Clear", {356, 217, 80, 20}, system12);
    connect(ClearFractionToDecimalButton, &QPushButton::clicked, this,
            [this] { ClearFractionToDecimalButton_Action(); });
    RoundedBevelButton7 = pushButton(page2, "RoundedBevelButton7", "Calculate", {252, 217, 80, 20}, system12);
    connect(RoundedBevelButton7, &QPushButton::clicked, this, [this] { RoundedBevelButton7_Action(); });
    RoundedBevelButton8 = pushButton(page2, "RoundedBevelButton8", "Clear", {356, 217, 80, 20}, system12);
    connect(RoundedBevelButton8, &QPushButton::clicked, this, [this] { RoundedBevelButton8_Action(); });
    FractionInputBoxLabel = label(page0, "FractionInputBoxLabel", "Input", {197, 79, 100, 20}, system12, Qt::AlignLeft);
    FractionResultBoxLabel =
        label(page0, "FractionResultBoxLabel", "Result", {362, 79, 100, 20}, system12, Qt::AlignLeft);
    FractionInputBoxLabel2 =
        label(page1, "FractionInputBoxLabel2", "Input", {183, 94, 100, 20}, system12, Qt::AlignLeft);
    FractionResultBoxLabel2 =
        label(page1, "FractionResultBoxLabel2", "Result", {315, 94, 100, 20}, system12, Qt::AlignLeft);
    FractionResultBoxLabel21 =
        label(page2, "FractionResultBoxLabel21", "Result", {345, 94, 100, 20}, system12, Qt::AlignLeft);

    // Stats: the "Data:" frame and its computation row.
    GroupBox7 = groupBox(stats, "GroupBox7", "Data:", {193, 43, 304, 150});
    ComputePopUp = popup(stats, "ComputePopUp", {"Descriptives", "ANOVA", "t-test"}, {246, 153, 125, 20}, system12);
    ShowComputationButton = pushButton(stats, "ShowComputationButton", "Show", {382, 152, 65, 20}, system12);
    connect(ShowComputationButton, &QPushButton::clicked, this, [this] { ShowComputationButton_Action(); });
    ButtonStatsInput = pushButton(stats, "ButtonStatsInput", "Input", {346, 69, 65, 20}, system12);
    connect(ButtonStatsInput, &QPushButton::clicked, this, keyClick(this, &CalcWindow::ButtonStatsInput_Action));
    ButtonStatsDel = pushButton(stats, "ButtonStatsDel", "Delete", {417, 69, 65, 20}, system12);
    connect(ButtonStatsDel, &QPushButton::clicked, this, keyClick(this, &CalcWindow::ButtonStatsDel_Action));

    makeMathKey(cubeRootKey);

    // Convert: the currency row and the Convert button.
    CurrencyConversionInfo = label(convert, "CurrencyConversionInfo", "Last updated: NEVER", {297, 230, 216, 20},
                                   fontFor(systemFamily, 11), Qt::AlignLeft);
    UpdateCurrencyButton = pushButton(convert, "UpdateCurrencyButton", "Update", {220, 230, 70, 20}, system12);
    connect(UpdateCurrencyButton, &QPushButton::clicked, this, [this] { UpdateCurrencyButton_Action(); });
    ConversionUpdateNowButton =
        pushButton(convert, "ConversionUpdateNowButton", "Convert", {421, 169, 75, 20}, system12);
    connect(ConversionUpdateNowButton, &QPushButton::clicked, this, [this] { ConversionUpdateNowButton_Action(); });
    ClearExpressionButton = pushButton(expression, "ClearExpressionButton", "Clear", {402, 209, 80, 20}, system12);
    connect(ClearExpressionButton, &QPushButton::clicked, this, [this] { ClearExpressionButton_Action(); });

    // Stats: the four keys below the frame.
    for (const StatsKeyRow& row : statsKeys) {
        auto* key = place<CalcBevelButton>(stats, QString::fromLatin1(row.name), row.left, 212, 61, 24);
        key->setFont(system12);
        key->setText(QString::fromLatin1(row.caption));
        this->*row.member = key;
        const auto handler = row.handler;
        connect(key, &QPushButton::clicked, this, keyClick(this, handler));
    }

    auto* conversionResult =
        label<ResultLabel>(convert, "ConversionResult", "", {281, 170, 125, 20}, system12, Qt::AlignLeft,
                           Qt::black);
    ConversionResult = conversionResult;
    wireResultBox(conversionResult, [this](int x, int y) { return ConversionResult_MouseDown(x, y); });

    TrigGroupBoxLabel = label(math, "TrigGroupBoxLabel", "Trigonometry", {220, 170, 100, 20}, system12, Qt::AlignLeft);

    // Every text field keeps Ctrl+A and Ctrl+C for its text, and with nothing
    // selected leaves Ctrl+C to Edit > Copy, the calculator's value. The fields
    // that show results leave the calculator's keys to the calculator.
    const auto calculatorKey = [](const QKeyEvent* key) {
        KeyMap::State state;
        state.useEscForClear = true;
        KeyMap::Match match{};
        return KeyMap::Lookup(KeyMap::KeyText(key->key(), key->modifiers(), key->text(), key->nativeScanCode()),
                              state, match);
    };
    for (QLineEdit* field : FractionResultFields())
        KeyboardFocus::SelectAndCopyKeys(field, calculatorKey);
    KeyboardFocus::SelectAndCopyKeys(StatsEditField, calculatorKey);
    for (QWidget* field : centralWidget()->findChildren<QWidget*>())
        if (KeyboardFocus::TakesTyping(field))
            KeyboardFocus::SelectAndCopyKeys(field);

    const std::vector<QWidget*> focusChain = TabOrder();
    for (size_t i = 1; i < focusChain.size(); ++i)
        setTabOrder(focusChain[i - 1], focusChain[i]);

    // Screen readers name a field by the label beside it, and a pop-up by the
    // label and the item shown.
    CellNumberLabel->setBuddy(CellNumberPopUp);
    ConversionCategoryLabel->setBuddy(ConversionCategoryPopup);
    ConvertFromLabel->setBuddy(ConversionFromPopup);
    ConvertToLabel->setBuddy(ConversionToPopup);
    ConversionResultLabel->setBuddy(ConversionResult);
    StaticText1->setBuddy(PopupMenu1);
    FunctionCaption->setBuddy(FunctionPopUp);
    ResultCaption->setBuddy(ExpressionResult);
    unseenLabel(PopupMenu3, QStringLiteral("Operation:"));
    unseenLabel(ComputePopUp, QStringLiteral("Computation:"));
    for (const ControlName& row : controlNames)
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(row.control)))
            control->setAccessibleName(QString::fromUtf8(row.name));

    for (int page = 0; page < 3; ++page)
        fractionPageLayers[page]->setMask(controlsRegion(fractionPageLayers[page]));
    for (int page = 1; page <= 5; ++page)
        tabPageLayers[page]->setMask(controlsRegion(tabPageLayers[page]));
}

void CalcWindow::BuildKeypad()
{
    QWidget* content = centralWidget();

    // Two pixels taller than designed: the desktop's Helvetica reaches below a
    // 10-pixel line, and the "p" of the address lost its tail.
    FennwickURL = label(content, "FennwickURL", WebAddresses::HomePageText(), {15, 272, 140, 12}, fontFor("Helvetica", 11),
                        Qt::AlignLeft);
    setTextColorOnWindow(FennwickURL, QColor(102, 102, 102), TextKind::Link);
    // The address is the maker's to name: a longer one is drawn smaller, so
    // that it shows whole in its box. It is measured when first drawn, after
    // the window has reached the screen: measuring it before would have the
    // window wait for its font to be found and read.
    FennwickURL->setAutoFillBackground(true);
    auto linkFitted = std::make_shared<bool>(false);
    // A release reaches the link only after a press that it took.
    auto linkPressed = std::make_shared<bool>(false);
    ControlEvents::of(FennwickURL)
        .on(QEvent::Paint,
            [this, linkFitted](QEvent*) {
                if (!*linkFitted) {
                    *linkFitted = true;
                    FitTextToWidth(FennwickURL, 11);
                }
                return false;
            })
        .on(QEvent::MouseButtonPress,
            [this, linkPressed](QEvent* e) {
                const QPoint at = mousePosition(e);
                *linkPressed = FennwickURL_MouseDown(at.x(), at.y());
                return *linkPressed;
            })
        .on(QEvent::MouseButtonRelease, [this, linkPressed](QEvent* e) {
            if (!*linkPressed)
                return false;
            *linkPressed = false;
            const QPoint at = mousePosition(e);
            FennwickURL_MouseUp(at.x(), at.y());
            return true;
        });
    ExponentText = label(content, "ExponentText", "", {126, 7, 25, 20}, fontFor("Courier", 10), Qt::AlignRight,
                         QColor(24, 96, 90));
    // Drawn from the top of its box, above the digits of the display.
    ExponentText->setAlignment(Qt::AlignRight | Qt::AlignTop);
    MessageText = label(content, "MessageText", "", {18, 29, 132, 20}, fontFor("Arial", 10), Qt::AlignHCenter,
                        QColor(24, 34, 205));
    MessageText->hide();

    const auto memoryKey = [this, content](const char* name, const char* caption, int left,
                                           void (CalcWindow::*handler)()) {
        auto* key = place<BevelButton>(content, QString::fromLatin1(name), left, 249, 30, 18);
        key->setFont(fontFor("Arial", 11));
        key->setText(QString::fromLatin1(caption));
        key->setBevel(BevelButton::SmallBevel);
        key->setFaceColor(QColor(0, 128, 128));
        key->setCaptionColor(Qt::white);
        connect(key, &QPushButton::clicked, this, keyClick(this, handler));
        return key;
    };
    StorageMinusButton = memoryKey("StorageMinusButton", "M-", 52, &CalcWindow::StorageMinusButton_Action);
    StorageRecallButton = memoryKey("StorageRecallButton", "MR", 90, &CalcWindow::StorageRecallButton_Action);
    StorageClearButton = memoryKey("StorageClearButton", "MC", 128, &CalcWindow::StorageClearButton_Action);

    ToggleTrigButtonsTimer = new QTimer(this);
    ToggleTrigButtonsTimer->setObjectName(QStringLiteral("ToggleTrigButtonsTimer"));
    ToggleTrigButtonsTimer->setInterval(500);
    ToggleTrigButtonsTimer->setSingleShot(false);
    connect(ToggleTrigButtonsTimer, &QTimer::timeout, this, [this] { ToggleTrigButtonsTimer_Action(); });

    const auto makeKey = [this, content](const KeyRow& row) {
        auto* key = place<CalcBevelButton>(content, QString::fromLatin1(row.name), row.left, row.top, row.width,
                                           row.height);
        key->setFont(fontFor("Arial", row.textSize));
        key->setText(QString::fromUtf8(row.caption));
        key->setBevel(row.member == &CalcWindow::ButtonClear || row.member == &CalcWindow::ButtonClearEntry
                          ? BevelButton::NormalBevel
                          : BevelButton::SmallBevel);
        if (row.face.isValid())
            key->setFaceColor(row.face);
        key->setCaptionColor(row.captionColor);
        this->*row.member = key;
        const auto handler = row.handler;
        connect(key, &QPushButton::clicked, this, keyClick(this, handler));
    };
    for (const KeyRow& row : keypad)
        makeKey(row);

    StartupMessageTimer = new QTimer(this);
    StartupMessageTimer->setObjectName(QStringLiteral("StartupMessageTimer"));
    StartupMessageTimer->setInterval(100);
    StartupMessageTimer->setSingleShot(true);
    connect(StartupMessageTimer, &QTimer::timeout, this, [this] { StartupMessageTimer_Action(); });

    StoragePlusButton = memoryKey("StoragePlusButton", "M+", 14, &CalcWindow::StoragePlusButton_Action);

    // The bank list waits below the window's bottom edge until a memory key
    // brings it to the pointer. Its rows end at 12, 24, 35, ... 101 pixels,
    // where the pointer tracking takes them to end.
    StorageMenu = place<QListWidget>(content, "StorageMenu", 74, 320, 120, 112);
    StorageMenu->setFont(fontFor("Courier", 11));
    StorageMenu->setFrameShape(QFrame::Box);
    StorageMenu->setFrameShadow(QFrame::Plain);
    StorageMenu->setLineWidth(1);
    StorageMenu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StorageMenu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StorageMenu->setSelectionMode(QAbstractItemView::SingleSelection);
    StorageMenu->setDragEnabled(false);
    StorageMenu->setUniformItemSizes(false);
    StorageMenu->setSpacing(0);
    // Clicking a bank hides the list at once; keys typed next belong to the
    // calculator, so the list never holds the keyboard focus.
    StorageMenu->setFocusPolicy(Qt::NoFocus);
    StorageMenu->setAccessibleName(QStringLiteral("Memory banks"));
    StorageMenu->setMouseTracking(true);
    StorageMenu->viewport()->setMouseTracking(true);
    const int rowEnds[10] = {12, 24, 35, 46, 57, 68, 79, 90, 101, 111};
    int rowStart = 1;  // below the border
    for (int row = 0; row < 10; ++row) {
        const QString bank = row == 9 ? QStringLiteral("M:") : QStringLiteral("%1:").arg(row + 1);
        auto* item = new QListWidgetItem(bank + QString(13, QLatin1Char(' ')) + QStringLiteral("0"), StorageMenu);
        item->setSizeHint(QSize(118, rowEnds[row] - rowStart));
        rowStart = rowEnds[row];
    }
    StorageMenu->hide();
    const auto listPosition = [this](QEvent* e) {
        return StorageMenu->viewport()->mapTo(StorageMenu, mousePosition(e));
    };
    ControlEvents::of(StorageMenu->viewport())
        .on(QEvent::MouseButtonPress,
            [this, listPosition](QEvent* e) {
                const QPoint at = listPosition(e);
                const int row = StorageMenu->indexAt(mousePosition(e)).row();
                if (row < 0)
                    return false;
                return StorageMenu_CellClick(row, 0, at.x(), at.y());
            })
        .on(QEvent::MouseMove, [this, listPosition](QEvent* e) {
            const QPoint at = listPosition(e);
            StorageMenu_MouseMove(at.x(), at.y());
            return false;
        });
    ControlEvents::of(StorageMenu)
        .on(QEvent::Leave,
            [this](QEvent*) {
                StorageMenu_MouseExit();
                return false;
            })
        .on(QEvent::Show, [this](QEvent*) {
            for (int bank = 1; bank <= StorageMenu->count(); ++bank)
                FitStorageRow(bank);
            return false;
        });

    makeKey(clearKey);
}

void CalcWindow::OpenControls(bool tabPages, bool keypad)
{
    // Each control's own Open step, after every setting is applied, in the
    // order the controls were made. The keypad's keys lie in the content area
    // itself, the pages' keys in their page layers.
    if (tabPages) {
        CalcTabSelector_Open();
        TrigGroupBox_Open();
    }
    for (CalcBevelButton* key : centralWidget()->findChildren<CalcBevelButton*>())
        if (key->parentWidget() == centralWidget() ? keypad : tabPages)
            key->Event_Open();
    if (tabPages) {
        ButtonStatsInput_Open();
        ButtonStatsDel_Open();
        ConversionUpdateNowButton_Open();
        ClearExpressionButton_Open();
    }
}

void CalcWindow::UpdatePageVisibility()
{
    if (!CalcTabSelector)
        return;
    // In simple mode the window ends left of the tab panel: its pages must
    // neither show nor take the keyboard focus.
    const bool panelInView = width() > CalcTabSelector->x();
    // A control that goes out of view gives up the focus, rather than have the
    // toolkit hand it on to the next control that happens to show.
    const auto show = [this](QWidget* layer, bool shown) {
        QWidget* focused = focusWidget();
        if (!shown && focused && layer->isAncestorOf(focused))
            focused->clearFocus();
        layer->setVisible(shown);
    };
    show(CalcTabSelector, panelInView);
    const int selectedPage = CalcTabSelector->currentIndex() + 1;
    for (int page = 1; page <= 5; ++page)
        show(tabPageLayers[page], panelInView && page == selectedPage);
    for (int page = 0; page < 3; ++page)
        show(fractionPageLayers[page], page == FractionPagePanel->currentIndex());
}
