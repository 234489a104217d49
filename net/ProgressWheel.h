#pragma once

#include <QTimer>
#include <QWidget>

// A small busy indicator: a ring of spokes whose bright spoke turns while the
// wheel is visible, telling the user that the program is waiting.
class ProgressWheel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWheel(QWidget* parent);

    // The spoke drawn brightest now (0..Spokes-1); it advances while visible.
    int Step() const { return step; }
    bool Turning() const { return timer.isActive(); }

    static constexpr int Spokes = 8;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer timer;
    int step = 0;
};
