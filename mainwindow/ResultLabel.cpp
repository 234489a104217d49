#include "mainwindow/ResultLabel.h"

#include "mainwindow/PressableAccessible.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// Read as the label it is, by its text, with the press added.
class ResultLabelAccessible : public PressableAccessible {
public:
    explicit ResultLabelAccessible(ResultLabel* label)
        : PressableAccessible(label, QAccessible::StaticText, [label] { emit label->Pressed(); })
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return PressableAccessible::text(t);
    }
};

}

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent)
{
    SeenThrough<ResultLabel, ResultLabelAccessible>();
    // A click leaves typed keys to the calculator, as a click on a key does.
    setFocusPolicy(Qt::TabFocus);
}

void ResultLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        emit Pressed();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ResultLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The style draws the frame only once the window is used from the keyboard.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
