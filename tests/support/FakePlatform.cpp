#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QTextDocument>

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

bool FakePlatform::pageSetup(QString& pageSetupText)
{
    if (!acceptPrintDialogs)
        return false;
    pageSetupText = pageSetupResult;
    return true;
}

bool FakePlatform::printDocument(const QTextDocument& document, const QString& pageSetupText)
{
    if (!acceptPrintDialogs)
        return false;
    printed.append(document.toPlainText());
    printedPageSetups.append(pageSetupText);
    return true;
}

void FakePlatform::backgroundTasks()
{
    QCoreApplication::processEvents();
}
