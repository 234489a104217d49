#pragma once

#include <QString>
#include <QStringList>

// The Fractions tab's two conversions: a mixed number to its decimal value,
// and a decimal to a mixed number over 100000 in lowest terms.
class DecimalFraction {
public:
    // The fraction-to-decimal page.
    struct DecimalFields {
        QString main, topper, bottomer;  // whole part (it carries the sign), numerator, denominator
        QString answerd;                 // the decimal, or "Undefined"
    };
    struct DecimalOutcome {
        DecimalFields fields;
        QStringList messages;
    };
    static DecimalOutcome ToDecimal(const DecimalFields& fields);

    // The decimal-to-fraction page.
    struct FractionFields {
        QString dec;                 // the decimal
        QString main2, topnum, bnum; // whole part, numerator, denominator
    };
    struct FractionOutcome {
        FractionFields fields;
        QStringList messages;
    };
    static FractionOutcome ToFraction(const FractionFields& fields);

    static const QString UndefinedText;
};
