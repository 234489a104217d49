#pragma once

#include <QFont>
#include <QPointF>
#include <QStringList>

class QPageLayout;
class QPainter;

// The tape laid out for printing: its lines broken to the text width and cut
// into blocks of the given height, one block per page. Sizes are in the
// printing surface's units (points); the font should be sized in the same units.
class TapePrintout {
public:
    TapePrintout(const QString& text, const QFont& font, qreal textWidth, qreal blockHeight);
    // Laid out for a paper: blocks 48 points narrower and lower than the
    // printable area less 36 points, or 492 by 600 on the printer's own paper
    // (an invalid layout). Each block is drawn at Origin.
    static TapePrintout ForPaper(const QString& text, const QFont& font, const QPageLayout& paper);
    static constexpr QPointF Origin{36, 36};

    // At least one page, so that an empty tape still prints an empty page.
    int PageCount() const;
    // The printed lines of a page, broken as they are drawn.
    QStringList PageLines(int page) const;
    // Draws a page's block with its top left corner at origin.
    void DrawPage(QPainter& painter, int page, const QPointF& origin) const;

private:
    QFont font;
    QStringList lines;
    qreal lineSpacing = 0;
    qreal ascent = 0;
    int linesPerPage = 1;
};
