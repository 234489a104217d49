#include "platform/PrintChoices.h"

#include <QRectF>

#include <algorithm>

namespace {
// The value of a name in the dialog's name and value pairs, or -1.
qsizetype valueIndex(const QStringList& options, QLatin1StringView name)
{
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == name)
            return i + 1;
    }
    return -1;
}
}

QPageLayout KeptPaper(const QPageLayout& kept, const QPageLayout& accepted, const QPageSize& shownInstead)
{
    if (!kept.isValid() || !accepted.isValid() || kept.pageSize().id() != QPageSize::Custom
        || !accepted.pageSize().isEquivalentTo(shownInstead))
        return accepted;
    QPageLayout paper = accepted;
    paper.setPageSize(kept.pageSize(), accepted.minimumMargins());
    return paper;
}

bool SamePrintableArea(const QPageLayout& before, const QPageLayout& after)
{
    const QRectF a = before.paintRect(QPageLayout::Point);
    const QRectF b = after.paintRect(QPageLayout::Point);
    const qreal tolerance = 1.5;
    return qAbs(a.left() - b.left()) < tolerance && qAbs(a.top() - b.top()) < tolerance
           && qAbs(a.right() - b.right()) < tolerance && qAbs(a.bottom() - b.bottom()) < tolerance;
}

PageChoice ChoosePages(int pageCount, const QPageRanges& asked, const QStringList& serverOptions)
{
    PageChoice choice;
    choice.serverOptions = serverOptions;
    bool anyAsked = false;
    for (int page = 1; page <= pageCount; ++page) {
        if (asked.isEmpty() || asked.contains(page)) {
            anyAsked = true;
            choice.pages.append(page - 1);
        }
    }
    if (!anyAsked)
        return choice;

    // A range the dialog put into the job is applied by the print server to
    // what it receives: the program then sends every page, or the server would
    // pick its pages out of the pages already picked.
    if (valueIndex(serverOptions, QLatin1StringView("page-ranges")) >= 0) {
        choice.pages.clear();
        for (int page = 0; page < pageCount; ++page)
            choice.pages.append(page);
        // For a range starting on an even page, the dialog swapped odd and even,
        // as if the job started with that page; it starts with the first page.
        const qsizetype pageSet = valueIndex(serverOptions, QLatin1StringView("page-set"));
        if (pageSet >= 0 && asked.firstPage() % 2 == 0) {
            QString& value = choice.serverOptions[pageSet];
            if (value == QLatin1StringView("odd"))
                value = QStringLiteral("even");
            else if (value == QLatin1StringView("even"))
                value = QStringLiteral("odd");
        }
    }
    return choice;
}

QList<int> PagesWithCopies(const QList<int>& pages, int copies, bool collate, bool lastPageFirst)
{
    QList<int> ordered = pages;
    if (lastPageFirst)
        std::reverse(ordered.begin(), ordered.end());
    QList<int> sheets;
    for (int copy = 0; copy < (collate ? copies : 1); ++copy) {
        for (const int page : ordered) {
            for (int same = 0; same < (collate ? 1 : copies); ++same)
                sheets.append(page);
        }
    }
    return sheets;
}
