/*
 * Builds the sheet offered when a newer version is published: an icon, two messages, and Download
 * and Later buttons. Download opens the download page in the browser and accepts, while Later
 * rejects. The static current pointer tracks the open sheet for Show and existing and is cleared
 * when the sheet finishes.
 */
#include "net/VersionUpdateDownloadWindow.h"

#include "app/WebAddresses.h"
#include "mainwindow/Controls.h"
#include "platform/Platform.h"

#include <QPainter>

QPointer<VersionUpdateDownloadWindow> VersionUpdateDownloadWindow::current;

VersionUpdateDownloadWindow::VersionUpdateDownloadWindow(QWidget* window)
    : Sheet(window, QStringLiteral("VersionUpdateDownloadWindow"), 379, 150)
{
    using namespace Controls;
    setWindowTitle(QStringLiteral("New Version Available"));
    const QFont font = fontFor(systemFamily, 12);
    Canvas2 = place<QLabel>(this, QStringLiteral("Canvas2"), 31, 24, 48, 48);
    Canvas2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Canvas2->setAccessibleName(QStringLiteral("Tallymoor icon"));
    // The icon is loaded at once; if Tallymoor48x48icon returns null the label stays empty.
    Canvas2_Open();

    InstructionsMessage =
        label(this, QStringLiteral("InstructionsMessage"),
              QStringLiteral("Click the Download button to open the download page in your web browser."),
              QRect(89, 51, 260, 50), font, Qt::AlignLeft);
    InstructionsMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    InstructionsMessage->setWordWrap(true);

    ButtonCancel = pushButton(this, QStringLiteral("ButtonCancel"), QStringLiteral("Later"), QRect(207, 106, 69, 20), font);
    ButtonDownload =
        pushButton(this, QStringLiteral("ButtonDownload"), QStringLiteral("Download"), QRect(104, 106, 90, 20), font);
    ButtonDownload->setAutoDefault(true);
    // Download is the default button, so Return opens the page.
    ButtonDownload->setDefault(true);

    // Wider than designed: the desktop's font needs the room for the whole line.
    VersionMessage = label(this, QStringLiteral("VersionMessage"),
                           QStringLiteral("A new version of Tallymoor is now available!"), QRect(89, 19, 280, 20), font,
                           Qt::AlignLeft);

    // Escape closes the sheet like "Later" (QDialog's reject).
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonDownload, &QPushButton::clicked, this, &VersionUpdateDownloadWindow::ButtonDownload_Action);
    connect(this, &QDialog::finished, this, [] { current = nullptr; });
}

void VersionUpdateDownloadWindow::Canvas2_Open()
{
    const Picture* icon = Tallymoor48x48icon();
    if (!icon)
        return;
    // Drawing the icon onto a transparent ARGB32 canvas gives the image an alpha channel whatever
    // its own format, before MakeWhiteTransparent works on the member picture p.
    QImage image(icon->image.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, 0, icon->image);
    painter.end();
    p.image = image;
    MakeWhiteTransparent(p);
    Canvas2->setPixmap(QPixmap::fromImage(p.image));
}

void VersionUpdateDownloadWindow::ButtonDownload_Action()
{
    platform().openUrl(WebAddresses::DownloadPage());
    // The sheet closes right after the page is requested, and finished then clears current.
    accept();
}

void VersionUpdateDownloadWindow::Show(QWidget* window)
{
    Sheet::Single<VersionUpdateDownloadWindow>(current, [window] { return new VersionUpdateDownloadWindow(window); })
        .ShowWithin();
}

VersionUpdateDownloadWindow* VersionUpdateDownloadWindow::existing()
{
    return current;
}
