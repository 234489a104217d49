#include "mainwindow/ResultField.h"

#include "mainwindow/Controls.h"
#include "mainwindow/PressableAccessible.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>

namespace {

const QString mark = QStringLiteral("\u2026");

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int textMargin = 2;

// A screen reader's view of the field: its text, to read and select, and no
// editing. The toolkit's own view calls every line edit editable, read-only
// or not.
class ResultFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultFieldAccessible(ResultField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }

    int selectionCount() const override
    {
        return field()->hasSelectedText() ? 1 : 0;
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override
    {
        return field()->cursorPosition();
    }

    void setCursorPosition(int position) override
    {
        field()->setCursorPosition(position);
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return field()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override
    {
        return int(field()->text().size());
    }

    QRect characterRect(int offset) const override
    {
        const QRect local = field()->CharacterRect(offset);
        if (local.isEmpty())
            return {};
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    ResultField* field() const { return static_cast<ResultField*>(widget()); }
};

}  // namespace

ResultField::ResultField(QWidget* parent)
    : QLineEdit(parent)
    , ownFont(font())
{
    SeenThrough<ResultField, ResultFieldAccessible>();
    setReadOnly(true);
    // Empty, the field's text starts at the left of its room: the cursor
    // rectangle's distance from it is the same for every text and scroll.
    cursorRectOffset = cursorRect().x() - textRoom().x();
    connect(this, &QLineEdit::textChanged, this, [this] { fitText(); });
}

QRect ResultField::clipArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
}

QRect ResultField::textRoom() const
{
    return clipArea().adjusted(textMargin, 0, -textMargin, 0);
}

void ResultField::fitText()
{
    const int ownSize = QFontInfo(ownFont).pixelSize();
    const int smallest = (3 * ownSize + 3) / 4;
    const int room = textRoom().width();
    const QFont fitted = Controls::FittingFont(ownFont, text(), room, ownSize, smallest);
    fitting = true;
    setFont(fitted.pixelSize() == ownSize ? ownFont : fitted);
    fitting = false;
    elided = QFontMetrics(font()).horizontalAdvance(text()) > room;
    setToolTip(elided ? text() : QString());
}

void ResultField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !fitting) {
        ownFont = font();
        fitText();
    } else if (event->type() == QEvent::StyleChange) {
        fitText();
    }
}

void ResultField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

qreal ResultField::textLeft() const
{
    // QLineEdit scrolls its text to keep the cursor in view; where the text
    // starts follows from where it drew the cursor, at a whole pixel.
    return cursorRect().x() - cursorRectOffset
        - qRound(QFontMetricsF(font()).horizontalAdvance(text().left(cursorPosition())));
}

QRect ResultField::CharacterRect(int offset) const
{
    const QString whole = text();
    if (offset < 0 || offset >= whole.size())
        return {};
    // Advances are fractions of a pixel: a character shares the column where
    // it meets its neighbour, as its highlight does.
    const QFontMetricsF metrics(font());
    const qreal left = textLeft() + metrics.horizontalAdvance(whole.left(offset));
    const qreal right = textLeft() + metrics.horizontalAdvance(whole.left(offset + 1));
    const int first = qFloor(left);
    // The cursor rectangle's top is the top of the text line; the line's
    // height, too, may end inside a pixel.
    return QRect(first, cursorRect().y(), qCeil(right) - first, qCeil(metrics.height()));
}

ResultField::View ResultField::view() const
{
    View shown;
    const QString whole = text();
    shown.end = int(whole.size());
    if (!elided)
        return shown;
    const QFontMetricsF metrics(font());
    shown.textLeft = textLeft();
    const auto boundary = [&](int i) { return shown.textLeft + metrics.horizontalAdvance(whole.left(i)); };
    const qreal markWidth = metrics.horizontalAdvance(mark);
    const QRect room = textRoom();
    const qreal roomEnd = room.x() + room.width();
    if (boundary(shown.end) > roomEnd) {
        shown.rightMark = true;
        while (shown.end > 0 && boundary(shown.end) + markWidth > roomEnd)
            --shown.end;
    }
    if (shown.textLeft < room.x()) {
        shown.leftMark = true;
        while (shown.first < shown.end && boundary(shown.first) - markWidth < room.x())
            ++shown.first;
    }
    return shown;
}

QString ResultField::ShownText() const
{
    const View shown = view();
    return (shown.leftMark ? mark : QString()) + text().mid(shown.first, shown.end - shown.first)
        + (shown.rightMark ? mark : QString());
}

void ResultField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    const View shown = view();
    if (!shown.leftMark && !shown.rightMark)
        return;
    // Each mark covers whole characters, so that no cut glyph reads as
    // another digit. The cursor rectangle's top is the top of the text line.
    const QRect clip = clipArea();
    const QFontMetricsF metrics(font());
    const int ascent = QFontMetrics(font()).ascent();
    const qreal baseline = cursorRect().y() + ascent;
    // The line's own height: the style may shade the field's inner edge.
    const QRectF line(clip.x(), baseline - ascent, clip.width(), QFontMetrics(font()).height());
    const qreal markWidth = metrics.horizontalAdvance(mark);
    QPainter painter(this);
    painter.setClipRect(clip);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const QColor ground = palette().color(QPalette::Base);
    if (shown.rightMark) {
        const qreal x = shown.textLeft + metrics.horizontalAdvance(text().left(shown.end));
        painter.fillRect(QRectF(x, line.top(), line.right() - x, line.height()), ground);
        painter.drawText(QPointF(x, baseline), mark);
    }
    if (shown.leftMark) {
        const qreal x = shown.textLeft + metrics.horizontalAdvance(text().left(shown.first));
        painter.fillRect(QRectF(line.left(), line.top(), x - line.left(), line.height()), ground);
        painter.drawText(QPointF(x - markWidth, baseline), mark);
    }
}
