#include "conversion/HtmlReferenceTable.h"
#include "conversion/HtmlReferences.h"
#include "conversion/RatesPage.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString name(int i)
{
    return QString::fromUtf8(CurrencyTable::Rows()[i].name);
}

// A page as the server writes it: one "name: rate" line per currency, in the
// table's order, with `rate(i)` as rate text.
QString page(const std::function<QString(int)>& rate)
{
    QString text = "<html><body><pre>\r\n";
    for (int i = 0; i < CurrencyTable::Count; ++i)
        text += name(i) + ": " + rate(i) + "\r\n";
    return text + "</pre></body></html>\r\n";
}

QString goodPage()
{
    return page([](int i) { return i == 4 ? QString("---") : QString::number(1.25 + i, 'f', 4); });
}

enum class Look { Kept, Refused, Undecided };

bool isDigitOrFormat(char32_t c)
{
    return QChar::category(c) == QChar::Number_DecimalDigit || QChar::category(c) == QChar::Other_Format;
}

// What a browser shows of `text`: references as their characters (read by
// HtmlReferences); format characters, comments, "<!...>", "<?...>" and
// word-break tags as nothing. With `cut`, whether the text ends where that
// reading cannot tell yet: inside such markup or where one could still
// begin, or inside a reference that could still be a digit or a format
// character.
struct Shown {
    QString text;
    bool endsUndecided = false;
};
Shown shown(QStringView text, bool cut)
{
    static const QRegularExpression comment(QStringLiteral("\\A<!--(?:>|->|.*?-->)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression declaration(QStringLiteral("\\A<(?!!--)[!?][^>]*>"));
    // A quote opens an attribute's value only after its "=".
    static const QRegularExpression wordBreak(
        QStringLiteral("\\A</?wbr(?=[\\t\\n\\f\\r />])(?:[\\t\\n\\f\\r /]|[^\\t\\n\\f\\r />][^\\t\\n\\f\\r />=]*+[\\t\\n\\f\\r ]*+"
                       "(?:=[\\t\\n\\f\\r ]*+(?:\"[^\"]*+\"|'[^']*+'|[^\\t\\n\\f\\r >\"'][^\\t\\n\\f\\r >]*+|(?=>))|(?!=)))*+>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unclosed(QStringLiteral("\\A<(?:[!?]|/?wbr[\\t\\n\\f\\r />])"),
                                             QRegularExpression::CaseInsensitiveOption);
    Shown seen;
    // No look goes past a letter or a line end, but for the character after
    // a modifier letter that follows the number.
    bool lookEnded = false;
    int shownCount = 0;
    auto show = [&seen, &lookEnded, &shownCount](char32_t c) {
        if (QChar::category(c) == QChar::Other_Format)
            return;
        seen.text += QString::fromUcs4(&c, 1);
        lookEnded = ++shownCount > 1
            && (QChar::isLetter(c) || QStringView(u"\n\r\v\f\u0085\u2028\u2029").contains(QChar(char16_t(c))));
    };
    for (qsizetype at = 0; at < text.size() && !lookEnded;) {
        const QStringView rest = text.sliced(at);
        qsizetype markup = 0;
        if (rest.startsWith(u'<')) {
            for (const QRegularExpression* invisible : {&comment, &declaration, &wordBreak})
                if (const QRegularExpressionMatch match = invisible->match(rest); match.hasMatch())
                    markup = match.capturedLength(0);
        }
        if (markup > 0) {
            at += markup;
        } else if (unclosed.match(rest).hasMatch()
                   || (cut && (QStringView(u"<wbr").startsWith(rest, Qt::CaseInsensitive)
                               || QStringView(u"</wbr").startsWith(rest, Qt::CaseInsensitive)))) {
            seen.endsUndecided = cut;
            break;
        } else if (cut && HtmlReferences::CutShort(rest, isDigitOrFormat)) {
            seen.endsUndecided = true;
            break;
        } else if (const auto reference = HtmlReferences::At(rest)) {
            show(reference->first);
            if (reference->second)
                show(reference->second);
            at += reference->length;
        } else if (rest.size() > 1 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate()) {
            show(QChar::surrogateToUcs4(rest[0], rest[1]));
            at += 2;
        } else {
            show(rest[0].unicode());
            ++at;
        }
    }
    return seen;
}

// How a number stands with what follows it (`after`): a digit shown at once
// refuses it. A number of digits alone is refused as well by a mark (no
// letter, digit, blank of Unicode's Zs or tab, line end or "<", or else a
// modifier letter) and a digit; so, after one to three digits, by a run of
// exactly three digits behind anything that is no letter, digit or line end.
// With `cut`, the look running into an end that cannot tell yet, or ending
// after one or two digits of a run, decides nothing.
Look byTheLook(QStringView after, bool digitsAlone, bool oneToThreeDigits, bool cut)
{
    static const QRegularExpression digit(QStringLiteral("\\A\\p{Nd}"));
    static const QRegularExpression mark(QStringLiteral(
        "\\A(?:\\p{Lm}|[^\\p{L}\\p{Nd}\\p{Zs}\\t\\n\\r\\x{0b}\\f\\x{85}\\x{2028}\\x{2029}<])(\\p{Nd}?)"));
    static const QRegularExpression group(
        QStringLiteral("\\A[^\\p{L}\\p{Nd}\\n\\r\\x{0b}\\f\\x{85}\\x{2028}\\x{2029}]*(\\p{Nd}*)"));
    const Shown seen = shown(after, cut);
    if (seen.text.isEmpty() && seen.endsUndecided)
        return Look::Undecided;
    if (digit.match(seen.text).hasMatch())
        return Look::Refused;
    if (!digitsAlone)
        return Look::Kept;
    if (const QRegularExpressionMatch marked = mark.match(seen.text); marked.hasMatch()) {
        if (marked.capturedLength(1) > 0)
            return Look::Refused;
        if (marked.capturedEnd(0) == seen.text.size() && seen.endsUndecided)
            return Look::Undecided;
    }
    if (!oneToThreeDigits)
        return Look::Kept;
    const QRegularExpressionMatch look = group.match(seen.text);
    const qsizetype digits = look.captured(1).toUcs4().size();
    const bool toTheEnd = look.capturedEnd(0) == seen.text.size();
    if (digits > 3)
        return Look::Kept;
    if (toTheEnd && seen.endsUndecided)
        return Look::Undecided;
    if (digits == 3)
        return Look::Refused;
    return toTheEnd && cut && digits > 0 ? Look::Undecided : Look::Kept;
}

// The page's rates by the rule, worked out apart from the reader: for each
// name its first place, letter case ignored; the ten characters that follow
// two characters after it; a rate text that holds "--" and begins with no
// number, or that begins (after blanks and tabs, with at most a "+") with a
// number written with "." as decimal point whose value is finite and above 0
// and which no group or decimal mark of another writing ("," "'" "’" "ʼ" "٬"
// "٫" "·" "′" "_") and digit follow, nor a second point and a digit, nor
// what byTheLook refuses on the page or in the ten characters, and which,
// when the page's number runs on past the ten characters, loses only
// decimals there. Nothing when a name is missing, a rate text is neither, or
// a number is followed by "--".
std::optional<RatesPage::Rates> ratesByTheRule(const QString& page)
{
    static const QRegularExpression number(QStringLiteral("\\A[ \\t]*\\+?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    static const QRegularExpression signedNumber(QStringLiteral("\\A[ \\t]*[+-]?(?:\\d|\\.\\d)"));
    static const QRegularExpression grouped(QStringLiteral("\\A[,'\u2019\u02bc\u066c\u066b\u00b7\u2032_]\\d"));
    static const QRegularExpression digitsAlone(QStringLiteral("\\A[0-9]+\\z"));
    static const QRegularExpression secondPoint(QStringLiteral("\\A\\.[0-9]"));
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    static const std::vector<QRegularExpression> entries = [] {
        std::vector<QRegularExpression> list;
        for (int i = 0; i < CurrencyTable::Count; ++i)
            list.emplace_back(QRegularExpression::escape(name(i)) + QStringLiteral("(?:..(.{0,10}))?"),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        return list;
    }();
    RatesPage::Rates rates;
    for (int i = 0; i < CurrencyTable::Count; ++i) {
        const QRegularExpressionMatch found = entries[i].match(page);
        if (!found.hasMatch())
            return std::nullopt;
        const QString rate = found.captured(1);
        QRegularExpressionMatch onPage;
        if (found.hasCaptured(1)) {
            onPage = number.match(page.mid(found.capturedStart(1)));
            const qsizetype point = onPage.captured(0).indexOf('.');
            if (onPage.capturedLength(0) > 10 && (!onPage.captured(2).isEmpty() || point < 0 || point >= 10))
                return std::nullopt;
        }
        if (rate.contains("--") && signedNumber.match(rate).hasMatch())
            return std::nullopt;
        if (!rate.contains("--")) {
            const QRegularExpressionMatch start = number.match(rate);
            const double value = start.hasMatch() ? strtod_l(start.captured(0).toLatin1().constData(), nullptr, cLocale) : 0;
            if (!std::isfinite(value) || !(value > 0))
                return std::nullopt;
            const QString after = rate.mid(start.capturedEnd(0));
            if (grouped.match(after).hasMatch())
                return std::nullopt;
            const QString mantissa = start.captured(1);
            const bool alone = start.captured(2).isEmpty() && digitsAlone.match(mantissa).hasMatch();
            const bool oneToThree = mantissa.size() <= 3;
            const qsizetype pageAfter = found.capturedStart(1) + onPage.capturedEnd(0);
            if (byTheLook(after, alone, oneToThree, true) != Look::Kept
                || byTheLook(QStringView(page).sliced(pageAfter), alone, oneToThree, false) != Look::Kept)
                return std::nullopt;
            if (mantissa.contains('.') && secondPoint.match(after).hasMatch())
                return std::nullopt;
        }
        rates[i] = rate;
    }
    return rates;
}

}

class TestRatesPage : public QObject {
    Q_OBJECT
private slots:
    void aPageGivesTheTenCharactersAfterEachName()
    {
        const auto rates = RatesPage::Read(goodPage());
        QVERIFY(rates);
        QCOMPARE((*rates)[0], QString("1.2500\r\nJa"));
        QCOMPARE((*rates)[4], QString("---\r\nAustr"));
        QCOMPARE((*rates)[46], QString("47.2500\r\n<"));
        QCOMPARE(rates, ratesByTheRule(goodPage()));
    }

    void oneRateOfAPage_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("euro");
        const QString rest = page([](int i) { return i == 0 ? QString("@") : QString("2"); });
        auto withEuro = [&rest](const QString& entry) { return QString(rest).replace("Euro: @", entry); };
        QTest::newRow("six-character number, line end and the next line")
            << withEuro("Euro: 1.2219") << "1.2219\r\nJa";
        QTest::newRow("eleven-character number is cut to ten") << withEuro("Euro: 1.234567890") << "1.23456789";
        QTest::newRow("any two characters before the rate") << withEuro("Euro=>0.98") << "0.98\r\nJapa";
        QTest::newRow("the first occurrence counts")
            << "Euro: 3.5 (old)\n" + withEuro("Euro: 9.9") << "3.5 (old)\n";
        QTest::newRow("rate unavailable") << withEuro("Euro: ---") << "---\r\nJapan";
        QTest::newRow("near the end of the page") << QString(rest).remove("Euro: @") + "Euro: 7.5" << "7.5";
    }
    void oneRateOfAPage()
    {
        QFETCH(QString, body);
        QFETCH(QString, euro);
        const auto rates = RatesPage::Read(body);
        QVERIFY(rates);
        QCOMPARE((*rates)[0], euro);
        QCOMPARE((*rates)[1], QString("2\r\nPound s"));
    }

    void aPageWithoutGoodRatesGivesNothing_data()
    {
        QTest::addColumn<QString>("body");
        const QString good = goodPage();
        QTest::newRow("empty page") << "";
        QTest::newRow("error page") << "<html><body>Not Found</body></html>";
        QTest::newRow("name first inside a longer word") << "Eurozone: 4.25\n" + good;
        QTest::newRow("no Euro") << QString(good).replace("Euro", "Eura");
        QTest::newRow("escaped ampersand") << QString(good).replace("Trinidad & Tobago", "Trinidad &amp; Tobago");
        QTest::newRow("negative rate") << QString(good).replace("Swiss franc: 43.2500", "Swiss franc: -1.5");
        QTest::newRow("zero rate") << QString(good).replace("Thai baht: 44.2500", "Thai baht: 0.0000");
        QTest::newRow("text as rate") << QString(good).replace("Euro: 1.2500", "Euro: n/a   ");
        QTest::newRow("name at the very end") << QString(good).remove("Venezuelan bolivar: 47.2500\r\n") +
                                                       "Venezuelan bolivar";
        QTest::newRow("rate beyond the double range") << QString(good).replace("Euro: 1.2500", "Euro: 1e999");
    }
    void aPageWithoutGoodRatesGivesNothing()
    {
        QFETCH(QString, body);
        QVERIFY(!RatesPage::Read(body));
    }

    // A number written with group separators would be read as its first
    // group: "1,146.70" or "1 146.70" won as 1 won to the dollar, "1.146.70"
    // as 1.146.
    void aRateIsReadOrThePageRefused_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("rate");
        QTest::newRow("grouped by a comma") << "1,146.70" << false << "";
        QTest::newRow("grouped by an apostrophe") << "1'146.70" << false << "";
        QTest::newRow("grouped by a typographic apostrophe") << "1’146.70" << false << "";
        QTest::newRow("decimal comma") << "1146,70" << false << "";
        QTest::newRow("grouped by points, decimal comma") << "1.146,70" << false << "";
        QTest::newRow("exponent, then a comma and a digit") << "1.1467e3,5" << false << "";
        QTest::newRow("grouped by a blank") << "1 146.70" << false << "";
        QTest::newRow("grouped by a no-break space") << "1\u00a0146.70" << false << "";
        QTest::newRow("grouped by a narrow no-break space") << "1\u202f146.70" << false << "";
        QTest::newRow("grouped by a thin space") << "1\u2009146.70" << false << "";
        QTest::newRow("three digits, a blank and a group") << "146 700" << false << "";
        QTest::newRow("grouped by points") << "1.146.70" << false << "";
        const struct {
            const char* name;
            char16_t blank;
        } blanks[] = {{"a tab", u'\t'},
                      {"an en quad", u'\u2000'},
                      {"an em quad", u'\u2001'},
                      {"an en space", u'\u2002'},
                      {"an em space", u'\u2003'},
                      {"a three-per-em space", u'\u2004'},
                      {"a four-per-em space", u'\u2005'},
                      {"a six-per-em space", u'\u2006'},
                      {"a figure space", u'\u2007'},
                      {"a punctuation space", u'\u2008'},
                      {"a hair space", u'\u200a'},
                      {"a zero-width space", u'\u200b'},
                      {"a medium mathematical space", u'\u205f'},
                      {"an ogham space mark", u'\u1680'},
                      {"an ideographic space", u'\u3000'}};
        for (const auto& [blankName, blank] : blanks)
            QTest::newRow(qPrintable(QString("grouped by ") + blankName))
                << "1" + QString(QChar(blank)) + "146.70" << false << "";
        QTest::newRow("three digits, a figure space and a group") << "146\u2007700" << false << "";
        QTest::newRow("grouped by a modifier apostrophe") << "1\u02bc146.70" << false << "";
        QTest::newRow("grouped by an Arabic thousands mark") << "1\u066c146.70" << false << "";
        QTest::newRow("grouped by a middle dot") << "1\u00b7146.70" << false << "";
        QTest::newRow("grouped by a prime") << "1\u2032146.70" << false << "";
        QTest::newRow("grouped by an underscore") << "1_146.70" << false << "";
        QTest::newRow("Arabic decimal mark") << "1\u066b5" << false << "";
        // What a browser shows as one number: references stand for their
        // characters and a word-break opportunity for nothing.
        QTest::newRow("grouped by a no-break space reference") << "1&nbsp;146.70" << false << "";
        QTest::newRow("grouped by a no-break space reference without its semicolon") << "1&nbsp146.70" << false << "";
        QTest::newRow("grouped by a thin space reference") << "1&thinsp;146.70" << false << "";
        QTest::newRow("grouped by a decimal reference") << "1&#8239;146.70" << false << "";
        QTest::newRow("grouped by a hexadecimal reference") << "1&#x202F;146.70" << false << "";
        QTest::newRow("grouped by a word-break tag") << "1<wbr>146.70" << false << "";
        QTest::newRow("grouped by a closed word-break tag in capitals") << "1<WBR />146.70" << false << "";
        QTest::newRow("a group's digits split by a word-break tag") << "1 14<wbr/>6.70" << false << "";
        QTest::newRow("a group's digit written as a reference") << "1 14&#54;.70" << false << "";
        QTest::newRow("blanks and references ahead of the group") << "1 &nbsp; &#160;146.70" << false << "";
        QTest::newRow("four digits of which the ten characters keep three") << "1&nbsp;1460" << false << "";
        QTest::newRow("the group beyond the ten characters") << "1" + QString(12, u' ') + "146" << false << "";
        const struct {
            const char* name;
            char16_t mark;
        } marks[] = {{"a byte no-break space of a Latin-1 page", u'\ufffd'},
                     {"a word joiner", u'\u2060'},
                     {"a zero-width no-break space", u'\ufeff'},
                     {"a soft hyphen", u'\u00ad'},
                     {"a zero-width non-joiner", u'\u200c'},
                     {"a zero-width joiner", u'\u200d'},
                     {"a fullwidth comma", u'\uff0c'},
                     {"a fullwidth full stop", u'\uff0e'},
                     {"an ideographic comma", u'\u3001'},
                     {"an Arabic comma", u'\u060c'},
                     {"a left single quotation mark", u'\u2018'},
                     {"a grave accent", u'`'}};
        for (const auto& [markName, mark] : marks)
            QTest::newRow(qPrintable(QString("grouped by ") + markName))
                << "1" + QString(QChar(mark)) + "146.70" << false << "";
        QTest::newRow("a symbol beyond the basic plane between the groups") << "1\U0001F4B0146.70" << false << "";
        QTest::newRow("decimal fullwidth full stop") << "1\uff0e5" << false << "";
        QTest::newRow("decimal ideographic comma") << "1\u30015" << false << "";
        QTest::newRow("four digits and a fullwidth full stop") << "1146\uff0e5" << false << "";
        QTest::newRow("an Arabic decimal mark written as a reference") << "1&#1643;5" << false << "";
        QTest::newRow("a comma written as a reference") << "1&#44;5" << false << "";
        QTest::newRow("a middle dot written as a reference") << "1&middot;5" << false << "";
        QTest::newRow("a modifier apostrophe written as a reference") << "1&#700;146" << false << "";
        QTest::newRow("grouped by a modifier prime") << "1\u02b9146.70" << false << "";
        QTest::newRow("grouped by a modifier turned comma") << "1\u02bb146.70" << false << "";
        QTest::newRow("grouped by a modifier vertical line") << "1\u02c8146.70" << false << "";
        // A digit that the number's reader stops at, shown right after the
        // number's digits or its point, makes one longer number on screen.
        QTest::newRow("a digit written as a reference between digits") << "1&#48;0" << false << "";
        QTest::newRow("a digit written as a reference among four") << "12&#51;4" << false << "";
        QTest::newRow("Arabic-Indic digits after the first") << "1\u0664\u0666.70" << false << "";
        QTest::newRow("Devanagari digits after the first") << "1\u096a\u096c" << false << "";
        QTest::newRow("fullwidth digits after the first") << "1\uff14\uff16.70" << false << "";
        QTest::newRow("a zero-width space before the next digits") << "1\u200b46.70" << false << "";
        QTest::newRow("a zero-width joiner written as a reference before a digit") << "1146&zwj;0" << false << "";
        QTest::newRow("a soft hyphen's reference without its semicolon before a digit") << "1146&shy5" << false << "";
        QTest::newRow("a digit written as a reference after the point") << "1.&#53;" << false << "";
        QTest::newRow("an Arabic-Indic digit after the point") << "1.\u0665" << false << "";
        QTest::newRow("a zero-width space after the point") << "1.\u200b5" << false << "";
        QTest::newRow("a digit written as a reference among the decimals") << "146.&#55;0" << false << "";
        QTest::newRow("a digit written as a reference after the exponent") << "1.5e3&#48;" << false << "";
        QTest::newRow("a group's digits split by a zero-width space") << "1 14\u200b6.70" << false << "";
        QTest::newRow("a comma, a zero-width space and a digit") << "1146,\u200b5" << false << "";
        // Markup that a browser shows as nothing.
        QTest::newRow("an empty comment between the groups") << "1<!---->146.70" << false << "";
        QTest::newRow("a comment between the groups") << "1<!-- x -->146.70" << false << "";
        QTest::newRow("a character data section between the groups") << "1<![CDATA[]]>146.70" << false << "";
        QTest::newRow("a processing instruction between the groups") << "1<?x>146.70" << false << "";
        QTest::newRow("grouped by a word-break tag with an attribute") << "1<wbr class=\"x\">146.70" << false << "";
        QTest::newRow("grouped by a word-break tag with a blank after its slash") << "1<wbr/ >146.70" << false << "";
        QTest::newRow("grouped by a word-break end tag") << "1</wbr>146.70" << false << "";
        QTest::newRow("a word-break tag after the point") << "1.<wbr>5" << false << "";
        QTest::newRow("a comment after the rate") << "146.70<!-- x -->" << false << "";
        QTest::newRow("a digit behind a comment past the ten characters") << "123456.789<!-- x -->1" << false << "";
        QTest::newRow("a digit behind a comment closed at once") << "123456.789<!-->1" << false << "";
        QTest::newRow("a digit behind a comment closed at its third dash") << "123456.789<!--->1" << false << "";
        QTest::newRow("a digit behind a declaration") << "123456.789<!DOCTYPE x>1" << false << "";
        QTest::newRow("a greater-than sign quoted in a word-break tag")
            << "123456.789<wbr title=\"a>b\">1" << false << "";
        QTest::newRow("a quote in a word-break tag's attribute name") << "123456.789<wbr a\"b>1" << false << "";
        // The ten characters end where the look cannot tell yet.
        QTest::newRow("a comment cut by the ten characters") << "1146.70<!-- x -->" << false << "";
        QTest::newRow("a word-break tag cut by the ten characters") << "1146.7<wbr>" << false << "";
        QTest::newRow("a reference that could still be a digit, cut") << "1146.70&#40;" << false << "";
        QTest::newRow("a reference that could still be a format character, cut") << "1146.70&zwj;x" << false << "";
        QTest::newRow("three digits, a no-break space reference and a date") << "146&nbsp;2024-06-01" << false << "";
        QTest::newRow("dashes after a number") << "1.5 -- n/a" << false << "";
        QTest::newRow("grouped number beside dashes") << "1,146 --" << false << "";
        // The page's number runs past the ten characters read.
        QTest::newRow("digits cut before the point") << "1234567890123" << false << "";
        QTest::newRow("cut just before the point") << "1234567890.5" << false << "";
        QTest::newRow("cut between the exponent's e and its sign") << "1.2345678e+12" << false << "";
        QTest::newRow("cut inside the exponent's digits") << "1.234567e123" << false << "";
        QTest::newRow("exponent cut off whole") << "1.23456789e5" << false << "";
        QTest::newRow("blanks before it push the point past the cut") << "  123456789.5" << false << "";
        QTest::newRow("cut among the decimals") << "8707.477161" << true << "8707.47716";
        QTest::newRow("cut just after the point") << "123456789.5" << true << "123456789.";
        QTest::newRow("ten digits end where the reading ends") << "1234567890" << true << "1234567890";
        QTest::newRow("ten characters with an exponent") << "1.234567e5" << true << "1.234567e5";
        QTest::newRow("plain number") << "1146.70" << true << "1146.70\r\nK";
        QTest::newRow("comma and blank after the number") << "1146.7, 12" << true << "1146.7, 12";
        QTest::newRow("apostrophe and a letter after the number") << "1146.7'x" << true << "1146.7'x\r\n";
        QTest::newRow("a blank and a word after the number") << "1146 won" << true << "1146 won\r\n";
        QTest::newRow("four digits, a blank and three digits") << "1146 700" << true << "1146 700\r\n";
        QTest::newRow("a blank and two digits after the number") << "12 34" << true << "12 34\r\nKuw";
        QTest::newRow("decimals, a blank and three digits") << "1.5 146" << true << "1.5 146\r\nK";
        QTest::newRow("a second point and a letter") << "1146.7.x" << true << "1146.7.x\r\n";
        QTest::newRow("three digits, a line feed and three digits") << "146\n700" << true << "146\n700\r\nK";
        QTest::newRow("three digits, a return and three digits") << "146\r700" << true << "146\r700\r\nK";
        QTest::newRow("decimals, a tab and a number") << "146.70\t146.90" << true << "146.70\t146";
        QTest::newRow("decimals, an ideographic space and three digits") << "146.7\u3000146" << true << "146.7\u3000146\r";
        QTest::newRow("an underscore and a letter after the number") << "1146.7_x" << true << "1146.7_x\r\n";
        QTest::newRow("three digits and a date") << "146 2024-06-01" << true << "146 2024-0";
        QTest::newRow("four digits and a year in brackets") << "9290 (2024)" << true << "9290 (2024";
        QTest::newRow("three digits and a line end") << "110\n" << true << "110\n\r\nKuwa";
        QTest::newRow("a line end between the groups") << "1\n146.70" << true << "1\n146.70\r\n";
        QTest::newRow("a cell's end tag") << "1146</td><td>x" << true << "1146</td><";
        QTest::newRow("another tag ends the look at its letters") << "1<span>146.70" << true << "1<span>146";
        QTest::newRow("a no-break space reference and one digit") << "1&nbsp;5" << true << "1&nbsp;5\r\n";
        QTest::newRow("a reference and four digits") << "1&#32;1460" << true << "1&#32;1460";
        QTest::newRow("a less-than sign written as a reference") << "1&lt;5" << true << "1&lt;5\r\nKu";
        QTest::newRow("a letter written as a reference") << "1&eacute;146" << true << "1&eacute;1";
        QTest::newRow("an unknown named reference") << "1&zzz;146" << true << "1&zzz;146\r";
        QTest::newRow("an ampersand before a letter") << "1&z146" << true << "1&z146\r\nKu";
        QTest::newRow("a line end written as a reference") << "1&NewLine;146" << true << "1&NewLine;";
        QTest::newRow("a letter numbered as in Windows-1252") << "1&#138;146" << true << "1&#138;146";
        QTest::newRow("a letter beyond the basic plane") << "1\U0001D400146" << true << "1\U0001D400146\r\nKu";
        QTest::newRow("a cell's end tag after the decimals") << "146.70</td>" << true << "146.70</td";
        QTest::newRow("a superscript after the decimals") << "146.70<sup>2</sup>" << true << "146.70<sup";
        QTest::newRow("a no-break space reference after the decimals") << "146.70&nbsp;" << true << "146.70&nbs";
        QTest::newRow("a reference that can no longer be a digit, cut") << "146.70&#99;" << true << "146.70&#99";
        QTest::newRow("a tag that is no word-break tag") << "1<wbrx>146.70" << true << "1<wbrx>146";
        QTest::newRow("a format character before a word") << "1146\u200bwon" << true << "1146\u200bwon\r\n";
        QTest::newRow("a comment after a line end") << "1146.70\n<!-- x -->1" << true << "1146.70\n<!";
        QTest::newRow("unavailable") << "--" << true << "--\r\nKuwait";
        QTest::newRow("dashes after blanks") << "  --" << true << "  --\r\nKuwa";
    }
    void aRateIsReadOrThePageRefused()
    {
        QFETCH(QString, written);
        QFETCH(bool, read);
        const int won = 23;
        QCOMPARE(name(won), QString("Korean won"));
        const QString body = page([&](int i) { return i == won ? written : QString("2"); });
        const auto rates = RatesPage::Read(body);
        QCOMPARE(rates.has_value(), read);
        if (rates)
            QTEST((*rates)[won], "rate");
    }

    // Rates followed by what a page may well put after a number: a date, a
    // second rate, a line starting with a digit, markup, a unit.
    void aPageOfRatesWrittenSoKeepsThemAll_data()
    {
        QTest::addColumn<QString>("written");
        QTest::newRow("a date after a blank") << "146.70 2024-06-01";
        QTest::newRow("a second rate after a tab") << "146.70\t146.90";
        QTest::newRow("more decimals than are read") << "8707.477161";
        QTest::newRow("a line starting with a digit") << "146.70\n2";
        QTest::newRow("a line break tag") << "146.70<br>";
        QTest::newRow("a percent sign") << "2.5%";
        QTest::newRow("decimals, a blank and three digits") << "1.5 146";
        QTest::newRow("a line end and the next name") << "1146.70\nKu";
        QTest::newRow("a blank and a word") << "1146 won";
        QTest::newRow("three digits and a date") << "146 2024-06-01";
        QTest::newRow("four digits and a date") << "1146 2024-06-01";
        QTest::newRow("four digits and a year in brackets") << "9290 (2024)";
        QTest::newRow("a cell's end and the next cell") << "1146</td><td>x";
        QTest::newRow("three digits at the end of their line") << "110\n";
        QTest::newRow("a cell's end after the decimals") << "146.70</td>";
        QTest::newRow("a superscript after the decimals") << "146.70<sup>2</sup>";
        QTest::newRow("a no-break space reference after the decimals") << "146.70&nbsp;";
    }
    void aPageOfRatesWrittenSoKeepsThemAll()
    {
        QFETCH(QString, written);
        const QString body = page([&](int) { return written; });
        const auto rates = RatesPage::Read(body);
        QVERIFY(rates);
        for (int i = 0; i + 1 < CurrencyTable::Count; ++i)
            QCOMPARE((*rates)[i], QString(written + "\r\n" + name(i + 1)).left(10));
        QCOMPARE(rates, ratesByTheRule(body));
    }

    void aReferenceReadsAsABrowserReadsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<uint>("first");
        QTest::addColumn<uint>("second");
        QTest::newRow("a name and its semicolon") << "&thinsp;146" << 8 << 0x2009u << 0u;
        QTest::newRow("a name that may go without its semicolon") << "&nbsp146" << 5 << 0xA0u << 0u;
        QTest::newRow("the longest such name in a longer word") << "&notit;" << 4 << 0xACu << 0u;
        QTest::newRow("a name for two characters") << "&ThickSpace;" << 12 << 0x205Fu << 0x200Au;
        QTest::newRow("a decimal number") << "&#8239;146" << 7 << 0x202Fu << 0u;
        QTest::newRow("a decimal number without its semicolon") << "&#8239 1" << 6 << 0x202Fu << 0u;
        QTest::newRow("a hexadecimal number with a capital X") << "&#X202f;" << 8 << 0x202Fu << 0u;
        QTest::newRow("a number in Windows-1252's range") << "&#150;" << 6 << 0x2013u << 0u;
        QTest::newRow("a number Windows-1252 leaves") << "&#129;" << 6 << 0x81u << 0u;
        QTest::newRow("number zero") << "&#0;" << 4 << 0xFFFDu << 0u;
        QTest::newRow("a surrogate's number") << "&#xD800;" << 8 << 0xFFFDu << 0u;
        QTest::newRow("a number past the last code point") << "&#99999999999;" << 14 << 0xFFFDu << 0u;
        // The ampersand stands for itself.
        QTest::newRow("a name that needs its semicolon, without it") << "&thinsp146" << 0 << 0u << 0u;
        QTest::newRow("a letter's name") << "&eacute;" << 0 << 0u << 0u;
        QTest::newRow("an unknown name") << "&zzz;" << 0 << 0u << 0u;
        QTest::newRow("a name in the wrong case") << "&NBSP;" << 0 << 0u << 0u;
        QTest::newRow("a number without digits") << "&#x;" << 0 << 0u << 0u;
    }
    void aReferenceReadsAsABrowserReadsIt()
    {
        QFETCH(QString, text);
        const auto reference = HtmlReferences::At(text);
        QTEST(reference ? int(reference->length) : 0, "length");
        QTEST(reference ? uint(reference->first) : 0u, "first");
        QTEST(reference ? uint(reference->second) : 0u, "second");
    }

    // With a digit or format character wanted, only what the reference's
    // further letters or digits can still reach counts.
    void aTextEndingInsideAReferenceIsToldApart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("digitOrFormat");
        QTest::newRow("an ampersand") << "&" << true << true;
        QTest::newRow("a number's start") << "&#" << true << true;
        QTest::newRow("a hexadecimal number's start") << "&#x" << true << true;
        QTest::newRow("a decimal number that a zero-width space continues") << "&#82" << true << true;
        QTest::newRow("a decimal number that a digit continues") << "&#4" << true << true;
        QTest::newRow("a leading zero") << "&#0" << true << true;
        QTest::newRow("a hexadecimal number that reaches only symbols") << "&#x2F" << true << false;
        QTest::newRow("a decimal number that reaches only letters and symbols") << "&#99" << true << false;
        QTest::newRow("a number past the last code point") << "&#99999999" << true << false;
        QTest::newRow("a name's start") << "&thin" << true << false;
        QTest::newRow("a name that may go without its semicolon") << "&nbsp" << true << false;
        QTest::newRow("a format character's name") << "&zw" << true << true;
        QTest::newRow("the start of names for a symbol and a format character") << "&N" << true << true;
        QTest::newRow("a whole number reference") << "&#82;" << false << false;
        QTest::newRow("a whole name") << "&nbsp;" << false << false;
        QTest::newRow("a whole format character's name") << "&zwj;" << false << false;
        QTest::newRow("what only a letter's name begins with") << "&eacu" << false << false;
        QTest::newRow("a name and more") << "&nbsp x" << false << false;
        QTest::newRow("a number and more") << "&#82 " << false << false;
    }
    void aTextEndingInsideAReferenceIsToldApart()
    {
        QFETCH(QString, text);
        QTEST(HtmlReferences::CutShort(text), "cut");
        QTEST(HtmlReferences::CutShort(text, isDigitOrFormat), "digitOrFormat");
    }

    void theNamesStayInTheOrderTheirLookupSearches()
    {
        const auto names = HtmlReferenceTable::Names();
        for (std::size_t i = 1; i < names.size(); ++i)
            QVERIFY2(QLatin1String(names[i - 1].name) < QLatin1String(names[i].name),
                     qPrintable(QString("%1 before %2").arg(names[i - 1].name, names[i].name)));
    }

    // Random, mutated and truncated pages, their mutations aimed mostly at the
    // rates: every reading gives what the rule gives.
    void anyBodyGivesGoodRatesOrNothing()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        const QString good = goodPage();
        const QStringList pieces = {"0", "1", "7", ".", "-", "+", "e", "E", "e-", "e+", "e9", "E-7", "e308", "e999",
                                    "e-999", "nan", "NaN", "inf", "INF", "Infinity", "--", ":", " ", "\t", "\r\n",
                                    "<", "&", "0x1", "1,5", "1,146.70", "'1", "’0", "EURO", "\u00e9", "\u25CA",
                                    " 146", "\u00a0", "\u202f", "\u2009", ".5", "1.146.70", "1 146",
                                    "\u2007", "\u3000", "\u200b", "\u1680", "\u02bc1", "\u066c", "\u066b5", "\u00b7",
                                    "\u2032", "_", "\n146", "\r", "12345678901", "e+12", "3456", "&nbsp;",
                                    "&nbsp", "&thinsp;", "&#8239;", "&#x202F;", "&#44;", "&#54;", "&#", "#", ";",
                                    "&lt;", "&eacute;", "&NewLine;", "<wbr>", "<WBR />", "<span>", "\uff0e",
                                    "\u3001", "\u2060", "\ufffd", "`", "\u0085", " 2024", "146", "\u0664",
                                    "\uff14", "\u02b9", "\u00ad", "&#48;", "&#4", "&shy;", "&zw", "<!--", "-->",
                                    "<!---->", "<!-->", "<?x>", "<![CDATA[]]>", "<!x", "</wbr>", "<wbr class=\"x\">",
                                    "<wbr/ >", "<w", "</", "\"", ">"};
        int read = 0;
        int refused = 0;
        for (int round = 0; round < 4000; ++round) {
            QString body;
            switch (round % 4) {
            case 0:
                for (int n = random.bounded(400); n > 0; --n)
                    body += QChar(char16_t(random.bounded(1, 0x3000)));
                break;
            case 1:
            case 2:
                body = good;
                for (int n = random.bounded(1, 4); n > 0; --n) {
                    // Half the time just behind a name, where its rate begins.
                    qsizetype at = random.bounded(int(body.size()));
                    if (random.bounded(2)) {
                        const qsizetype entry = body.indexOf(name(random.bounded(CurrencyTable::Count)) + ":");
                        if (entry >= 0)
                            at = std::min(body.size() - 1, entry + body.mid(entry).indexOf(u':') + random.bounded(1, 8));
                    }
                    const QString piece = pieces[random.bounded(int(pieces.size()))];
                    switch (random.bounded(3)) {
                    case 0: body.replace(at, 1, piece); break;
                    case 1: body.insert(at, piece); break;
                    default: body.remove(at, random.bounded(1, 4)); break;
                    }
                }
                break;
            default:
                body = good.left(random.bounded(int(good.size()) + 1));
                break;
            }
            const auto rates = RatesPage::Read(body);
            const auto expected = ratesByTheRule(body);
            const QString context = QString("seed %1 round %2").arg(seed).arg(round);
            QVERIFY2(rates.has_value() == expected.has_value(), qPrintable(context + ": " + body));
            if (!rates) {
                ++refused;
                continue;
            }
            ++read;
            for (int i = 0; i < CurrencyTable::Count; ++i)
                QVERIFY2((*rates)[i] == (*expected)[i], qPrintable(context + ": " + name(i)));
        }
        // Both roads are taken many times.
        QVERIFY2(read > 200 && refused > 200, qPrintable(QString("seed %1: %2 read, %3 refused").arg(seed).arg(read).arg(refused)));
    }
};

QTEST_GUILESS_MAIN(TestRatesPage)
#include "tst_ratespage.moc"
