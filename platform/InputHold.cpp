#include "platform/InputHold.h"

#include "platform/Platform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

// Qt's private API, checked on Qt 6.4 only: the window system's event queue
// and the delivery of its events (to hold the user's input in front of the
// toolkit and hand it on later as the window system would have delivered
// it), where the pointer was last, the key mapper (to match a key as
// shortcuts match it), and whether a sheet blocks a window.
#include <private/qguiapplication_p.h>
#include <private/qkeymapper_p.h>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

QT_BEGIN_NAMESPACE
// The widget that took the last button press: a release goes to it. Qt 6.4
// exports it, without a header.
extern Q_WIDGETS_EXPORT QWidget* qt_button_down;
QT_END_NAMESPACE

namespace {

using SystemEvents = QWindowSystemInterfacePrivate;
using SystemEvent = SystemEvents::WindowSystemEvent;

// How long the next held input waits at most for a window to show, become
// active or give the keyboard back.
constexpr int SettleMs = 250;
constexpr int SettlePollMs = 5;
// A window manager makes windows active one request at a time: a window shown
// and then another made active become active in turn, a moment apart. The
// keyboard has come to rest once it has stayed in one window this long.
constexpr int KeyboardStillMs = 50;

// A key's pressed look: the key shown pressed and what runs when it ends.
struct Look {
    QPointer<QAbstractButton> key;
    std::function<void()> action;
    bool ended = false;
};

// One input held back, to be handed on in its turn.
class HeldInput {
public:
    virtual ~HeldInput() = default;
    // A press of a key or a button, or a wheel turn: what ends a look.
    virtual bool endsLook() const = 0;
    // The key, when this is a key's press or release.
    virtual const QKeyEvent* key() const = 0;
    virtual void handOn() = 0;
};

// The window system's input, kept as it came and delivered as the window
// system would have delivered it.
class SystemInput : public HeldInput {
public:
    explicit SystemInput(std::unique_ptr<SystemEvent> event) : event(std::move(event))
    {
        if (this->event->type != SystemEvents::Key)
            return;
        const auto& k = static_cast<const SystemEvents::KeyEvent&>(*this->event);
        asKey = std::make_unique<QKeyEvent>(k.keyType, k.key, k.modifiers, k.nativeScanCode, k.nativeVirtualKey,
                                            k.nativeModifiers, k.unicode, k.repeat, k.repeatCount);
    }

    // A copy of what is held, or nothing for what goes on at once: a
    // window's close and everything that is no input.
    static std::unique_ptr<HeldInput> heldCopy(const SystemEvent& event)
    {
        switch (event.type) {
        case SystemEvents::Key:
            return make<SystemEvents::KeyEvent>(event);
        case SystemEvents::Mouse:
            return make<SystemEvents::MouseEvent>(event);
        case SystemEvents::Wheel:
            return make<SystemEvents::WheelEvent>(event);
        case SystemEvents::Enter:
            return make<SystemEvents::EnterEvent>(event);
        case SystemEvents::Leave:
            return make<SystemEvents::LeaveEvent>(event);
        default:
            return nullptr;
        }
    }

    bool endsLook() const override
    {
        switch (event->type) {
        case SystemEvents::Key:
            return asKey->type() == QEvent::KeyPress;
        case SystemEvents::Mouse: {
            const QEvent::Type type = static_cast<const SystemEvents::MouseEvent&>(*event).buttonType;
            return type == QEvent::MouseButtonPress || type == QEvent::NonClientAreaMouseButtonPress;
        }
        case SystemEvents::Wheel:
            return true;
        default:
            return false;
        }
    }

    const QKeyEvent* key() const override { return asKey.get(); }

