/*
 * Builds the t-test sheet and runs its test. instance keeps one sheet on the main window, and the
 * constructor lays out the type controls, ten sample boxes and a hidden result label. Calculate
 * passes the checked boxes and the test type to TTest. A selection error beeps, shows the stats
 * error window and closes the sheet. Otherwise F and df go to the main window's Probability, p is
 * halved for one tail, and t and p are written to the label and then to the tape.
 */
#include "stats/ttestWindow.h"

#include "app/GlobalStuff.h"
#include "engine/TapeLine.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"
#include "platform/Platform.h"
#include "stats/StatsErrorWindow.h"
#include "stats/TTest.h"

#include <cmath>

// Cleared when the sheet finishes, so after a close instance builds a new sheet.
QPointer<ttestWindow> ttestWindow::single;

namespace {
// The label's designed point size, used when it is built and passed to FitTextToWidth after each
// result.
constexpr int ResultTextSize = 12;
}

ttestWindow& ttestWindow::instance()
{
    return Sheet::Single<ttestWindow>(single, [] {
        auto* sheet = new ttestWindow(&CalcWindow::instance());
        // A closed sheet is gone for its callers at once, not when it is deleted.
        QObject::connect(sheet, &QDialog::finished, [] { single = nullptr; });
        return sheet;
    });
}

ttestWindow::ttestWindow(QWidget* parent) : Sheet(parent, QStringLiteral("ttestWindow"), 400, 190)
{
    using namespace Controls;
    setWindowTitle(QStringLiteral("Tallymoor t-test"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    const QFont system12 = fontFor(systemFamily, 12);

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("Type of t-test:"), {13, 18, 145, 90});
    OneTailedCheckBox = place<QCheckBox>(this, QStringLiteral("OneTailedCheckBox"), 21, 82, 125, 20);
    OneTailedCheckBox->setText(QStringLiteral("One-tailed"));
    UnpairedButton = place<QRadioButton>(this, QStringLiteral("UnpairedButton"), 20, 37, 110, 20);
    UnpairedButton->setText(QStringLiteral("Unpaired"));
    UnpairedButton->setChecked(true);
    PairedButton = place<QRadioButton>(this, QStringLiteral("PairedButton"), 21, 59, 110, 20);
    PairedButton->setText(QStringLiteral("Paired"));
    OKButton = pushButton(this, QStringLiteral("OKButton"), QStringLiteral("Calculate"), {44, 121, 80, 20}, system12);
    OKButton->setDefault(true);
    CancelButton = pushButton(this, QStringLiteral("CancelButton"), QStringLiteral("Close"), {44, 150, 80, 20}, system12);
    CancelButton->setAutoDefault(false);
    // Two columns of five: boxes 0 to 4 sit at left 178 and boxes 5 to 9 at left 282, in rows 19
    // apart from top 38, so box 7 sits at (282, 76). The first two boxes start checked.
    for (int i = 0; i < 10; ++i) {
        const int left = i < 5 ? 178 : 282;
        const int top = 38 + 19 * (i % 5);
        QCheckBox* box = place<QCheckBox>(this, QStringLiteral("SampleNumberCheckBox(%1)").arg(i), left, top, 100, 20);
        box->setText(QStringLiteral("Sample %1").arg(i + 1));
        box->setChecked(i < 2);
        sampleBoxes[i] = box;
    }
    GroupBox2 = groupBox(this, QStringLiteral("GroupBox2"), QStringLiteral("Samples to compare"), {170, 18, 216, 123});
    ttestResultText = label(this, QStringLiteral("ttestResultText"), QStringLiteral("t-test result will appear here"),
                            {171, 146, 217, 20}, fontFor(systemFamily, ResultTextSize, false, true), Qt::AlignCenter);
    setTextColorOnWindow(ttestResultText, QColor(0x00, 0x3F, 0x7F));
    ttestResultText->hide();

    for (QWidget* control : {static_cast<QWidget*>(OneTailedCheckBox), static_cast<QWidget*>(UnpairedButton),
                             static_cast<QWidget*>(PairedButton)})
        control->setFont(system12);
    for (QCheckBox* box : sampleBoxes)
        box->setFont(system12);
    // The frames lie under the controls they hold.
    GroupBox1->lower();
    GroupBox2->lower();

    SetFirstInput(sampleBoxes[0]);

    connect(OKButton, &QPushButton::clicked, this, &ttestWindow::OKButton_Action);
    connect(CancelButton, &QPushButton::clicked, this, &ttestWindow::CancelButton_Action);
}

void ttestWindow::OKButton_Action()
{
    CalcWindow& w = CalcWindow::instance();
    // Cleared first, so an error leaves no old result in the label.
    ttestResultText->setText(QString());

    std::array<bool, StatsSamples::SampleCount> checked{};
    for (int i = 0; i < StatsSamples::SampleCount; ++i)
        checked[i] = sampleBoxes[i]->isChecked();
    // Paired whenever Unpaired is not the checked button.
    const bool paired = !UnpairedButton->isChecked();
    const TTest::Selection chosen = TTest::Select(checked, w.Samples, paired);
    if (chosen.error != TTest::Error::None) {
        platform().beep();
        StatsErrorWindow& error = StatsErrorWindow::instance();
        error.ErrorText->setText(TTest::Message(chosen.error));
        error.ShowWithin();
        GlobalStuff::StatsErrorType = QStringLiteral("ttest");
        close();
        return;
    }

    const TTest::Statistic statistic = TTest::Compute(w.Samples.Values(chosen.a), w.Samples.Values(chosen.b), paired);
    // F with 1 and df degrees of freedom gives the two-tailed p of t = √F, so one tail halves it,
    // e.g. 0.0426 becomes 0.0213. With no p, both texts show the not-a-number text in its place.
    std::optional<double> p = w.Probability(1, statistic.df, std::fabs(statistic.F));
    if (p && OneTailedCheckBox->isChecked())
        *p /= 2;
    // t is the root of F, so it is shown without sign.
    const double t = std::sqrt(statistic.F);
    ttestResultText->setText(TTest::ResultText(statistic.df, t, p));
    // A large t or df runs wider than the label at the designed size.
    Controls::FitTextToWidth(ttestResultText, ResultTextSize);
    ttestResultText->setVisible(true);
    // The sound plays before the result lines go to the tape.
    w.PlayResultSound();
    w.WriteToTape(TTest::TapeLines(statistic.df, t, p, TapeLine::LineEnd));
}

void ttestWindow::CancelButton_Action()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    close();
}
