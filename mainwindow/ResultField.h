#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>

// A read-only field for a result of any length that never shows part of it as
// if it were the whole. A text wider than the field is drawn in a smaller
// font, down to three quarters of the field's own; a text wider still keeps
// its whole text (for selecting, copying and screen readers), shows its
// leading characters with a "…" painted over the field's right edge, and
// holds the whole text in its tool tip. The size changes the field's own
// font, so that what is painted, the caret and the character positions a
// screen reader is given agree. A screen reader sees it read-only, as it is.
class ResultField : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultField(QWidget* parent = nullptr);

    // Whether the text is wider than the field even in the smallest font.
    bool IsElided() const { return elided; }
    // What the field shows of its text as it was last drawn: the text, or the
    // part in view with "…" on each side beyond which more lies.
    QString ShownText() const;
    // Where the character at `offset` is drawn, in the field's coordinates:
    // across, every column its advance touches; down, the text line. Empty
    // for an offset outside the text.
    QRect CharacterRect(int offset) const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the text in view and the marks beside it.
    struct View {
        bool leftMark = false;
        bool rightMark = false;
        int first = 0;  // the first character in view
        int end = 0;    // one past the last
        qreal textLeft = 0;
    };

    void fitText();
    // The room QLineEdit draws its text in, and the wider area it clips it to.
    QRect clipArea() const;
    QRect textRoom() const;
    // Where the text's first character starts, as last drawn.
    qreal textLeft() const;
    View view() const;

    QFont ownFont;
    bool fitting = false;
    bool elided = false;
    // QLineEdit's cursor rectangle stands this far from the cursor's x; the
    // text's scroll position is read back from it.
    int cursorRectOffset = 0;
};
