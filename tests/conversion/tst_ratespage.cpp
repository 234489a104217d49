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

// The page's rates by the rule, worked out apart from the reader: for each
// name its first place, letter case ignored; the ten characters that follow
// two characters after it; a rate text that holds "--", or that begins (after
// blanks and tabs, with at most a "+") with a number written with "." as
// decimal point whose value is finite and above 0 and which no group or
// decimal mark of another writing ("," "'" "’" "ʼ" "٬" "٫" "·" "′" "_") and
// digit follow, nor a second point and a digit, nor (after one to three
// digits alone) a blank (Unicode's space separators, a tab or a zero-width
// space) and three digits, and which, when the page's number runs on past
// the ten characters, loses only decimals there. Nothing when a name is
// missing or a rate text is neither.
std::optional<RatesPage::Rates> ratesByTheRule(const QString& page)
{
    static const QRegularExpression number(QStringLiteral("\\A[ \\t]*\\+?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    static const QRegularExpression grouped(QStringLiteral("\\A[,'\u2019\u02bc\u066c\u066b\u00b7\u2032_]\\d"));
    static const QRegularExpression blankGroup(QStringLiteral("\\A[\\p{Zs}\\t\u200b][0-9]{3}"));
    static const QRegularExpression shortRun(QStringLiteral("\\A[0-9]{1,3}\\z"));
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
        if (found.hasCaptured(1)) {
            const QRegularExpressionMatch onPage = number.match(page.mid(found.capturedStart(1)));
            const qsizetype point = onPage.captured(0).indexOf('.');
            if (onPage.capturedLength(0) > 10 && (!onPage.captured(2).isEmpty() || point < 0 || point >= 10))
                return std::nullopt;
        }
        if (!rate.contains("--")) {
            const QRegularExpressionMatch start = number.match(rate);
            const double value = start.hasMatch() ? strtod_l(start.captured(0).toLatin1().constData(), nullptr, cLocale) : 0;
            if (!std::isfinite(value) || !(value > 0))
                return std::nullopt;
            const QString after = rate.mid(start.capturedEnd(0));
            if (grouped.match(after).hasMatch())
                return std::nullopt;
            const QString mantissa = start.captured(1);
            if (start.captured(2).isEmpty() && shortRun.match(mantissa).hasMatch() && blankGroup.match(after).hasMatch())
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
        QTest::newRow("unavailable") << "--" << true << "--\r\nKuwait";
        QTest::newRow("grouped number beside dashes") << "1,146 --" << true << "1,146 --\r\n";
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
                                    "\u2032", "_", "\n146", "\r", "12345678901", "e+12", "3456"};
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
