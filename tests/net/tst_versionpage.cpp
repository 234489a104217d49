// Reading the published version from the version page and comparing it with
// this program's version.
#include "net/VersionPage.h"

#include <QtTest>

using Outcome = VersionPage::Outcome;
// Registers Outcome so it can be a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(VersionPage::Outcome)

class TestVersionPage : public QObject {
    Q_OBJECT
private slots:
    void publishedVersionIsTheNumberAfterTheMarker_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("published");  // "" = none readable
        QTest::addColumn<Outcome>("outcome");
        // The rows treat 4.5.2 as this program's version: equal and older pages are up to date.
        QTest::newRow("equal") << "Tlmr 4.5.2" << "4.5.2" << Outcome::UpToDate;
        QTest::newRow("colon separator, small letters") << "tlmr:4.5.2" << "4.5.2" << Outcome::UpToDate;
        QTest::newRow("dash separator in a page") << "<p>TLMR-4.5.2</p>" << "4.5.2" << Outcome::UpToDate;
        QTest::newRow("older") << "Tlmr 4.5.1" << "4.5.1" << Outcome::UpToDate;
        QTest::newRow("older major, larger minor") << "Tlmr 3.99.99" << "3.99.99" << Outcome::UpToDate;
        QTest::newRow("newer patch") << "Tlmr 4.5.3" << "4.5.3" << Outcome::NewVersion;
        QTest::newRow("two-digit patch is newer, not cut") << "Tlmr 4.5.21" << "4.5.21" << Outcome::NewVersion;
        // Parts compare as numbers: 10 is greater than 5, and the missing patch reads as 0.
        QTest::newRow("numbers, not texts: 4.10 > 4.5") << "Tlmr 4.10" << "4.10.0" << Outcome::NewVersion;
        QTest::newRow("missing part counts 0") << "Tlmr 4.5" << "4.5.0" << Outcome::UpToDate;
        QTest::newRow("major only") << "Tlmr 5" << "5.0.0" << Outcome::NewVersion;
        // A final point after the number is dropped, so a version can end a sentence.
        QTest::newRow("final point dropped") << "Tlmr 4.5.2." << "4.5.2" << Outcome::UpToDate;
        QTest::newRow("sentence ends after it") << "Newest: Tlmr 4.6. Enjoy" << "4.6.0" << Outcome::NewVersion;
        QTest::newRow("first marker counts") << "Tlmr 4.5.2 and later Tlmr 9.9.9" << "4.5.2" << Outcome::UpToDate;
        // The one character after the marker is skipped as the separator even when it is a digit:
        // "Tlmr04.5.3" skips 0 and reads 4.5.3, while "Tlmr4.5.2" skips 4 and is left with ".5.2",
        // which fails like the point-first row.
        QTest::newRow("digit as separator") << "Tlmr04.5.3" << "4.5.3" << Outcome::NewVersion;
        // Five digits per part still read; six, as in a row below, make the page unreadable.
        QTest::newRow("five-digit parts") << "Tlmr 99999.0.0" << "99999.0.0" << Outcome::NewVersion;
        QTest::newRow("no separator") << "Tlmr4.5.2" << "" << Outcome::Failed;
        QTest::newRow("no marker") << "<html>Service unavailable</html>" << "" << Outcome::Failed;
        QTest::newRow("empty page") << "" << "" << Outcome::Failed;
        QTest::newRow("page ends at the marker") << "Tlmr" << "" << Outcome::Failed;
        QTest::newRow("page ends at the separator") << "Tlmr " << "" << Outcome::Failed;
        QTest::newRow("letters after the separator") << "Tlmr v4.5.3" << "" << Outcome::Failed;
        QTest::newRow("point first") << "Tlmr .5.3" << "" << Outcome::Failed;
        QTest::newRow("empty part") << "Tlmr 4..3" << "" << Outcome::Failed;
        QTest::newRow("four parts") << "Tlmr 4.5.2.1" << "" << Outcome::Failed;
        QTest::newRow("six digits overflow nothing, read nothing") << "Tlmr 4.123456" << "" << Outcome::Failed;
        QTest::newRow("huge number") << "Tlmr 99999999999999999999" << "" << Outcome::Failed;
        // Only ASCII digits count; a digit of another script after the separator reads as nothing.
        QTest::newRow("other script's digits") << QString::fromUtf8("Tlmr \u0664.5.3") << "" << Outcome::Failed;
    }
    void publishedVersionIsTheNumberAfterTheMarker()
    {
        QFETCH(QString, page);
        QFETCH(QString, published);
        QFETCH(Outcome, outcome);
        // Published gives the three parts or nothing, and the text stays empty when nothing is
        // read, matching the rows' empty string; Compare reads the page itself and turns an
        // unreadable one into Failed.
        const std::optional<VersionPage::Version> read = VersionPage::Published(page);
        QString text;
        if (read)
            text = QStringLiteral("%1.%2.%3").arg((*read)[0]).arg((*read)[1]).arg((*read)[2]);
        QCOMPARE(text, published);
        QCOMPARE(VersionPage::Compare(page), outcome);
    }
};

QTEST_GUILESS_MAIN(TestVersionPage)
#include "tst_versionpage.moc"
