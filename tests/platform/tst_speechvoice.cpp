/*
 * Checks SpeechVoice's two jobs with data-driven Qt tests: picking which of a speech engine's
 * locales should speak for the user's locale, and rewriting numbers written in a locale's style so
 * that an English voice reads them as numbers. Each _data slot lists rows of inputs and expected
 * results, and the matching test slot fetches one row, makes one SpeechVoice call and compares. No
 * engine runs: its voices are given as a plain list of locale names.
 */
#include "platform/SpeechVoice.h"

#include <QtTest>

namespace {

// Builds the engine's voice list from names, in the given order; an empty list stands for an
// engine with no voices, as in the "C: no locales" row.
QList<QLocale> locales(const QStringList& names)
{
    QList<QLocale> list;
    for (const QString& name : names)
        list << QLocale(name);
    return list;
}

}

class TestSpeechVoice : public QObject {
    Q_OBJECT
private slots:
    // Our words are English: a locale whose language the engine cannot speak
    // is spoken by an English voice rather than whichever the engine takes.
    void theVoiceSpeaksTheUsersLanguageOrEnglish_data()
    {
        QTest::addColumn<QStringList>("engine");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("voice");  // empty: the engine's default
        // True when the chosen voice speaks English; every row that chooses no voice expects
        // false.
        QTest::addColumn<bool>("english");
        const QStringList many{"bn_IN", "de_DE", "en_GB", "en_US", "fr_FR", "de_CH"};
        // C and POSIX count as English users, so with many voices en_US is taken.
        QTest::newRow("C: en_US among many") << many << "C" << "en_US" << true;
        QTest::newRow("POSIX: en_US among many") << many << "POSIX" << "en_US" << true;
        QTest::newRow("C: another English without en_US") << QStringList{"bn_IN", "en_GB", "en_IN"} << "C" << "en_GB" << true;
        QTest::newRow("C: no English") << QStringList{"bn_IN", "fr_FR"} << "C" << "" << false;
        QTest::newRow("C: no locales") << QStringList{} << "C" << "" << false;
        QTest::newRow("de_DE: its own voice") << many << "de_DE" << "de_DE" << false;
        QTest::newRow("de_CH: its own territory") << many << "de_CH" << "de_CH" << false;
        // de_AT has no voice of its own, so de_DE is taken before de_CH; the next row takes de_CH
        // only because no other German voice is offered.
        QTest::newRow("de_AT: the language's main territory") << many << "de_AT" << "de_DE" << false;
        QTest::newRow("de_AT: any of the language") << QStringList{"en_US", "de_CH"} << "de_AT" << "de_CH" << false;
        // German with no German voice falls back to English, and en_US is taken although en_GB
        // comes first in the list.
        QTest::newRow("de_DE without German") << QStringList{"fr_FR", "en_GB", "en_US"} << "de_DE" << "en_US" << true;
        QTest::newRow("ar_EG without Arabic, one English") << QStringList{"fr_FR", "en_AU"} << "ar_EG" << "en_AU" << true;
        QTest::newRow("ja_JP: neither its own nor English") << QStringList{"fr_FR"} << "ja_JP" << "" << false;
        QTest::newRow("en_GB: its own") << many << "en_GB" << "en_GB" << true;
        // An English user whose own territory has no voice gets en_US, even when en_GB is listed
        // first.
        QTest::newRow("en_AU: en_US before en_GB") << QStringList{"en_GB", "en_US"} << "en_AU" << "en_US" << true;
    }
    void theVoiceSpeaksTheUsersLanguageOrEnglish()
    {
        QFETCH(QStringList, engine);
        QFETCH(QString, user);
        QFETCH(QString, voice);
        QFETCH(bool, english);
        // An empty choice.locale means the engine keeps its default voice; it is compared as an
        // empty name.
        const SpeechVoice::Choice choice = SpeechVoice::Choose(locales(engine), QLocale(user));
        QCOMPARE(choice.locale ? choice.locale->name() : QString(), voice);
        QCOMPARE(choice.english, english);
    }

    // An English voice reads "1,5" as "one, five" and "1.234,5" as a list.
    void numbersForAnEnglishVoiceHaveAPointAndNoGroups_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("de_DE decimal comma") << "de_DE" << "1234,5" << "1234.5";
        QTest::newRow("de_DE groups and exponent") << "de_DE" << "-1.234,5e+20" << "-1234.5e+20";
        // Commas that are not between the digits of one number stay, so words and lists read as
        // written.
        QTest::newRow("de_DE words with commas") << "de_DE" << "Plus, 3, 4" << "Plus, 3, 4";
        // A trailing comma with no digits after it is not taken for a decimal mark.
        QTest::newRow("de_DE mark at the end") << "de_DE" << "12," << "12,";
        // Group separators other than ASCII ones are removed too, here French's narrow no-break
        // space.
        QTest::newRow("fr_FR narrow no-break space") << "fr_FR" << "1\u202f234,5" << "1234.5";
        // Arabic's own group and decimal marks become nothing and a point.
        QTest::newRow("ar_EG own marks") << "ar_EG" << "1\u066c234\u066b14" << "1234.14";
        QTest::newRow("en_US groups") << "en_US" << "1,234.5" << "1234.5";
        QTest::newRow("C point kept") << "C" << "0.3" << "0.3";
        QTest::newRow("de_CH apostrophe") << "de_CH" << "1\u2019234.5" << "1234.5";
        // The highest digit and the lowest on each side of each mark.
        QTest::newRow("de_DE nines after both marks") << "de_DE" << "1.999,95" << "1999.95";
        QTest::newRow("de_DE nines before both marks") << "de_DE" << "9.009,0" << "9009.0";
        QTest::newRow("en_US nines on both sides of both marks") << "en_US" << "9,999.9" << "9999.9";
        QTest::newRow("de_DE zeros on both sides of both marks") << "de_DE" << "10.000,05" << "10000.05";
    }
    void numbersForAnEnglishVoiceHaveAPointAndNoGroups()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // QTEST compares the result with the row's "spoken" column.
        QTEST(SpeechVoice::EnglishNumbers(text, QLocale(locale)), "spoken");
    }
};

QTEST_GUILESS_MAIN(TestSpeechVoice)
#include "tst_speechvoice.moc"
