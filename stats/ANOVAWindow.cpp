/*
 * Runs a one-way ANOVA on the samples chosen in a sheet over the calculator window. instance keeps
 * one sheet in single, which is cleared when the sheet finishes; existing returns that sheet, or
 * null, without building one. Calculate collects the checked samples' sizes from
 * CalcWindow::Samples and lets Anova::InputError judge them. On an error it beeps, shows
 * StatsErrorWindow and closes the sheet. Otherwise it analyses the samples, gets p from
 * CalcWindow::Probability, shows the result and writes it to the tape.
 */
#include "stats/ANOVAWindow.h"

#include "app/GlobalStuff.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"
#include "platform/Platform.h"
#include "stats/Anova.h"
#include "stats/StatsErrorWindow.h"

#include <cmath>
#include <limits>
#include <span>

namespace {
// Null whenever no ANOVA sheet is open; existing relies on this.
QPointer<ANOVAWindow> single;
constexpr int ResultTextSize = 12;
}

ANOVAWindow& ANOVAWindow::instance()
{
    return Sheet::Single<ANOVAWindow>(single, [] {
        auto* sheet = new ANOVAWindow(&CalcWindow::instance());
        // A closed sheet is gone for its callers at once, not when it is deleted.
        QObject::connect(sheet, &QDialog::finished, [] { single = nullptr; });
        return sheet;
    });
}

ANOVAWindow* ANOVAWindow::existing()
{
    return single;
}

ANOVAWindow::ANOVAWindow(QWidget* parent) : Sheet(parent, QStringLiteral("ANOVAWindow"), 424, 180)
{
    using namespace Controls;
    setWindowTitle(QStringLiteral("Tallymoor ANOVA"));
    AllowResize();
    const QFont font = fontFor(systemFamily, 12);

    GroupBox1 = groupBox(this, "GroupBox1", "Type of ANOVA:", {13, 18, 155, 75});
    WithinButton = place<QRadioButton>(this, "WithinButton", 20, 65, 140, 20);
    WithinButton->setText("Repeated measures");
    WithinButton->setFont(font);
    WithinButton->setToolTip(
        "Choose this option if the same subjects were tested repeatedly, once for each condition");
    BetweenButton = place<QRadioButton>(this, "BetweenButton", 20, 42, 130, 20);
    BetweenButton->setText("Between Groups");
    BetweenButton->setFont(font);
    BetweenButton->setToolTip("Choose this option if different subjects were used for each of the groups.");
    BetweenButton->setChecked(true);

    CalculateButton = pushButton(this, "CalculateButton", "Calculate", {46, 106, 80, 20}, font);
    CalculateButton->setDefault(true);
    CloseButton = pushButton(this, "CloseButton", "Close", {46, 135, 80, 20}, font);

    // Boxes 0 to 4 form the left column at x 191 and boxes 5 to 9 the right at 295, rows 19 apart;
    // box 7 lands at (295, 76). The first three start checked.
    for (int i = 0; i < 10; ++i) {
        auto* box = place<QCheckBox>(this, QString("SampleNumberCheckBox(%1)").arg(i), i < 5 ? 191 : 295,
                                     38 + 19 * (i % 5), 100, 20);
        box->setText(QString("Sample %1").arg(i + 1));
        box->setFont(font);
        box->setChecked(i < 3);
        sampleBoxes[i] = box;
    }

    // Centred under the sample boxes and wider than they are: full samples give a
    // four-digit dfd and far-apart means a long F, which must not lose digits at the edges.
    ANOVAResultText = label(this, "ANOVAResultText", "ANOVA result will appear here", {163, 146, 257, 20},
                            fontFor(systemFamily, ResultTextSize, false, true), Qt::AlignHCenter, QColor(0, 63, 127));
    ANOVAResultText->setVisible(false);
    GroupBox2 = groupBox(this, "GroupBox2", "Samples to compare:", {183, 18, 216, 123});

    SetFirstInput(sampleBoxes[0]);

    connect(CalculateButton, &QPushButton::clicked, this, &ANOVAWindow::CalculateButton_Action);
    connect(CloseButton, &QPushButton::clicked, this, &ANOVAWindow::CloseButton_Action);
}

void ANOVAWindow::CalculateButton_Action()
{
    // Cleared before the checks, so an error leaves no earlier result in the label.
    ANOVAResultText->setText(QString());

    CalcWindow& calc = CalcWindow::instance();
    std::vector<int> chosen;
    std::vector<int> sizes;
    for (int i = 0; i < 10; ++i)
        if (sampleBoxes[i]->isChecked()) {
            // Box i stands for sample i+1; chosen and sizes stay parallel, one entry per checked
            // box.
            chosen.push_back(i + 1);
            sizes.push_back(calc.Samples.Count(i + 1));
        }
    const Anova::Design design =
        BetweenButton->isChecked() ? Anova::Design::BetweenGroups : Anova::Design::RepeatedMeasures;

    const QString error = Anova::InputError(sizes, design);
    if (!error.isEmpty()) {
        platform().beep();
        StatsErrorWindow& sheet = StatsErrorWindow::instance();
        sheet.ErrorText->setText(error);
        sheet.ShowWithin();
        GlobalStuff::StatsErrorType = QStringLiteral("ANOVA");
        // Runs after the error sheet is shown, so the error sheet replaces this one over the
        // calculator window.
        close();
        return;
    }

    std::vector<std::vector<double>> samples;
    for (int s : chosen) {
        const std::span<const double> values = calc.Samples.Values(s);
        samples.emplace_back(values.begin(), values.end());
    }
    const Anova::Result result = Anova::Analyse(samples, design);
    // The absolute F goes to the probability; a missing probability becomes NaN, which ResultText
    // and TapeLines receive as it is.
    const double p = calc.Probability(result.dfn, result.dfd, std::abs(result.F))
                         .value_or(std::numeric_limits<double>::quiet_NaN());

    ANOVAResultText->setText(Anova::ResultText(result, p));
    // A large F runs wider than the label at the designed size.
    Controls::FitTextToWidth(ANOVAResultText, ResultTextSize);
    ANOVAResultText->setVisible(true);
    calc.PlayResultSound();
    calc.WriteToTape(Anova::TapeLines(result, p));
}

void ANOVAWindow::CloseButton_Action()
{
    close();
}
