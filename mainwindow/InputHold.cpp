#include "mainwindow/InputHold.h"

#include "platform/Platform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <memory>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <vector>

namespace {

using SystemEvents = QWindowSystemInterfacePrivate;
using SystemEvent = SystemEvents::WindowSystemEvent;

// A key's pressed look: the key shown pressed and what runs when it ends.
struct Look {
    QPointer<QAbstractButton> key;
    std::function<void()> action;
    bool ended = false;
};

// Input held back, in the order given. Either a key press that arrived during
// a look (or a release behind it) and where it was going: a window when the
// window system delivered it, a widget when code sent it. Or input that the
// window system brought while a Wait lived, kept as it came, to be delivered
// as the window system would have delivered it.
struct HeldInput {
    quint64 serial = 0;
    QPointer<QObject> receiver;
    std::unique_ptr<QKeyEvent> key;
    std::unique_ptr<SystemEvent> system;
    // Where a held key goes when its window has closed meanwhile (a sheet that
    // showed while the input waited): the window the sheet was on.
    QPointer<QWindow> fallback;
};

// A copy of the window system's input that a Wait holds back, or nothing for
// what goes on at once: a window's close and everything that is no input.
std::unique_ptr<SystemEvent> heldCopy(const SystemEvent& event)
{
    switch (event.type) {
    case SystemEvents::Key:
        return std::make_unique<SystemEvents::KeyEvent>(static_cast<const SystemEvents::KeyEvent&>(event));
    case SystemEvents::Mouse:
        return std::make_unique<SystemEvents::MouseEvent>(static_cast<const SystemEvents::MouseEvent&>(event));
    case SystemEvents::Wheel:
        return std::make_unique<SystemEvents::WheelEvent>(static_cast<const SystemEvents::WheelEvent&>(event));
    case SystemEvents::Enter:
        return std::make_unique<SystemEvents::EnterEvent>(static_cast<const SystemEvents::EnterEvent&>(event));
    case SystemEvents::Leave:
        return std::make_unique<SystemEvents::LeaveEvent>(static_cast<const SystemEvents::LeaveEvent&>(event));
    default:
        return nullptr;
    }
}

// The window a held input of the window system goes to.
QWindow* systemTarget(const SystemEvent& event)
{
    switch (event.type) {
    case SystemEvents::Enter:
        return static_cast<const SystemEvents::EnterEvent&>(event).enter;
    case SystemEvents::Leave:
        return static_cast<const SystemEvents::LeaveEvent&>(event).leave;
    default:
        return static_cast<const SystemEvents::UserEvent&>(event).window;
    }
}

// Watches the whole program's input while a look is under way, input is held
// or a Wait lives, so that nothing the user does acts inside a look or a wait.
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

    // The look whose wait is under way.
    Look* waiting = nullptr;
    bool quitting = false;
    // The key each Wait alive lets through (an empty one where none).
    std::vector<QKeyCombination> waits;

    // Whether a look must end without waiting: input that ends it is held
    // behind it, or a click is waiting for it.
    bool cutShort() const { return settling > 0 || std::any_of(held.begin(), held.end(), endsLook); }

    // Releases the key and runs its action, once.
    void end(Look& look)
    {
        if (look.ended)
            return;
        look.ended = true;
        if (waiting == &look) {
            waiting = nullptr;
            platform().wake();
        }
        if (!look.key)
            return;
        look.key->setDown(false);
        look.key->repaint();
        if (look.action)
            look.action();
    }

    void waitEnded(QKeyCombination passes)
    {
        waits.erase(std::find(waits.begin(), waits.end(), passes));
        if (waits.empty() && !held.empty())
            postHandOn();
    }

    void drop()
    {
        held.clear();
        if (Look* look = std::exchange(waiting, nullptr)) {
            look->ended = true;
            if (look->key) {
                look->key->setDown(false);
                look->key->repaint();
            }
            platform().wake();
        }
    }

