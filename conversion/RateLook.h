#pragma once

#include <QStringView>

// Whether a rate's number stands whole, judged by what a browser shows after
// it: a number written in groups or with another writing's decimal mark
// reads as its first digits ("1&nbsp;146.70" and "1．5" as 1), and so does
// one whose digits go on in another script or a reference ("1٤٦.70",
// "1&#48;0").
namespace RateLook {

enum class Verdict { Kept, Refused, Undecided };

// `text` begins with a rate's number of `numberLength` characters (as
// NumberText::ValLength counts them). It is refused when a decimal digit
// (Unicode's Nd) follows it. A number of digits alone is also refused when
// it is followed by a mark and a digit: a mark is any character but a letter
// (Unicode's L*), a digit, a blank (Unicode's Zs or a tab), a line end (LF,
// CR, VT, FF, U+0085, U+2028, U+2029) and "<", or a modifier letter (Lm),
// which groups digits. One to three digits are also refused when, past any
// characters other than letters, digits and line ends, exactly three digits
// follow and no fourth. Throughout, references count as the characters they
// stand for; format characters (Cf), comments, "<!...>", "<?...>" and wbr
// tags as nothing; any other tag ends the look at its letters.
//
// With `cut`, `text` is the ten characters stored of a page that may have
// gone on: the look is Undecided when they end where it is still looking,
// inside a comment, "<!...>", "<?...>" or wbr tag or where one could still
// begin ("<", "</w"), inside a reference that could still stand for a digit
// or a format character ("&#4", "&zw"), or, for one to three digits, after
// one or two digits of a further run. Without it the text's end is the
// page's.
Verdict Judge(QStringView text, qsizetype numberLength, bool cut);

}
