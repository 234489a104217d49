#pragma once

#include <QWidget>

// The white strip behind the preferences window's toolbar buttons, with a grey
// line along its bottom.
class PrefToolbarBackground : public QWidget {
    Q_OBJECT
public:
    explicit PrefToolbarBackground(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