    void handOn() override
    {
        if (event->type == SystemEvents::Key) {
            // As the window system hands on a key typed now: to the window
            // with the keyboard, or where none has it, to the window under the
            // pointer.
            auto& key = static_cast<SystemEvents::KeyEvent&>(*event);
            QWindow* keyboard = QGuiApplication::focusWindow();
            if (!keyboard || !keyboard->isVisible())
                keyboard = QGuiApplication::topLevelAt(QGuiApplicationPrivate::lastCursorPosition.toPoint());
            if (!keyboard)
                return;
            key.window = keyboard;
        } else if (!event->nullWindow()) {
            // The pointer's input belongs to the place it was given on.
            QWindow* target = window();
            if (!target || !target->isVisible())
                return;
        }
        QGuiApplicationPrivate::processWindowSystemEvent(event.get());
    }

private:
    template <class Event>
    static std::unique_ptr<HeldInput> make(const SystemEvent& event)
    {
        return std::make_unique<SystemInput>(std::make_unique<Event>(static_cast<const Event&>(event)));
    }

    QWindow* window() const
    {
        switch (event->type) {
        case SystemEvents::Enter:
            return static_cast<const SystemEvents::EnterEvent&>(*event).enter;
        case SystemEvents::Leave:
            return static_cast<const SystemEvents::LeaveEvent&>(*event).leave;
        default:
            return static_cast<const SystemEvents::UserEvent&>(*event).window;
        }
    }

    std::unique_ptr<SystemEvent> event;
    std::unique_ptr<QKeyEvent> asKey;
};

// A key that code sent or posted to a widget, and that widget.
class SentKey : public HeldInput {
public:
    SentKey(QObject* receiver, const QKeyEvent& key) : receiver(receiver), event(key.clone()) {}

    bool endsLook() const override { return event->type() == QEvent::KeyPress; }
    const QKeyEvent* key() const override { return event.get(); }

    void handOn() override
    {
        if (receiver)
            QCoreApplication::sendEvent(receiver, event.get());
    }

private:
    QPointer<QObject> receiver;
    std::unique_ptr<QKeyEvent> event;
};

// The windows that show and the one with the keyboard, to tell what input has
// changed of them.
struct Scene {
    QList<QPointer<QWindow>> shown;
    QPointer<QWindow> keyboard;

    static Scene now()
    {
        Scene scene;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible())
                scene.shown.append(window);
        scene.keyboard = QGuiApplication::focusWindow();
        return scene;
    }
};

QList<QKeyCombination> toolkitPossibleKeys(const QKeyEvent& key)
{
    QList<QKeyCombination> keys;
    for (const int combined : QKeyMapper::possibleKeys(const_cast<QKeyEvent*>(&key)))
        keys.append(QKeyCombination::fromCombined(combined));
    return keys;
}

// Watches the whole program's input while it is held, so that nothing the
// user does acts inside a look or a wait, or ahead of input given before it.
class Hold : public QObject, public QWindowSystemEventHandler {
public:
    static Hold& instance()
    {
        static auto* hold = [] {
            auto* created = new Hold;
            QCoreApplication::instance()->installEventFilter(created);
            SystemEvents::installWindowSystemEventHandler(created);
            return created;
        }();
        return *hold;
    }

    // The look under way.
    Look* look = nullptr;
    bool quitting = false;
    std::vector<InputHold::Wait*> waits;
    InputHold::PossibleKeys possibleKeys = toolkitPossibleKeys;

    // A look ends without waiting once input that ends it is next in turn.
    bool lookCutShort() const { return !held.empty() && held.front()->endsLook(); }

    // Releases the key and runs its action, once.
    void finish(Look& look)
    {
        if (look.ended)
            return;
        look.ended = true;
        if (this->look == &look) {
            this->look = nullptr;
            platform().wake();
        }
        if (!look.key)
            return;
        look.key->setDown(false);
        look.key->repaint();
        // The input held behind the key goes on once its action has acted.
        settleFrom(Scene::now());
        if (look.action)
            look.action();
    }

    void waitBegins(InputHold::Wait& wait)
    {
        if (waits.empty()) {
            waitScene = Scene::now();
            pressedBeforeWait = qt_button_down;
        }
        waits.push_back(&wait);
        if (!wait.stop)
            return;
        // The key that stops it may have been pressed already.
        bool stopped = false;
        for (auto input = held.begin(); input != held.end();) {
            if ((*input)->key() && stopsWait(*(*input)->key(), wait)) {
                input = held.erase(input);
                stopped = true;
            } else {
                ++input;
            }
        }
        if (stopped || quitting)
            wait.stop();
    }

