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

bool isFormat(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format;
}

bool isDigitOrFormat(char32_t c)
{
    return isDigit(c) || isFormat(c);
}

bool isBlank(char32_t c)
{
    return QChar::category(c) == QChar::Separator_Space || c == U'\t';
}

bool isLineEnd(char32_t c)
{
    return c <= 0xFFFF && QStringView(u"\n\r\v\f\u0085\u2028\u2029").contains(QChar(char16_t(c)));
}

// A modifier letter groups digits as an apostrophe does: "1ʼ146", "1ʹ146".
bool isMark(char32_t c)
{
    return QChar::category(c) == QChar::Letter_Modifier
        || !(isLetter(c) || isDigit(c) || isBlank(c) || isLineEnd(c) || c == U'<');
}

bool isTagBlank(QChar c)
{
    return QStringView(u" \t\n\f\r").contains(c);
}

// What markup measures when the text ends inside it, or where it could still
// begin.
constexpr qsizetype Unfinished = -1;

// Where the tag whose attributes begin at `at` ends, past its ">", or
// Unfinished. A quote opens a value only after the attribute's "=", as a
// browser reads it, and a ">" inside that value does not end the tag.
qsizetype tagEnd(QStringView text, qsizetype at)
{
    enum { BeforeName, Name, BeforeValue, Value } state = BeforeName;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'>')
            return at + 1;
        const bool blank = isTagBlank(c);
        switch (state) {
        case BeforeName:
            if (!blank && c != u'/')
                state = Name;
            break;
        case Name:
            // A blank after a name may still come before its "=".
            if (c == u'=')
                state = BeforeValue;
            else if (c == u'/')
                state = BeforeName;
            break;
        case BeforeValue:
            if (c == u'"' || c == u'\'') {
                at = text.indexOf(c, at + 1);
                if (at < 0)
                    return Unfinished;
                state = BeforeName;
            } else if (!blank) {
                state = Value;
            }
            break;
        case Value:
            if (blank)
                state = BeforeName;
            break;
        }
    }
    return Unfinished;
}

// Length of the markup that `text` begins with and that a browser shows as
// nothing: a comment ("<!--" to the next "-->"; "<!-->" and "<!--->" alone),
// any other "<!" or "<?" to the next ">", and a wbr tag ("<wbr" or "</wbr"
// and a blank, "/" or ">"). 0 when it begins with none (every other tag
// shows as "<" and letters), Unfinished when it ends inside one or where one
// could still begin ("<", "</w", "<wbr").
qsizetype invisibleMarkupLength(QStringView text)
{
    if (text.startsWith(u"<!--")) {
        const QStringView inside = text.sliced(4);
        if (inside.startsWith(u'>'))
            return 5;
        if (inside.startsWith(u"->"))
            return 6;
        const qsizetype close = inside.indexOf(u"-->");
        return close < 0 ? Unfinished : 4 + close + 3;
    }
    if (text.startsWith(u"<!") || text.startsWith(u"<?")) {
        const qsizetype close = text.indexOf(u'>');
        return close < 0 ? Unfinished : close + 1;
    }
    if (!text.startsWith(u'<'))
        return 0;
    const QStringView name = text.startsWith(u"</") ? u"</wbr" : u"<wbr";
    // "<wbr" itself may still be the start of another tag's name.
    if (text.size() <= name.size())
        return name.startsWith(text, Qt::CaseInsensitive) ? Unfinished : 0;
    if (!text.startsWith(name, Qt::CaseInsensitive))
        return 0;
    const QChar after = text[name.size()];
    return isTagBlank(after) || after == u'/' || after == u'>' ? tagEnd(text, name.size()) : 0;
}

// The characters of a page's text as a browser shows them: references as
// the characters they stand for, format characters and the markup of
// invisibleMarkupLength as nothing.
class Shown {
public:
    // Undecided: the ten characters taken end where what follows could still
    // make a digit or a format character, or inside such markup.
    enum Kind { Character, End, Undecided };

    Shown(QStringView text, bool cut)
        : rest(text)
        , cut(cut)
    {
    }

    Kind next(char32_t& c)
    {
        Kind kind;
        while ((kind = nextWritten(c)) == Character && isFormat(c)) {
        }
        return kind;
    }

private:
    Kind nextWritten(char32_t& c)
    {
        if (pending) {
            c = std::exchange(pending, 0);
            return Character;
        }
        while (const qsizetype markup = invisibleMarkupLength(rest)) {
            // A page that ends inside markup shows nothing more.
            if (markup == Unfinished)
                return cut ? Undecided : End;
            rest = rest.sliced(markup);
        }
        if (rest.isEmpty())
            return End;
        if (rest.front() == u'&') {
            if (cut && HtmlReferences::CutShort(rest, isDigitOrFormat))
                return Undecided;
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

    QStringView rest;
    bool cut;
    char32_t pending = 0;
};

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
    if (kind == Shown::Undecided)
        return Verdict::Undecided;
    if (digits == 3)
        return Verdict::Refused;
    return kind == Shown::End && cut && digits > 0 ? Verdict::Undecided : Verdict::Kept;
}
}

Verdict Judge(QStringView text, qsizetype numberLength, bool cut)
{
    if (numberLength == 0)
        return Verdict::Kept;
    const QStringView after = text.sliced(numberLength);
    Shown shown(after, cut);
    char32_t c = 0;
    Shown::Kind kind = shown.next(c);
    if (kind == Shown::Undecided)
        return Verdict::Undecided;
    // The number's reader stops at a digit of another script or one written
    // as a reference, where a browser shows one longer number.
    if (kind == Shown::Character && isDigit(c))
        return Verdict::Refused;

    QStringView number = text.first(numberLength);
    while (!number.isEmpty() && QStringView(u" \t+").contains(number.front()))
        number = number.sliced(1);
    const bool whole = !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (!whole)
        return Verdict::Kept;
    if (kind == Shown::Character && isMark(c)) {
        kind = shown.next(c);
        if (kind == Shown::Undecided)
            return Verdict::Undecided;
        if (kind == Shown::Character && isDigit(c))
            return Verdict::Refused;
    }
    return number.size() <= 3 ? groupOfThree(after, cut) : Verdict::Kept;
}

}
