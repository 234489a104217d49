#include "platform/PrintChoices.h"

PageChoice ChoosePages(int pageCount, const QPageRanges& asked, const QStringList& serverOptions)
{
    PageChoice choice;
    choice.serverOptions = serverOptions;
    const int first = asked.isEmpty() ? 1 : asked.firstPage();
    const int last = asked.isEmpty() ? pageCount : std::min(asked.lastPage(), pageCount);
    for (int page = first; page <= last; ++page)
        choice.pages.append(page - 1);
    return choice;
}
