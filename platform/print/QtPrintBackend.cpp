#include "platform/PrintBackend.h"

#include "platform/DialogParent.h"
#include "platform/PrintChoices.h"
#include "platform/WriteWhole.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <dlfcn.h>

namespace {
class QtPrintBackend : public PrintBackend {
public:
    bool pageSetup(QPageLayout& pageSetup) override;
    PrintOutcome printPages(const QPageLayout& pageSetup, const Platform::LayOutPages& layOut,
                            const Platform::DrawPage& drawPage) override;
};

// Where Qt's print dialog keeps the options it puts into the job for the
// print server (name and value pairs); a printer without a server keeps none.
constexpr auto ServerOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

void applyPageSetup(QPrinter& printer, const QPageLayout& pageSetup)
{
    if (pageSetup.isValid())
        printer.setPageLayout(pageSetup);
}

// The paper Qt's page-setup widget shows, and returns on OK, in place of one
// that its list lacks (a custom size): the first paper of the list, or the
// printer's default paper when the printer has a list of its own.
QPageSize paperShownInstead(QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        const QPrinterInfo info(printer);
        if (!info.supportedPageSizes().isEmpty())
            return info.defaultPageSize();
    }
    return QPageSize(QPageSize::PageSizeId(0));
}

// After a dialog accepted: the printer keeps the custom paper of the page
// setup unless another paper was chosen in the dialog.
QPageLayout acceptedPaper(QPrinter& printer, const QPageLayout& pageSetup)
{
    return KeptPaper(pageSetup, printer.pageLayout(), paperShownInstead(printer));
}

// Whether the print server refused the job just sent to one of its printers
// (its queue takes no jobs, the printer is gone). Qt's print engine hands the
// job to libcups as the painting ends and takes no notice of the answer;
// libcups keeps it for the calling thread, as an IPP status in which 0x0400
// and above are the client's and the server's errors. libcups is found where
// Qt's print-server plugin loaded it.
bool printServerRefusedTheJob()
{
    void* const cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!cups)
        return false;
    const auto lastStatus = reinterpret_cast<int (*)()>(dlsym(cups, "cupsLastError"));
    const bool refused = lastStatus && lastStatus() >= 0x0400;
    dlclose(cups);
    return refused;
}

// Draws the pages on a paged device, with the painter scaled from the
// device's resolution to points.
bool paintPages(QPagedPaintDevice& device, int resolution, const QList<int>& pages,
                const Platform::DrawPage& drawPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(resolution / 72.0, resolution / 72.0);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        drawPage(painter, pages[i]);
        painter.restore();
    }
    return painter.end();
}

bool printOnPrinter(QPrinter& printer, const QList<int>& pages, const Platform::DrawPage& drawPage)
{
    if (!paintPages(printer, printer.resolution(), pages, drawPage))
        return false;
    // Only a print server's printer answers the job: for any other, libcups
    // would still hold the answer to an earlier request.
    return printer.outputFormat() != QPrinter::NativeFormat || !printServerRefusedTheJob();
}

// Writes the pages into the PDF file that the print dialog's file printer
// names, on its paper and at its resolution, with the copies and in the order
// asked for: a print server makes those from the job's options, a file holds
// only what is written into it. Qt's PDF writer takes no notice of a failed
// write (a full disk), so the file is made in memory and written whole,
// through a temporary file beside the one chosen that takes its place only
// once complete: a failure leaves an earlier file as it was. A failed write
// leaves its reason in `error`.
bool printToPdfFile(const QPrinter& printer, const QList<int>& pages, const Platform::DrawPage& drawPage,
                    QString& error)
{
    const QList<int> sheets = PagesWithCopies(pages, printer.copyCount(), printer.collateCopies(),
                                              printer.pageOrder() == QPrinter::LastPageFirst);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setCreator(printer.creator());
        writer.setTitle(printer.docName());
        if (!paintPages(writer, writer.resolution(), sheets, drawPage))
            return false;
    }
    const QString path = printer.outputFileName();
    // A temporary file would be renamed over whatever stands at the path:
    // anything but a regular file (a pipe, a device) is written to as it is.
    const QFileInfo target(path);
    if (!target.exists() || target.isFile()) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            if (WriteWhole(file, pdf.data()) && file.commit())
                return true;
            error = file.errorString();
            return false;
        }
    }
    // No file can be made beside it (a folder that takes no new files), or the
    // path names no regular file: it is written over where it stands.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteWhole(file, pdf.data()))
        return true;
    error = file.errorString();
    return false;
}

