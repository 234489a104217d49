/*
 * Lays the tape's text out for printing once, when the object is built: each newline-separated
 * paragraph is broken with QTextLayout at the text width, and the resulting line strings are
 * stored. The font's line spacing gives how many lines fit one page block. ForPaper derives the
 * width and height from a page layout. PageCount and PageLines then cut the stored lines into
 * pages, and DrawPage paints one page's lines, baseline by baseline, from a given origin.
 */
#include "engine/TapePrintout.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

TapePrintout::TapePrintout(const QString& text, const QFont& font, qreal textWidth, qreal blockHeight)
    : font(font)
{
    const QFontMetricsF metrics(font);
    lineSpacing = metrics.lineSpacing();
    ascent = metrics.ascent();
    // A page setup smaller than the margins still gets one line per page, one
    // character wide, so that printing always ends.
    const qreal width = std::max(textWidth, metrics.maxWidth());
    // For example, a block 600 high with a line spacing of 14 holds floor(42.86) = 42 lines.
    linesPerPage = std::max(1, int(std::floor(blockHeight / lineSpacing)));

    QStringList paragraphs = text.split(QLatin1Char('\n'));
    // The line end of the last line opens no further line.
    if (paragraphs.size() > 1 && paragraphs.constLast().isEmpty())
        paragraphs.removeLast();

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : std::as_const(paragraphs)) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        const qsizetype before = lines.size();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        if (lines.size() == before)
            lines.append(QString());
    }
}

TapePrintout TapePrintout::ForPaper(const QString& text, const QFont& font, const QPageLayout& paper)
{
    QSizeF page(540, 648);
    if (paper.isValid())
        page = paper.paintRect(QPageLayout::Point).size() - QSizeF(36, 36);
    return TapePrintout(text, font, page.width() - 48, page.height() - 48);
}

int TapePrintout::PageCount() const
{
    // This is a ceiling division: 43 lines at 42 per page make 2 pages, and 0 lines still make 1.
    return std::max<int>(1, (lines.size() + linesPerPage - 1) / linesPerPage);
}

QStringList TapePrintout::PageLines(int page) const
{
    return lines.mid(qsizetype(page) * linesPerPage, linesPerPage);
}

void TapePrintout::DrawPage(QPainter& painter, int page, const QPointF& origin) const
{
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Text is drawn at its baseline, so the first line's baseline lies one ascent below the
    // block's top.
    qreal baseline = origin.y() + ascent;
    for (const QString& line : PageLines(page)) {
        painter.drawText(QPointF(origin.x(), baseline), line);
        baseline += lineSpacing;
    }
}
