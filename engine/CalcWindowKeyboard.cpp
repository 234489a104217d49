#include "mainwindow/CalcWindow.h"

#include "engine/KeyMap.h"
#include "mainwindow/KeyboardFocus.h"
#include "platform/Platform.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

using KeyMethod = void (CalcWindow::*)();

// The method behind each calculator key the keyboard map can push, the same
// one its Action handler calls.
struct KeyMethodRow {
    const char* control;
    KeyMethod method;
};

const KeyMethodRow kKeyMethods[] = {
    {"Button0", &CalcWindow::Button0Action},
    {"Button1", &CalcWindow::Button1Action},
    {"Button2", &CalcWindow::Button2Action},
    {"Button3", &CalcWindow::Button3Action},
    {"Button4", &CalcWindow::Button4Action},
    {"Button5", &CalcWindow::Button5Action},
    {"Button6", &CalcWindow::Button6Action},
    {"Button7", &CalcWindow::Button7Action},
    {"Button8", &CalcWindow::Button8Action},
    {"Button9", &CalcWindow::Button9Action},
    {"ButtonPlus", &CalcWindow::ButtonPlusAction},
    {"ButtonMinus", &CalcWindow::ButtonMinusAction},
    {"ButtonTimes", &CalcWindow::ButtonTimesAction},
    {"ButtonDivide", &CalcWindow::ButtonDivideAction},
    {"ButtonEqual", &CalcWindow::ButtonEqualAction},
    {"ButtonDecimal", &CalcWindow::ButtonDecimalAction},
    {"ButtonPercent", &CalcWindow::ButtonPercentAction},
    {"ButtonChangeSign", &CalcWindow::ButtonChangeSignAction},
    {"ButtonClear", &CalcWindow::ButtonClearAction},
    {"ButtonClearEntry", &CalcWindow::ButtonClearEntryAction},
    {"ShowAdvancedFeaturesButton", &CalcWindow::ButtonShowAdvancedFeaturesAction},
    {"ButtonSquareRoot", &CalcWindow::ButtonSquareRootAction},
    {"ButtonCubeRoot", &CalcWindow::ButtonCubeRootAction},
    {"ButtonNthRoot", &CalcWindow::ButtonNthRootAction},
    {"ButtonSquared", &CalcWindow::ButtonSquaredAction},
    {"ButtonCubed", &CalcWindow::ButtonCubedAction},
    {"ButtonXtotheY", &CalcWindow::ButtonXtotheYAction},
    {"ButtonOneOverX", &CalcWindow::ButtonOneOverXAction},
    {"Buttonpi", &CalcWindow::ButtonpiAction},
    {"Buttonln", &CalcWindow::ButtonlnAction},
    {"ButtonLog", &CalcWindow::ButtonLogAction},
    {"ButtonLogBasen", &CalcWindow::ButtonLogBasenAction},
    {"ButtonTenToTheX", &CalcWindow::ButtonTenToTheXAction},
    {"ButtoneToTheX", &CalcWindow::ButtoneToTheXAction},
    {"ButtonDeltaPercent", &CalcWindow::ButtonDeltaPercentAction},
    {"ButtonRandom", &CalcWindow::ButtonRandomAction},
    {"ButtonRound", &CalcWindow::ButtonRoundAction},
    {"ButtonRoundUp", &CalcWindow::ButtonRoundUpAction},
    {"ButtonRoundDown", &CalcWindow::ButtonRoundDownAction},
    {"ButtonExp", &CalcWindow::ButtonExpAction},
    {"ButtonSciNotation", &CalcWindow::ButtonSciNotationAction},
    {"ButtonSine", &CalcWindow::ButtonSineAction},
    {"ButtonCosine", &CalcWindow::ButtonCosineAction},
    {"ButtonTangent", &CalcWindow::ButtonTangentAction},
    {"ButtonArcSine", &CalcWindow::ButtonArcSineAction},
    {"ButtonArcCosine", &CalcWindow::ButtonArcCosineAction},
    {"ButtonArcTangent", &CalcWindow::ButtonArcTangentAction},
    {"ButtonFactorial", &CalcWindow::ButtonFactorialAction},
    {"CombinationsButton", &CalcWindow::CombinationsButtonAction},
    {"PermutationsButton", &CalcWindow::PermutationsButtonAction},
};

