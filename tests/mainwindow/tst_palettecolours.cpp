#include "app/AboutWindow.h"
#include "engine/TapeWindow.h"
#include "mainwindow/BevelButton.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"
#include "prefs/PreferencesWindow.h"
#include "stats/ANOVAWindow.h"
#include "stats/ProbabilityWindow.h"
#include "stats/ttestWindow.h"
#include "support/EveryWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// A dark desktop colour scheme as the desktop's platform theme hands it over.
QPalette darkPalette()
{
    QPalette dark;
    const QColor text(239, 240, 241);
    dark.setColor(QPalette::Window, QColor(35, 38, 41));
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(27, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(49, 54, 59));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Link, QColor(29, 153, 243));
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    dark.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(98, 108, 118));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(98, 108, 118));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(98, 108, 118));
    return dark;
}

// The dark scheme without a link colour of its own: Qt's blue stays.
QPalette darkPaletteWithQtsLink()
{
    QPalette dark = darkPalette();
    dark.setColor(QPalette::Link, QColor(0, 0, 255));
    return dark;
}

// How far a text stands out from what it is drawn on: the strongest contrast
// between a pixel drawn with the text and the same pixel without it.
double textContrast(const QImage& with, const QImage& without)
{
    double strongest = 1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                strongest =
                    std::max(strongest, Controls::ContrastRatio(with.pixelColor(x, y), without.pixelColor(x, y)));
    return strongest;
}

// Windows take a new application palette from the event loop.
void usePalette(const QPalette& palette)
{
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

// What the guidelines ask of a text that must be read.
constexpr double Readable = 4.5;

// Every label the window shows stands out from what it is drawn on: the
// window, a white result box, the display. A result that shows nothing yet
// (a label named by a caption beside it) is given a number. A caption of a
// field that is switched off is dimmed on purpose.
void checkLabels(QWidget* top, const QString& view, QStringList& faint)
{
    const QList<QLabel*> labels = top->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->window() != top || !label->isVisibleTo(top) || !label->pixmap().isNull() || !label->isEnabled()
            || (label->buddy() && !label->buddy()->isEnabled()))
            continue;
        const bool result =
            std::any_of(labels.begin(), labels.end(), [label](const QLabel* l) { return l->buddy() == label; });
        if (result && label->text().isEmpty())
            label->setText(QStringLiteral("0.5"));
        if (label->text().isEmpty())
            continue;
        const QRect area(label->mapTo(top, QPoint()), label->size());
        const QImage with = top->grab(area).toImage();
        label->hide();
        const QImage without = top->grab(area).toImage();
        label->show();
        const double shown = textContrast(with, without);
        if (shown < Readable)
            faint << QString("%1: %2 \"%3\", %4:1")
                         .arg(view, label->objectName(), label->text())
                         .arg(shown, 0, 'f', 1);
    }
}

QColor textColour(const QWidget* control)
{
    return control->palette().color(QPalette::WindowText);
}

}

// Brings a control to the state a row looks at and returns what reads its
// colour.
using Probe = std::function<std::function<QColor()>(CalcWindow& window, FakePlatform& fake)>;
Q_DECLARE_METATYPE(Probe)
// The colour a row expects on the dark palette.
using DarkColour = std::function<QColor(const QPalette& dark)>;
Q_DECLARE_METATYPE(DarkColour)

