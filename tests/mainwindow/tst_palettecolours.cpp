#include "mainwindow/BevelButton.h"
#include "mainwindow/CalcWindow.h"
#include "support/EveryWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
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

// The contrast ratio of two colours as the accessibility guidelines define it,
// from 1 (the same) to 21 (black and white).
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How far a text stands out from what it is drawn on: the strongest contrast
// between a pixel drawn with the text and the same pixel without it.
double textContrast(const QImage& with, const QImage& without)
{
    double strongest = 1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                strongest = std::max(strongest, contrast(with.pixelColor(x, y), without.pixelColor(x, y)));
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

}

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
        window.reset();
        SettleEvents();
        fake.reset();
        usePalette(light);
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
};

QTEST_MAIN(TestPaletteColours)
#include "tst_palettecolours.moc"
