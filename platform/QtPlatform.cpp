#include "platform/QtPlatform.h"

#include "platform/MediaBackend.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QLibrary>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

QtPlatform::QtPlatform()
{
    clock.start();
}

QtPlatform::~QtPlatform() = default;

MediaBackend* QtPlatform::media()
{
    if (!mediaTried) {
        mediaTried = true;
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/tallymoor/tallymoor-media"));
        if (auto create = reinterpret_cast<CreateMediaBackend>(module.resolve(MediaBackendEntry)))
            mediaBackend = create();
    }
    return mediaBackend;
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
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QtPlatform::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

namespace {
// The page-setup text holds the page layout as "orientation;paperId;left;top;right;bottom".
void applyPageSetup(QPrinter& printer, const QString& text)
{
    const QStringList parts = text.split(';');
    if (parts.size() != 6)
        return;
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(parts[0] == "1" ? QPageLayout::Landscape : QPageLayout::Portrait);
    layout.setPageSize(QPageSize(QPageSize::PageSizeId(parts[1].toInt())));
    layout.setMargins(QMarginsF(parts[2].toDouble(), parts[3].toDouble(), parts[4].toDouble(), parts[5].toDouble()));
    printer.setPageLayout(layout);
}

QString pageSetupText(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF m = layout.margins();
    return QStringList{QString::number(layout.orientation() == QPageLayout::Landscape ? 1 : 0),
                       QString::number(int(layout.pageSize().id())), QString::number(m.left()),
                       QString::number(m.top()), QString::number(m.right()), QString::number(m.bottom())}
        .join(';');
}
}

bool QtPlatform::pageSetup(QString& text)
{
    QPrinter printer;
    applyPageSetup(printer, text);
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = pageSetupText(printer);
    return true;
}

QSizeF QtPlatform::pageSetupSize(const QString& text)
{
    QPrinter printer;
    applyPageSetup(printer, text);
    return printer.pageLayout().paintRect(QPageLayout::Point).size();
}

bool QtPlatform::printPages(const QString& text, int pageCount,
                            const std::function<void(QPainter& painter, int page)>& drawPage)
{
    QPrinter printer;
    applyPageSetup(printer, text);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0)
            printer.newPage();
        painter.save();
        drawPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

QString QtPlatform::saveFileName(const QString& caption, const QString& defaultName)
{
    QFileDialog dialog(QApplication::activeWindow(), caption, defaultName, QStringLiteral("Text (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPlatform::clipboardText()
{
    return QGuiApplication::clipboard()->text();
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

QString QtPlatform::preferencesFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return folder;
}

QRect QtPlatform::availableScreenGeometry()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

QDateTime QtPlatform::now()
{
    return QDateTime::currentDateTime();
}
