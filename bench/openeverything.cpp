// The memory benchmark's driver (bench/startup.sh): runs the program's own
// start-up, and once the main window shows opens what a user can open without
// going online and without a sound being played: every tab in advanced mode,
// every sheet that opens on its own, and the General, Sound and Constants
// pages of the preferences window. Then prints the resident size in KiB,
// SETTLE_MS (default 500) milliseconds after the last step, and ends.
//
// Left out: the version-check sheet (it starts a request) and the Network
// page (it reads the keyring); the sheets that only answer a request (up to
// date, new version, error) are opened here directly.
#include "app/TallymoorApp.h"
#include "conversion/CurrencyErrorWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "net/DonationRequestWindow.h"
#include "net/VersionUpToDateWindow.h"
#include "net/VersionUpdateDownloadWindow.h"
#include "net/VersionUpdateErrorWindow.h"
#include "prefs/PrefToolbarButton.h"
#include "prefs/PreferencesWindow.h"
#include "prefs/RestoreConstantsConfirmationWindow.h"
#include "prefs/RestoreDefaultSoundsWindow.h"
#include "stats/EpsilonErrorWindow.h"
#include "stats/InputErrorWindow.h"
#include "stats/ProgressBarWindow.h"
#include "stats/StatsErrorWindow.h"
#include "stats/ttestWindow.h"
#include "tests/support/FirstWindowShown.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int stepMs = 60;

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// A sheet shown within `parent`: the step opens it, the next one closes it.
std::vector<std::function<void()>> showAndClose(std::function<void()> open, QWidget* parent)
{
    return {std::move(open), [parent] {
                if (Sheet* sheet = Sheet::Showing(parent))
                    sheet->close();
            }};
}

std::vector<std::function<void()>> steps()
{
    CalcWindow& window = CalcWindow::instance();
    std::vector<std::function<void()>> all;
    const auto add = [&all](std::vector<std::function<void()>> more) {
        all.insert(all.end(), more.begin(), more.end());
    };

    all.push_back([&window] {
        window.ShowAdvancedFeatures = true;
        window.ToggleAdvancedFeatures();
    });
    for (int tab = 0; tab < 5; ++tab)
        all.push_back([&window, tab] { window.CalcTabSelector->setCurrentIndex(tab); });

    QWidget* main = &window;
    add(showAndClose([] { SheetRegistry::Open(QStringLiteral("ProbabilityWindow")); }, main));
    add(showAndClose([] { SheetRegistry::Open(QStringLiteral("DescriptivesWindow")); }, main));
    add(showAndClose([] { SheetRegistry::Open(QStringLiteral("ANOVAWindow")); }, main));
    add(showAndClose([] { ttestWindow::instance().ShowWithin(); }, main));
    add(showAndClose([main] { (new ProgressBarWindow(main))->ShowWithin(); }, main));
    add(showAndClose([] { StatsErrorWindow::instance().ShowWithin(); }, main));
    add(showAndClose([] { InputErrorWindow::instance().ShowWithin(); }, main));
    add(showAndClose([] { EpsilonErrorWindow::instance().ShowWithin(); }, main));
    add(showAndClose([main] { CurrencyErrorWindow::instance(main).ShowWithin(); }, main));
    add(showAndClose([main] { DonationRequestWindow::Show(main); }, main));
    add(showAndClose([main] { VersionUpToDateWindow::Show(main); }, main));
    add(showAndClose([main] { VersionUpdateDownloadWindow::Show(main); }, main));
    add(showAndClose(
        [main] {
            VersionUpdateErrorWindow::Show(main, VersionUpdateErrorWindow::Task::UpdateCheck,
                                           VersionUpdateErrorWindow::MakerServerUnreachable);
        },
        main));

    all.push_back([] { App()._EditPreferences_Action(); });
    all.push_back([] { emit PreferencesWindow::instance().SoundButtonCanvas->Action(); });
    all.push_back([] { RestoreDefaultSoundsWindow::instance(&PreferencesWindow::instance()).ShowWithin(); });
    all.push_back([] {
        if (Sheet* sheet = Sheet::Showing(&PreferencesWindow::instance()))
            sheet->reject();
    });
    all.push_back([] { emit PreferencesWindow::instance().ConstantsButtonCanvas->Action(); });
    all.push_back([] { RestoreConstantsConfirmationWindow::instance(&PreferencesWindow::instance()).ShowWithin(); });
    all.push_back([] {
        if (Sheet* sheet = Sheet::Showing(&PreferencesWindow::instance()))
            sheet->reject();
    });
    all.push_back([] { emit PreferencesWindow::instance().GeneralButtonCanvas->Action(); });
    return all;
}

void runSteps(std::vector<std::function<void()>> all, std::size_t next)
{
    if (next < all.size()) {
        all[next]();
        QTimer::singleShot(stepMs, [all = std::move(all), next] { runSteps(all, next + 1); });
        return;
    }
    const int settleMs = qEnvironmentVariableIntValue("SETTLE_MS") > 0 ? qEnvironmentVariableIntValue("SETTLE_MS") : 500;
    QTimer::singleShot(settleMs, [] {
        std::printf("%ld\n", residentKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

void startStepsWhenTheWindowShows()
{
    WhenFirstWindowShown([] { QTimer::singleShot(stepMs, [] { runSteps(steps(), 0); }); });
}

}

int main(int argc, char* argv[])
{
    qAddPreRoutine(startStepsWhenTheWindowShows);
    return TallymoorApp::run(argc, argv);
}
