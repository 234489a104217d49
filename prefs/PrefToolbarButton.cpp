/*
 * Builds a selectable toolbar button that a window fills through the Open signal: the handler it
 * connects sets the caption and the icon with its mask before Event_Open raises it. Press selects
 * this button, clears every other PrefToolbarButton under the same window and then emits Action,
 * on which the window switches pages. Each paint rebuilds the whole picture in Composed, with the
 * icon's alpha taken from the mask. normal repaints and tells screen readers of a change in the
 * selected state, and the accessible wrapper reports that state as checked and calls Press as its
 * action.
 */
#include "prefs/PrefToolbarButton.h"

#include "app/Resources.h"
#include "mainwindow/Controls.h"
#include "mainwindow/PressableAccessible.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A plain widget would be a nameless pane to screen readers, with nothing to
// do; the selected button is the checked one, as in a group of radio buttons.
class PrefToolbarButtonAccessible : public PressableAccessible {
public:
    explicit PrefToolbarButtonAccessible(PrefToolbarButton* button)
        : PressableAccessible(button, QAccessible::Button, [button] { button->Press(); })
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = PressableAccessible::state();
        state.checkable = true;
        // Read from the public selected field, so the reported state follows whoever sets it,
        // Press or the window, with no bookkeeping of its own.
        state.checked = static_cast<const PrefToolbarButton*>(widget())->selected;
        return state;
    }
};

}

PrefToolbarButton::PrefToolbarButton(QWidget* parent) : QWidget(parent)
{
    SeenThrough<PrefToolbarButton, PrefToolbarButtonAccessible>();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PrefToolbarButton::Event_Open()
{
    emit Open();
}

void PrefToolbarButton::normal()
{
    update();
    // Screen readers hear that another page is shown when the buttons show it.
    if (selected != selectedAsTold) {
        selectedAsTold = selected;
        // The event names only which flag changed; readers then ask state() for its new value.
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

int PrefToolbarButton::getSWidth() const
{
    // With a 32 pixel icon, a 10 pixel caption gives 40 (the icon plus 8), since 10 + 12 < 32; a
    // 40 pixel caption gives 48.
    const int s = fontMetrics().horizontalAdvance(caption);
    if (s + 12 < pictNormal.width())
        return pictNormal.width() + 8;
    return s + 8;
}

void PrefToolbarButton::drawSelected(QPainter& g) const
{
    g.fillRect(rect(), QColor::fromHsvF(0, 0, 0.82));
}

QImage PrefToolbarButton::Composed() const
{
    const int W = width();
    const int H = height();
    QImage buffer2(W, H, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&buffer2);
    // White first, so the returned image has no undefined pixels where nothing else is drawn.
    g.fillRect(QRect(0, 0, W, H), QColor(255, 255, 255));

    // The icon carries its mask as alpha: the mask's black lets it show.
    QImage buffer;
    // Without both pictures, buffer stays null and only the caption and the line are drawn.
    if (!pictNormal.isNull() && !pictMask.isNull()) {
        // Non-premultiplied, so each pixel's colour channels can be kept as they are while only
        // its alpha is replaced.
        buffer = pictNormal.convertToFormat(QImage::Format_ARGB32);
        const QImage mask = pictMask.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < buffer.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(buffer.scanLine(y));
            const uchar* maskLine = y < mask.height() ? mask.constScanLine(y) : nullptr;
            for (int x = 0; x < buffer.width(); ++x) {
                // Mask grey 0 (black) gives alpha 255 and grey 64 gives 191; icon pixels beyond
                // the mask's size get 0 and are hidden.
                const int alpha = maskLine && x < mask.width() ? 255 - maskLine[x] : 0;
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
            }
        }
    }

    // Drawn before the caption, the line and the icon, so the grey field lies beneath them.
    if (selected)
        drawSelected(g);

    g.setPen(QColor(0, 0, 0));
    g.setFont(Controls::fontFor(Controls::systemFamily, 11));
    const int w = g.fontMetrics().horizontalAdvance(caption);
    // Centred: with W = 70 and a 40 pixel caption it starts at x = 15; the baseline sits 9 pixels
    // above the bottom.
    g.drawText(int((W - w) / 2.0), H - 9, caption);

    g.setPen(QColor::fromHsvF(0, 0, 0.64));
    g.drawLine(0, H - 1, W, H - 1);

    if (!buffer.isNull())
        g.drawImage(int((W - buffer.width()) / 2.0), H - buffer.height() - 22, buffer);
    return buffer2;
}

void PrefToolbarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Composed covers the whole widget, which matches the opaque-paint attribute set in the
    // constructor.
    painter.drawImage(0, 0, Composed());
}

void PrefToolbarButton::mousePressEvent(QMouseEvent* event)
{
    // Other buttons are ignored, and the press acts at once rather than on release.
    if (event->button() == Qt::LeftButton)
        Press();
}

void PrefToolbarButton::Press()
{
    selected = true;
    normal();
    QWidget* window = this->window();
    // findChildren searches the whole window, nested widgets included, so it finds buttons on any
    // toolbar there; this button is among them and skipped.
    const QList<PrefToolbarButton*> buttons = window->findChildren<PrefToolbarButton*>();
    for (PrefToolbarButton* other : buttons) {
        if (other != this) {
            other->selected = false;
            other->normal();
        }
    }
    // Emitted last, once every button shows the new selection, so the handler sees it complete.
    emit Action();
}

QImage ToolbarPicture(int number)
{
    const QString folder = ResourcesFolder();
    // With no resources folder, or no file at the path, the result is null without ReadPicture
    // being called.
    if (folder.isEmpty())
        return {};
    const QString path = QDir(folder).filePath(QStringLiteral("Toolbar%1.png").arg(number));
    if (!QFileInfo::exists(path))
        return {};
    return ReadPicture(path);
}
