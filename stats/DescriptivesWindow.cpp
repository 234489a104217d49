/*
 * Shows the descriptive statistics of one calculator sample in a resizable sheet, shared through
 * instance() and existing(). The sheet opens on the calculator's selected sample. On opening and
 * on each change of its own sample chooser, it rebuilds the report from the calculator's stored
 * values, using CalcWindow's measure methods and DescriptivesReport::Build.
 */
#include "stats/DescriptivesWindow.h"

#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"
#include "platform/PasteSafePlainTextEdit.h"
#include "stats/DescriptivesReport.h"

namespace {
// The shared sheet, or null; existing() returns it as it is, so callers see null once the sheet
// has finished or been deleted.
QPointer<DescriptivesWindow> single;
}

DescriptivesWindow& DescriptivesWindow::instance()
{
    return Sheet::Single<DescriptivesWindow>(single, [] {
        // Parented to the calculator window, so Qt deletes the sheet along with it.
        auto* sheet = new DescriptivesWindow(&CalcWindow::instance());
        // A closed sheet is gone for its callers at once, not when it is deleted.
        QObject::connect(sheet, &QDialog::finished, [] { single = nullptr; });
        return sheet;
    });
}

DescriptivesWindow* DescriptivesWindow::existing()
{
    return single;
}

DescriptivesWindow::DescriptivesWindow(QWidget* parent)
    : Sheet(parent, QStringLiteral("DescriptivesWindow"), 299, 255)
{
    using namespace Controls;
    const QFont font = fontFor(systemFamily, 12);

    DescriptivesEditField = place<PasteSafePlainTextEdit>(this, "DescriptivesEditField", 14, 13, 272, 194);
    DescriptivesEditField->setFont(font);
    // A tab character has no place in the report: Tab moves on to the sheet's controls.
    DescriptivesEditField->setTabChangesFocus(true);
    DescriptivesEditField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DescriptivesEditField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DescriptivesEditField->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    DescriptivesCloseButton = pushButton(this, "DescriptivesCloseButton", "Close", {182, 220, 80, 20}, font);
    QStringList samples;
    for (int i = 1; i <= 10; ++i)
        samples << QString::number(i);
    CellNumberPopUp = popup(this, "CellNumberPopUp", samples, {98, 220, 60, 20}, font);
    CellNumberLabel = label(this, "CellNumberLabel", "Sample #:", {9, 220, 85, 20}, font, Qt::AlignRight);

    CellNumberLabel->setBuddy(CellNumberPopUp);
    // The report grows with the sheet, and the row below it keeps to the
    // bottom edge, where the report would otherwise cover it.
    AllowResize();
    Anchor(DescriptivesEditField, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    for (QWidget* below : std::initializer_list<QWidget*>{CellNumberLabel, CellNumberPopUp, DescriptivesCloseButton})
        Anchor(below, Qt::LeftEdge | Qt::BottomEdge);
    setWindowTitle(QStringLiteral("Descriptive Statistics"));
    DescriptivesEditField->setAccessibleName(QStringLiteral("Descriptive statistics"));
    SetFirstInput(CellNumberPopUp);

    // Runs before the change signal is connected, so matching the calculator's sample builds no
    // report here; Event_Open below builds it once.
    CellNumberPopUp_Open();
    connect(CellNumberPopUp, &QComboBox::currentIndexChanged, this, &DescriptivesWindow::CellNumberPopUp_Change);
    connect(DescriptivesCloseButton, &QPushButton::clicked, this,
            &DescriptivesWindow::DescriptivesCloseButton_Action);
    Event_Open();
}

void DescriptivesWindow::CellNumberPopUp_Open()
{
    // existing() rather than instance(), so opening the sheet never builds a calculator.
    const CalcWindow* calc = CalcWindow::existing();
    if (calc && calc->CellNumberPopUp)
        CellNumberPopUp->setCurrentIndex(qMax(0, calc->CellNumberPopUp->currentIndex()));
}

void DescriptivesWindow::CellNumberPopUp_Change()
{
    UpdateDescriptives();
}

void DescriptivesWindow::Event_Open()
{
    UpdateDescriptives();
}

void DescriptivesWindow::UpdateDescriptives()
{
    // Chooser indices 0 to 9 are samples 1 to 10, the numbering that ArrayCount and the measure
    // methods use.
    const int sample = CellNumberPopUp->currentIndex() + 1;
    CalcWindow& calc = CalcWindow::instance();
    DescriptivesReport::Measures measures;
    measures.count = calc.ArrayCount[sample];
    // With no values the measures stay zero, and Build returns an empty text, which clears the
    // field.
    if (measures.count > 0) {
        // Fills the calculator's StatsResultMin, StatsResultMax and StatsResultMed, so it must run
        // before they are read below.
        calc.CalculateMinMaxMed(sample);
        measures.min = calc.StatsResultMin;
        measures.max = calc.StatsResultMax;
        measures.median = calc.StatsResultMed;
        measures.mean = calc.Mean(sample);
        measures.variance = calc.Variance(sample);
        measures.sd = calc.StandardDeviation(sample);
        measures.sem = calc.StandardError(sample);
        measures.sum = calc.Sum(sample);
    }
    // Kept in report as well as shown in the field.
    report = DescriptivesReport::Build(measures);
    DescriptivesEditField->setPlainText(report);
}

void DescriptivesWindow::DescriptivesCloseButton_Action()
{
    close();
}
