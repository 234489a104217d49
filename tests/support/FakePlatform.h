#pragma once

#include "platform/Platform.h"

#include <QStringList>

// Records what the program played, spoke, showed, opened and printed, and lets a
// test set the modifier keys, the clock, the screen and the preferences folder.
// Installs itself on construction and restores the previous platform on destruction.
class FakePlatform : public Platform {
public:
    FakePlatform();
    ~FakePlatform() override;

    void playSound(const QString& filePath) override { sounds.append(filePath); }
    void speak(const QString& text) override { spoken.append(text); }
    void beep() override { ++beeps; }
    void messageBox(const QString& text) override { messages.append(text); }
    void openUrl(const QString& url) override { urls.append(url); }
    bool pageSetup(QString& pageSetupText) override;
    bool printDocument(const QTextDocument& document, const QString& pageSetupText) override;
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    Qt::KeyboardModifiers keyModifiers() override { return modifiers; }
    // Each reading advances the clock by one tick, so busy waits end quickly.
    qint64 ticks() override { return tickCount++; }
    void backgroundTasks() override;
    QString preferencesFolder() override { return prefsFolder; }
    QRect availableScreenGeometry() override { return screen; }
    QDateTime now() override { return clock; }

    QStringList sounds;
    QStringList spoken;
    int beeps = 0;
    QStringList messages;
    QStringList urls;
    QStringList printed;  // plain text of each printed document
    QStringList printedPageSetups;
    bool acceptPrintDialogs = true;
    QString pageSetupResult = "0;0;10;10;10;10";
    QString clipboard;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    qint64 tickCount = 0;
    QString prefsFolder;
    QRect screen{0, 0, 1280, 800};
    QDateTime clock{QDate(2026, 12, 12), QTime(12, 0)};

private:
    Platform* previous = nullptr;
};
