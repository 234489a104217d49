#pragma once

#include <QLabel>
#include <QRect>

// The icons the network sheets show at their top left.
namespace SheetIcons {

// The desktop style's information icon, as large as `rect` allows.
QLabel* Note(QWidget* sheet, const QString& name, QRect rect);
// The style's warning icon.
QLabel* Caution(QWidget* sheet, const QString& name, QRect rect);

}
