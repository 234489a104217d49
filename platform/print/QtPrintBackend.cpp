#include "platform/PrintBackend.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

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

class QtPrintBackend : public PrintBackend {
public:
    bool pageSetup(QString& text) override;
    QSizeF pageSetupSize(const QString& text) override;
    bool printPages(const QString& text, int pageCount,
                    const std::function<void(QPainter& painter, int page)>& drawPage) override;
};
}

bool QtPrintBackend::pageSetup(QString& text)
{
    QPrinter printer;
    applyPageSetup(printer, text);
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = pageSetupText(printer);
    return true;
}

QSizeF QtPrintBackend::pageSetupSize(const QString& text)
{
    QPrinter printer;
    applyPageSetup(printer, text);
    return printer.pageLayout().paintRect(QPageLayout::Point).size();
}

bool QtPrintBackend::printPages(const QString& text, int pageCount,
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

extern "C" Q_DECL_EXPORT PrintBackend* tallymoor_create_print_backend()
{
    return new QtPrintBackend;
}
