#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// One button of the preferences window's toolbar: an icon drawn through its
// mask with a caption under it, on a grey field while selected. Buttons of one
// window select like radio buttons; the press itself selects. It takes no
// focus, but screen readers see a push button that they can press, checked
// while selected.
class PrefToolbarButton : public QWidget {
    Q_OBJECT
public:
    explicit PrefToolbarButton(QWidget* parent);

    // What a press does, from the mouse, a key or a screen reader: selects
    // this button, unselects the window's others and raises Action.
    void Press();

    bool selected = false;
    QString caption;
    QImage pictNormal;
    // Black lets the icon show, white hides it.
    QImage pictMask;

    // Raises Open, in which the window gives caption and pictures.
    void Event_Open();
    // Redraws the whole button.
    void normal();
    // A width that fits the caption and the icon.
    int getSWidth() const;

    // The icon and caption as they are drawn, for the button's full size.
    QImage Composed() const;

signals:
    void Open();
    void Action();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawSelected(QPainter& g) const;

    // The selected state screen readers were last told of.
    bool selectedAsTold = false;
};

// The picture of that resource number from the resources folder
// ("Toolbar1200.png"); a null image when it cannot be loaded.
QImage ToolbarPicture(int number);
