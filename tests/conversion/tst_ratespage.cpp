#include "conversion/RatesPage.h"

#include <QRandomGenerator>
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

bool everyRatePassesTheChecks(const RatesPage::Rates& rates)
{
    for (const QString& rate : rates) {
        if (rate.size() > 10)
            return false;
        if (!rate.contains("--") && !CurrencyTable::RateIsAvailable(rate))
            return false;
    }
    return true;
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
        QVERIFY(everyRatePassesTheChecks(*rates));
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

    // Random, mutated and truncated pages: every reading gives either nothing
    // or 47 rate texts that are what the page carries and pass the checks.
    void anyBodyGivesGoodRatesOrNothing()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        const QString good = goodPage();
        const QString alphabet = "0123456789.-: \r\n<>&eE+abcdEURO\u00e9\u25CA";
        int read = 0;
        for (int round = 0; round < 3000; ++round) {
            QString body;
            switch (round % 3) {
            case 0:
                for (int n = random.bounded(400); n > 0; --n)
                    body += QChar(char16_t(random.bounded(1, 0x3000)));
                break;
            case 1:
                body = good;
                for (int n = random.bounded(1, 4); n > 0; --n) {
                    const int at = random.bounded(int(body.size()));
                    const QChar c = alphabet[random.bounded(int(alphabet.size()))];
                    switch (random.bounded(3)) {
                    case 0: body[at] = c; break;
                    case 1: body.insert(at, c); break;
                    default: body.remove(at, 1); break;
                    }
                }
                break;
            default:
                body = good.left(random.bounded(int(good.size()) + 1));
                break;
            }
            const auto rates = RatesPage::Read(body);
            if (!rates)
                continue;
            ++read;
            QVERIFY2(everyRatePassesTheChecks(*rates), qPrintable(QString("seed %1 round %2").arg(seed).arg(round)));
            for (int i = 0; i < CurrencyTable::Count; ++i)
                QCOMPARE((*rates)[i], RatesPage::RateAfter(body, name(i)).value());
        }
        // Many mutated pages and the whole page still read.
        QVERIFY2(read > 100, qPrintable(QString("seed %1: %2 read").arg(seed).arg(read)));
    }
};

QTEST_GUILESS_MAIN(TestRatesPage)
#include "tst_ratespage.moc"
