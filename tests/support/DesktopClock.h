#pragma once

#include "platform/QtPlatform.h"

#include <QStringList>
#include <QTemporaryDir>

// The desktop's own clock and sleep, and its animated resizes; sound, speech,
// message boxes and the clipboard are only recorded, and the sleeps entered
// counted.
class DesktopClock : public QtPlatform {
public:
    DesktopClock() : previous(&platform()) { setPlatform(this); }
    ~DesktopClock() override { setPlatform(previous); }

    void playSound(const QString&) override {}
    void speak(const QString&) override {}
    void beep() override {}
    void messageBox(const QString& text) override { messages.append(text); }
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    QString preferencesFolder() override { return folder.path(); }
    bool animatesWindows() override { return true; }
    auto sleepUntilTick(qint64 tick) -> decltype(QtPlatform::sleepUntilTick(tick)) override
    {
        ++sleeps;
        return QtPlatform::sleepUntilTick(tick);
    }

    int sleeps = 0;
    QString clipboard;
    QStringList messages;
    QTemporaryDir folder;

private:
    Platform* previous;
};