// The paper the print dialog prints on when it is accepted as it opens. On a
// print server's printer the dialog puts the printer's default paper, at the
// printer's printable margins and in the page setup's orientation, in place of
// the paper the printer had; other printers keep theirs. Worked out without a
// dialog: one accepted unseen checks its settings first, and a conflict in the
// printer's options would open a message box before the print dialog.
QPageLayout paperTheDialogStartsWith(const QPageLayout& pageSetup)
{
    QPrinter printer;
    applyPageSetup(printer, pageSetup);
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        const QPageSize defaultPaper = QPrinterInfo(printer).defaultPageSize();
        if (defaultPaper.isValid()) {
            // The print server's engine keeps a paper's printable margins as
            // its layout's least margins.
            printer.setPageSize(defaultPaper);
            printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());
        }
    }
    return acceptedPaper(printer, pageSetup);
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
    pageSetup = acceptedPaper(printer, pageSetup);
    return true;
}

PrintOutcome QtPrintBackend::printPages(const QPageLayout& pageSetup, const Platform::LayOutPages& layOut,
                                        const Platform::DrawPage& drawPage)
{
    QPrinter printer;
    applyPageSetup(printer, pageSetup);
    // The paper of the page setup keeps the layout made for the page setup
    // (the printer's own, without one); any other paper is laid out for itself.
    const QPageLayout own = printer.pageLayout();
    const auto paperToLayOut = [&](const QPageLayout& paper) {
        return SamePrintableArea(own, paper) ? pageSetup : paper;
    };
    // The dialog's page range is the count of the pages that print unless
    // another paper is chosen in it.
    const QPageLayout counted = paperToLayOut(paperTheDialogStartsWith(pageSetup));
    int pageCount = layOut(counted);
    // The dialog shows the whole range in its page fields, with all pages chosen.
    printer.setFromTo(1, pageCount);
    const DialogParent parent;
    QPrintDialog dialog(&printer, parent.Window());
    dialog.setMinMax(1, pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome();
    PrintOutcome outcome;
    outcome.file = printer.outputFileName();
    if (outcome.file.isEmpty())
        outcome.printer = printer.printerName();
    const QPageLayout paper = acceptedPaper(printer, pageSetup);
    if (!(paper == printer.pageLayout()))
        printer.setPageLayout(paper);
    // The dialog's printer properties may have changed the paper, its
    // orientation or its margins; the range asked for is read against the
    // pages as they are printed.
    const QPageLayout chosen = paperToLayOut(printer.pageLayout());
    if (!SamePrintableArea(counted, chosen))
        pageCount = layOut(chosen);

    QPrintEngine* const engine = printer.printEngine();
    const QStringList serverOptions = engine->property(ServerOptionsKey).toStringList();
    const PageChoice choice = ChoosePages(pageCount, printer.pageRanges(), serverOptions);
    if (choice.pages.isEmpty()) {
        outcome.result = PrintResult::NoPageAsked;
        return outcome;
    }
    if (choice.serverOptions != serverOptions)
        engine->setProperty(ServerOptionsKey, choice.serverOptions);

    const bool done = outcome.file.isEmpty() ? printOnPrinter(printer, choice.pages, drawPage)
                                             : printToPdfFile(printer, choice.pages, drawPage, outcome.fileError);
    outcome.result = done ? PrintResult::Printed : PrintResult::Failed;
    return outcome;
}

extern "C" Q_DECL_EXPORT PrintBackend* tallymoor_create_print_backend()
{
    return new QtPrintBackend;
}
