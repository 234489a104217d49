#include "platform/PrintBackend.h"

#include "platform/DialogParent.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace {
class QtPrintBackend : public PrintBackend {
public:
    bool pageSetup(QPageLayout& pageSetup) override;
    bool printPages(const QPageLayout& pageSetup, int pageCount,
                    const std::function<void(QPainter& painter, int page)>& drawPage) override;
};

void applyPageSetup(QPrinter& printer, const QPageLayout& pageSetup)
{
    if (pageSetup.isValid())
        printer.setPageLayout(pageSetup);
}
}

bool QtPrintBackend::pageSetup(QPageLayout& pageSetup)
{
    QPrinter printer;
    applyPageSetup(printer, pageSetup);
    const DialogParent parent;
    QPageSetupDialog dialog(&printer, parent.Window());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    pageSetup = printer.pageLayout();
    return true;
}

bool QtPrintBackend::printPages(const QPageLayout& pageSetup, int pageCount,
                                const std::function<void(QPainter& painter, int page)>& drawPage)
{
    QPrinter printer;
    applyPageSetup(printer, pageSetup);
    // The dialog shows the whole range in its page fields, with all pages chosen.
    printer.setFromTo(1, pageCount);
    const DialogParent parent;
    QPrintDialog dialog(&printer, parent.Window());
    dialog.setMinMax(1, pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Both are 0 when all pages were asked for.
    const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pageCount) - 1 : pageCount - 1;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        painter.save();
        drawPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

extern "C" Q_DECL_EXPORT PrintBackend* tallymoor_create_print_backend()
{
    return new QtPrintBackend;
}
