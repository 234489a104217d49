#include "mainwindow/ResultField.h"

#include "mainwindow/Controls.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

const QString mark = QStringLiteral("\u2026");

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int textMargin = 2;

}  // namespace

ResultField::ResultField(QWidget* parent)
    : QLineEdit(parent)
    , ownFont(font())
{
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

ResultField::View ResultField::view() const
{
    View shown;
    const QString whole = text();
    shown.end = int(whole.size());
    if (!elided)
        return shown;
    // QLineEdit scrolls its text to keep the cursor in view; where the text
    // starts follows from where it drew the cursor.
    const QFontMetricsF metrics(font());
    shown.textLeft =
        cursorRect().x() - cursorRectOffset - qRound(metrics.horizontalAdvance(whole.left(cursorPosition())));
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
