#include "app/DesktopStyle.h"

#include "app/Resources.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace {

// The menu bar's overflow button: shown in simple mode, where the menus do not
// fit the window's width. The style's own pictures, in their three sizes.
QIcon extensionIcon(bool rightToLeft)
{
    const QString name = rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png") : QStringLiteral("toolbar-ext-h-%1.png");
    QIcon icon;
    for (const int side : {8, 16, 32}) {
        const QImage image =
            ReadPicture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + name.arg(side));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}

QIcon DesktopStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        const bool rightToLeft = (widget ? widget->layoutDirection() : QApplication::layoutDirection()) == Qt::RightToLeft;
        if (QIcon icon = extensionIcon(rightToLeft); !icon.isNull())
            return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
