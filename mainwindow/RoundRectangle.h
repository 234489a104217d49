#pragma once

#include <QColor>
#include <QFrame>

// A filled rectangle with a one-pixel border and rounded corners, drawn by
// itself: a style sheet would draw the same, but the style-sheet machinery it
// starts costs the window's first showing several milliseconds.
class RoundRectangle : public QFrame {
    Q_OBJECT
public:
    explicit RoundRectangle(QWidget* parent = nullptr);

    void setFillColor(const QColor& color);
    QColor fillColor() const { return fill; }
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return border; }
    // The width and height of the ovals that round the corners.
    void setCornerOval(int size);
    int cornerOval() const { return oval; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill = Qt::white;
    QColor border = Qt::black;
    int oval = 0;
};
