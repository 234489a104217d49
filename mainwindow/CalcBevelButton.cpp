#include "mainwindow/CalcBevelButton.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>

namespace {
int waitingPushes = 0;
bool draining = false;
bool scheduled = false;
std::deque<std::function<void()>> pendingActions;

bool mustDefer()
{
    return waitingPushes > 0 || (!pendingActions.empty() && !draining);
}
}

CalcBevelButton::CalcBevelButton(QWidget* parent) : BevelButton(parent) {}

void CalcBevelButton::Event_Open()
{
    static const QStringList normalBevelKeys = {"ButtonClear",        "ButtonClearEntry",   "ButtonFactorial",
                                                "CombinationsButton", "PermutationsButton", "ProbabilityButton"};
    setBevel(normalBevelKeys.contains(objectName(), Qt::CaseInsensitive) ? NormalBevel : RoundedBevel);
}

void CalcBevelButton::Push()
{
    QPointer<CalcBevelButton> self(this);
    setDown(true);
    repaint();
    ++waitingPushes;
    const qint64 start = platform().ticks();
    while (platform().ticks() < start + 7)
        platform().sleepUntilTick(start + 7);
    --waitingPushes;
    if (self) {
        setDown(false);
        repaint();
    }
    if (waitingPushes == 0 && !pendingActions.empty())
        ScheduleQueue();
}

bool CalcBevelButton::IsWaiting()
{
    return waitingPushes > 0;
}

void CalcBevelButton::RunKeyAction(std::function<void()> action)
{
    if (!DeferKeyAction(action))
        action();
}

bool CalcBevelButton::DeferKeyAction(std::function<void()> action)
{
    if (!mustDefer())
        return false;
    pendingActions.push_back(std::move(action));
    if (waitingPushes == 0)
        ScheduleQueue();
    return true;
}

void CalcBevelButton::ScheduleQueue()
{
    if (scheduled)
        return;
    scheduled = true;
    // Run from the event loop, so that the key whose Push just ended has its
    // own action run first.
    QTimer::singleShot(0, QCoreApplication::instance(), &CalcBevelButton::RunQueue);
}

void CalcBevelButton::RunQueue()
{
    scheduled = false;
    if (draining)
        return;
    draining = true;
    while (!pendingActions.empty() && waitingPushes == 0) {
        auto action = std::move(pendingActions.front());
        pendingActions.pop_front();
        action();
    }
    draining = false;
}
