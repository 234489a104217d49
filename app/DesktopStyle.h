#pragma once

#include <QProxyStyle>

// The desktop's own style, with the standard pictures that the main window
// shows from its start read as the PNG files they are. Left to itself, the
// style hands Qt's icon code a file name to probe, and probing loads every
// image-format plugin to ask each one whether it reads the file.
class DesktopStyle : public QProxyStyle {
    Q_OBJECT
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
