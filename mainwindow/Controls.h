#pragma once

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>

// Building blocks for windows laid out in pixels, as designed: every text size
// is a pixel size, so that captions keep their designed proportions to the
// controls. Each control gets its name as objectName.
namespace Controls {

// The family name that stands for the desktop's own font.
inline const QString systemFamily = QStringLiteral("System");

QFont fontFor(const QString& family, int pixelSize, bool italic = false, bool bold = false);
// A text colour that stays whatever the palette: for a text on a face of a
// fixed colour (the display, a white result box, a field).
void setTextColor(QWidget* control, const QColor& color);

// What a text in a colour of its own on the window stands for, which says
// what takes its place where that colour does not stand out.
enum class TextKind {
    Plain,   // the palette's window text
    Link,    // the palette's link colour, or its window text where that does not stand out either
    Dimmed,  // the palette's disabled window text: the caption of something switched off
};

// The contrast ratio of two colours: 1 for the same, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour in which a text of the colour `own` shows on a window of the
// palette. The texts' colours were chosen for a light window, and on one they
// stay. On a dark window a colour that does not stand out from it (a
// contrast under 4.5:1) gives way to the palette's own for the kind of text.
// Without a colour (an invalid one) the text takes the palette's window text.
QColor TextColorOnWindow(const QColor& own, TextKind kind, const QPalette& palette);

// Gives a control that stands on the window the colour TextColorOnWindow
// chooses, and chooses again whenever the palette changes.
void setTextColorOnWindow(QWidget* control, const QColor& own, TextKind kind = TextKind::Plain);

template <class Control>
Control* place(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

void setUpLabel(QLabel* label, const QString& text, const QFont& font, Qt::Alignment alignment, const QColor& color);

// A one-line label, of the class `Label`. Without a colour it shows in the
// palette's window text.
template <class Label = QLabel>
Label* label(QWidget* parent, const QString& name, const QString& text, QRect rect, const QFont& font,
             Qt::Alignment alignment, const QColor& color = QColor())
{
    auto* control = place<Label>(parent, name, rect.x(), rect.y(), rect.width(), rect.height());
    setUpLabel(control, text, font, alignment, color);
    return control;
}

// A label that screen readers alone read: it names a control that shows no
// label beside it, before the value the control shows (a pop-up's item).
QLabel* unseenLabel(QWidget* control, const QString& text);

QComboBox* popup(QWidget* parent, const QString& name, const QStringList& items, QRect rect, const QFont& font);
QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption, QRect rect,
                        const QFont& font);

// A frame drawn over other controls: it never takes their clicks.
template <class Frame>
Frame* frame(QWidget* parent, const QString& name, QRect rect)
{
    auto* control = place<Frame>(parent, name, rect.x(), rect.y(), rect.width(), rect.height());
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
    return control;
}

// Gives the label the largest font size up to `pixelSize` (at least
// `minimumPixelSize`) at which its text fits its width: the desktop's fonts
// run wider than the ones the window was designed with.
void FitTextToWidth(QLabel* label, int pixelSize, int minimumPixelSize = 6);
// The same for a row of a list: its room is the list's width less the scroll
// bar, where one may show, and the margins the rows keep beside their text.
void FitTextToWidth(QListWidgetItem* row, int pixelSize, int minimumPixelSize = 6);
// The font at the size FitTextToWidth chooses for `text` in `width` pixels.
QFont FittingFont(QFont font, const QString& text, int width, int pixelSize, int minimumPixelSize = 6);

QGroupBox* groupBox(QWidget* parent, const QString& name, const QString& caption, QRect rect);
QFrame* separator(QWidget* parent, const QString& name, QRect rect);
// White field with a grey border that frames a result label.
QFrame* resultRectangle(QWidget* parent, const QString& name, QRect rect);

// A single-line text field: white, black text, left-aligned.
template <class Field>
Field* textField(QWidget* parent, const QString& name, QRect rect, bool readOnly, bool sized = true)
{
    auto* field = place<Field>(parent, name, rect.x(), rect.y(), rect.width(), rect.height());
    if (sized)
        field->setFont(fontFor(systemFamily, 12));
    field->setReadOnly(readOnly);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setFrame(true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    return field;
}

}
