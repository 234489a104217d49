/*
 * Lists the program's other windows and sheets with a way to open each on the main window, and
 * walks the views of the main window and of the preferences window so a caller's visitor sees each
 * one. Others() builds its list once, on its first call; each entry either constructs its sheet on
 * the main window, or calls the class's Show and returns its existing() instance, or returns a
 * single shared instance. The walkers always switch to a view before calling the visitor, so the
 * visitor sees the view it is given the name of.
 */
#include "support/EveryWindow.h"

#include "app/AboutWindow.h"
#include "app/PrefsSaveErrorWindow.h"
#include "conversion/CurrencyErrorWindow.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "net/DonationRequestWindow.h"
#include "net/VersionUpToDateWindow.h"
#include "net/VersionUpdateDownloadWindow.h"
#include "net/VersionUpdateErrorWindow.h"
#include "net/VersionUpdateWindow.h"
#include "prefs/PrefToolbarButton.h"
#include "prefs/PreferencesWindow.h"
#include "prefs/RestoreConstantsConfirmationWindow.h"
#include "prefs/RestoreDefaultSoundsWindow.h"
#include "stats/ANOVAWindow.h"
#include "stats/DescriptivesWindow.h"
#include "stats/EpsilonErrorWindow.h"
#include "stats/InputErrorWindow.h"
#include "stats/ProbabilityWindow.h"
#include "stats/ProgressBarWindow.h"
#include "stats/StatsErrorWindow.h"
#include "stats/ttestWindow.h"

#include <QTest>

namespace EveryWindow {

const QList<Other>& Others()
{
    // A function-local static: built on the first call and kept for the run; the entries capture
    // nothing, so the main window is passed to each call.
    static const QList<Other> all = {
        {"t-test", [](CalcWindow& calc) { return new ttestWindow(&calc); }},
        {"ANOVA", [](CalcWindow& calc) { return new ANOVAWindow(&calc); }},
        {"descriptives", [](CalcWindow& calc) { return new DescriptivesWindow(&calc); }},
        {"probability", [](CalcWindow& calc) { return new ProbabilityWindow(&calc); }},
        {"statistics error", [](CalcWindow& calc) { return new StatsErrorWindow(&calc); }},
        {"probability input error", [](CalcWindow& calc) { return new InputErrorWindow(&calc); }},
        {"epsilon error", [](CalcWindow& calc) { return new EpsilonErrorWindow(&calc); }},
        {"currency error", [](CalcWindow& calc) { return new CurrencyErrorWindow(&calc); }},
        {"progress", [](CalcWindow& calc) { return new ProgressBarWindow(&calc); }},
        {"settings save error", [](CalcWindow& calc) { return new PrefsSaveErrorWindow(&calc); }},
        {"donation reminder",
         [](CalcWindow& calc) -> QWidget* {
             // The program shows these through Show, so the entry returns the instance Show left
             // behind, already shown.
             DonationRequestWindow::Show(&calc);
             return DonationRequestWindow::existing();
         }},
        {"up to date",
         [](CalcWindow& calc) -> QWidget* {
             VersionUpToDateWindow::Show(&calc);
             return VersionUpToDateWindow::existing();
         }},
        {"new version",
         [](CalcWindow& calc) -> QWidget* {
             VersionUpdateWindow::Show(calc);
             return VersionUpdateWindow::existing();
         }},
        {"download",
         [](CalcWindow& calc) -> QWidget* {
             VersionUpdateDownloadWindow::Show(&calc);
             return VersionUpdateDownloadWindow::existing();
         }},
        {"version error",
         [](CalcWindow& calc) -> QWidget* {
             VersionUpdateErrorWindow::Show(&calc, VersionUpdateErrorWindow::Task::UpdateCheck,
                                            VersionUpdateErrorWindow::ErrorPrefix
                                                + VersionUpdateErrorWindow::MakerServerUnreachable);
             return VersionUpdateErrorWindow::existing();
         }},
        {"tape", [](CalcWindow&) -> QWidget* { return &TapeWindow::instance(); }},
        {"About", [](CalcWindow&) -> QWidget* { return &AboutWindow::instance(); }},
    };
    return all;
}

void ForEachTab(CalcWindow& window, const std::function<void(const QString& view)>& visit)
{
    // Each tab is selected before its visit; the Fractions tab gets one visit per page instead,
    // named e.g. "Fractions page 0".
    for (int tab = 0; tab < window.CalcTabSelector->count(); ++tab) {
        window.CalcTabSelector->setCurrentIndex(tab);
        const QString view = window.CalcTabSelector->tabText(tab);
        if (view == QLatin1String("Fractions")) {
            for (int page = 0; page < window.FractionPagePanel->count(); ++page) {
                // The page count comes from FractionPagePanel, while each page is chosen through
                // PopupMenu1.
                window.PopupMenu1->setCurrentIndex(page);
                visit(view + " page " + QString::number(page));
            }
        } else {
            visit(view);
        }
    }
}

void ForEachPreferencesView(PreferencesWindow& prefs,
                            const std::function<void(QWidget* top, const QString& view)>& visit)
{
    // The window must be exposed before its toolbar buttons are pressed.
    prefs.ShowPage(0, 355, 240);
    QVERIFY(QTest::qWaitForWindowExposed(&prefs));
    PrefToolbarButton* const buttons[] = {prefs.GeneralButtonCanvas, prefs.SoundButtonCanvas,
                                          prefs.ConstantsButtonCanvas, prefs.ProxyButtonCanvas};
    for (int page = 0; page < 4; ++page) {
        // Each page is reached through its toolbar button and visited as "page N".
        QTest::mousePress(buttons[page], Qt::LeftButton);
        QTest::mouseRelease(buttons[page], Qt::LeftButton);
        visit(&prefs, "page " + QString::number(page));
    }
    // Each restore sheet is shown on the preferences window, waited for, visited under its object
    // name, and deleted before the next one is shown.
    for (QWidget* sheet : std::initializer_list<QWidget*>{&RestoreDefaultSoundsWindow::instance(&prefs),
                                                          &RestoreConstantsConfirmationWindow::instance(&prefs)}) {
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        visit(sheet, sheet->objectName());
        delete sheet;
    }
}

}
