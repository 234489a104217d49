#include "engine/NumberText.h"

#include <QLocale>
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

namespace {
const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();
// The expected value of a text that is not wholly one number.
const double Refused = NaN;

void compareReading(const std::optional<double>& read, double expected, const char* locale = "")
{
    if (std::isnan(expected)) {
        QVERIFY2(!read, qPrintable(QStringLiteral("%1 read as %2").arg(locale).arg(read.value_or(0), 0, 'g', 17)));
        return;
    }
    QVERIFY2(read, qPrintable(QStringLiteral("%1 refused").arg(locale)));
    QVERIFY2(*read == expected, qPrintable(QStringLiteral("%1 read as %2").arg(locale).arg(*read, 0, 'g', 17)));
}
}

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void plainTextIsShortestAndReadsBack_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "C" << 0.0 << "0";
        QTest::newRow("negative zero") << "C" << -0.0 << "0";
        QTest::newRow("2.5") << "C" << 2.5 << "2.5";
        QTest::newRow("2.5 de_DE") << "de_DE" << 2.5 << "2,5";
        QTest::newRow("-12") << "C" << -12.0 << "-12";
        QTest::newRow("0.1 + 0.2") << "C" << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("1/3") << "C" << 1.0 / 3 << "0.3333333333333333";
        QTest::newRow("cube root of 64") << "C" << std::pow(64.0, 1.0 / 3) << "3.9999999999999996";
        QTest::newRow("largest plain whole number") << "C" << 999999999999999.0 << "999999999999999";
        QTest::newRow("1e15 has exponent") << "C" << 1e15 << "1e+15";
        QTest::newRow("1.5e20") << "C" << 1.5e20 << "1.5e+20";
        QTest::newRow("1.5e20 de_DE") << "de_DE" << 1.5e20 << "1,5e+20";
        QTest::newRow("smallest plain") << "C" << 0.00001 << "0.00001";
        QTest::newRow("small with exponent") << "C" << -0.0000025 << "-2.5e-6";
        QTest::newRow("largest double") << "C" << DBL_MAX << "1.7976931348623157e+308";
        QTest::newRow("smallest denormal") << "C" << std::numeric_limits<double>::denorm_min() << "5e-324";
        QTest::newRow("infinity") << "C" << Inf << "INF";
        QTest::newRow("minus infinity de_DE") << "de_DE" << -Inf << "-INF";
        QTest::newRow("not a number") << "C" << NaN << "NAN";
    }
    void plainTextIsShortestAndReadsBack()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(NumberText::Str(value), text);
        if (std::isfinite(value))
            QCOMPARE(NumberText::CDbl(text), value);
    }

    // Expected texts: the exact binary value rounded half up to 15 significant
    // digits (Python's decimal), taken only where that leaves at most 12.
    void readableTextDropsOnlyTheNoiseOfBinaryArithmetic_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.1 + 0.2") << "C" << 0.1 + 0.2 << "0.3";
        QTest::newRow("0.1 + 0.2 de_DE") << "de_DE" << 0.1 + 0.2 << "0,3";
        QTest::newRow("1.1 x 1.1") << "C" << 1.1 * 1.1 << "1.21";
        QTest::newRow("0.1 x 3") << "C" << 0.1 * 3 << "0.3";
        QTest::newRow("-0.1 - 0.2") << "C" << -0.1 - 0.2 << "-0.3";
        QTest::newRow("1.2e-7 x 3 keeps its exponent form") << "C" << 1.2e-7 * 3 << "3.6e-7";
        QTest::newRow("a carry through every digit") << "C" << 1 - 0x1p-53 << "1";
        QTest::newRow("a carry into exponent form") << "C" << 999999999999999.9 << "1e+15";
        QTest::newRow("no real 16th digit told from noise") << "C" << 100000000000000.1 << "100000000000000";
        QTest::newRow("rounding leaves 12 digits: 1.00000000001 x 0.2")
            << "C" << 1.00000000001 * 0.2 << "0.200000000002";
        QTest::newRow("rounding would leave 13 digits: 1.000000000001 x 0.2")
            << "C" << 1.000000000001 * 0.2 << "0.20000000000020002";
        QTest::newRow("1 / 3") << "C" << 1.0 / 3 << "0.3333333333333333";
        QTest::newRow("5 / 3") << "C" << 5.0 / 3 << "1.6666666666666667";
        QTest::newRow("a real 16th digit") << "C" << 100000000000004.3 << "100000000000004.3";
        QTest::newRow("2^53") << "C" << 0x1p53 << "9.007199254740992e+15";
        QTest::newRow("a tie rounds away from zero: 999999999999999 + 6")
            << "C" << 999999999999999.0 + 6 << "1.000000000000005e+15";
        QTest::newRow("largest double") << "C" << DBL_MAX << "1.7976931348623157e+308";
        QTest::newRow("smallest denormal") << "C" << std::numeric_limits<double>::denorm_min() << "5e-324";
        QTest::newRow("negative zero") << "C" << -0.0 << "0";
        QTest::newRow("minus infinity") << "C" << -Inf << "-INF";
        QTest::newRow("not a number") << "C" << NaN << "NAN";
    }
    void readableTextDropsOnlyTheNoiseOfBinaryArithmetic()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(NumberText::ReadableStr(value), text);
    }

    void singlePrecisionTextIsShortestForTheFloat()
    {
        QCOMPARE(NumberText::StrSingle(0.1f), QStringLiteral("0.1"));
        QCOMPARE(NumberText::StrSingle(-3.4028235e38f), QStringLiteral("-3.4028235e+38"));
    }

    void textToNumberReadsTheLongestNumericPrefix_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("pointOnly");
        QTest::addColumn<double>("localeAware");
        QTest::newRow("empty") << "C" << "" << 0.0 << 0.0;
        QTest::newRow("minus alone") << "C" << "-" << 0.0 << 0.0;
        QTest::newRow("plus alone") << "C" << "+" << 0.0 << 0.0;
        QTest::newRow("point alone") << "C" << "." << 0.0 << 0.0;
        QTest::newRow("comma alone de_DE") << "de_DE" << "," << 0.0 << 0.0;
        QTest::newRow("no digits") << "C" << "Parentheses don't match" << 0.0 << 0.0;
        QTest::newRow("INF text") << "C" << "INF" << 0.0 << 0.0;
        QTest::newRow("point number") << "C" << "2.5" << 2.5 << 2.5;
        QTest::newRow("point number de_DE") << "de_DE" << "2.5" << 2.5 << 2.0;
        QTest::newRow("comma number de_DE") << "de_DE" << "2,5" << 2.0 << 2.5;
        QTest::newRow("blanks, sign and trailing text") << "C" << "  -12.5xyz" << -12.5 << -12.5;
        QTest::newRow("exponent text") << "C" << "+123" << 123.0 << 123.0;
        QTest::newRow("negative exponent text") << "C" << "-8" << -8.0 << -8.0;
        QTest::newRow("leading separator") << "C" << ".5" << 0.5 << 0.5;
        QTest::newRow("leading zeros") << "C" << "007" << 7.0 << 7.0;
        QTest::newRow("trailing separator") << "C" << "12." << 12.0 << 12.0;
        QTest::newRow("scientific") << "C" << "1.5e+20" << 1.5e20 << 1.5e20;
        QTest::newRow("scientific de_DE") << "de_DE" << "1,5e+20" << 1.0 << 1.5e20;
        QTest::newRow("e without digits") << "C" << "2e+" << 2.0 << 2.0;
        QTest::newRow("blank ends the number") << "C" << "12 34" << 12.0 << 12.0;
        QTest::newRow("group separator ends the number") << "en_US" << "1,234.5" << 1.0 << 1.0;
        QTest::newRow("overflow") << "C" << "-1e999" << -Inf << -Inf;
        QTest::newRow("underflow") << "C" << "1e-999" << 0.0 << 0.0;
        QTest::newRow("seventeen digits") << "C" << "0.30000000000000004" << 0.1 + 0.2 << 0.1 + 0.2;
    }
    void textToNumberReadsTheLongestNumericPrefix()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, pointOnly);
        QFETCH(double, localeAware);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(NumberText::Val(text), pointOnly);
        QCOMPARE(NumberText::CDbl(text), localeAware);
    }

    // A mantissa and an exponent shown apart, against the decimal number they
    // write rounded once to the nearest double.
    void mantissaAndExponentReadAsOneNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("mantissa");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<double>("value");
        QTest::newRow("4.35e+2") << "C" << "4.35" << "+2" << 435.0;
        QTest::newRow("4,35e+2 de_DE") << "de_DE" << "4,35" << "+2" << 435.0;
        QTest::newRow("-4.35e+2") << "C" << "-4.35" << "+2" << -435.0;
        QTest::newRow("1.1e+2") << "C" << "1.1" << "+2" << 110.0;
        QTest::newRow("1.1e+1") << "C" << "1.1" << "+1" << 11.0;
        QTest::newRow("0.1e+1") << "C" << "0.1" << "+1" << 1.0;
        QTest::newRow("123.456e+3") << "C" << "123.456" << "+3" << 123456.0;
        QTest::newRow("3e-1") << "C" << "3" << "-1" << 0.3;
        QTest::newRow("2.3e-7") << "C" << "2.3" << "-7" << 2.3e-7;
        QTest::newRow("mask's whole number 12.e+3") << "C" << "12." << "+3" << 12000.0;
        QTest::newRow("sign alone") << "C" << "4.35" << "+" << 4.35;
        QTest::newRow("no exponent") << "C" << "4.35" << "" << 4.35;
        QTest::newRow("0e+999") << "C" << "0" << "+999" << 0.0;
        QTest::newRow("9e+999") << "C" << "9" << "+999" << Inf;
        QTest::newRow("1e-999") << "C" << "1" << "-999" << 0.0;
        QTest::newRow("5e-324") << "C" << "5" << "-324" << std::numeric_limits<double>::denorm_min();
        QTest::newRow("largest double") << "C" << "1.79769313486" << "+308" << 1.79769313486e308;
    }
    void mantissaAndExponentReadAsOneNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, mantissa);
        QFETCH(QString, exponent);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        const double read = NumberText::WithExponent(mantissa, exponent);
        QVERIFY2(read == value, qPrintable(QString::number(read, 'g', 17)));
    }

    void mantissaAndExponentWrittenAsOne_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("mantissa");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QString>("written");
        QTest::newRow("9.9999998e+15") << "C" << "9.9999998" << "+15" << "9.9999998e+15";
        QTest::newRow("mask's whole number 1.e+300") << "C" << "1." << "+300" << "1e+300";
        QTest::newRow("1,25e-9 de_DE") << "de_DE" << "1,25" << "-9" << "1,25e-9";
        QTest::newRow("whole number 1,e+300 de_DE") << "de_DE" << "1," << "+300" << "1e+300";
        QTest::newRow("no exponent keeps the mask's point") << "C" << "254." << "" << "254.";
        QTest::newRow("error message with an exponent left") << "C" << "Error." << "+300" << "Error.";
    }
    void mantissaAndExponentWrittenAsOne()
    {
        QFETCH(QString, locale);
        QFETCH(QString, mantissa);
        QFETCH(QString, exponent);
        QLocale::setDefault(QLocale(locale));
        QTEST(NumberText::WrittenWithExponent(mantissa, exponent), "written");
    }

    // Every digit of a double, with the decimal point moved by an exponent,
    // against Python's Decimal of the same double.
    void everyDigitOfADouble_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.1") << "C" << 0.1 << 0 << "0.1000000000000000055511151231257827021181583404541015625";
        QTest::newRow("12000 is whole") << "C" << 12000.0 << 0 << "12000";
        QTest::newRow("zero") << "C" << 0.0 << 5 << "0";
        QTest::newRow("1e20 less its exponent") << "C" << 1e20 << 20 << "1";
        QTest::newRow("π moved right") << "C" << 3.141592653589793 << -5
                                       << "314159.2653589793115997963468544185161590576171875";
        QTest::newRow("-2^-30 de_DE") << "de_DE" << -9.313225746154785e-10 << -10 << "-9,31322574615478515625";
        QTest::newRow("smallest double, all 751 digits")
            << "C" << std::numeric_limits<double>::denorm_min() << -324
            << QString(
               "4.94065645841246544176568792868221372365059802614324764425585682500675507270208751865299836361635992"
               "3797965646954457177309266567103559397963987747960107818781263007131903114045278458171678489821036887"
               "1863605699873072305000638740915356498438731247339727316961514003171538539807412623856559117102665855"
               "6686768187039560310624931945271591492455329305456544401127480129709999541931989409080416563324524757"
               "1478690147267801593552386115501348035264934720193790268107107491703332226844753335720832431936092382"
               "8934583680601060115061698097530783422773183292479049825247307763759272478746560847782037344696995336"
               "4701797267771758512566055119913150489110145103786273816725095583738973359899366480994116420570263709"
               "0279242767544565229087538682506419718265533447265625");
        QTest::newRow("infinity has no digits") << "C" << Inf << 0 << "";
    }
    void everyDigitOfADouble()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(int, exponent);
        QLocale::setDefault(QLocale(locale));
        QTEST(NumberText::ExactText(value, exponent), "text");
    }

    void wholeNumberTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pointOnly");
        QTest::addColumn<bool>("localeAware");
        QTest::newRow("blanks around") << "C" << " 12.5 " << true << true;
        QTest::newRow("trailing letters") << "C" << "12.5x" << false << false;
        QTest::newRow("empty") << "C" << "" << false << false;
        QTest::newRow("sign alone") << "C" << "-" << false << false;
        QTest::newRow("comma de_DE") << "de_DE" << "1,5" << false << true;
        QTest::newRow("exponent") << "C" << "-2e-3" << true << true;
    }
    void wholeNumberTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, pointOnly);
        QFETCH(bool, localeAware);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(NumberText::IsWholeNumberText(text, false), pointOnly);
        QCOMPARE(NumberText::IsWholeNumberText(text, true), localeAware);
    }

    // Pasted texts: a spreadsheet cell's line end, the user's own grouping, and
    // point-only numbers from elsewhere, in each locale's own way of writing
    // numbers; a text that is not wholly one number is refused.
    void pastedTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("de_DE cell with line end") << "de_DE" << "2,5\n" << 2.5;
        QTest::newRow("de_DE cell with CR LF") << "de_DE" << "2,5\r\n" << 2.5;
        QTest::newRow("de_DE blanks around") << "de_DE" << "  -2,5\t " << -2.5;
        QTest::newRow("de_DE grouped with decimals") << "de_DE" << "1.234,5" << 1234.5;
        QTest::newRow("de_DE grouped") << "de_DE" << "1.234" << 1234.0;
        QTest::newRow("de_DE two groups") << "de_DE" << "12.345.678,25\n" << 12345678.25;
        QTest::newRow("de_DE lone 0 is no group") << "de_DE" << "0.125" << 0.125;
        QTest::newRow("de_DE short group is a point") << "de_DE" << "2.5" << 2.5;
        QTest::newRow("de_DE long group is a point") << "de_DE" << "1.2345" << 1.2345;
        QTest::newRow("de_DE exponent with point") << "de_DE" << "6.673e-11" << 6.673e-11;
        QTest::newRow("de_DE exponent with comma") << "de_DE" << "1,5e3" << 1500.0;
        QTest::newRow("de_DE grouping with exponent") << "de_DE" << "1.234e5" << 123400.0;
        QTest::newRow("de_DE group after the decimals") << "de_DE" << "1.234.5" << Refused;
        QTest::newRow("de_DE trailing text") << "de_DE" << "2,5 kg" << Refused;
        QTest::newRow("en_US grouped with decimals") << "en_US" << "1,234.5" << 1234.5;
        QTest::newRow("en_US cell with CR LF") << "en_US" << "1,234.5\r\n" << 1234.5;
        QTest::newRow("en_US decimals") << "en_US" << " 0.125\n" << 0.125;
        QTest::newRow("en_US every digit") << "en_US" << "9,876,543,210" << 9876543210.0;
        QTest::newRow("en_US every digit after the point") << "en_US" << "0.123456789" << 0.123456789;
        QTest::newRow("en_US negative grouped") << "en_US" << "-1,234" << -1234.0;
        QTest::newRow("en_US exponent") << "en_US" << "6.673e-11\n" << 6.673e-11;
        QTest::newRow("en_US lone 0 is no group") << "en_US" << "0,125" << Refused;
        QTest::newRow("en_US comma decimals") << "en_US" << "3,5" << Refused;
        QTest::newRow("en_US trailing letters") << "en_US" << "12abc" << Refused;
        QTest::newRow("en_US leading words") << "en_US" << "Total 42" << Refused;
        QTest::newRow("en_US grouping with exponent") << "en_US" << "1,5e3" << Refused;
        QTest::newRow("en_US blank between groups") << "en_US" << "1 234.5" << Refused;
        QTest::newRow("en_US infinity") << "en_US" << "INF" << Refused;
        QTest::newRow("en_US not a number") << "en_US" << "NaN" << Refused;
        QTest::newRow("fr_FR no-break space") << "fr_FR" << "1\u00a0234,5" << 1234.5;
        QTest::newRow("fr_FR narrow no-break space") << "fr_FR" << "1\u202f234\u202f567" << 1234567.0;
        QTest::newRow("fr_FR blank") << "fr_FR" << "1 234,5" << 1234.5;
        QTest::newRow("fr_FR decimals") << "fr_FR" << "0,5" << 0.5;
        QTest::newRow("fr_FR short group") << "fr_FR" << "12 34" << Refused;
        QTest::newRow("hi_IN own group sizes") << "hi_IN" << "12,34,567.8" << 1234567.8;
        QTest::newRow("hi_IN three groups of two") << "hi_IN" << "1,23,45,678" << 12345678.0;
        QTest::newRow("hi_IN one group") << "hi_IN" << "12,345" << 12345.0;
        QTest::newRow("hi_IN negative lakh") << "hi_IN" << "-1,00,000" << -100000.0;
        QTest::newRow("hi_IN groups of three") << "hi_IN" << "1,234,567.8" << Refused;
        QTest::newRow("hi_IN first group too long") << "hi_IN" << "123,456" << Refused;
        QTest::newRow("ar_EG own digits") << "ar_EG" << "١٢٣" << 123.0;
        QTest::newRow("ar_EG every own digit") << "ar_EG" << "٩٨٧٦٥٤٣٢١٠" << 9876543210.0;
        QTest::newRow("ar_EG every own digit after the mark") << "ar_EG" << "٠٫١٢٣٤٥٦٧٨٩" << 0.123456789;
        QTest::newRow("ar_EG own decimal mark") << "ar_EG" << "١٢٣٫٥" << 123.5;
        QTest::newRow("ar_EG own group separator") << "ar_EG" << "١٬٢٣٤٫٥" << 1234.5;
        QTest::newRow("ar_EG own minus sign") << "ar_EG" << "\u061c-١٢٣" << -123.0;
        QTest::newRow("ar_EG plain minus") << "ar_EG" << "-١٢٣٫٥" << -123.5;
        QTest::newRow("ar_EG point form") << "ar_EG" << "123.5" << 123.5;
        QTest::newRow("ar_EG lone zero is no group") << "ar_EG" << "٠٬١٢٥" << Refused;
        QTest::newRow("ar_EG trailing letters") << "ar_EG" << "١٢٣abc" << Refused;
        QTest::newRow("de_CH own group separator") << "de_CH" << "1’234.5" << 1234.5;
        QTest::newRow("de_CH apostrophe") << "de_CH" << "1'234.5" << 1234.5;
        QTest::newRow("de_CH decimals") << "de_CH" << "1.5" << 1.5;
        QTest::newRow("de_CH short group") << "de_CH" << "12'34" << Refused;
        QTest::newRow("tr_TR grouped with decimals") << "tr_TR" << "1.234,5" << 1234.5;
        QTest::newRow("tr_TR comma decimals") << "tr_TR" << "3,5" << 3.5;
        QTest::newRow("tr_TR lone 0 is no group") << "tr_TR" << "0.125" << 0.125;
        QTest::newRow("tr_TR exponent with point") << "tr_TR" << "6.673e-11" << 6.673e-11;
        QTest::newRow("C grouped with decimals") << "C" << "1,234.5" << 1234.5;
        QTest::newRow("C cell with line end") << "C" << "2.5\n" << 2.5;
        QTest::newRow("C comma decimals") << "C" << "3,5" << Refused;
        QTest::newRow("C blanks only") << "C" << " \n" << Refused;
        QTest::newRow("C sign alone") << "C" << "-" << Refused;
    }
    void pastedTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        compareReading(NumberText::PastedNumber(text), value);
    }

    // A constant's value: the point form first, so that a stored "1.234" is the
    // same number in every locale; then as a paste reads it.
    void constantTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("en_US comma decimals") << "en_US" << "3,5" << Refused;
        QTest::newRow("en_US grouped") << "en_US" << "299,792,458" << 299792458.0;
        QTest::newRow("en_US grouped with decimals") << "en_US" << "1,234.5" << 1234.5;
        QTest::newRow("en_US letters") << "en_US" << "abc" << Refused;
        QTest::newRow("en_US error text") << "en_US" << "Error!" << Refused;
        QTest::newRow("en_US built-in exponent") << "en_US" << "6.673e-11" << 6.673e-11;
        QTest::newRow("de_DE point first") << "de_DE" << "1.234" << 1.234;
        QTest::newRow("de_DE comma decimals") << "de_DE" << "3,5" << 3.5;
        QTest::newRow("de_DE grouped with decimals") << "de_DE" << "1.234,5" << 1234.5;
        QTest::newRow("de_DE built-in exponent") << "de_DE" << "6.673e-11" << 6.673e-11;
        QTest::newRow("de_DE grouped") << "de_DE" << "299.792.458" << 299792458.0;
        QTest::newRow("fr_FR grouped") << "fr_FR" << "299\u202f792\u202f458" << 299792458.0;
        QTest::newRow("fr_FR comma exponent") << "fr_FR" << "6,673e-11" << 6.673e-11;
        QTest::newRow("hi_IN own group sizes") << "hi_IN" << "29,97,92,458" << 299792458.0;
        QTest::newRow("hi_IN trailing letters") << "hi_IN" << "42 m/s" << Refused;
        QTest::newRow("ar_EG own digits") << "ar_EG" << "٣٫١٤" << 3.14;
        QTest::newRow("ar_EG built-in exponent") << "ar_EG" << "6.02214199e+23" << 6.02214199e+23;
        QTest::newRow("de_CH apostrophe") << "de_CH" << "299'792'458" << 299792458.0;
        QTest::newRow("tr_TR grouped with decimals") << "tr_TR" << "1.234,5" << 1234.5;
        QTest::newRow("tr_TR point first") << "tr_TR" << "1.234" << 1.234;
        QTest::newRow("C error text") << "C" << "Error!" << Refused;
        QTest::newRow("C built-in exponent") << "C" << "6.02214199e+23" << 6.02214199e+23;
    }
    void constantTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        compareReading(NumberText::ConstantNumber(text), value);
    }

    // The saved display text holds no group separator, so its one mark is the
    // decimal mark, whichever locale wrote it and whichever reads it.
    void savedDisplayTexts_data()
    {
        QTest::addColumn<QString>("mantissa");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "2,25" << "" << 2.25;
        QTest::newRow("point") << "2.25" << "" << 2.25;
        QTest::newRow("arabic decimal mark") << "2٫25" << "" << 2.25;
        QTest::newRow("whole number with its mark") << "1500," << "" << 1500.0;
        QTest::newRow("negative with exponent") << "-2,5" << "+3" << -2500.0;
        QTest::newRow("arabic mark with exponent") << "1٫5" << "+20" << 1.5e20;
        QTest::newRow("rounded once") << "4,35" << "+2" << 435.0;
        QTest::newRow("exponent sign alone") << "2,5" << "-" << 2.5;
        QTest::newRow("error message") << "Error." << "" << Refused;
        QTest::newRow("the layout's text") << "Initializing..." << "" << Refused;
        QTest::newRow("empty") << "" << "" << Refused;
        QTest::newRow("two marks") << "1.234,5" << "" << Refused;
        QTest::newRow("trailing text") << "2,25x" << "" << Refused;
        QTest::newRow("damaged exponent") << "2,25" << "x" << Refused;
    }
    void savedDisplayTexts()
    {
        QFETCH(QString, mantissa);
        QFETCH(QString, exponent);
        QFETCH(double, value);
        for (const char* locale : {"en_US", "de_DE", "fr_FR", "hi_IN", "ar_EG", "de_CH", "tr_TR", "C"}) {
            QLocale::setDefault(QLocale(locale));
            compareReading(NumberText::SavedDisplayNumber(mantissa, exponent), value, locale);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void masksRoundHalfAwayFromZero_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        const QString plain8 = "-#.########";
        const QString exp8 = "-#.########e+";
        QTest::newRow("whole number ends with separator") << "C" << 12.0 << plain8 << "12.";
        QTest::newRow("whole number de_DE") << "de_DE" << 12.0 << plain8 << "12,";
        QTest::newRow("zero") << "C" << 0.0 << plain8 << "0.";
        QTest::newRow("half") << "C" << 0.5 << plain8 << "0.5";
        QTest::newRow("negative de_DE") << "de_DE" << -2.5 << plain8 << "-2,5";
        QTest::newRow("binary artefact 2.675") << "C" << 2.675 << "-#.##" << "2.68";
        QTest::newRow("binary artefact 1.005") << "C" << 1.005 << "-#.##" << "1.01";
        QTest::newRow("negative half away from zero") << "C" << -2.675 << "-#.##" << "-2.68";
        QTest::newRow("cube root of 64") << "C" << std::pow(64.0, 1.0 / 3) << plain8 << "4.";
        QTest::newRow("0.1 + 0.2") << "C" << 0.1 + 0.2 << plain8 << "0.3";
        QTest::newRow("2/3") << "C" << 2.0 / 3 << plain8 << "0.66666667";
        QTest::newRow("band bound") << "C" << 1e-7 << plain8 << "0.0000001";
        QTest::newRow("twelve digits") << "C" << 123456789012.0 << plain8 << "123456789012.";
        QTest::newRow("negative twelve digits") << "C" << -123456789012.0 << plain8 << "-123456789012.";
        QTest::newRow("carry through nines") << "C" << 99.999999999 << plain8 << "100.";
        QTest::newRow("negative rounds to zero") << "C" << -0.000000001 << plain8 << "0.";
        QTest::newRow("1e69") << "C" << 1e69 << plain8 << "1" + QString(69, '0') + ".";
        QTest::newRow("ten decimals") << "C" << 1.0 / 3 << "-#.##########" << "0.3333333333";
        QTest::newRow("no decimals rounds up") << "C" << 12.5 << "-#." << "13.";
        QTest::newRow("no decimals rounds down") << "C" << 12.4 << "-#." << "12.";
        QTest::newRow("no decimals negative") << "C" << -0.5 << "-#." << "-1.";
        QTest::newRow("exponent 1.5e20") << "C" << 1.5e20 << exp8 << "1.5e+20";
        QTest::newRow("exponent 1.5e20 de_DE") << "de_DE" << 1.5e20 << exp8 << "1,5e+20";
        QTest::newRow("exponent of a small value") << "C" << 5e-8 << exp8 << "5.e-8";
        QTest::newRow("exponent of zero") << "C" << 0.0 << exp8 << "0.e+0";
        QTest::newRow("exponent mantissa carries") << "C" << 999999.99999 << "-#.####e+" << "1.e+6";
        QTest::newRow("exponent negative") << "C" << -12345.678 << "-#.##e+" << "-1.23e+4";
        QTest::newRow("exponent tiny") << "C" << 1e-300 << exp8 << "1.e-300";
        QTest::newRow("exponent no decimals") << "C" << 12345.6 << "-#.e+" << "1.e+4";
        QTest::newRow("exponent padded") << "C" << 12345.0 << "0.00e+00" << "1.23e+04";
        QTest::newRow("test statistic") << "C" << 2.5 << "-0.000" << "2.500";
        QTest::newRow("test statistic negative") << "C" << -1.23456 << "-0.000" << "-1.235";
        QTest::newRow("test statistic de_DE") << "de_DE" << 0.0 << "-0.000" << "0,000";
        QTest::newRow("p half") << "C" << 0.00005 << "-0.0000" << "0.0001";
        QTest::newRow("p below half") << "C" << 0.00004 << "-0.0000" << "0.0000";
        QTest::newRow("probability") << "C" << 0.123456789 << "0.00000000" << "0.12345679";
        QTest::newRow("version") << "C" << 2.0 << "0.0" << "2.0";
        QTest::newRow("whole mask") << "C" << 2.5 << "#" << "3";
        QTest::newRow("whole mask zero") << "C" << 0.0 << "#" << "0";
        QTest::newRow("whole mask keeps the sign") << "C" << -2.5 << "#" << "-3";
        QTest::newRow("signed whole mask") << "C" << -2.4 << "-#" << "-2";
        QTest::newRow("plus sign") << "C" << 2.0 << "+#" << "+2";
        QTest::newRow("infinity") << "C" << Inf << "-0.000" << "INF";
        QTest::newRow("minus infinity") << "C" << -Inf << "-0.0000" << "-INF";
        QTest::newRow("not a number") << "C" << NaN << exp8 << "NAN";
    }
    void masksRoundHalfAwayFromZero()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(NumberText::Format(value, mask), text);
    }

    void decimalSeparatorFollowsTheLocale()
    {
        QCOMPARE(NumberText::DecimalSeparator(), QStringLiteral("."));
        QLocale::setDefault(QLocale("de_DE"));
        QCOMPARE(NumberText::DecimalSeparator(), QStringLiteral(","));
        QCOMPARE(NumberText::Str(0.5).mid(1, 1), QStringLiteral(","));
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