    void waitEnds(InputHold::Wait& wait)
    {
        waits.erase(std::find(waits.begin(), waits.end(), &wait));
        if (!waits.empty())
            return;
        // A sheet shown meanwhile took the widget that a button was pressed
        // on before the wait: its release, held, still belongs to it.
        if (!qt_button_down && pressedBeforeWait && QGuiApplication::mouseButtons() != Qt::NoButton)
            qt_button_down = pressedBeforeWait;
        pressedBeforeWait = nullptr;
        settleFrom(waitScene);
    }

    void quit()
    {
        quitting = true;
        held.clear();
        settling = false;
        if (Look* ending = std::exchange(look, nullptr)) {
            ending->ended = true;
            if (ending->key) {
                ending->key->setDown(false);
                ending->key->repaint();
            }
            platform().wake();
        }
        for (InputHold::Wait* wait : std::vector(waits))
            if (wait->stop)
                wait->stop();
    }

    bool sendEvent(SystemEvent* event) override
    {
        if (!quitting) {
            if (event->type == SystemEvents::Close && closeBlockedWindow(*event))
                return true;
            if (holdingSystemInput()) {
                if (std::unique_ptr<HeldInput> copy = SystemInput::heldCopy(*event)) {
                    hold(std::move(copy));
                    return true;
                }
            }
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Keys that the window system brought were held before the toolkit
        // saw them; these are keys that code sends.
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || event->spontaneous() || quitting || !holding() || sentByTheHandOn())
            return false;
        hold(std::make_unique<SentKey>(watched, *static_cast<QKeyEvent*>(event)));
        return true;
    }

private:
    std::deque<std::unique_ptr<HeldInput>> held;
    // The input being handed on, and what held input when it began.
    struct HandingOn {
        Look* look;
        std::size_t waits;
    };
    std::optional<HandingOn> handingOn;
    bool stepPosted = false;
    // Input has gone on (or a look's action has run, or a wait has ended),
    // and the next held input waits until it has acted.
    bool settling = false;
    quint64 settleRound = 0;
    Scene settleScene;
    QElapsedTimer settleClock;
    // Where the keyboard was last seen during the settle, and since when
    // (not started while it has not moved).
    QPointer<QWindow> keyboardSeen;
    QElapsedTimer keyboardStill;
    Scene waitScene;
    QPointer<QWidget> pressedBeforeWait;

    bool holding() const { return look || !waits.empty() || !held.empty(); }
    // The window system's input given while what went on before it has not
    // yet acted (a window it showed is not active yet) waits its turn too, as
    // the input does that the window system kept back during a wait and
    // brings when it ends.
    bool holdingSystemInput() const { return holding() || settling; }

    bool stopsWait(const QKeyEvent& key, const InputHold::Wait& wait) const
    {
        if (key.type() != QEvent::KeyPress || !wait.stop)
            return false;
        // As shortcuts match: what the layout offers for the key, also
        // without the keypad's modifier.
        for (const QKeyCombination offered : possibleKeys(key)) {
            const QKeyCombination offPad(offered.keyboardModifiers() & ~Qt::KeypadModifier, offered.key());
            if (offered == wait.stopKey || offPad == wait.stopKey)
                return true;
        }
        return false;
    }

    // The key that stops a wait stops it at once and goes no further.
    bool stopsAWait(const HeldInput& input)
    {
        if (!input.key())
            return false;
        bool stopped = false;
        for (InputHold::Wait* wait : std::vector(waits)) {
            if (stopsWait(*input.key(), *wait)) {
                wait->stop();
                stopped = true;
            }
        }
        return stopped;
    }

    // A window's close during a wait acts at once; the toolkit would refuse
    // it to a window that a sheet shown meanwhile blocks.
    bool closeBlockedWindow(const SystemEvent& event)
    {
        QWindow* window = static_cast<const SystemEvents::CloseEvent&>(event).window;
        if (waits.empty() || !window || !QWindowPrivate::get(window)->blockedByModalWindow)
            return false;
        window->close();
        return true;
    }

    void hold(std::unique_ptr<HeldInput> input)
    {
        if (stopsAWait(*input))
            return;
        held.push_back(std::move(input));
        if (look && lookCutShort())
            platform().wake();
        postStep();
    }

