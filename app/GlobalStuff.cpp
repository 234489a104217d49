#include "app/GlobalStuff.h"

#include "app/Resources.h"
#include "mainwindow/WindowPlacement.h"
#include "platform/InputHold.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace GlobalStuff {

const Sound* ChooseSoundFromNumber(int n)
{
    using Accessor = const Sound* (*)();
    static constexpr Accessor sounds[] = {Basso, Boop, Click, Clickclack, Kachick, Keybrd,
                                          Pop,   Thump, Tick, Type,       Typetty};
    if (n < 0 || n > 10)
        return nullptr;
    return sounds[n]();
}

bool RebuildDisplayFormats()
{
    const int n = NumberOfDecimals;
    const QString hashes(n, '#');
    const QString zeros(n > 0 ? n - 1 : 0, '0');
    const auto texts = [] {
        return std::array{NoExponentFormat, ExponentFormat, SmallPositiveNumber, SmallNegativeNumber};
    };
    const auto before = texts();
    NoExponentFormat = "-#." + hashes;
    ExponentFormat = "-#." + hashes + "e+";
    SmallPositiveNumber = "0." + zeros + "1";
    SmallNegativeNumber = "-0." + zeros + "1";
    return texts() != before;
}

}

namespace {

// Sets a window's content geometry. A window of fixed size gets the new size
// as its fixed size, since the user cannot resize it but the program can.
void applyGeometry(QWidget* window, const QRect& geometry)
{
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(geometry.size());
    window->setGeometry(geometry);
}

// A resize under way: its window and the content geometry it ends at.
struct Resize {
    QPointer<QWidget> window;
    QRect end;
    bool finished = false;
};

QList<Resize*>& resizesUnderWay()
{
    static QList<Resize*> all;
    return all;
}

// A few frames from the present geometry to the target, within about 100 ms,
// unless the resize is finished meanwhile.
void animate(Resize& resize, const QRect& target)
{
    const QPointer<QWidget>& window = resize.window;
    const QRect start = window->geometry();
    if (!window->isVisible() || target == start || !platform().animatesWindows())
        return;
    resizesUnderWay().append(&resize);
    const auto underWay = qScopeGuard([&resize] { resizesUnderWay().removeOne(&resize); });
    constexpr int frames = 6;
    constexpr int frameMs = 16;
    // A key typed behind the one that resizes acts on the window's final size:
    // one acting inside the frames would finish its own resize first, and this
    // one would then undo it.
    const InputHold::Wait inputWaits;
    QElapsedTimer clock;
    clock.start();
    // The window may be closed and deleted while the events of a frame run.
    for (int frame = 1; frame < frames && window && !resize.finished; ++frame) {
        const double t = double(frame) / frames;
        const auto mid = [t](int a, int b) { return a + int(std::lround((b - a) * t)); };
        applyGeometry(window, QRect(QPoint(mid(start.left(), target.left()), mid(start.top(), target.top())),
                                    QSize(std::max(1, mid(start.width(), target.width())),
                                          std::max(1, mid(start.height(), target.height())))));
        // Input waits until the window has its final size.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const qint64 due = qint64(frame) * frameMs;
        if (clock.elapsed() < due)
            QThread::msleep(ulong(due - clock.elapsed()));
    }
}

}

namespace GlobalStuff {

void SmoothResize(QWidget* window, int newWidth, int newHeight, int anchor)
{
    if (!window)
        return;
    // Top, Left, Width and Height are those of the window's content, as the
    // callers' sizes are; the frame around it moves with it.
    const QRect content = window->geometry();
    const QRect frame = window->frameGeometry();
    int top = content.top();
    int left = content.left();
    const int dW = newWidth - content.width();
    const int dH = newHeight - content.height();

    int frameTop = frame.top();
    int frameLeft = frame.left();
    int frameBottom = frame.top() + frame.height();
    int frameRight = frame.left() + frame.width();
    switch (anchor) {
    case 0:  // top-left held
        frameBottom += dH;
        frameRight += dW;
        break;
    case 1:  // top-right held
        frameLeft -= dW;
        frameBottom += dH;
        left -= dW;
        break;
    case 2:  // bottom-left held
        frameTop -= dH;
        frameRight += dW;
        top -= dH;
        break;
    case 3:  // bottom-right held
        frameTop -= dH;
        frameLeft -= dW;
        top -= dH;
        left -= dW;
        break;
    default:
        break;
    }

    // The animation goes to the frame with its corner held; only the final
    // place is then moved so that the whole window stays on its screen.
    const QMargins margins(content.left() - frame.left(), content.top() - frame.top(),
                           frame.right() - content.right(), frame.bottom() - content.bottom());
    Resize resize{window, WindowPlacement::KeptOnScreen(window, QRect(left, top, newWidth, newHeight), frame.center())};
    animate(resize, QRect(QPoint(frameLeft, frameTop), QPoint(frameRight - 1, frameBottom - 1)) - margins);
    if (!resize.window)
        return;

    applyGeometry(window, resize.end);
    window->update();
}

void FinishResize(QWidget* window)
{
    for (Resize* resize : resizesUnderWay()) {
        if (resize->window == window && !resize->finished) {
            resize->finished = true;
            applyGeometry(window, resize->end);
        }
    }
}

}
