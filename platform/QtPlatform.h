#pragma once

#include "platform/Platform.h"

#include <QElapsedTimer>
#include <QList>

class MediaBackend;
class PrintBackend;

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    void playSound(const QString& filePath) override;
    void speak(const QString& text) override;
    void beep() override;
    void messageBox(const QString& text) override;
    void openUrl(const QString& url) override;
    bool pageSetup(QPageLayout& pageSetup) override;
    PrintOutcome printPages(const QPageLayout& pageSetup, const LayOutPages& layOut, const DrawPage& drawPage) override;
    QString saveFileName(const QString& caption, const QString& defaultName) override;
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    qint64 ticks() override;
    void backgroundTasks() override;
    bool sleepUntilTick(qint64 tick) override;
    void wake() override;
    QString preferencesFolder() override;
    QRect availableScreenGeometry() override;
    QRect availableScreenGeometryNear(const QPoint& point) override;
    QDateTime now() override;

protected:
    Qt::KeyboardModifiers currentKeyModifiers() override;

private:
    // The sound and speech module, loaded on first use; nullptr when it cannot be loaded.
    MediaBackend* media();
    // The page setup and printing module, loaded on first use; nullptr when it cannot be loaded.
    PrintBackend* printing();

    QElapsedTimer clock;
    // The sleeps under way, innermost last.
    struct Sleep;
    QList<Sleep*> sleeps;
    bool mediaTried = false;
    // Lives until the process ends: its sounds and voice belong to the application object.
    MediaBackend* mediaBackend = nullptr;
    bool printTried = false;
    PrintBackend* printBackend = nullptr;
};