    void postStep()
    {
        if (std::exchange(stepPosted, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                stepPosted = false;
                step();
            },
            Qt::QueuedConnection);
    }

    // Hands on the next held input, if it is its turn.
    void step()
    {
        if (quitting || settling || !waits.empty() || held.empty())
            return;
        if (look && lookCutShort()) {
            // The look ends; its action goes first, and the hand-on goes on
            // once that has acted.
            platform().wake();
            return;
        }
        std::unique_ptr<HeldInput> input = std::move(held.front());
        held.pop_front();
        settleFrom(Scene::now());
        const std::optional<HandingOn> outer = std::exchange(handingOn, HandingOn{look, waits.size()});
        input->handOn();
        handingOn = outer;
    }

    // A key that the input being handed on sends on as it acts (an open
    // menu passes a key it does not use to the menu bar), and the key being
    // handed on itself: part of that input, not behind it. Unless a look or a
    // wait has begun since, which holds what comes during it.
    bool sentByTheHandOn() const
    {
        return handingOn && handingOn->look == look && handingOn->waits == waits.size();
    }

    void settleFrom(const Scene& before)
    {
        settling = true;
        settleScene = before;
        settleClock.start();
        keyboardSeen = QGuiApplication::focusWindow();
        keyboardStill.invalidate();
        const quint64 round = ++settleRound;
        // Posted behind every event posted so far.
        QMetaObject::invokeMethod(
            this, [this, round] { checkSettled(round); }, Qt::QueuedConnection);
    }

    void checkSettled(quint64 round)
    {
        if (round != settleRound || !settling)
            return;
        if (QGuiApplication::focusWindow() != keyboardSeen) {
            keyboardSeen = QGuiApplication::focusWindow();
            keyboardStill.start();
        }
        const bool keyboardAtRest = !keyboardStill.isValid() || keyboardStill.elapsed() >= KeyboardStillMs;
        if (!(hasActed() && keyboardAtRest) && settleClock.elapsed() < SettleMs) {
            QTimer::singleShot(SettlePollMs, this, [this, round] { checkSettled(round); });
            return;
        }
        settling = false;
        step();
    }

    // Whether what went on has shown its windows, and the keyboard is where
    // the window system would have it by now.
    bool hasActed() const
    {
        QWindow* keyboard = QGuiApplication::focusWindow();
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->isVisible() || settleScene.shown.contains(window) || window->type() == Qt::ToolTip)
                continue;
            // A menu or a pop-up list is open once it shows; it takes the
            // keys without becoming the active window.
            if (window->type() == Qt::Popup) {
                if (!window->isExposed())
                    return false;
            } else if (keyboard != window) {
                return false;
            }
        }
        return !settleScene.keyboard || (keyboard && keyboard->isVisible());
    }
};

}  // namespace

namespace InputHold {

void PressedLook(QAbstractButton& key, int ticks, const std::function<void()>& action)
{
    Hold& input = Hold::instance();
    if (input.quitting)
        return;
    // A key pushed while another key's look waits (from an event of that
    // wait) comes after it: that look ends first.
    if (input.look)
        input.finish(*input.look);
    Look look{&key, action};
    key.setDown(true);
    key.repaint();
    input.look = &look;
    const qint64 start = platform().ticks();
    while (!look.ended && !input.lookCutShort() && platform().ticks() < start + ticks) {
        if (!platform().sleepUntilTick(start + ticks))
            break;
    }
    input.finish(look);
}

void SetQuitting(bool quitting)
{
    Hold& input = Hold::instance();
    if (quitting)
        input.quit();
    else
        input.quitting = false;
}

Wait::Wait() : Wait({}, {}) {}

Wait::Wait(QKeyCombination stopKey, std::function<void()> stop) : stopKey(stopKey), stop(std::move(stop))
{
    Hold::instance().waitBegins(*this);
}

Wait::~Wait()
{
    Hold::instance().waitEnds(*this);
}

void SetPossibleKeys(PossibleKeys possibleKeys)
{
    Hold::instance().possibleKeys = possibleKeys ? std::move(possibleKeys) : toolkitPossibleKeys;
}

}
