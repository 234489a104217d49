#include "engine/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace NumberText {

namespace {

// A non-negative decimal number: 0.digits x 10^pointPos, digits without
// leading or trailing zeros; empty digits mean zero.
struct Decimal {
    std::string digits;
    int pointPos = 0;
};

// The digits of a text in scientific notation ("1.25e+03").
Decimal decimalOfScientific(const std::string& text)
{
    Decimal d;
    const auto ePos = text.find('e');
    for (size_t i = 0; i < ePos; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    const int exponent = std::stoi(text.substr(ePos + 1));
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    d.pointPos = exponent + 1;
    return d;
}

// The shortest decimal digits that read back to the same binary value. The
// formatting rounds these rather than the exact binary expansion, so 2.675
// rounds like the 2.675 the user typed, not like 2.67499999999999982236431605997495353221893310546875.
template <typename Real>
Decimal shortestDecimal(Real magnitude)
{
    if (magnitude == 0)
        return {};
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    return decimalOfScientific(std::string(buf, res.ptr));
}

// Every digit of the binary value: a double has at most 767 significant
// decimal digits (the smallest subnormal has 751).
Decimal exactDecimal(double magnitude)
{
    if (magnitude == 0)
        return {};
    char buf[800];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 770);
    return decimalOfScientific(std::string(buf, res.ptr));
}

// Adds one to the last of the digits, carrying through nines; true when the
// carry puts a new digit in front ("999" becomes "1000").
bool carryOne(std::string& digits)
{
    auto i = digits.rbegin();
    for (; i != digits.rend() && *i == '9'; ++i)
        *i = '0';
    if (i != digits.rend()) {
        ++*i;
        return false;
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Every decimal of up to 15 significant digits survives the trip through a
// double, so the shortest text of a short decimal runs past 15 digits only
// through arithmetic. When rounding to 15 digits then leaves at most 12, the
// digits it dropped were a run of zeros or nines ended by the error of the
// last bits: noise, not data. A 13- to 15-digit rounding could as well be a
// real value's digits.
constexpr int ExactSignificantDigits = 15;
constexpr int NoiseFreeDigits = 12;

// Rounds the digits half away from zero to the given count of significant
// digits; from exact digits a tie is a true tie.
Decimal roundedToSignificant(Decimal d, int count)
{
    if (d.digits.size() <= size_t(count))
        return d;
    const bool roundUp = d.digits[size_t(count)] >= '5';
    d.digits.resize(size_t(count));
    if (roundUp && carryOne(d.digits))
        ++d.pointPos;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The digits laid out without exponent, with the locale's separator.
QString fixedText(const Decimal& d)
{
    if (d.digits.empty())
        return QStringLiteral("0");
    const QString sep = DecimalSeparator();
    const QString digits = QString::fromLatin1(d.digits.data(), qsizetype(d.digits.size()));
    const int len = int(d.digits.size());
    if (d.pointPos <= 0)
        return QStringLiteral("0") + sep + QString(-d.pointPos, QLatin1Char('0')) + digits;
    if (d.pointPos >= len)
        return digits + QString(d.pointPos - len, QLatin1Char('0'));
    return digits.left(d.pointPos) + sep + digits.mid(d.pointPos);
}

// Lays out shortest digits as the plain conversion writes them.
QString plainText(bool negative, const Decimal& d)
{
    if (d.digits.empty())
        return QStringLiteral("0");
    const QString sep = DecimalSeparator();
    const QString digits = QString::fromLatin1(d.digits.data(), qsizetype(d.digits.size()));
    const int len = int(d.digits.size());
    const int exponent = d.pointPos - 1;
    QString text;
    if (exponent < -5 || exponent >= 15) {
        text = digits.left(1);
        if (len > 1)
            text += sep + digits.mid(1);
        text += (exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+")) + QString::number(std::abs(exponent));
    } else {
        text = fixedText(d);
    }
    return negative ? QStringLiteral("-") + text : text;
}

QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

struct Rounded {
    std::string whole;     // integer digits without leading zeros, empty for 0
    std::string fraction;  // exactly the requested number of digits
};

// Rounds the magnitude half away from zero to `places` fraction digits.
Rounded roundDecimal(const Decimal& d, int places)
{
    Rounded r;
    const int keep = d.digits.empty() ? 0 : d.pointPos + places;
    std::string kept;
    if (keep > 0) {
        kept = d.digits.substr(0, std::min<size_t>(size_t(keep), d.digits.size()));
        kept.append(size_t(keep) - kept.size(), '0');
    }
    const bool roundUp = keep >= 0 && size_t(keep) < d.digits.size() && d.digits[size_t(keep)] >= '5';
    if (roundUp)
        carryOne(kept);
    if (kept.size() < size_t(places) + 1)
        kept.insert(0, size_t(places) + 1 - kept.size(), '0');
    r.whole = kept.substr(0, kept.size() - size_t(places));
    r.fraction = kept.substr(kept.size() - size_t(places));
    const auto firstNonZero = r.whole.find_first_not_of('0');
    r.whole = firstNonZero == std::string::npos ? std::string() : r.whole.substr(firstNonZero);
    return r;
}

bool isAllZeros(const std::string& s)
{
    return s.find_first_not_of('0') == std::string::npos;
}

struct Mask {
    QString prefix;
    QChar sign;            // '-', '+' or null
    int wholeZeros = 0;    // "0" places before the point
    bool hasPoint = false;
    QString fraction;      // the "#"/"0" places after the point
    bool scientific = false;
    QChar expLetter;
    QChar expSign;         // '+' or '-'
    int expZeros = 0;
    QString suffix;
};

bool isPlace(QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('0'); }

Mask parseMask(const QString& text)
{
    Mask m;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto startsNumber = [](QChar c) {
        return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('.')
            || c == QLatin1Char('-') || c == QLatin1Char('+');
    };
    while (i < n && !startsNumber(text[i]))
        m.prefix += text[i++];
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        m.sign = text[i++];
    while (i < n && isPlace(text[i]))
        if (text[i++] == QLatin1Char('0'))
            ++m.wholeZeros;
    if (i < n && text[i] == QLatin1Char('.')) {
        m.hasPoint = true;
        ++i;
        while (i < n && isPlace(text[i]))
            m.fraction += text[i++];
    }
    if (i + 1 < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))
        && (text[i + 1] == QLatin1Char('+') || text[i + 1] == QLatin1Char('-'))) {
        m.scientific = true;
        m.expLetter = text[i];
        m.expSign = text[i + 1];
        i += 2;
        while (i < n && isPlace(text[i]))
            if (text[i++] == QLatin1Char('0'))
                ++m.expZeros;
    }
    m.suffix = text.mid(i);
    return m;
}

// Drops trailing zeros that stand in optional ("#") places.
void trimOptionalZeros(std::string& fraction, const QString& places)
{
    while (!fraction.empty() && fraction.back() == '0'
           && places[qsizetype(fraction.size()) - 1] == QLatin1Char('#'))
        fraction.pop_back();
}

// Reads the longest numeric prefix with the given decimal separator.
// `consumed` receives the length read (0 when no number was found).
double readNumber(const QString& text, const QString& separator, qsizetype& consumed)
{
    consumed = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    std::string whole, fraction;
    while (isDigit(i))
        whole += char(text[i++].unicode());
    qsizetype end = i;
    if (!separator.isEmpty() && QStringView(text).mid(i).startsWith(separator)) {
        i += separator.size();
        while (isDigit(i))
            fraction += char(text[i++].unicode());
        end = i;
    }
    if (whole.empty() && fraction.empty())
        return 0;
    std::string exponentDigits;
    bool negativeExponent = false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool neg = false;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            neg = text[j++] == QLatin1Char('-');
        if (isDigit(j)) {
            negativeExponent = neg;
            while (isDigit(j))
                exponentDigits += char(text[j++].unicode());
            end = j;
        }
    }
    consumed = end;

    std::string number = "0" + whole + "." + fraction;
    if (!exponentDigits.empty())
        number += (negativeExponent ? "e-" : "e") + exponentDigits;
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the double range: an infinity for a huge magnitude, 0 for a tiny one.
        const std::string mantissa = whole + fraction;
        const auto first = mantissa.find_first_not_of('0');
        long long exponent = 0;
        for (char c : exponentDigits)
            exponent = std::min<long long>(exponent * 10 + (c - '0'), 1000000000LL);
        if (negativeExponent)
            exponent = -exponent;
        const long long magnitude = exponent + (long long)whole.size() - (long long)first;
        value = first == std::string::npos || magnitude <= 0 ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

}  // namespace

QString Str(double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    return plainText(value < 0, shortestDecimal(std::fabs(value)));
}

QString ReadableStr(double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const double magnitude = std::fabs(value);
    const Decimal shortest = shortestDecimal(magnitude);
    if (shortest.digits.size() > size_t(ExactSignificantDigits)) {
        const Decimal rounded = roundedToSignificant(exactDecimal(magnitude), ExactSignificantDigits);
        if (rounded.digits.size() <= size_t(NoiseFreeDigits))
            return plainText(value < 0, rounded);
    }
    return plainText(value < 0, shortest);
}

QString StrSingle(float value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    return plainText(value < 0, shortestDecimal(std::fabs(value)));
}

QString ExactText(double value, int exponent)
{
    if (!std::isfinite(value))
        return QString();
    Decimal d = exactDecimal(std::fabs(value));
    d.pointPos -= exponent;
    const QString text = fixedText(d);
    return value < 0 ? QStringLiteral("-") + text : text;
}

double Val(const QString& text)
{
    qsizetype consumed;
    return readNumber(text, QStringLiteral("."), consumed);
}

qsizetype ValLength(const QString& text)
{
    qsizetype consumed;
    readNumber(text, QStringLiteral("."), consumed);
    return consumed;
}

double CDbl(const QString& text)
{
    qsizetype consumed;
    return readNumber(text, DecimalSeparator(), consumed);
}

double WithExponent(const QString& mantissa, const QString& exponent)
{
    // One decimal text, read once: the mantissa times a power of ten would
    // round twice (4.35 x 100 is 434.99999999999994, and 0 x 10^999 is not a
    // number).
    qsizetype consumed;
    readNumber(mantissa, DecimalSeparator(), consumed);
    QString text = mantissa.left(consumed);
    text.replace(DecimalSeparator(), QStringLiteral("."));
    return Val(text + QLatin1Char('e') + exponent);
}

QString WrittenWithExponent(const QString& mantissa, const QString& exponent)
{
    if (exponent.isEmpty() || !IsWholeNumberText(mantissa, true))
        return mantissa;
    QString written = mantissa;
    if (written.endsWith(DecimalSeparator()))
        written.chop(DecimalSeparator().size());
    return written + QLatin1Char('e') + exponent;
}

bool IsWholeNumberText(const QString& text, bool localeAware)
{
    qsizetype consumed;
    readNumber(text, localeAware ? DecimalSeparator() : QStringLiteral("."), consumed);
    if (consumed == 0)
        return false;
    while (consumed < text.size() && isBlank(text[consumed]))
        ++consumed;
    return consumed == text.size();
}

std::optional<double> WholeFieldValue(const QString& text)
{
    if (std::all_of(text.begin(), text.end(), isBlank))
        return 0.0;
    if (IsWholeNumberText(text, false))
        return Val(text);
    if (IsWholeNumberText(text, true))
        return CDbl(text);
    return std::nullopt;
}

namespace {

// How the current locale writes a number, as far as reading one needs it.
struct LocaleNumberForm {
    QLocale locale;
    QString group;
    // Other common ways of writing the group separator: a typed blank or
    // no-break space for a narrow no-break space, a typewriter apostrophe
    // for a typographic one.
    QStringList groupVariants;
    int leastGroup = 0;   // digits in the group before the decimal mark; 0 for no grouping
    int higherGroup = 0;  // digits in each group before that one
};

// The text with the locale's own digits written as ASCII digits and its own
// leading sign as "+" or "-".
QString withAsciiDigits(const QString& text, const QLocale& locale)
{
    QString out;
    QStringView rest(text);
    for (const auto& [own, ascii] : {std::pair(locale.negativeSign(), u'-'), std::pair(locale.positiveSign(), u'+')}) {
        if (own != QString(ascii) && rest.startsWith(own)) {
            out += ascii;
            rest = rest.mid(own.size());
            break;
        }
    }
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.size() != 1 || zero.first() == U'0')
        return out + rest.toString();
    for (const char32_t c : rest.toUcs4()) {
        if (c >= zero.first() && c <= zero.first() + 9)
            out += QChar(u'0' + (c - zero.first()));
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

LocaleNumberForm currentNumberForm()
{
    LocaleNumberForm form;
    form.locale.setNumberOptions(QLocale::DefaultNumberOptions);
    form.group = form.locale.groupSeparator();
    if (form.group.isEmpty() || form.group == form.locale.decimalPoint())
        return form;
    const QStringList blanks{QStringLiteral("\u202f"), QStringLiteral("\u00a0"), QStringLiteral(" ")};
    const QStringList apostrophes{QStringLiteral("\u2019"), QStringLiteral("'")};
    for (const QStringList& variants : {blanks, apostrophes})
        if (variants.contains(form.group))
            form.groupVariants = variants;
    form.groupVariants.removeAll(form.locale.decimalPoint());
    // The group sizes show in a long number the locale writes (hi_IN writes
    // 1,23,45,67,89,012: the last group of three, the others of two).
    const QStringList groups = withAsciiDigits(form.locale.toString(1234567890123LL), form.locale).split(form.group);
    if (groups.size() < 2)
        return form;
    form.leastGroup = int(groups.last().size());
    form.higherGroup = groups.size() > 2 ? int(groups[groups.size() - 2].size()) : form.leastGroup;
    return form;
}

// The text without its group separators when they stand only between whole
// groups of the locale's sizes, after a first group that is not a lone "0",
// in a text without exponent; otherwise the text as it is.
QString withoutGroupSeparators(const QString& text, const LocaleNumberForm& form)
{
    if (form.leastGroup == 0 || text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return text;
    QString number = text;
    for (const QString& variant : form.groupVariants)
        number.replace(variant, form.group);
    if (!number.contains(form.group))
        return text;
    const QString g = QRegularExpression::escape(form.group);
    const QString d = QRegularExpression::escape(form.locale.decimalPoint());
    const QRegularExpression grouped(
        QStringLiteral("\\A[+-]?([0-9]{1,%1})(?:%2[0-9]{%1})*%2[0-9]{%3}(?:%4[0-9]*)?\\z")
            .arg(QString::number(form.higherGroup), g, QString::number(form.leastGroup), d));
    const QRegularExpressionMatch match = grouped.match(number);
    if (!match.hasMatch() || match.captured(1) == QLatin1String("0"))
        return text;
    return number.remove(form.group);
}

}  // namespace

std::optional<double> PastedNumber(const QString& text)
{
    const LocaleNumberForm form = currentNumberForm();
    const QString number = withoutGroupSeparators(withAsciiDigits(text.trimmed(), form.locale), form);
    if (IsWholeNumberText(number, true))
        return CDbl(number);
    if (IsWholeNumberText(number, false))
        return Val(number);
    return std::nullopt;
}

std::optional<double> ConstantNumber(const QString& text)
{
    if (IsWholeNumberText(text, false))
        return Val(text);
    return PastedNumber(text);
}

std::optional<double> SavedDisplayNumber(const QString& mantissa, const QString& exponent)
{
    // The display writes no group separators, so its one mark is the decimal
    // mark of whichever locale wrote it: ".", "," or the Arabic "٫".
    std::optional<QString> number;
    for (const QString& mark : {QStringLiteral("."), QStringLiteral(","), QStringLiteral("\u066b")}) {
        qsizetype consumed;
        readNumber(mantissa, mark, consumed);
        if (consumed > 0 && consumed == mantissa.size()) {
            number = QString(mantissa).replace(mark, QStringLiteral("."));
            break;
        }
    }
    QStringView digits(exponent);
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.mid(1);
    if (!number || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // One decimal text, rounded once, as the display's value was computed.
    return digits.isEmpty() ? Val(*number) : Val(*number + QLatin1Char('e') + exponent);
}

QString Format(double value, const QString& mask)
{
    const Mask m = parseMask(mask);
    if (!std::isfinite(value)) {
        const QString text = nonFiniteText(value);
        return value > 0 && m.sign == QLatin1Char('+') ? QStringLiteral("+") + text : text;
    }
    Decimal d = shortestDecimal(std::fabs(value));
    const int places = int(m.fraction.size());
    int exponent = 0;
    if (m.scientific && !d.digits.empty()) {
        exponent = d.pointPos - 1;
        d.pointPos = 1;
    }
    Rounded r = roundDecimal(d, places);
    if (m.scientific && r.whole.size() > 1) {
        // 9.99... rounded up to 10: back to one digit before the point.
        ++exponent;
        r.whole = "1";
        r.fraction.assign(size_t(places), '0');
    }
    const bool isZero = r.whole.empty() && isAllZeros(r.fraction);
    trimOptionalZeros(r.fraction, m.fraction);

    std::string whole = r.whole;
    const size_t minWhole = m.scientific ? 1 : size_t(std::max(1, m.wholeZeros));
    if (whole.size() < minWhole)
        whole.insert(0, minWhole - whole.size(), '0');

    QString text = m.prefix;
    if (value < 0 && !isZero)
        text += QLatin1Char('-');
    else if (m.sign == QLatin1Char('+'))
        text += QLatin1Char('+');
    text += QString::fromLatin1(whole.data(), qsizetype(whole.size()));
    if (m.hasPoint)
        text += DecimalSeparator() + QString::fromLatin1(r.fraction.data(), qsizetype(r.fraction.size()));
    if (m.scientific) {
        text += m.expLetter;
        if (exponent < 0)
            text += QLatin1Char('-');
        else if (m.expSign == QLatin1Char('+'))
            text += QLatin1Char('+');
        text += QStringLiteral("%1").arg(std::abs(exponent), m.expZeros, 10, QLatin1Char('0'));
    }
    return text + m.suffix;
}

QString DecimalSeparator() { return QLocale().decimalPoint(); }

}
