/*
 * Tests GlobalStuff's display formats, rebuilt from NumberOfDecimals, and its mapping of sound
 * numbers 0 to 10 onto sound files; numbers outside that range give no sound.
 */
#include "app/GlobalStuff.h"
#include "app/Resources.h"

#include <QtTest>

class TestGlobalStuff : public QObject {
    Q_OBJECT
private slots:
    void displayFormatsFollowTheNumberOfDecimals_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("noExp");
        QTest::addColumn<QString>("exp");
        QTest::addColumn<QString>("smallPos");
        QTest::addColumn<QString>("smallNeg");
        // With d decimals both formats carry d # signs, and the small numbers are 10 to the minus
        // d, except that 0 decimals gives 0.1.
        QTest::newRow("0") << 0 << "-#." << "-#.e+" << "0.1" << "-0.1";
        QTest::newRow("8") << 8 << "-#.########" << "-#.########e+" << "0.00000001" << "-0.00000001";
        QTest::newRow("10") << 10 << "-#.##########" << "-#.##########e+" << "0.0000000001" << "-0.0000000001";
    }
    void displayFormatsFollowTheNumberOfDecimals()
    {
        QFETCH(int, decimals);
        // The formats are global state and change only when RebuildDisplayFormats runs after
        // NumberOfDecimals is set.
        GlobalStuff::NumberOfDecimals = decimals;
        GlobalStuff::RebuildDisplayFormats();
        QFETCH(QString, noExp);
        QFETCH(QString, exp);
        QFETCH(QString, smallPos);
        QFETCH(QString, smallNeg);
        QCOMPARE(GlobalStuff::NoExponentFormat, noExp);
        QCOMPARE(GlobalStuff::ExponentFormat, exp);
        QCOMPARE(GlobalStuff::SmallPositiveNumber, smallPos);
        QCOMPARE(GlobalStuff::SmallNegativeNumber, smallNeg);
    }

    void soundNumbersNameTheirSounds_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("file");
        const char* files[] = {"Basso.snd",  "Boop.snd", "Click.snd", "Clickclack.snd", "Kachick.snd", "Keybrd.snd",
                               "Pop.snd",    "Thump.snd", "Tick.snd", "Type.snd",       "Typetty.snd"};
        for (int n = 0; n <= 10; ++n)
            QTest::newRow(files[n]) << n << QString::fromLatin1(files[n]);
    }
    void soundNumbersNameTheirSounds()
    {
        QFETCH(int, number);
        QFETCH(QString, file);
        // Sounds are looked up in the source tree's resources folder.
        SetResourcesFolderOverride(QString::fromUtf8(qgetenv("TALLYMOOR_SOURCE_DIR")) + "/resources");
        const Sound* sound = GlobalStuff::ChooseSoundFromNumber(number);
        QVERIFY(sound);
        QCOMPARE(QFileInfo(sound->filePath()).fileName(), file);
    }

    void soundNumbersOutsideTheTableHaveNoSound()
    {
        SetResourcesFolderOverride(QString::fromUtf8(qgetenv("TALLYMOOR_SOURCE_DIR")) + "/resources");
        QVERIFY(GlobalStuff::ChooseSoundFromNumber(-1) == nullptr);
        QVERIFY(GlobalStuff::ChooseSoundFromNumber(11) == nullptr);
        // The ends of the range give the very objects the named sound accessors return.
        QCOMPARE(GlobalStuff::ChooseSoundFromNumber(0), Basso());
        QCOMPARE(GlobalStuff::ChooseSoundFromNumber(10), Typetty());
    }
};

QTEST_GUILESS_MAIN(TestGlobalStuff)
#include "tst_globalstuff.moc"
