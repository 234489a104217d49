/*
 * A single caution sheet for t-test and ANOVA errors, held in the static single: instance() fills
 * it and the finished signal clears it. The OK button is rewired to InputErrorCloseButton_Action,
 * which reads GlobalStuff::StatsErrorType to reopen the sheet that failed, empties that value and
 * accepts.
 */
#include "stats/StatsErrorWindow.h"

#include "app/GlobalStuff.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"
#include "stats/ttestWindow.h"

QPointer<StatsErrorWindow> StatsErrorWindow::single;

StatsErrorWindow& StatsErrorWindow::instance()
{
    return Sheet::Single<StatsErrorWindow>(single, [] {
        auto* sheet = new StatsErrorWindow(&CalcWindow::instance());
        // A closed sheet is gone for its callers at once, not when it is deleted.
        QObject::connect(sheet, &QDialog::finished, [] { single = nullptr; });
        return sheet;
    });
}

StatsErrorWindow::StatsErrorWindow(QWidget* parent)
    : CautionSheet(parent, QStringLiteral("StatsErrorWindow"), 323, 154,
                   QStringLiteral("An unexpected error has occurred (type 101). Please contact Fennwick Software and "
                                  "report this bug."),
                   {29, 31, 40, 40}, QStringLiteral("ErrorText"), {83, 24, 222, 85},
                   QStringLiteral("InputErrorCloseButton"), {122, 115, 80, 20}, QStringLiteral("CautionIcon2"))
{
    setWindowTitle(QStringLiteral("Tallymoor User Error"));
    AllowResize();
    ErrorText = Message;
    OKButton->setFont(Controls::fontFor(Controls::systemFamily, 12));
    // Drops the OK button's connections to this sheet, so only the handler connected below runs on
    // a click.
    OKButton->disconnect(this);
    connect(OKButton, &QPushButton::clicked, this, &StatsErrorWindow::InputErrorCloseButton_Action);
    // Leaving the sheet any other way would lose the way back to the test sheet.
    SetWayOut(OKButton);
}

void StatsErrorWindow::InputErrorCloseButton_Action()
{
    const QString source = GlobalStuff::StatsErrorType;
    // Matched without regard to case; any other value reopens no sheet, but the value is still
    // emptied and the sheet closed.
    if (source.compare(QLatin1String("ttest"), Qt::CaseInsensitive) == 0)
        ttestWindow::instance().ShowWithin();
    else if (source.compare(QLatin1String("ANOVA"), Qt::CaseInsensitive) == 0)
        SheetRegistry::Open(QStringLiteral("ANOVAWindow"));
    GlobalStuff::StatsErrorType = QString();
    accept();
}
