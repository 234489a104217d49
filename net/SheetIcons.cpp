/*
 * Places labels on a sheet that show the desktop style's information or warning icon, each with an
 * accessible name for screen readers.
 */
#include "net/SheetIcons.h"

#include "mainwindow/Controls.h"

#include <QStyle>

namespace SheetIcons {

namespace {
// `shows` names the picture for screen readers.
QLabel* icon(QWidget* sheet, const QString& name, QRect rect, QStyle::StandardPixmap which, const QString& shows)
{
    auto* canvas = Controls::place<QLabel>(sheet, name, rect.x(), rect.y(), rect.width(), rect.height());
    // The pixmap is square at the rect's shorter side, e.g. 40 for a 40x60 rect, and sits at the
    // top left.
    const int side = qMin(rect.width(), rect.height());
    canvas->setPixmap(sheet->style()->standardIcon(which).pixmap(side, side));
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas->setAccessibleName(shows);
    return canvas;
}
}

QLabel* Note(QWidget* sheet, const QString& name, QRect rect)
{
    return icon(sheet, name, rect, QStyle::SP_MessageBoxInformation, QStringLiteral("Information"));
}

QLabel* Caution(QWidget* sheet, const QString& name, QRect rect)
{
    return icon(sheet, name, rect, QStyle::SP_MessageBoxWarning, QStringLiteral("Warning"));
}

}
