#pragma once

#include <QString>
#include <QtGlobal>

// Brings a fraction to lowest terms by dividing numerator and denominator by
// their greatest common divisor, with the sign on the numerator.
class FractionReduction {
public:
    struct Fraction {
        qint64 numerator = 0;
        qint64 denominator = 0;
    };
    struct Texts {
        QString numerator;
        QString denominator;
    };

    // A zero denominator leaves the fraction as it is; a zero numerator gives
    // 0/1. Magnitudes up to the largest 64-bit integer.
    static Fraction Reduce(Fraction fraction);

    // The same on the texts of a numerator and a denominator field, each read
    // as its integer part (an empty field is 0), written back as integer
    // texts. Texts beyond the 64-bit range are written back unchanged.
    static Texts Reduce(const Texts& texts);
};
