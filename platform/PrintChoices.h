#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageRanges>
#include <QStringList>

// What the print module decides once a print or page-setup dialog has been
// answered, from that dialog's result as plain data, so that it can be tested
// without a dialog or a print server.

// The pages the program draws and the options the job takes to the print server.
struct PageChoice {
    QList<int> pages;  // numbered from 0, in printing order; empty when no page asked is on the paper
    QStringList serverOptions;  // name and value pairs, as the print dialog keeps them
};

// The page layout to keep after a page-setup or print dialog accepted with
// `accepted`, from `kept`. The dialogs cannot show a custom paper: they show
// `shownInstead` and give it back on OK. A kept custom paper therefore comes
// back, with its size and unit, unless another paper was chosen; orientation
// and margins are the dialog's.
QPageLayout KeptPaper(const QPageLayout& kept, const QPageLayout& accepted, const QPageSize& shownInstead);

// Whether a printout laid out for one paper fits the other as it is: the same
// printable area, to about a point (the dialogs convert the margins to their
// own unit, and a layout rounds what it converts to whole points).
bool SamePrintableArea(const QPageLayout& before, const QPageLayout& after);

// `asked` is the print dialog's page range (empty for all pages), `serverOptions`
// the options the dialog put into the job for the print server, `pageCount` the
// number of pages as laid out for the paper that is printed on.
PageChoice ChoosePages(int pageCount, const QPageRanges& asked, const QStringList& serverOptions);

// The pages of a file that the program writes itself, in the order they go
// into it: `pages` as chosen, each `copies` times, a whole copy after another
// when collated, and the last page first when asked.
QList<int> PagesWithCopies(const QList<int>& pages, int copies, bool collate, bool lastPageFirst);
