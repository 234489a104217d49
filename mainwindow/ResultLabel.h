#pragma once

#include <QLabel>

// A result box whose value a click takes into the calculator. From the
// keyboard it takes the focus by Tab and Space takes the value, other keys go
// on to the window (Return is still "="); a screen reader presses it.
class ResultLabel : public QLabel {
    Q_OBJECT
public:
    explicit ResultLabel(QWidget* parent);

signals:
    // Space or a screen reader's press: what a click does.
    void Pressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
