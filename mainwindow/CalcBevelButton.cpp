#include "mainwindow/CalcBevelButton.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <memory>
#include <qpa/qwindowsysteminterface.h>

namespace {

// A key's pressed look: the key shown pressed and what runs when it ends.
struct Look {
    QPointer<CalcBevelButton> key;
    std::function<void()> action;
    bool ended = false;
};

// A key press that arrived during a look (or a release behind it), and
// where it was going: a window when the window system delivered it, a widget
// when code sent it.
struct HeldKey {
    QPointer<QObject> receiver;
    std::unique_ptr<QKeyEvent> event;
};

// Watches the whole program's input while a look is under way or keys are
// held, so that nothing the user does acts inside a look.
class InputDuringLook : public QObject {
public:
    static InputDuringLook& instance()
    {
        static auto* input = [] {
            auto* created = new InputDuringLook;
            QCoreApplication::instance()->installEventFilter(created);
            return created;
        }();
        return *input;
    }

    // The look whose wait is under way.
    Look* waiting = nullptr;
    bool quitting = false;
    // The HeldKeysWait alive.
    int keysWait = 0;

    // Whether a look must end without waiting: keys are held behind it, or a
    // click is waiting for them all.
    bool cutShort() const
    {
        return settling > 0 || std::any_of(held.begin(), held.end(), [](const HeldKey& key) {
                   return key.event->type() == QEvent::KeyPress;
               });
    }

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

    void keysWaitEnded()
    {
        if (--keysWait == 0 && !held.empty())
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
    std::deque<HeldKey> held;
    int settling = 0;
    // A key press whose shortcut was kept from acting; the press follows.
    bool overrideSwallowed = false;
    // A held key is being handed on: its events pass until it reaches a
    // widget or a shortcut.
    bool handingOn = false;
    bool handOnPosted = false;

    bool holding() const { return waiting || !held.empty(); }

    bool keyArrives(QObject* watched, QKeyEvent* key)
    {
        const bool atWindow = watched->isWindowType();
        if (handingOn) {
            if (!atWindow && key->type() == QEvent::KeyPress)
                handingOn = false;
            return false;
        }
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
        held.push_back({watched, std::unique_ptr<QKeyEvent>(key->clone())});
        if (waiting)
            platform().wake();
        postHandOn();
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
        if (held.empty() || (!atWindow && key->spontaneous()))
            return false;
        held.push_back({watched, std::unique_ptr<QKeyEvent>(key->clone())});
        return true;
    }

    void postHandOn()
    {
        if (std::exchange(handOnPosted, true))
            return;
        QTimer::singleShot(0, this, [this] {
            handOnPosted = false;
            handOnHeldKeys();
        });
    }

    void handOnHeldKeys()
    {
        if (keysWait > 0)
            return;
        while (!held.empty()) {
            // What runs next may start an event loop of its own (a long
            // computation that lets events run): the keys behind it go on
            // there, as they would have arrived there.
            postHandOn();
            if (waiting && held.front().event->type() == QEvent::KeyPress) {
                end(*waiting);
                continue;
            }
            HeldKey key = std::move(held.front());
            held.pop_front();
            handOn(key);
        }
    }

    // Hands on everything held, in order, before a click goes on.
    void settle()
    {
        ++settling;
        while (holding()) {
            if (waiting && (held.empty() || held.front().event->type() == QEvent::KeyPress)) {
                end(*waiting);
                continue;
            }
            HeldKey key = std::move(held.front());
            held.pop_front();
            handOn(key);
        }
        --settling;
    }

    void handOn(HeldKey& key)
    {
        if (!key.receiver)
            return;
        QKeyEvent& press = *key.event;
        handingOn = true;
        auto* window = qobject_cast<QWindow*>(key.receiver.data());
        if (window && press.type() == QEvent::KeyPress) {
            // As the window system hands on a key: a shortcut may take it
            // (an application-wide one even from a window that a sheet
            // blocks), else the window, which gives it to its focus unless
            // a modal window blocks it.
            const bool shortcut = QWindowSystemInterface::handleShortcutEvent(
                window, press.timestamp(), press.key(), press.modifiers(), press.nativeScanCode(),
                press.nativeVirtualKey(), press.nativeModifiers(), press.text(), press.isAutoRepeat(), press.count());
            if (!shortcut && key.receiver)
                QCoreApplication::sendEvent(key.receiver, &press);
        } else {
            QCoreApplication::sendEvent(key.receiver, &press);
        }
        handingOn = false;
    }
};

}  // namespace

CalcBevelButton::CalcBevelButton(QWidget* parent) : BevelButton(parent) {}

void CalcBevelButton::Event_Open()
{
    static const QStringList normalBevelKeys = {"ButtonClear",        "ButtonClearEntry",   "ButtonFactorial",
                                                "CombinationsButton", "PermutationsButton", "ProbabilityButton"};
    setBevel(normalBevelKeys.contains(objectName(), Qt::CaseInsensitive) ? NormalBevel : RoundedBevel);
}

void CalcBevelButton::Push(const std::function<void()>& action)
{
    InputDuringLook& input = InputDuringLook::instance();
    if (input.quitting)
        return;
    // A key pushed while another key's look waits (from an event of that
    // wait) comes after it: that look ends first.
    if (input.waiting)
        input.end(*input.waiting);
    Look look{this, action};
    setDown(true);
    repaint();
    input.waiting = &look;
    const qint64 start = platform().ticks();
    while (!look.ended && !input.cutShort() && platform().ticks() < start + 7) {
        if (!platform().sleepUntilTick(start + 7))
            break;
    }
    input.end(look);
}

CalcBevelButton::HeldKeysWait::HeldKeysWait()
{
    ++InputDuringLook::instance().keysWait;
}

CalcBevelButton::HeldKeysWait::~HeldKeysWait()
{
    InputDuringLook::instance().keysWaitEnded();
}

void CalcBevelButton::SetQuitting(bool quitting)
{
    InputDuringLook& input = InputDuringLook::instance();
    input.quitting = quitting;
    if (quitting)
        input.drop();
}