    bool sendEvent(SystemEvent* event) override
    {
        if (holdsSystemInput() && !passesNow(*event)) {
            if (std::unique_ptr<SystemEvent> copy = heldCopy(*event)) {
                QWindow* target = systemTarget(*copy);
                hold({0, nullptr, nullptr, std::move(copy), target ? target->transientParent() : nullptr});
                return true;
            }
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return keyArrives(watched, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            return keyReleased(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            // A held click or wheel turn being handed on reaches its window
            // first; it comes after the input held before it, and before that
            // held behind it.
            if (watched->isWindowType() && std::exchange(pointerHandingOn, false))
                return false;
            // Spontaneous events at a widget were forwarded by its window,
            // which has been seen already.
            if (holding() && (watched->isWindowType() || !event->spontaneous()))
                settle();
            return false;
        case QEvent::Shortcut:
            handingOn = false;
            return false;
        default:
            return false;
        }
    }

private:
    std::deque<HeldInput> held;
    quint64 nextSerial = 0;
    int settling = 0;
    // A key press whose shortcut was kept from acting; the press follows.
    bool overrideSwallowed = false;
    // A held key is being handed on: its events pass until it reaches a
    // widget or a shortcut.
    bool handingOn = false;
    // A held click or wheel turn is being handed on.
    bool pointerHandingOn = false;
    bool handOnPosted = false;

    bool holding() const { return waiting || !held.empty(); }

    // While a Wait lives, and until what it held has gone on, the window
    // system's input queues up behind it, as it would behind a busy program.
    bool holdsSystemInput() const
    {
        return !quitting && (!waits.empty() || std::any_of(held.begin(), held.end(), [](const HeldInput& input) {
                                 return input.system != nullptr;
                             }));
    }

    bool passes(int key, Qt::KeyboardModifiers modifiers) const
    {
        const QKeyCombination typed(modifiers & ~Qt::KeypadModifier, Qt::Key(key));
        return std::any_of(waits.begin(), waits.end(),
                           [typed](QKeyCombination passing) { return passing != QKeyCombination() && passing == typed; });
    }
    bool passesNow(const SystemEvent& event) const
    {
        if (event.type != SystemEvents::Key)
            return false;
        const auto& key = static_cast<const SystemEvents::KeyEvent&>(event);
        return passes(key.key, key.modifiers);
    }
    bool passesNow(const HeldInput& input) const
    {
        return input.key ? passes(input.key->key(), input.key->modifiers()) : passesNow(*input.system);
    }

    static bool endsLook(const HeldInput& input)
    {
        if (input.key)
            return input.key->type() == QEvent::KeyPress;
        switch (input.system->type) {
        case SystemEvents::Key:
            return static_cast<const SystemEvents::KeyEvent&>(*input.system).keyType == QEvent::KeyPress;
        case SystemEvents::Mouse:
            return static_cast<const SystemEvents::MouseEvent&>(*input.system).buttonType != QEvent::MouseMove;
        case SystemEvents::Wheel:
            return true;
        default:
            return false;
        }
    }

    void hold(HeldInput input)
    {
        input.serial = nextSerial++;
        held.push_back(std::move(input));
        if (waiting)
            platform().wake();
        postHandOn();
    }

    bool keyArrives(QObject* watched, QKeyEvent* key)
    {
        const bool atWindow = watched->isWindowType();
        if (handingOn) {
            if (!atWindow && key->type() == QEvent::KeyPress)
                handingOn = false;
            return false;
        }
        // The key that stops what waits goes where it was going.
        if (passes(key->key(), key->modifiers()))
            return false;
        if (key->type() == QEvent::ShortcutOverride) {
            // Every key press asks its window first whether a shortcut may
            // take it: while holding, none may, and the press comes on.
            if (!atWindow || !holding())
                return false;
            key->accept();
            overrideSwallowed = true;
            return true;
        }
        if (!atWindow && key->spontaneous())
            return false;
        if (!std::exchange(overrideSwallowed, false) && !holding())
            return false;
        hold({0, watched, std::unique_ptr<QKeyEvent>(key->clone()), nullptr, nullptr});
        return true;
    }

    // A key's release ends no look (the pushed key's own release comes
    // during its look), but follows its press when that press is held.
    bool keyReleased(QObject* watched, QKeyEvent* key)
    {
        const bool atWindow = watched->isWindowType();
        if (handingOn) {
            if (!atWindow)
                handingOn = false;
            return false;
        }
        if (held.empty() || (!atWindow && key->spontaneous()) || passes(key->key(), key->modifiers()))
            return false;
        held.push_back({nextSerial++, watched, std::unique_ptr<QKeyEvent>(key->clone()), nullptr, nullptr});
        return true;
    }

    void postHandOn()
    {
        if (std::exchange(handOnPosted, true))
            return;
        QTimer::singleShot(0, this, [this] {
            handOnPosted = false;
            handOnHeldInput();
        });
    }

    void handOnHeldInput()
    {
        if (!waits.empty()) {
            handOnPassing();
            return;
        }
        while (!held.empty()) {
            // What runs next may start an event loop of its own: the input
            // behind it goes on there, unless a Wait holds it.
            postHandOn();
            if (waiting && endsLook(held.front())) {
                end(*waiting);
                continue;
            }
            HeldInput input = std::move(held.front());
            held.pop_front();
            handOn(input);
        }
    }

    // The keys that the Waits alive let through, out of turn.
    void handOnPassing()
    {
        for (;;) {
            const auto passing = std::find_if(held.begin(), held.end(), [this](const HeldInput& input) {
                return passesNow(input);
            });
            if (passing == held.end())
                return;
            HeldInput input = std::move(*passing);
            held.erase(passing);
            handOn(input);
        }
    }

    // Ends the look and hands on the input held before a click, which then
    // goes on; what is held behind the click waits for it.
    void settle()
    {
        if (!waits.empty())
            return;
        ++settling;
        const quint64 click = nextSerial;
        for (;;) {
            const bool before = !held.empty() && held.front().serial < click;
            if (waiting && (!before || endsLook(held.front()))) {
                end(*waiting);
                continue;
            }
            if (!before)
                break;
            HeldInput input = std::move(held.front());
            held.pop_front();
            handOn(input);
        }
        --settling;
    }

    void handOn(HeldInput& input)
    {
        if (input.system) {
            handOnSystemInput(input);
            return;
        }
        if (!input.receiver)
            return;
        QKeyEvent& press = *input.key;
        handingOn = true;
        auto* window = qobject_cast<QWindow*>(input.receiver.data());
        if (window && press.type() == QEvent::KeyPress) {
            // As the window system hands on a key: a shortcut may take it
            // (an application-wide one even from a window that a sheet
            // blocks), else the window, which gives it to its focus unless
            // a modal window blocks it.
            const bool shortcut = QWindowSystemInterface::handleShortcutEvent(
                window, press.timestamp(), press.key(), press.modifiers(), press.nativeScanCode(),
                press.nativeVirtualKey(), press.nativeModifiers(), press.text(), press.isAutoRepeat(), press.count());
            if (!shortcut && input.receiver)
                QCoreApplication::sendEvent(input.receiver, &press);
        } else {
            QCoreApplication::sendEvent(input.receiver, &press);
        }
        handingOn = false;
    }

    void handOnSystemInput(HeldInput& input)
    {
        SystemEvent& event = *input.system;
        QWindow* target = systemTarget(event);
        if (event.type == SystemEvents::Key) {
            // A key typed into a sheet that has closed since goes to the
            // window it was on, as it would have once the sheet had gone.
            auto& key = static_cast<SystemEvents::KeyEvent&>(event);
            if ((!target || !target->isVisible()) && input.fallback)
                key.window = input.fallback;
            if (!key.window)
                return;
            handingOn = true;
            QGuiApplicationPrivate::processWindowSystemEvent(&event);
            handingOn = false;
            return;
        }
        // The pointer's input belongs to the place it was given on.
        if (!target || !target->isVisible())
            return;
        pointerHandingOn = true;
        QGuiApplicationPrivate::processWindowSystemEvent(&event);
        pointerHandingOn = false;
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
    if (input.waiting)
        input.end(*input.waiting);
    Look look{&key, action};
    key.setDown(true);
    key.repaint();
    input.waiting = &look;
    const qint64 start = platform().ticks();
    while (!look.ended && !input.cutShort() && platform().ticks() < start + ticks) {
        if (!platform().sleepUntilTick(start + ticks))
            break;
    }
    input.end(look);
}

void SetQuitting(bool quitting)
{
    Hold& input = Hold::instance();
    input.quitting = quitting;
    if (quitting)
        input.drop();
}

Wait::Wait(QKeyCombination passes) : passes(passes)
{
    Hold::instance().waits.push_back(passes);
}

Wait::~Wait()
{
    Hold::instance().waitEnded(passes);
}

}
