/*
 * Stands in for the platform in tests: it records what the program asks for and answers from
 * fields the test sets. Construction makes this instance current and remembers the FakePlatform
 * installed before it; destruction reinstalls that one, so fakes that overlap must end in reverse
 * order. Printing draws each page into an image instead of sending it to a printer, and the screen
 * lookup chooses among the rectangles the test configured.
 */
#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace {
Platform* installed = nullptr;
}

FakePlatform::FakePlatform()
{
    // previous is the FakePlatform alive before this one, or null, not whatever platform was
    // current.
    previous = installed;
    installed = this;
    setPlatform(this);
}

FakePlatform::~FakePlatform()
{
    installed = previous;
    setPlatform(previous);
}

bool FakePlatform::pageSetup(QPageLayout& pageSetup)
{
    // A refused dialog leaves pageSetup unchanged.
    if (!acceptPrintDialogs)
        return false;
    pageSetup = pageSetupResult;
    return true;
}

PrintOutcome FakePlatform::printPages(const QPageLayout& pageSetup, const LayOutPages& layOut,
                                      const DrawPage& drawPage)
{
    // A refused dialog records nothing and returns a default outcome.
    if (!acceptPrintDialogs)
        return PrintOutcome();
    printedPageSetups.append(pageSetup);
    const int pageCount = layOut(pageSetup);
    // The printer's name goes in the outcome only when no file is given.
    PrintOutcome outcome{printResult, printFile.isEmpty() ? printerName : QString(), printFile, printFileError};
    // The setup is recorded and layOut runs even for a failed or cancelled result, but no page is
    // drawn.
    if (printResult != PrintResult::Printed)
        return outcome;
    // Without a valid setup the printable area is pageSize, 576 × 734 points, at one pixel per
    // point.
    const QSizeF printable = pageSetup.isValid() ? pageSetup.paintRect(QPageLayout::Point).size() : pageSize;
    for (int page = 0; page < pageCount; ++page) {
        QImage image(printable.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawPage(painter, page);
        painter.end();
        printedPages.append(image);
    }
    return outcome;
}

QString FakePlatform::saveFileName(const QString& caption, const QString& defaultName)
{
    saveDialogs.append(caption + "|" + defaultName);
    return saveFileResult;
}

void FakePlatform::backgroundTasks()
{
    QCoreApplication::processEvents();
}

QRect FakePlatform::availableScreenGeometryNear(const QPoint& point)
{
    QRect nearest = screen;
    qint64 nearestDistance = -1;
    for (const QRect& area : QList<QRect>{screen} + otherScreens) {
        // Each axis's distance is zero inside the area's span; point (1500, 400) against 0..1279
        // gives dx = 1500 - 1279 = 221, dy = 0, distance 48841, in 64 bits so the squares cannot
        // overflow.
        const qint64 dx = std::max({qint64(area.left()) - point.x(), qint64(0), qint64(point.x()) - area.right()});
        const qint64 dy = std::max({qint64(area.top()) - point.y(), qint64(0), qint64(point.y()) - area.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        // Only a strictly smaller distance replaces the nearest, so on a tie the earlier area,
        // `screen` first, wins.
        if (nearestDistance < 0 || distance < nearestDistance) {
            nearest = area;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::optional<QMargins> FakePlatform::reportedFrame(const QWindow* window)
{
    // The set frame is reported only for an exposed window; otherwise the base class answers.
    if (!frame || !window || !window->isExposed())
        return Platform::reportedFrame(window);
    return frame;
}

void FakePlatform::askWindowPosition(QWindow* window, const QPoint& position)
{
    // Recorded before the request is passed on, so the record holds even if the window moves
    // elsewhere.
    positionsAsked.append({window, position});
    Platform::askWindowPosition(window, position);
}