KeyMethod MethodOf(const char* control)
{
    for (const KeyMethodRow& row : kKeyMethods) {
        if (qstrcmp(row.control, control) == 0)
            return row.method;
    }
    return nullptr;
}


// How long a pressed push button stays drawn pressed: the 7 ticks of a key.
constexpr int kPressedMilliseconds = 7 * 1000 / 60;

}  // namespace

bool CalcWindow::Event_KeyDown(const QString& key)
{
    // The modifiers held when the key was typed (the window's key handler
    // gives them), so that the key's action after its press acts with them.
    const Qt::KeyboardModifiers held = platform().keyModifiers();
    const bool controlDown = held.testFlag(Qt::ControlModifier);

    const auto handleKey = [this, key, controlDown, held] {
        CalcWindow& w = *this;
        const auto actWithTypedModifiers = [held](auto&& action) {
            const std::optional<Qt::KeyboardModifiers> before = platform().typedKeyModifiers;
            platform().typedKeyModifiers = held;
            action();
            platform().typedKeyModifiers = before;
        };
        KeyMap::State state;
        state.controlDown = controlDown;
        state.longCalculationAborted = w.LongCalculationAborted;
        state.useEscForClear = w.UseESCforClear;
        KeyMap::Match match{};
        if (!KeyMap::Lookup(key, state, match))
            return;

        switch (match.effect) {
        case KeyMap::Effect::ClearAbortFlag:
            w.LongCalculationAborted = false;
            return;
        case KeyMap::Effect::PushKey: {
            auto* button = w.findChild<CalcBevelButton*>(QLatin1String(match.control));
            const KeyMethod method = MethodOf(match.control);
            // A typed key obeys the error state as a click does: a disabled key
            // does nothing.
            if (!button || !method || !button->isEnabled())
                return;
            // The action runs when the press ends, unless the key (and so its
            // window) is gone by then.
            button->Push([&] { actWithTypedModifiers([&w, method] { (w.*method)(); }); });
            return;
        }
        case KeyMap::Effect::PressButton: {
            const QPointer<QPushButton> button = w.findChild<QPushButton*>(QLatin1String(match.control));
            if (!button || !button->isEnabled())
                return;
            // The click runs the button's Action handler at once, in the order
            // of the keys; the pressed look follows for as long as a key press.
            actWithTypedModifiers([button] { button->click(); });
            if (!button)
                return;
            button->setDown(true);
            QTimer::singleShot(kPressedMilliseconds, button, [button] { button->setDown(false); });
            return;
        }
        }
    };
    handleKey();
    return false;
}

void CalcWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys typed into a text field belong to it, also those it passes on to
    // its window (Return, Escape, Control combinations).
    // A read-only field is only read: the keys it leaves go to the calculator.
    if (KeyboardFocus::TakesTyping(focusWidget())) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const QString text = KeyMap::KeyText(event->key(), event->modifiers(), event->text(), event->nativeScanCode());
    // The event tells which modifiers were held when the key was typed; the
    // keyboard may have been released since.
    const std::optional<Qt::KeyboardModifiers> before = platform().typedKeyModifiers;
    platform().typedKeyModifiers = event->modifiers();
    // A key's press waits in the event loop, where the window may be closed
    // and deleted.
    const QPointer<CalcWindow> self(this);
    for (const char32_t c : text.toUcs4()) {
        Event_KeyDown(QString::fromUcs4(&c, 1));
        if (!self)
            break;
    }
    platform().typedKeyModifiers = before;
    // The map never marks a key as handled.
    if (self)
        QMainWindow::keyPressEvent(event);
}
