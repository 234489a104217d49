/*
 * Checks PrefsFile, which turns PrefsLists (boolean, text, number and colour entries, each with a
 * key, a value and a scrambled flag) into bytes and back. Serialize writes one record per entry: a
 * type byte, a flag byte, a big-endian 16-bit key length, the key, then a value whose layout
 * depends on the type. Parse reads records until the bytes run out or a record is cut short.
 * Encode and Decode shift each byte of a scrambled key or text by its length. The tests build the
 * expected bytes by hand with the helpers below, then check exact round trips, the number layout
 * with its trailing text record, cut texts, truncated files and random input.
 */
#include "app/PrefsFile.h"

#include <QRandomGenerator>
#include <QtTest>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

// Two bytes, high first: 6 gives 00 06 and 300 gives 01 2C.
QByteArray BigEndian16(int value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xFF);
}

// One record: type, flag, key length, key, then the value bytes as given.
QByteArray Record(int type, int flag, const QByteArray& key, const QByteArray& value = {})
{
    // The key length is the byte count of key as passed in, so a scrambled record is given the
    // already Encoded key, as the tests below do.
    return QByteArray(1, char(type)) + char(flag) + BigEndian16(key.size()) + key + value;
}

// A text value is its own 16-bit byte count followed by the bytes, so "1.05" becomes 00 04 and
// then its four characters.
QByteArray TextValue(const QByteArray& bytes)
{
    return BigEndian16(bytes.size()) + bytes;
}

// A PrefsLists holding a single number entry, which is the input the number tests hand to
// Serialize.
PrefsLists OneNumber(const QString& key, double value, bool scrambled = false)
{
    PrefsLists lists;
    lists.Numbers.append({key, value, scrambled});
    return lists;
}

// Compares bit patterns, so -0.0 and 0.0 count as different and no fuzzy comparison is applied,
// unlike QCOMPARE on doubles.
bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Counts the entries loaded across all four lists. A record that adds no entry, such as one of
// unknown type or a text merged into the number before it, leaves the count unchanged.
qsizetype EntryCount(const PrefsLists& lists)
{
    return lists.Booleans.size() + lists.Strings.size() + lists.Numbers.size() + lists.Colors.size();
}

}  // namespace

