#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QPainter>

namespace {
Platform* installed = nullptr;
}

FakePlatform::FakePlatform()
{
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
    if (!acceptPrintDialogs)
        return false;
    pageSetup = pageSetupResult;
    return true;
}

bool FakePlatform::printPages(const QPageLayout& pageSetup, int pageCount,
                              const std::function<void(QPainter& painter, int page)>& drawPage)
{
    if (!acceptPrintDialogs)
        return false;
    printedPageSetups.append(pageSetup);
    const QSizeF printable = pageSetup.isValid() ? pageSetup.paintRect(QPageLayout::Point).size() : pageSize;
    for (int page = 0; page < pageCount; ++page) {
        QImage image(printable.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawPage(painter, page);
        painter.end();
        printedPages.append(image);
    }
    return true;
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
