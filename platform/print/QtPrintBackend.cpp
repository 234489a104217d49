#include "platform/PrintBackend.h"

#include "platform/DialogParent.h"
#include "platform/PrintChoices.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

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

    QPainter painter;
    outcome.result = PrintResult::Failed;
    if (!painter.begin(&printer))
        return outcome;
    painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
    for (qsizetype i = 0; i < choice.pages.size(); ++i) {
        if (i > 0)
            printer.newPage();
        painter.save();
        drawPage(painter, choice.pages[i]);
        painter.restore();
    }
    if (!painter.end())
        return outcome;
    // Only a job to a print server's printer gets an answer: after a PDF file
    // libcups would still hold the answer to an earlier request.
    if (printer.outputFormat() == QPrinter::NativeFormat && printServerRefusedTheJob())
        return outcome;
    outcome.result = PrintResult::Printed;
    return outcome;
}

extern "C" Q_DECL_EXPORT PrintBackend* tallymoor_create_print_backend()
{
    return new QtPrintBackend;
}
