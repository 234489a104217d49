#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class CalcWindow;
class PreferencesWindow;

// Every window and sheet of the program, for the tests that look at all of them.
namespace EveryWindow {

// A window or sheet other than the main window and the preferences window,
// by a name: `open` builds it on the main window as the program does (the
// sheets that only answer a request are built directly) and returns it; the
// ones the program shows at once are shown. The caller shows the others and
// deletes what it opened, but the tape window.
struct Other {
    QString name;
    std::function<QWidget*(CalcWindow&)> open;
};
const QList<Other>& Others();

// Shows each tab of the main window (in advanced mode), and each page of the
// Fractions tab, and calls `visit` with the view's name.
void ForEachTab(CalcWindow& window, const std::function<void(const QString& view)>& visit);

// Shows each page of the preferences window at its own size as its toolbar
// button does, then each of the two restore sheets on it, and calls `visit`
// with the window or the sheet and the view's name. The sheets are deleted
// after their visit.
void ForEachPreferencesView(PreferencesWindow& prefs,
                            const std::function<void(QWidget* top, const QString& view)>& visit);

}
