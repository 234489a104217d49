#include "app/DesktopStyle.h"

#include "app/Resources.h"

#include <QApplication>
#include <QFile>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <algorithm>

namespace {

const QString stylePictures = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");

// The menu bar's overflow button: shown in simple mode, where the menus do not
// fit the window's width. The style's own pictures, in their three sizes, read
// when the button is first drawn: the menu bar asks for its icon while it is
// made, long before the window shows.
class ExtensionIconEngine : public QIconEngine {
public:
    explicit ExtensionIconEngine(bool rightToLeft) : rightToLeft(rightToLeft) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new ExtensionIconEngine(*this); }

    static QString file(bool rightToLeft, int side)
    {
        return stylePictures
            + (rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png") : QStringLiteral("toolbar-ext-h-%1.png")).arg(side);
    }

private:
    const QIcon& icon()
    {
        if (!read) {
            read = true;
            for (const int side : {8, 16, 32}) {
                const QImage image = ReadPicture(file(rightToLeft, side));
                if (!image.isNull())
                    pictures.addPixmap(QPixmap::fromImage(image));
            }
        }
        return pictures;
    }

    bool rightToLeft;
    bool read = false;
    QIcon pictures;
};

const QPixmap& groupBoxFrame()
{
    static const QPixmap frame = QPixmap::fromImage(ReadPicture(stylePictures + QStringLiteral("fusion_groupbox.png")));
    return frame;
}

}

QIcon DesktopStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        const bool rightToLeft = (widget ? widget->layoutDirection() : QApplication::layoutDirection()) == Qt::RightToLeft;
        if (QFile::exists(ExtensionIconEngine::file(rightToLeft, 16)))
            return QIcon(new ExtensionIconEngine(rightToLeft));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

int DesktopStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void DesktopStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    // Fusion frames a group box with its picture, stretched from 6-pixel
    // corners, below the title's line; a box without a title or check box
    // keeps only a 3-pixel margin at the top.
    if (element == PE_FrameGroupBox && option && baseStyle()->name() == QLatin1String("fusion")
        && !groupBoxFrame().isNull()) {
        constexpr int margin = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top = box && !box->isCheckable() && box->title().isEmpty()
            ? margin
            : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height()) + margin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame());
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
