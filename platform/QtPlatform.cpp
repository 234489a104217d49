#include "platform/QtPlatform.h"

#include <algorithm>

#include "platform/ClipboardText.h"
#include "platform/DialogParent.h"
#include "platform/MediaBackend.h"
#include "platform/ModuleEntry.h"
#include "platform/PrintBackend.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

QtPlatform::QtPlatform()
{
    clock.start();
}

QtPlatform::~QtPlatform()
{
    delete printBackend;
}

MediaBackend* QtPlatform::media()
{
    if (!mediaTried) {
        mediaTried = true;
        if (auto create = reinterpret_cast<CreateMediaBackend>(ModuleEntry("tallymoor-media", MediaBackendEntry)))
            mediaBackend = create();
    }
    return mediaBackend;
}

PrintBackend* QtPlatform::printing()
{
    if (!printTried) {
        printTried = true;
        if (auto create = reinterpret_cast<CreatePrintBackend>(ModuleEntry("tallymoor-print", PrintBackendEntry)))
            printBackend = create();
    }
    return printBackend;
}

void QtPlatform::playSound(const QString& filePath)
{
    // Without the module the program stays silent; every other step of a key runs.
    if (MediaBackend* backend = media())
        backend->playSound(filePath);
}

void QtPlatform::speak(const QString& text)
{
    if (MediaBackend* backend = media())
        backend->speak(text);
}

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::messageBox(const QString& text)
{
    const DialogParent parent;
    QMessageBox box(parent.Window());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QtPlatform::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

bool QtPlatform::pageSetup(QPageLayout& pageSetup)
{
    PrintBackend* backend = printing();
    return backend && backend->pageSetup(pageSetup);
}

PrintOutcome QtPlatform::printPages(const QPageLayout& pageSetup, const LayOutPages& layOut, const DrawPage& drawPage)
{
    PrintBackend* backend = printing();
    return backend ? backend->printPages(pageSetup, layOut, drawPage) : PrintOutcome();
}

QString QtPlatform::saveFileName(const QString& caption, const QString& defaultName)
{
    const DialogParent parent;
    QFileDialog dialog(parent.Window(), caption, defaultName, QStringLiteral("Text (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPlatform::clipboardText()
{
    return ClipboardText::PlainText(QGuiApplication::clipboard()->mimeData());
}

void QtPlatform::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

Qt::KeyboardModifiers QtPlatform::currentKeyModifiers()
{
    return QGuiApplication::queryKeyboardModifiers();
}

qint64 QtPlatform::ticks()
{
    return clock.elapsed() * 60 / 1000;
}

void QtPlatform::backgroundTasks()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

struct QtPlatform::Sleep {
    QEventLoop loop;
    // Set by the timer or wake(); an exit of the application leaves it unset.
    bool ended = false;
};

bool QtPlatform::sleepUntilTick(qint64 tick)
{
    // The first millisecond of the clock at which ticks() reads `tick`.
    const qint64 due = (tick * 1000 + 59) / 60;
    const qint64 left = due - clock.elapsed();
    if (left <= 0)
        return true;
    Sleep sleep;
    // A coarse timer may fire a few milliseconds early; the caller reads the
    // ticks again and sleeps for the rest.
    QTimer::singleShot(std::chrono::milliseconds(left), Qt::PreciseTimer, &sleep.loop, [&sleep] {
        sleep.ended = true;
        sleep.loop.quit();
    });
    sleeps.append(&sleep);
    // Once the application has been told to exit, exec() returns at once.
    sleep.loop.exec();
    sleeps.removeOne(&sleep);
    return sleep.ended;
}

void QtPlatform::wake()
{
    if (sleeps.isEmpty())
        return;
    sleeps.last()->ended = true;
    sleeps.last()->loop.quit();
}

QString QtPlatform::preferencesFolder()
{
    // ~/.config/Tallymoor, one folder for the program, not one per maker and program.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tallymoor");
    QDir().mkpath(folder);
    return folder;
}

QRect QtPlatform::availableScreenGeometry()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

QRect QtPlatform::availableScreenGeometryNear(const QPoint& point)
{
    QScreen* nearest = nullptr;
    qint64 nearestDistance = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const qint64 dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
        const qint64 dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (!nearest || distance < nearestDistance) {
            nearest = screen;
            nearestDistance = distance;
        }
    }
    return nearest ? nearest->availableGeometry() : availableScreenGeometry();
}

QDateTime QtPlatform::now()
{
    return QDateTime::currentDateTime();
}
