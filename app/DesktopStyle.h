#pragma once

#include <QProxyStyle>

// The desktop's own style, with the pictures of its own that the main window
// shows from its start read as the PNG files they are: the menu bar's
// overflow arrow and, in the Fusion style, the frame of a group box. Left to
// itself, the style hands Qt a file name to probe, and probing loads every
// image-format plugin to ask each one whether it reads the file.
//
// Alt is the calculator's modifier for its scientific keys, so a lone Alt is
// common: it never puts the menu bar in its keyboard mode, which would take
// Return and Escape from the calculator. F10 opens the menus (see Menu).
class DesktopStyle : public QProxyStyle {
    Q_OBJECT
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
