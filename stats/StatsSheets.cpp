/*
 * Puts three sheet names into SheetRegistry, each with a closure that builds or finds its sheet
 * and shows it only when that name is opened.
 */
#include "stats/StatsSheets.h"

#include "mainwindow/Sheet.h"
#include "stats/ANOVAWindow.h"
#include "stats/DescriptivesWindow.h"
#include "stats/ProbabilityWindow.h"

void RegisterStatsSheets()
{
    SheetRegistry::Register(QStringLiteral("ProbabilityWindow"), [] { ProbabilityWindow::instance().ShowWithin(); });
    SheetRegistry::Register(QStringLiteral("DescriptivesWindow"),
                            [] { DescriptivesWindow::instance().ShowWithin(); });
    SheetRegistry::Register(QStringLiteral("ANOVAWindow"), [] { ANOVAWindow::instance().ShowWithin(); });
}
