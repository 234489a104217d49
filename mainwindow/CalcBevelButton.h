#pragma once

#include "mainwindow/BevelButton.h"

#include <QString>
#include <functional>

// A calculator key. It chooses its bevel by its name when it opens, and Push
// shows it pressed for 7 ticks without acting.
//
// Order of key actions. Push sleeps in the event loop (the platform's
// sleepUntilTick), which may deliver events. So that keys clicked or
// typed quickly are handled in the order pressed and no key's action runs
// inside another key's wait, every key action goes through RunKeyAction:
//  - a click on a key is wired as RunKeyAction([] { <key>_Action(); });
//  - the keyboard handler starts with
//        if (CalcBevelButton::DeferKeyAction([=] { Event_KeyDown(key); }))
//            return true;
//    and then does Push() followed by the key's method, as before.
// While a Push is waiting (or deferred actions are still pending) an action is
// queued; the queue is run in order from the event loop once the wait is over,
// that is after the action of the key whose Push was waiting.
class CalcBevelButton : public BevelButton {
    Q_OBJECT
public:
    explicit CalcBevelButton(QWidget* parent = nullptr);

    // The Open event: bevel by name, normal for the two clear keys and the four
    // Stats-tab keys, rounded for every other key. Run once after the layout's
    // settings are applied.
    void Event_Open();

    // Shows the key pressed for 7 ticks, then released. Fires no action.
    // The events delivered meanwhile may close and delete the key and its
    // window: a caller that goes on afterwards checks them first.
    void Push();

    // Runs the action now, or queues it while a Push is waiting or earlier
    // queued actions have not run yet.
    static void RunKeyAction(std::function<void()> action);
    // Queues the action and returns true while actions must wait (see above);
    // returns false, queuing nothing, when the caller may go on at once.
    static bool DeferKeyAction(std::function<void()> action);
    // True while a Push is waiting.
    static bool IsWaiting();

private:
    static void ScheduleQueue();
    static void RunQueue();
};
