#pragma once

#include <QString>
#include <QStringList>

// The mixed-number calculator: two mixed numbers, each typed as whole part,
// numerator and denominator, added, subtracted, multiplied or divided, the
// result written as a mixed number in lowest terms. Whole numbers are 64-bit
// integers throughout; an overflow is reported, never wrapped.
class MixedNumber {
public:
    // The nine fields of the calculator page.
    struct Fields {
        QString whole1, numtop1, numbottom1;
        QString whole2, numtop2, numbottom2;
        QString ResultWhole, ResultNumTop, ResultNumBottom;
    };
    struct Outcome {
        Fields fields;         // every field's new text, the input fields included
        QStringList messages;  // message boxes, in the order they are shown
        bool playResultSound = false;
    };

    // Operation texts: "+", "–" (en dash), "x", "÷".
    static Outcome Calculate(const Fields& fields, const QString& operation);

    // Whether the mixed number typed in these three fields is negative: a
    // minus in any one of them negates all of it, and both pages read it so.
    // Minuses in more than one field add OneNegativeValueMessage to
    // `messages`; the first in the order whole part, numerator, denominator
    // stays and the others are taken out of their fields. The fields must
    // each read as one number, the whole part and the numerator as whole ones.
    static bool ApplySignRule(QString& whole, QString& numerator, QString& denominator, QStringList& messages);

    static const QString OneNegativeValueMessage;
    static const QString DivisionByZeroMessage;
    static const QString WholeDenominatorMessage;
    static const QString WholeNumeratorMessage;
    static const QString OverflowMessage;
    // A field whose text is not one number: its value would be that of a part of it.
    static const QString NotANumberMessage;
};
