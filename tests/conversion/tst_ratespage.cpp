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
// decimal point whose value is finite and above 0 and which no group
// separator ("," "'" or "’") and digit follow, nor a second point and a
// digit, nor (after one to three digits alone) a blank and three digits.
// Nothing when a name is missing or a rate text is neither.
std::optional<RatesPage::Rates> ratesByTheRule(const QString& page)
{
    static const QRegularExpression number(QStringLiteral("\\A[ \\t]*\\+?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    static const QRegularExpression grouped(QStringLiteral("\\A[,'\u2019]\\d"));
    static const QRegularExpression blankGroup(QStringLiteral("\\A[ \u00a0\u202f\u2009][0-9]{3}"));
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
        QTest::newRow("plain number") << "1146.70" << true << "1146.70\r\nK";
        QTest::newRow("comma and blank after the number") << "1146.7, 12" << true << "1146.7, 12";
        QTest::newRow("apostrophe and a letter after the number") << "1146.7'x" << true << "1146.7'x\r\n";
        QTest::newRow("a blank and a word after the number") << "1146 won" << true << "1146 won\r\n";
        QTest::newRow("four digits, a blank and three digits") << "1146 700" << true << "1146 700\r\n";
        QTest::newRow("a blank and two digits after the number") << "12 34" << true << "12 34\r\nKuw";
        QTest::newRow("decimals, a blank and three digits") << "1.5 146" << true << "1.5 146\r\nK";
        QTest::newRow("a second point and a letter") << "1146.7.x" << true << "1146.7.x\r\n";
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
                                    " 146", "\u00a0", "\u202f", "\u2009", ".5", "1.146.70", "1 146"};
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