// Tests of the byte format alone; no file or folder is touched.
class TestPrefsFile : public QObject {
    Q_OBJECT
private slots:
    // Each row shifts every byte by the text's length modulo 256. "abc" has length 3, so 0x61
    // becomes 0x64 ("d"). A lead byte of 0xFA in a ten-byte text gives 0xFA + 10 = 260, which is
    // kept as 4. Three hundred bytes shift by 300 - 256 = 44.
    void scrambleShiftsEveryByteByTheTextLength_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("scrambled");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("def");
        QTest::newRow("TapeOn") << QByteArray("TapeOn") << QByteArray::fromHex("5A67766B5574");
        QTest::newRow("250 in ten bytes wraps to 4")
            << QByteArray("\xFA" "aaaaaaaaa") << QByteArray::fromHex("046B6B6B6B6B6B6B6B6B");
        // 0xFF plus a length of 1 is 256, whose low eight bits are zero.
        QTest::newRow("sum of 256 keeps its low eight bits") << QByteArray("\xFF") << QByteArray(1, '\0');
        // Zero bytes are shifted like any other, so two of them become 02 02.
        QTest::newRow("zero bytes") << QByteArray(2, '\0') << QByteArray("\x02\x02");
        QTest::newRow("300 bytes shift by 44") << QByteArray(300, 'a') << QByteArray(300, char(0x61 + 44));
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    // Both directions are checked on the same rows, so Decode must undo Encode at every length,
    // including the empty text.
    void scrambleShiftsEveryByteByTheTextLength()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, scrambled);
        QCOMPARE(PrefsFile::Encode(plain), scrambled);
        QCOMPARE(PrefsFile::Decode(scrambled), plain);
    }

    // Type 1, flag 1, key length 00 06, the six shifted key bytes, then the value byte 01 for
    // true: 1 + 1 + 2 + 6 + 1 = 11.
    void scrambledBooleanIsElevenBytes()
    {
        PrefsLists lists;
        lists.Booleans.append({"TapeOn", true, true});
        QCOMPARE(PrefsFile::Serialize(lists), QByteArray::fromHex("010100065A67766B557401"));
    }

    // A number value is two big-endian 32-bit integers: the whole part and the digits after the
    // point. 12.75 gives 0000000C and 0x4B = 75, and -12.75 keeps -12 (FFFFFFF4) with the same 75.
    // Values these two integers give back exactly get no extra record.
    void numbersThatFitTwoIntegersKeepThePlainLayout_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("valueBytes");
        QTest::newRow("220") << 220.0 << QByteArray::fromHex("000000DC00000000");
        QTest::newRow("-1") << -1.0 << QByteArray::fromHex("FFFFFFFF00000000");
        QTest::newRow("12.75") << 12.75 << QByteArray::fromHex("0000000C0000004B");
        QTest::newRow("0.5") << 0.5 << QByteArray::fromHex("0000000000000005");
        QTest::newRow("-12.75") << -12.75 << QByteArray::fromHex("FFFFFFF40000004B");
        QTest::newRow("0") << 0.0 << QByteArray::fromHex("0000000000000000");
        // The whole part covers the full signed 32-bit range, from 7FFFFFFF down to 80000000.
        QTest::newRow("largest whole") << 2147483647.0 << QByteArray::fromHex("7FFFFFFF00000000");
        QTest::newRow("smallest whole") << -2147483648.0 << QByteArray::fromHex("8000000000000000");
        // 0.1 is written as 0 and 1, and it must still load with the exact bits of the literal
        // 0.1.
        QTest::newRow("0.1") << 0.1 << QByteArray::fromHex("0000000000000001");
    }
    void numbersThatFitTwoIntegersKeepThePlainLayout()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, valueBytes);
        const QByteArray bytes = PrefsFile::Serialize(OneNumber("N", value));
        // Only Record(7, 0, ...) is expected, so no text record may follow a value the layout
        // holds exactly.
        QCOMPARE(bytes, Record(7, 0, "N", valueBytes));
        QVERIFY(SameBits(PrefsFile::Parse(bytes).Numbers.value(0).value, value));
    }

    // These are values the two-integer layout cannot hold: a zero right after the point (1.05), a
    // negative value whose whole part is 0 (-0.5, -0), whole parts beyond 32 bits (2^31, 5e9, the
    // largest double) and fractions with too many digits.
    void everyFiniteNumberComesBackExactly_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("1.05") << 1.05;
        QTest::newRow("-0.5") << -0.5;
        QTest::newRow("5e9") << 5e9;
        QTest::newRow("1/3") << 1.0 / 3;
        QTest::newRow("-0") << -0.0;
        QTest::newRow("1e-7") << 1e-7;
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2;
        QTest::newRow("2^31") << 2147483648.0;
        QTest::newRow("-2^31 - 1") << -2147483649.0;
        QTest::newRow("largest double") << std::numeric_limits<double>::max();
        QTest::newRow("smallest denormal") << std::numeric_limits<double>::denorm_min();
        QTest::newRow("-1e-300") << -1e-300;
        QTest::newRow("12345678901.5") << 12345678901.5;
        QTest::newRow("1.0000000001234") << 1.0000000001234;
    }
    void everyFiniteNumberComesBackExactly()
    {
        QFETCH(double, value);
        // Both flags are tried, since a scrambled entry also scrambles the key and the text of the
        // record that carries the exact value.
        for (bool scrambled : {false, true}) {
            const QByteArray bytes = PrefsFile::Serialize(OneNumber("Bank", value, scrambled));
            const PrefsLists loaded = PrefsFile::Parse(bytes);
            QCOMPARE(loaded.Numbers.size(), 1);
            // On failure the message shows the loaded value to 17 significant digits, enough to
            // tell any two doubles apart.
            QVERIFY2(SameBits(loaded.Numbers[0].value, value), qPrintable(QString::number(loaded.Numbers[0].value, 'g', 17)));
            QCOMPARE(loaded.Numbers[0].key, QString("Bank"));
            QCOMPARE(loaded.Numbers[0].scrambled, scrambled);
            // The text record written beside the number must fold into it rather than load as a
            // separate string entry.
            QVERIFY(loaded.Strings.isEmpty());
        }
    }

    void inexactNumberIsFollowedByItsExactText()
    {
        // An older reader still finds 1 and 5 in the number record and
        // ignores the text record it loads beside it.
        const QByteArray expected = Record(7, 0, "M", QByteArray::fromHex("0000000100000005"))
            + Record(5, 0, "M", TextValue("1.05"));
        // 1.05 goes out as 1 and 5, which the two-integer layout reads as 1.5, so a type 5 record
        // with the same key and the text 1.05 follows it.
        QCOMPARE(PrefsFile::Serialize(OneNumber("M", 1.05)), expected);

        // With the flag set, the key of both records and the text bytes are Encoded, but the
        // number bytes and the text length stay plain. -0.5 is written as whole 0 and fraction 5,
        // losing its sign.
        const QByteArray key = PrefsFile::Encode("M");
        const QByteArray scrambled = Record(7, 1, key, QByteArray::fromHex("0000000000000005"))
            + Record(5, 1, key, TextValue(PrefsFile::Encode("-0.5")));
        QCOMPARE(PrefsFile::Serialize(OneNumber("M", -0.5, true)), scrambled);
    }

    // The text replaces the number's value only when it comes straight after that number, has the
    // same key and flag, and holds a number. `texts` is how many string entries must remain. In
    // the first row the loaded value is 2.5, not the 1 stored in the number record.
    void textAfterANumberStaysATextUnlessItIsThatNumbersExactValue_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("texts");
        const QByteArray one = Record(7, 0, "A", QByteArray::fromHex("0000000100000000"));
        QTest::newRow("same key and flag, a number") << one + Record(5, 0, "A", TextValue("2.5")) << 2.5 << 0;
        QTest::newRow("other key") << one + Record(5, 0, "B", TextValue("2.5")) << 1.0 << 1;
        QTest::newRow("other flag") << one + Record(5, 1, "A", TextValue(PrefsFile::Encode("2.5"))) << 1.0 << 1;
        QTest::newRow("not a number") << one + Record(5, 0, "A", TextValue("2.5x")) << 1.0 << 1;
        QTest::newRow("empty") << one + Record(5, 0, "A", TextValue("")) << 1.0 << 1;
        // A record of unknown type 9 with an empty key sits between the two records, so the text
        // is no longer right after the number.
        QTest::newRow("not right after")
            << one + Record(9, 0, "") + Record(5, 0, "A", TextValue("2.5")) << 1.0 << 1;
        QTest::newRow("text before the number") << Record(5, 0, "A", TextValue("2.5")) + one << 1.0 << 1;
    }
    void textAfterANumberStaysATextUnlessItIsThatNumbersExactValue()
    {
        QFETCH(QByteArray, file);
        QFETCH(double, number);
        QFETCH(int, texts);
        const PrefsLists loaded = PrefsFile::Parse(file);
        QCOMPARE(loaded.Numbers.size(), 1);
        QCOMPARE(loaded.Numbers[0].value, number);
        QCOMPARE(loaded.Strings.size(), texts);
    }

    // Type 05, flag 00, key length 00 02 for the two UTF-8 bytes of π (CF 80), then value length
    // 00 03 for the three bytes of € (E2 82 AC). Lengths count bytes, not characters.
    void textsAreUtf8AndLengthsCountBytes()
    {
        PrefsLists lists;
        lists.Strings.append({QString::fromUtf8("π"), QString::fromUtf8("€"), false});
        QCOMPARE(PrefsFile::Serialize(lists), QByteArray::fromHex("05000002CF800003E282AC"));
    }

    void textsComeBackExactly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "ProxyUser" << "anna";
        QTest::newRow("accents") << QString::fromUtf8("Grüße") << QString::fromUtf8("Ærø café");
        QTest::newRow("outside Latin-1") << QString::fromUtf8("µ₀ π") << QString::fromUtf8("≈ 3,14 € ₹");
        QTest::newRow("outside the BMP") << "Emoji" << QString::fromUtf8("😀𝛑");
        QTest::newRow("empty value") << "Empty" << "";
        QTest::newRow("NUL and controls") << "Ctl" << QString::fromUtf8("a\0b\x01\x7F", 5);
        // 200 copies of ÿ make 400 UTF-8 bytes, so the scrambling shift is 400 modulo 256 = 144
        // and many bytes wrap past 255.
        QTest::newRow("long, shift wraps") << "Long" << QString::fromUtf8("ÿ").repeated(200);
    }
    void textsComeBackExactly()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        for (bool scrambled : {false, true}) {
            PrefsLists lists;
            lists.Strings.append({key, value, scrambled});
            const QByteArray bytes = PrefsFile::Serialize(lists);
            const PrefsLists loaded = PrefsFile::Parse(bytes);
            QCOMPARE(loaded.Strings.size(), 1);
            QCOMPARE(loaded.Strings[0].key, key);
            QCOMPARE(loaded.Strings[0].value, value);
            QCOMPARE(loaded.Strings[0].scrambled, scrambled);
            // Six fixed bytes: type, flag, two for the key length and two for the text length.
            // Scrambling adds none.
            QCOMPARE(bytes.size(), 6 + key.toUtf8().size() + value.toUtf8().size());
        }
    }

    // The key and value bytes below are not valid UTF-8. Loading and saving must give back the
    // same bytes under both flags, and also for a boolean's key.
    void bytesThatAreNotUtf8AreWrittenBackUnchanged_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray odd("K\xFF\xC3(\x80\xED\xA0\x80\xF4\x90\x80\x80\xC0\xAF\xE2\x82");
        QTest::newRow("plain") << Record(5, 0, odd, TextValue(odd));
        QTest::newRow("scrambled") << Record(5, 1, odd, TextValue(odd));
        QTest::newRow("boolean key") << Record(1, 0, odd, "\x01");
    }
    void bytesThatAreNotUtf8AreWrittenBackUnchanged()
    {
        QFETCH(QByteArray, file);
        // Only Serialize(Parse(file)) == file is checked; the loaded QString contents are not
        // examined.
        QCOMPARE(PrefsFile::Serialize(PrefsFile::Parse(file)), file);
    }

    // One text too long for its 16-bit length field is cut before the first
    // character that does not fit whole; the records around it are written.
    void overlongTextIsCutAtACharacterBoundary_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("scrambled");
        QTest::addColumn<QString>("written");
        const QString euro = QString::fromUtf8("€");
        const QString emoji = QString::fromUtf8("😀");
        // 65,535 is the largest count the 16-bit length holds, so 65,536 one-byte characters lose
        // exactly one. A euro sign takes three bytes, so 65,535 / 3 = 21,845 whole signs fit out
        // of 25,000.
        QTest::newRow("65,535 bytes whole") << QString(65535, 'x') << false << QString(65535, 'x');
        QTest::newRow("65,536 bytes lose the last") << QString(65536, 'x') << false << QString(65535, 'x');
        QTest::newRow("25,000 euro signs, 75,000 bytes")
            << euro.repeated(25000) << true << euro.repeated(21845);
        // 65,534 + 3 = 65,537 bytes, so the euro sign would straddle the limit and is dropped
        // whole.
        QTest::newRow("three-byte character across the limit")
            << QString(65534, 'x') + euro << false << QString(65534, 'x');
        // 65,532 + 4 = 65,536 bytes, so the four-byte emoji does not fit either.
        QTest::newRow("four-byte character across the limit")
            << QString(65532, 'x') + emoji << true << QString(65532, 'x');
        // A lone surrogate, which the row name treats as a byte that was read without UTF-8
        // meaning, sits just past the 65,535 bytes and is dropped.
        QTest::newRow("byte that was no UTF-8 when read")
            << QString(65535, 'x') + QChar(0xDCFF) << false << QString(65535, 'x');
    }
    void overlongTextIsCutAtACharacterBoundary()
    {
        QFETCH(QString, value);
        QFETCH(bool, scrambled);
        QFETCH(QString, written);
        PrefsLists lists;
        // Entries before and after the long text, and a number after the strings, show that
        // cutting one value does not end the output.
        lists.Booleans.append({"Before", true, true});
        lists.Strings.append({"Long", value, scrambled});
        lists.Strings.append({"After", "kept", true});
        lists.Numbers.append({"Number", 0.5, true});

        const PrefsLists loaded = PrefsFile::Parse(PrefsFile::Serialize(lists));
        QCOMPARE(loaded.Booleans.size(), 1);
        QCOMPARE(loaded.Strings.size(), 2);
        // The size is compared first, so a wrong length is reported as two counts rather than as
        // two long strings.
        QCOMPARE(loaded.Strings[0].value.size(), written.size());
        QCOMPARE(loaded.Strings[0].value, written);
        QCOMPARE(loaded.Strings[1].value, QString("kept"));
        QCOMPARE(loaded.Numbers.size(), 1);
        QCOMPARE(loaded.Numbers[0].value, 0.5);
    }

    // A piece's entries count only once all of its bytes are present. The unknown record adds
    // none, and neither does the text that completes the number before it.
    void recordCutShortEndsLoadingAndKeepsTheRecordsBefore()
    {
        struct Piece {
            QByteArray bytes;
            int entries;
        };
        const QList<Piece> pieces = {
            {Record(1, 1, PrefsFile::Encode("TapeOn"), "\x01"), 1},
            {Record(5, 0, "Name", TextValue("value")), 1},
            {Record(6, 0, "Col", "\x10\x20\x30"), 1},
            {Record(9, 0, "Unknown"), 0},
            {Record(2, 0, "Int", QByteArray::fromHex("00010000")), 1},
            {Record(3, 0, "Byte", "\x05"), 1},
            {Record(4, 0, "Short", "\x01\x02"), 1},
            {Record(7, 0, "Num", QByteArray::fromHex("0000000100000005")), 1},
            {Record(5, 0, "Num", TextValue("1.05")), 0},
        };
        QByteArray file;
        QList<qsizetype> ends;
        for (const Piece& piece : pieces) {
            file += piece.bytes;
            ends.append(file.size());
        }
        // Every prefix length from 0 to the whole file is tried, so each record is cut at each of
        // its bytes.
        for (qsizetype cut = 0; cut <= file.size(); ++cut) {
            int expected = 0;
            // Pieces are counted while they end at or before the cut. Since the ends rise, the
            // loop stops at the first piece that is not yet whole.
            for (qsizetype i = 0; i < pieces.size() && ends[i] <= cut; ++i)
                expected += pieces[i].entries;
            const PrefsLists loaded = PrefsFile::Parse(file.left(cut));
            QVERIFY2(EntryCount(loaded) == expected, qPrintable(QString("cut at %1").arg(cut)));
        }
        const PrefsLists whole = PrefsFile::Parse(file);
        // With the whole file, the trailing text gives 1.05. One byte short, the text record is
        // incomplete, so the number keeps the 1 and 5 of its own record, which read as 1.5.
        QCOMPARE(whole.Numbers.last().value, 1.05);
        QCOMPARE(PrefsFile::Parse(file.chopped(1)).Numbers.last().value, 1.5);
    }

    // The reader must survive any bytes, and what it loads must save to a file
    // that loads and saves again to the very same bytes.
    void randomBytesNeverBreakTheReader()
    {
        // A fixed seed makes each round repeatable. A failure message names the seed and round and
        // prints the input as hex.
        const quint32 seed = 20261212;
        QRandomGenerator random(seed);

        PrefsLists sample;
        sample.Booleans.append({"TapeOn", true, true});
        sample.Strings.append({"ProxyPassword", QString::fromUtf8("sécret😀"), true});
        sample.Colors.append({"Col", QString("\x01\x80\xFF"), false});
        sample.Numbers.append({"Bank", 1.0 / 3, true});
        sample.Numbers.append({"Left", 220, false});
        const QByteArray valid = PrefsFile::Serialize(sample);

        for (int round = 0; round < 20000; ++round) {
            QByteArray data;
            // Even rounds build up to 299 random bytes. Odd rounds start from a valid file holding
            // every kind of entry.
            if (round % 2 == 0) {
                data.resize(random.bounded(300));
                for (char& c : data) {
                    // Small type codes and lengths often enough to reach every branch.
                    c = char(random.bounded(4) == 0 ? random.bounded(9) : random.bounded(256));
                }
            } else {
                data = valid;
                const int changes = 1 + random.bounded(4);
                // Each change overwrites one byte, removes 1 to 8 bytes, or inserts one byte. The
                // loop stops early if the data has become empty.
                for (int i = 0; i < changes && !data.isEmpty(); ++i) {
                    const qsizetype at = random.bounded(data.size());
                    switch (random.bounded(3)) {
                    case 0: data[at] = char(random.bounded(256)); break;
                    case 1: data.remove(at, 1 + random.bounded(8)); break;
                    default: data.insert(at, char(random.bounded(256))); break;
                    }
                }
            }
            // The first save may differ from the input, since unknown records are dropped and
            // entries regrouped. Only the second load and save must reproduce it byte for byte.
            const QByteArray saved = PrefsFile::Serialize(PrefsFile::Parse(data));
            const QByteArray savedAgain = PrefsFile::Serialize(PrefsFile::Parse(saved));
            if (saved != savedAgain)
                QFAIL(qPrintable(QString("seed %1 round %2: %3").arg(seed).arg(round).arg(QString(data.toHex()))));
        }
    }
};

QTEST_GUILESS_MAIN(TestPrefsFile)
#include "tst_prefsfile.moc"
