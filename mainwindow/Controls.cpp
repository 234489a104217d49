/*
 * Builds and styles the window's controls and keeps their text readable. Fonts start from the
 * application font, and a text colour is set on the palette's window-text, text and button-text
 * roles together. A control's own colour is kept when the window is lighter than its window text
 * or the pair reaches a 4.5 contrast ratio; otherwise a palette colour replaces it, chosen again
 * on every PaletteChange. Fitting shrinks a font one pixel at a time until the text fits a width.
 */
#include "mainwindow/Controls.h"

#include "mainwindow/ControlEvents.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace Controls {

QFont fontFor(const QString& family, int pixelSize, bool italic, bool bold)
{
    QFont font = QApplication::font();
    // An empty family or systemFamily keeps the application font's family; a size of zero or below
    // falls back to 12 pixels.
    if (!family.isEmpty() && family != systemFamily)
        font.setFamily(family);
    font.setPixelSize(pixelSize > 0 ? pixelSize : 12);
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

void setTextColor(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

namespace {

// Relative luminance, as the accessibility guidelines define it.
double luminance(const QColor& color)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        // Converts an sRGB channel to linear light: 255 gives 1.0, and values up to 0.04045 scale
        // linearly.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

bool standsOut(const QColor& text, const QColor& ground)
{
    // 4.5 to 1 is the guidelines' minimum for normal-size text.
    return ContrastRatio(text, ground) >= 4.5;
}

}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Ranges from 1 for equal luminances to 21 for black against white, (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColorOnWindow(const QColor& own, TextKind kind, const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor windowText = palette.color(QPalette::Active, QPalette::WindowText);
    // An invalid colour means the control has none of its own.
    if (!own.isValid())
        return windowText;
    // The own colour is kept whenever the window is lighter than its window text; otherwise only
    // if it reaches 4.5 against the window.
    if (luminance(window) > luminance(windowText) || standsOut(own, window))
        return own;
    switch (kind) {
    case TextKind::Link: {
        const QColor link = palette.color(QPalette::Active, QPalette::Link);
        // The link colour must itself stand out, or plain window text is used.
        return standsOut(link, window) ? link : windowText;
    }
    case TextKind::Dimmed:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case TextKind::Plain:
        break;
    }
    return windowText;
}

void setTextColorOnWindow(QWidget* control, const QColor& own, TextKind kind)
{
    const auto choose = [control, own, kind] {
        const QWidget* ground = control->parentWidget();
        // Colours are judged against the parent's palette, read anew on each choice; with no
        // parent, the application palette for the control's class is used.
        const QPalette palette = ground ? ground->palette() : QApplication::palette(control);
        setTextColor(control, TextColorOnWindow(own, kind, palette));
    };
    // A control hears of a new palette after its parent has taken it. Choosing
    // again sets the control's palette once more, which ends there when the
    // colour is the same. Installed first: setting the colour below is such a
    // change, and the colour chosen before must not come back with it.
    ControlEvents::of(control).on(QEvent::PaletteChange, [choose](QEvent*) {
        choose();
        return false;
    });
    choose();
}


void setUpLabel(QLabel* label, const QString& text, const QFont& font, Qt::Alignment alignment, const QColor& color)
{
    label->setFont(font);
    label->setText(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(false);
    if (color.isValid())
        setTextColor(label, color);
}

QLabel* unseenLabel(QWidget* control, const QString& text)
{
    // Screen readers find a control's label among its siblings. It is no
    // control of the window, so it has no name; with no size it adds nothing
    // to the area of a page's controls.
    auto* label = new QLabel(text, control->parentWidget());
    label->setGeometry(control->x(), control->y(), 0, 0);
    label->setBuddy(control);
    label->hide();
    return label;
}

QComboBox* popup(QWidget* parent, const QString& name, const QStringList& items, QRect rect,
                 const QFont& font)
{
    auto* control = place<QComboBox>(parent, name, rect.x(), rect.y(), rect.width(), rect.height());
    control->setFont(font);
    control->addItems(items);
    control->setCurrentIndex(items.isEmpty() ? -1 : 0);
    return control;
}

QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption, QRect rect,
                        const QFont& font)
{
    auto* control = place<QPushButton>(parent, name, rect.x(), rect.y(), rect.width(), rect.height());
    control->setFont(font);
    control->setText(caption);
    // Neither flag is set, so Enter in a dialog does not press this button.
    control->setAutoDefault(false);
    control->setDefault(false);
    return control;
}


QGroupBox* groupBox(QWidget* parent, const QString& name, const QString& caption, QRect rect)
{
    auto* box = frame<QGroupBox>(parent, name, rect);
    box->setTitle(caption);
    box->setFont(fontFor(systemFamily, 12));
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QFrame* separator(QWidget* parent, const QString& name, QRect rect)
{
    auto* line = frame<QFrame>(parent, name, rect);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QFrame* resultRectangle(QWidget* parent, const QString& name, QRect rect)
{
    auto* box = frame<QFrame>(parent, name, rect);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    box->setLineWidth(1);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::white);
    // A plain box frame draws its line in WindowText, here light grey; autofill paints the Window
    // colour, white, behind it.
    palette.setColor(QPalette::WindowText, QColor(204, 204, 204));
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    return box;
}

void FitTextToWidth(QLabel* label, int pixelSize, int minimumPixelSize)
{
    label->setFont(FittingFont(label->font(), label->text(), label->width(), pixelSize, minimumPixelSize));
}

void FitTextToWidth(QListWidgetItem* row, int pixelSize, int minimumPixelSize)
{
    const QListWidget* list = row->listWidget();
    const QStyle* style = list->style();
    int width = list->contentsRect().width();
    // Room for a vertical scroll bar is kept unless the policy is always off, even if none is
    // showing.
    if (list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width -= style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    // Item views keep a focus frame's margin and a pixel free on either side.
    width -= 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    // For instance a 300-pixel contents rect, a 16-pixel scroll bar and a focus margin of 2 leave
    // 300 - 16 - 6 = 278.
    row->setFont(FittingFont(list->font(), row->text(), width, pixelSize, minimumPixelSize));
}

QFont FittingFont(QFont font, const QString& text, int width, int pixelSize, int minimumPixelSize)
{
    font.setPixelSize(pixelSize);
    // Stops at minimumPixelSize even if the text still overflows; a starting pixelSize at or below
    // the minimum is kept.
    while (font.pixelSize() > minimumPixelSize && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

}