class TestPaletteColours : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;
    QPalette light;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        light = QApplication::palette();
    }

    // Each test opens the window with the light palette and turns to the one
    // it looks at: the desktop's scheme may change while the program runs.
    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window, 0));
    }

    void cleanup()
    {
        if (auto* prefs = PreferencesWindow::existing())
            prefs->close();
        if (auto* about = AboutWindow::existing())
            about->close();
        SettleEvents();
        window.reset();
        SettleEvents();
        fake.reset();
        usePalette(light);
    }

    void contrastRatioOfTwoColours_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::newRow("white on black") << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
        QTest::newRow("the same colour") << QColor(128, 128, 128) << QColor(128, 128, 128) << 1.0;
        QTest::newRow("grey on white") << QColor(128, 128, 128) << QColor(255, 255, 255) << 3.9494396480491156;
        QTest::newRow("window text on a dark window")
            << QColor(239, 240, 241) << QColor(35, 38, 41) << 13.329444026152329;
        QTest::newRow("dark blue on a dark window") << QColor(0, 0, 200) << QColor(35, 38, 41) << 1.328302441011548;
        QTest::newRow("dark blue on a light window")
            << QColor(0, 63, 127) << QColor(239, 239, 239) << 9.052525780230573;
    }
    void contrastRatioOfTwoColours()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        const double got = Controls::ContrastRatio(a, b);
        QVERIFY2(std::abs(got - ratio) < 1e-12, qPrintable(QString::number(got, 'g', 17)));
    }

    void textColourOnTheWindow_data()
    {
        QTest::addColumn<QColor>("own");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QColor>("shown");
        using Controls::TextKind;
        const QPalette dark = darkPalette();
        const QColor darkText = dark.color(QPalette::WindowText);
        QTest::newRow("faint colour on the light window")
            << QColor(114, 114, 140) << int(TextKind::Plain) << light << QColor(114, 114, 140);
        QTest::newRow("no colour of its own, light window")
            << QColor() << int(TextKind::Plain) << light << light.color(QPalette::WindowText);
        QTest::newRow("no colour of its own, dark window") << QColor() << int(TextKind::Link) << dark << darkText;
        QTest::newRow("colour standing out from the dark window")
            << QColor(255, 200, 0) << int(TextKind::Plain) << dark << QColor(255, 200, 0);
        QTest::newRow("grey just standing out, 4.52:1")
            << QColor(140, 140, 140) << int(TextKind::Plain) << dark << QColor(140, 140, 140);
        QTest::newRow("grey just short, 4.46:1") << QColor(139, 139, 139) << int(TextKind::Plain) << dark << darkText;
        QTest::newRow("dark blue text") << QColor(0, 63, 127) << int(TextKind::Plain) << dark << darkText;
        QTest::newRow("dark blue link") << QColor(0, 0, 200) << int(TextKind::Link) << dark
                                        << dark.color(QPalette::Link);
        QTest::newRow("dark blue link, the palette's link as dark")
            << QColor(0, 0, 200) << int(TextKind::Link) << darkPaletteWithQtsLink() << darkText;
        QTest::newRow("grey caption of a field switched off")
            << QColor(115, 115, 115) << int(TextKind::Dimmed) << dark
            << dark.color(QPalette::Disabled, QPalette::WindowText);
    }
    void textColourOnTheWindow()
    {
        QFETCH(QColor, own);
        QFETCH(int, kind);
        QFETCH(QPalette, palette);
        QTEST(Controls::TextColorOnWindow(own, Controls::TextKind(kind), palette), "shown");
    }

    // Every key on the palette's face, on every tab: its caption and its
    // picture (a root sign, an exponent) stand out from the face.
    void keysOnThePalettesFaceShowTheirCaptions_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }
    void keysOnThePalettesFaceShowTheirCaptions()
    {
        QFETCH(bool, dark);
        usePalette(dark ? darkPalette() : light);
        QStringList faint;
        int pictures = 0;
        QSet<BevelButton*> seen;
        EveryWindow::ForEachTab(*window, [&](const QString& view) {
            for (BevelButton* key : window->findChildren<BevelButton*>()) {
                // A disabled key is dimmed on purpose.
                if (!key->isVisible() || !key->isEnabled() || key->hasFaceColor() || seen.contains(key))
                    continue;
                seen.insert(key);
                const QString caption = key->text();
                const QImage picture = key->picture();
                const auto placement = key->picturePlacement();
                const QPoint offset = key->pictureOffset();
                const QImage whole = key->grab().toImage();
                key->setPicture(QImage(), placement, offset.x(), offset.y());
                const QImage captionOnly = key->grab().toImage();
                key->setText(QString());
                const QImage face = key->grab().toImage();
                key->setText(caption);
                key->setPicture(picture, placement, offset.x(), offset.y());
                const bool captionShown = !caption.isEmpty()
                    && !(placement == BevelButton::PictureAsCaption && !picture.isNull());
                if (captionShown && textContrast(captionOnly, face) < Readable)
                    faint << QString("%1: %2 caption, %3:1")
                                 .arg(view, key->objectName())
                                 .arg(textContrast(captionOnly, face), 0, 'f', 1);
                if (!picture.isNull()) {
                    ++pictures;
                    if (textContrast(whole, captionOnly) < Readable)
                        faint << QString("%1: %2 picture, %3:1")
                                     .arg(view, key->objectName())
                                     .arg(textContrast(whole, captionOnly), 0, 'f', 1);
                }
            }
        });
        QVERIFY(pictures > 0);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    void mainWindowLabelsStandOutOnTheDarkPalette()
    {
        usePalette(darkPalette());
        // The rates are not today's: their label shows in a colour of its own.
        window->CalcTabSelector->setCurrentIndex(1);
        QCOMPARE(window->CurrencyDate, QString("NEVER"));
        QStringList faint;
        EveryWindow::ForEachTab(*window, [&](const QString& view) { checkLabels(window.get(), view, faint); });
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    void otherWindowsLabelsStandOutOnTheDarkPalette_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < EveryWindow::Others().size(); ++i)
            QTest::newRow(qPrintable(EveryWindow::Others()[i].name)) << i;
    }
    void otherWindowsLabelsStandOutOnTheDarkPalette()
    {
        QFETCH(int, index);
        usePalette(darkPalette());
        QPointer<QWidget> top = EveryWindow::Others()[index].open(*window);
        QVERIFY(top);
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top));
        QStringList faint;
        checkLabels(top, EveryWindow::Others()[index].name, faint);
        if (top != TapeWindow::existing() && top != AboutWindow::existing())
            delete top;
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    void preferencesLabelsStandOutOnTheDarkPalette()
    {
        usePalette(darkPalette());
        QStringList faint;
        EveryWindow::ForEachPreferencesView(PreferencesWindow::instance(), [&faint](QWidget* top, const QString& view) {
            checkLabels(top, view, faint);
        });
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    // On the light palette every text keeps the colour it always had; on the
    // dark one a text on a face of a fixed colour keeps it too, and a text on
    // the window takes the dark palette's own where its colour would not
    // stand out. The colours follow the palette as it changes.
    void textsTakeTheirColoursFromThePalette_data()
    {
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<QColor>("lightColour");
        QTest::addColumn<DarkColour>("darkColour");
        const auto kept = [](QColor colour) { return DarkColour([colour](const QPalette&) { return colour; }); };
        const auto role = [](QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
            return DarkColour([role, group](const QPalette& dark) { return dark.color(group, role); });
        };
        const auto read = [](auto control, auto colourOf) {
            return Probe([control, colourOf](CalcWindow& w, FakePlatform& fake) {
                auto* c = control(w, fake);
                return std::function<QColor()>([c, colourOf] { return colourOf(c); });
            });
        };
        const auto ink = [](const BevelButton* key) { return key->captionInk(); };
        const auto text = [](const QWidget* label) { return textColour(label); };
        const QColor black(0, 0, 0);
        const QColor white(255, 255, 255);

        QTest::newRow("digit key") << read([](CalcWindow& w, FakePlatform&) { return w.Button7; }, ink) << black
                                   << role(QPalette::ButtonText);
        QTest::newRow("C key, white on red")
            << read([](CalcWindow& w, FakePlatform&) { return w.ButtonClear; }, ink) << white << kept(white);
        QTest::newRow("CE key, black on yellow")
            << read([](CalcWindow& w, FakePlatform&) { return w.ButtonClearEntry; }, ink) << black << kept(black);
        QTest::newRow("memory key, white on teal")
            << read([](CalcWindow& w, FakePlatform&) { return w.StoragePlusButton; }, ink) << white << kept(white);
        QTest::newRow("display") << read([](CalcWindow& w, FakePlatform&) { return w.Display; }, text)
                                 << QColor(22, 73, 130) << kept(QColor(22, 73, 130));
        QTest::newRow("conversion result on its white box")
            << read([](CalcWindow& w, FakePlatform&) { return w.ConversionResult; }, text) << black << kept(black);
        QTest::newRow("rates of another day") << read(
            [](CalcWindow& w, FakePlatform&) {
                w.CalcTabSelector->setCurrentIndex(1);
                return w.CurrencyConversionInfo;
            },
            text) << QColor(255, 0, 0) << role(QPalette::WindowText);
        QTest::newRow("home page link") << read([](CalcWindow& w, FakePlatform&) { return w.FennwickURL; }, text)
                                        << QColor(102, 102, 102) << role(QPalette::Link);
        QTest::newRow("home page link, Control-pressed") << read(
            [](CalcWindow& w, FakePlatform& fake) {
                fake.modifiers = Qt::ControlModifier;
                QTest::mousePress(w.FennwickURL, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
                return w.FennwickURL;
            },
            text) << QColor(0, 0, 255) << role(QPalette::Link);
        QTest::newRow("decimal places") << read(
            [](CalcWindow&, FakePlatform&) { return PreferencesWindow::instance().NumberOfDecimalsLabel; }, text)
                                        << black << role(QPalette::WindowText);
        QTest::newRow("correction's value, correction off")
            << read([](CalcWindow& w, FakePlatform&) { return (new ProbabilityWindow(&w))->EpsilonLabel; }, text)
            << QColor(0x72, 0x72, 0x72) << role(QPalette::WindowText, QPalette::Disabled);
        QTest::newRow("correction's value, correction on") << read(
            [](CalcWindow& w, FakePlatform&) {
                auto* sheet = new ProbabilityWindow(&w);
                sheet->EpsilonCheckBox->setChecked(true);
                return sheet->EpsilonLabel;
            },
            text) << black << role(QPalette::WindowText);
        QTest::newRow("ANOVA result")
            << read([](CalcWindow& w, FakePlatform&) { return (new ANOVAWindow(&w))->ANOVAResultText; }, text)
            << QColor(0, 63, 127) << role(QPalette::WindowText);
        QTest::newRow("t-test result")
            << read([](CalcWindow& w, FakePlatform&) { return (new ttestWindow(&w))->ttestResultText; }, text)
            << QColor(0, 63, 127) << role(QPalette::WindowText);
        QTest::newRow("About's web address")
            << read([](CalcWindow&, FakePlatform&) { return AboutWindow::instance().WebSiteURLLabel; }, text)
            << QColor(0, 0, 200) << role(QPalette::Link);
        QTest::newRow("About's web address, pressed") << read(
            [](CalcWindow&, FakePlatform&) {
                QLabel* link = AboutWindow::instance().WebSiteURLLabel;
                QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
                return link;
            },
            text) << black << role(QPalette::WindowText);
        QTest::newRow("About's notice")
            << read([](CalcWindow&, FakePlatform&) { return AboutWindow::instance().WarningText; }, text)
            << QColor(114, 114, 140) << role(QPalette::WindowText);
    }
    void textsTakeTheirColoursFromThePalette()
    {
        QFETCH(Probe, probe);
        QFETCH(QColor, lightColour);
        QFETCH(DarkColour, darkColour);
        const QPalette dark = darkPalette();
        usePalette(dark);
        const std::function<QColor()> colour = probe(*window, *fake);
        QCOMPARE(colour(), darkColour(dark));
        usePalette(light);
        QCOMPARE(colour(), lightColour);
        usePalette(dark);
        QCOMPARE(colour(), darkColour(dark));
    }
};

QTEST_MAIN(TestPaletteColours)
#include "tst_palettecolours.moc"
