#pragma once

#include <QStringView>

// Whether a rate's whole number stands whole, judged by what a browser shows
// after it: a number written in groups or with another writing's decimal mark
// reads as its first digits ("1&nbsp;146.70" and "1．5" as 1).
namespace RateLook {

enum class Verdict { Kept, Refused, Undecided };

// `text` begins with a rate's number of `numberLength` characters (as
// NumberText::ValLength counts them); only a number of digits alone is
// judged. It is refused when it is followed at once by a mark and a digit: a
// mark is any character but a letter (Unicode's L*), a digit (Nd), a blank
// (Unicode's Zs, a tab or U+200B), a line end (LF, CR, VT, FF, U+0085,
// U+2028, U+2029) and "<", or the modifier apostrophe, a letter that groups
// digits. One to three digits are also refused when, past any characters
// other than letters, digits and line ends, exactly three digits follow and
// no fourth. References count as the characters they stand for, "<wbr>" as
// nothing, and any other tag ends the look at its letters.
//
// With `cut`, `text` is the ten characters stored of a page that may have
// gone on: one to three digits are Undecided when the text ends inside a
// reference or after one or two digits of that look. Without it the text's
// end is the page's.
Verdict Judge(QStringView text, qsizetype numberLength, bool cut);

}
