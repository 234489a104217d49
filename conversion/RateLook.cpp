#include "conversion/RateLook.h"

#include "conversion/HtmlReferences.h"

#include <QChar>

#include <algorithm>
#include <utility>

namespace RateLook {

namespace {
bool isLetter(char32_t c)
{
    return QChar::isLetter(c);
}

bool isDigit(char32_t c)
{
    return QChar::category(c) == QChar::Number_DecimalDigit;
}

bool isBlank(char32_t c)
{
    return QChar::category(c) == QChar::Separator_Space || c == U'\t' || c == U'\u200b';
}

bool isLineEnd(char32_t c)
{
    return c <= 0xFFFF && QStringView(u"\n\r\v\f\u0085\u2028\u2029").contains(QChar(char16_t(c)));
}

bool isMark(char32_t c)
{
    return c == U'\u02bc' || !(isLetter(c) || isDigit(c) || isBlank(c) || isLineEnd(c) || c == U'<');
}

// Length of a "<wbr>", "<WBR/>" or "<wbr />" that `text` begins with, or 0.
qsizetype wordBreakLength(QStringView text)
{
    if (!text.startsWith(u"<wbr", Qt::CaseInsensitive))
        return 0;
    qsizetype at = 4;
    while (at < text.size() && QStringView(u" \t\n\f\r").contains(text[at]))
        ++at;
    if (at < text.size() && text[at] == u'/')
        ++at;
    return at < text.size() && text[at] == u'>' ? at + 1 : 0;
}

// The characters of a page's text as a browser shows them.
class Shown {
public:
    enum Kind { Character, End, CutReference };

    Shown(QStringView text, bool cut)
        : rest(text)
        , cut(cut)
    {
    }

    Kind next(char32_t& c)
    {
        if (pending) {
            c = std::exchange(pending, 0);
            return Character;
        }
        while (const qsizetype tag = wordBreakLength(rest))
            rest = rest.sliced(tag);
        if (rest.isEmpty())
            return End;
        if (rest.front() == u'&') {
            if (cut && HtmlReferences::CutShort(rest))
                return CutReference;
            if (const auto reference = HtmlReferences::At(rest)) {
                rest = rest.sliced(reference->length);
                c = reference->first;
                pending = reference->second;
                return Character;
            }
        }
        const qsizetype units = rest.size() > 1 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate() ? 2 : 1;
        c = units == 2 ? QChar::surrogateToUcs4(rest[0], rest[1]) : rest[0].unicode();
        rest = rest.sliced(units);
        return Character;
    }

private:
    QStringView rest;
    bool cut;
    char32_t pending = 0;
};

bool markAndDigit(QStringView after, bool cut)
{
    Shown shown(after, cut);
    char32_t mark = 0;
    char32_t digit = 0;
    return shown.next(mark) == Shown::Character && isMark(mark) && shown.next(digit) == Shown::Character
        && isDigit(digit);
}

Verdict groupOfThree(QStringView after, bool cut)
{
    Shown shown(after, cut);
    int digits = 0;
    Shown::Kind kind;
    char32_t c = 0;
    while ((kind = shown.next(c)) == Shown::Character) {
        if (isDigit(c)) {
            if (++digits > 3)
                return Verdict::Kept;
        } else if (digits > 0 || isLetter(c) || isLineEnd(c)) {
            break;
        }
    }
    if (kind == Shown::CutReference)
        return Verdict::Undecided;
    if (digits == 3)
        return Verdict::Refused;
    return kind == Shown::End && cut && digits > 0 ? Verdict::Undecided : Verdict::Kept;
}
}

Verdict Judge(QStringView text, qsizetype numberLength, bool cut)
{
    QStringView number = text.first(numberLength);
    while (!number.isEmpty() && QStringView(u" \t+").contains(number.front()))
        number = number.sliced(1);
    const bool whole = !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (!whole)
        return Verdict::Kept;
    const QStringView after = text.sliced(numberLength);
    if (markAndDigit(after, cut))
        return Verdict::Refused;
    return number.size() <= 3 ? groupOfThree(after, cut) : Verdict::Kept;
}

}
