// The preferences window's logic without windows: bounds of the stored
// numbers, the constants list and the values typed into it, and where the
// proxy password lives.
#include "PrefsTestDoubles.h"
#include "app/PrefsModule.h"
#include "prefs/ConstantsList.h"
#include "prefs/PreferencesSettings.h"
#include "net/ProxySettings.h"
#include "prefs/ProxyPassword.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <memory>

namespace {

// Constants as "name:value", in list order.
QStringList entries(const ConstantsList& list)
{
    // Each row reads as "name:value", so an empty list gives an empty QStringList, which is what
    // the "remove all" row expects.
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
        out << list.Name(i) + ":" + list.Value(i);
    return out;
}

// One step of a constants table: the operation, its index or texts.
struct Op {
    // index serves Remove, Up, Down and Change; a and b are the name and value for Add, and a is
    // the new text for Change; Defaults uses neither. The member defaults let rows write
    // {Op::Remove, 0} or {Op::Defaults} and leave the texts empty.
    enum Kind { Add, Remove, Up, Down, Change, Defaults } kind;
    int index = 0;
    QString a = {};
    QString b = {};
};

}

// QTest columns and QFETCH need a registered metatype, so without this QList<Op> could not be a
// column of constantsOperations_data.
Q_DECLARE_METATYPE(QList<Op>)

class TestPrefsLogic : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    // Recreated before every test and pointed at the one QTemporaryDir, which lives as long as the
    // test object, so stored preferences land in a temporary folder and not in a real one.
    std::unique_ptr<FakePlatform> fake;

private slots:
    // init runs before each test function and each data row, so every row starts with freshly
    // reset module and password state and a 200 ms keyring wait;
    // proxiedRequestWaitsForTheKeyringAtMostTheBound raises that wait to 1000 ms for itself only.
    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        PrefsModule::ResetForTesting();
        PrefsModule::SetName("Tallymoor4 Preferences", "PREF");
        ProxyPassword::ResetForTesting();
        ProxyPassword::SetWaitForTesting(200);
    }

    // The locale is put back because typedConstantValueIsStoredOrRefused sets a default locale per
    // row, and number reading in later tests would otherwise follow it.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        ProxyPassword::ResetForTesting();
        PrefsModule::ResetForTesting();
        fake.reset();
    }

    // ---- Stored numbers ------------------------------------------------------

    void storedNumbersAreClampedWithoutOverflow_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("1") << 1.0 << 1;
        QTest::newRow("8") << 8.0 << 8;
        QTest::newRow("10") << 10.0 << 10;
        // The rows fix the range at 0 to 10: anything above reads 10 and anything below reads 0.
        QTest::newRow("99 clamped") << 99.0 << 10;
        QTest::newRow("-3 clamped") << -3.0 << 0;
        // A fraction is cut toward zero rather than rounded, so 9.9 gives 9 and not 10.
        QTest::newRow("9.9 truncated") << 9.9 << 9;
        // 1e300 is far outside int, so converting it before clamping would overflow; the row
        // passes only if the bound is applied to the double first.
        QTest::newRow("1e300 clamped") << 1e300 << 10;
        QTest::newRow("-1e300 clamped") << -1e300 << 0;
        QTest::newRow("infinity clamped") << std::numeric_limits<double>::infinity() << 10;
        // NaN compares false against both bounds, and the expected reading for it is 0, not either
        // bound.
        QTest::newRow("not a number reads 0") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void storedNumbersAreClampedWithoutOverflow()
    {
        QFETCH(double, stored);
        QFETCH(int, expected);
        // The second argument names the setting. The same expected value is checked for the
        // decimals setting and for the number of every sound row, so all of them share the 0 to 10
        // bounds.
        QCOMPARE(PreferencesSettings::ClampedInteger(stored, PreferencesSettings::NumOfDec), expected);
        for (const auto& row : PreferencesSettings::SoundRows)
            QCOMPARE(PreferencesSettings::ClampedInteger(stored, row.number), expected);
    }

    void decimalArrowsStayWithinZeroToTen_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        // At the ends the arrows stop rather than wrap: down from 0 stays 0, and up from 10 stays
        // 10 in the last row.
        QTest::newRow("0") << 0 << 1 << 0;
        QTest::newRow("1") << 1 << 2 << 0;
        QTest::newRow("8") << 8 << 9 << 7;
        QTest::newRow("10") << 10 << 10 << 9;
    }
    void decimalArrowsStayWithinZeroToTen()
    {
        QFETCH(int, from);
        QFETCH(int, up);
        QFETCH(int, down);
        QCOMPARE(PreferencesSettings::StepDecimals(from, +1), up);
        QCOMPARE(PreferencesSettings::StepDecimals(from, -1), down);
    }

    // ---- Constants list --------------------------------------------------------

    void constantsOperations_data()
    {
        QTest::addColumn<QList<Op>>("ops");
        QTest::addColumn<QList<bool>>("results");
        QTest::addColumn<QStringList>("expected");
        // abc is the list that constantsOperations builds from the first three of its four slots.
        const QStringList abc{"A:1", "B:2", "C:3"};
        QTest::newRow("add appends") << QList<Op>{{Op::Add, 0, "D", "4"}} << QList<bool>{true}
                                     << (abc + QStringList{"D:4"});
        // Add refuses neither a blank name nor a repeated name, and it accepts an empty value, so
        // both rows are appended.
        QTest::newRow("add keeps blanks and repeats")
            << QList<Op>{{Op::Add, 0, " ", "x"}, {Op::Add, 0, "A", ""}} << QList<bool>{true, true}
            << (abc + QStringList{" :x", "A:"});
        QTest::newRow("remove first") << QList<Op>{{Op::Remove, 0}} << QList<bool>{true}
                                      << QStringList{"B:2", "C:3"};
        QTest::newRow("remove last") << QList<Op>{{Op::Remove, 2}} << QList<bool>{true}
                                     << QStringList{"A:1", "B:2"};
        // An index of -1 stands for no selection: Remove returns false and leaves all three
        // entries.
        QTest::newRow("remove none selected") << QList<Op>{{Op::Remove, -1}} << QList<bool>{false} << abc;
        QTest::newRow("remove all") << QList<Op>{{Op::Remove, 0}, {Op::Remove, 0}, {Op::Remove, 0}}
                                    << QList<bool>{true, true, true} << QStringList{};
        QTest::newRow("up swaps with the one above") << QList<Op>{{Op::Up, 2}} << QList<bool>{true}
                                                     << QStringList{"A:1", "C:3", "B:2"};
        // A move past either end returns false and changes nothing, so the first entry cannot go
        // up and the last cannot go down.
        QTest::newRow("up on the first moves nothing") << QList<Op>{{Op::Up, 0}} << QList<bool>{false} << abc;
        QTest::newRow("down swaps with the one below") << QList<Op>{{Op::Down, 0}} << QList<bool>{true}
                                                       << QStringList{"B:2", "A:1", "C:3"};
        QTest::newRow("down on the last moves nothing") << QList<Op>{{Op::Down, 2}} << QList<bool>{false} << abc;
        // Change does not check the text as a number, so any text is stored as given.
        QTest::newRow("change stores any text") << QList<Op>{{Op::Change, 1, "not a number"}} << QList<bool>{true}
                                                << QStringList{"A:1", "B:not a number", "C:3"};
        QTest::newRow("change none selected") << QList<Op>{{Op::Change, -1, "9"}} << QList<bool>{false} << abc;
        // RestoreDefaults replaces every entry, so A, B and C are gone and exactly these ten
        // remain in this order, and the count becomes 10.
        QTest::newRow("defaults give ten") << QList<Op>{{Op::Defaults}} << QList<bool>{true}
                                           << QStringList{"Avogadro's Number (atoms/mole):6.02214199e+23",
                                                          "Boltzmann Constant (J/K):1.3806503e-23",
                                                          "Electron Charge (Coulombs):1.602176462e-19",
                                                          "Electron Rest Mass (kg):9.10938188e-31",
                                                          "Faraday Constant (Coulombs/mole):96485.3415",
                                                          "Gravitational Constant (N m^2/kg^2):6.673e-11",
                                                          "Neutron Rest Mass (kg):1.67492716e-27",
                                                          "Planck's Constant (m^2 kg/s):6.62606876e-34",
                                                          "Proton Rest Mass (kg):1.67262158e-27",
                                                          "Speed of Light (m/sec):299792458"};
    }
    void constantsOperations()
    {
        QFETCH(QList<Op>, ops);
        QFETCH(QList<bool>, results);
        QFETCH(QStringList, expected);
        // Only the first count slots belong to the list, so "left over" and "9" sit outside it at
        // the start. The test reads count back at the end, so the list must update the caller's
        // count as it works.
        ConstantsList::Texts names{"A", "B", "C", "left over"};
        ConstantsList::Texts values{"1", "2", "3", "9"};
        int count = 3;
        ConstantsList list(names, values, count);
        for (int i = 0; i < ops.size(); ++i) {
            const Op& op = ops[i];
            // RestoreDefaults returns nothing, so done stays true and matches the true in that
            // row's results.
            bool done = true;
            switch (op.kind) {
            case Op::Add: done = list.Add(op.a, op.b); break;
            case Op::Remove: done = list.Remove(op.index); break;
            case Op::Up: done = list.MoveUp(op.index); break;
            case Op::Down: done = list.MoveDown(op.index); break;
            case Op::Change: done = list.Change(op.index, op.a); break;
            case Op::Defaults: list.RestoreDefaults(); break;
            }
            // results lines up with ops by position, so each operation's return value is checked
            // in order before the final list is compared.
            QCOMPARE(done, results[i]);
        }
        QCOMPARE(entries(list), expected);
        QCOMPARE(count, expected.size());
    }

    void constantsStopAtTwoHundred()
    {
        ConstantsList::Texts names;
        ConstantsList::Texts values;
        // Starting at 199 leaves room for exactly one more: the add fills slot 199 and brings the
        // count to 200. The next add is refused, the count stays 200, and slot 200 stays empty.
        int count = 199;
        ConstantsList list(names, values, count);
        QVERIFY(list.Add("last", "200"));
        QCOMPARE(count, 200);
        QVERIFY(!list.Add("one more", "201"));
        QCOMPARE(count, 200);
        QVERIFY(names[200].isEmpty());
        // Removing at 200 shifts the empty slot past the list in.
        QVERIFY(list.Remove(0));
        // After Remove(0) every entry moves up one place, so "last" goes from slot 199 to slot 198
        // and the count drops to 199.
        QCOMPARE(count, 199);
        QCOMPARE(list.Name(198), QString("last"));
    }

    // A typed value is stored so that the Constants menu reads one number in
    // every locale. A text that the point form and the locale's own form both
    // read whole as different numbers is refused, with a message naming both.
    void typedConstantValueIsStoredOrRefused_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // empty: refused
        QTest::addColumn<QString>("message");
        // In de_DE the point is the group mark, so the locale reads 12500 and the point form reads
        // 12.5. The message quotes the typed text and offers the locale's decimal form and the
        // plain whole number.
        QTest::newRow("de_DE 12.500") << "de_DE" << "12.500" << ""
                                      << "\u201c12.500\u201d can be read as 12.5 or as 12500. Type 12,5 or 12500.";
        QTest::newRow("de_DE negative") << "de_DE" << "-1.500" << ""
                                        << "\u201c-1.500\u201d can be read as -1.5 or as -1500. Type -1,5 or -1500.";
        QTest::newRow("de_DE 999.999") << "de_DE" << "999.999" << ""
                                       << "\u201c999.999\u201d can be read as 999.999 or as 999999. "
                                          "Type 999,999 or 999999.";
        // The blanks do not stop either reading, but the message quotes the text exactly as it was
        // typed, blanks included.
        QTest::newRow("de_DE blanks around") << "de_DE" << " 1.000 " << ""
                                             << "\u201c 1.000 \u201d can be read as 1 or as 1000. Type 1 or 1000.";
        QTest::newRow("it_IT 1.000") << "it_IT" << "1.000" << ""
                                     << "\u201c1.000\u201d can be read as 1 or as 1000. Type 1 or 1000.";
        // The point form cannot read "1.000.000" whole, so only the locale's reading counts, and
        // it is stored rewritten in point form as "1e+06".
        QTest::newRow("de_DE one reading: two group marks") << "de_DE" << "1.000.000" << "1e+06" << "";
        // The row name gives the reason: a lone zero before the point is not read as a group, so
        // only the point form reads it and the text is kept as typed.
        QTest::newRow("de_DE one reading: lone zero first") << "de_DE" << "0.500" << "0.500" << "";
        // Two digits after the point do not make a group of three, so only the point form reads it
        // and the text is kept unchanged.
        QTest::newRow("de_DE one reading: two decimals") << "de_DE" << "12.50" << "12.50" << "";
        QTest::newRow("de_DE one reading: exponent") << "de_DE" << "12.500e3" << "12.500e3" << "";
        // In de_DE the comma is the decimal mark, so only the locale reads "12,500", and it is
        // stored as the point form "12.5".
        QTest::newRow("de_DE one reading: comma") << "de_DE" << "12,500" << "12.5" << "";
        // In en_US both forms read 12.5, so there is no conflict and the text is kept as typed.
        QTest::newRow("en_US the same number both ways") << "en_US" << "12.500" << "12.500" << "";
        QTest::newRow("fr_FR point form only") << "fr_FR" << "12.500" << "12.500" << "";
        // When neither form reads the text, it is refused, and the message column is empty because
        // there are not two readings to name.
        QTest::newRow("de_DE neither way") << "de_DE" << "12.5.0" << "" << "";
    }
    void typedConstantValueIsStoredOrRefused()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QLocale::setDefault(QLocale(locale));
        // value_or turns a refusal into an empty string, which matches the empty "stored" cells of
        // refused rows. QTEST compares against the row's "message" column, which is empty whenever
        // only one reading exists.
        QCOMPARE(ConstantsList::StoredValue(typed).value_or(QString()), stored);
        QTEST(ConstantsList::TwoReadingsMessage(typed), "message");
    }

    // ---- Proxy password ----------------------------------------------------------

    void passwordLoadsFromWhereItLives_data()
    {
        QTest::addColumn<QString>("inFile");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("inKeyring");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("fileAfter");
        QTest::addColumn<QString>("keyringAfter");
        QTest::addColumn<int>("saves");
        // The modes travel as int because they are an int column, and they are cast back to
        // FakeSecretStore::Mode when the keyring is built.
        const int answers = int(FakeSecretStore::Mode::Answers);
        const int fails = int(FakeSecretStore::Mode::Fails);
        const int silent = int(FakeSecretStore::Mode::Silent);
        // When the keyring answers, a password found in the file moves there. The file entry ends
        // empty, even over an older keyring value, and the preferences file is written out once.
        QTest::newRow("file's password moves to an answering keyring")
            << "pw" << answers << "" << "pw" << true << "" << "pw" << 1;
        QTest::newRow("file's password newer than the keyring's moves over it")
            << "new" << answers << "old" << "new" << true << "" << "new" << 1;
        // If the keyring fails or never answers, the password is still loaded from the file and
        // stays there, with no write-out.
        QTest::newRow("file's password stays when the keyring write fails")
            << "pw" << fails << "" << "pw" << true << "pw" << "" << 0;
        QTest::newRow("file's password stays when the keyring is silent")
            << "pw" << silent << "" << "pw" << true << "pw" << "" << 0;
        QTest::newRow("keyring's password") << "" << answers << "k" << "k" << true << "" << "k" << 0;
        QTest::newRow("none anywhere") << "" << answers << "" << "" << true << "" << "" << 0;
        // With nothing in the file and a keyring that is silent or failing, the answer is empty
        // and marked unknown, and the keyring's "k" is left as it was.
        QTest::newRow("silent keyring: unknown") << "" << silent << "k" << "" << false << "" << "k" << 0;
        QTest::newRow("failing keyring: unknown") << "" << fails << "k" << "" << false << "" << "k" << 0;
    }
    void passwordLoadsFromWhereItLives()
    {
        QFETCH(QString, inFile);
        QFETCH(int, mode);
        QFETCH(QString, inKeyring);
        QFETCH(QString, loaded);
        QFETCH(bool, known);
        QFETCH(QString, fileAfter);
        QFETCH(QString, keyringAfter);
        QFETCH(int, saves);

        RecordingPrefsStore store;
        FakeSecretStore keyring{FakeSecretStore::Mode(mode)};
        // The keyring is seeded only for rows that give a value, so an empty inKeyring means no
        // entry at all, not an empty one.
        if (!inKeyring.isEmpty())
            keyring.secrets.insert(ProxyPassword::Key, inKeyring);
        store.SetStringValue(ProxyPassword::Key, inFile);

        QStringList answers;
        ProxyPassword::Load([&](const QString& password, bool isKnown) {
            answers << password + (isKnown ? " known" : " unknown");
        });
        // Load answers through the event loop, so QTRY keeps the loop turning until the first
        // answer arrives.
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers.first(), loaded + (known ? " known" : " unknown"));
        // After the background work ends, a further 50 ms wait shows that no second answer
        // follows.
        QTRY_COMPARE(ProxyPassword::Pending(), 0);
        QTest::qWait(50);
        QCOMPARE(answers.size(), 1);
        // The default "?" would come back if the key were missing, so an expected empty value
        // means the key stays in the file with an empty value.
        QCOMPARE(store.GetStringValue(ProxyPassword::Key, "?"), fileAfter);
        QCOMPARE(keyring.secrets.value(ProxyPassword::Key), keyringAfter);
        QCOMPARE(store.writeOuts, saves);
    }

    void proxiedRequestWaitsForTheKeyringAtMostTheBound()
    {
        RecordingPrefsStore store;
        FakeSecretStore keyring(FakeSecretStore::Mode::Silent);
        // Long enough that a late answer stands out from the event loop's turns.
        ProxyPassword::SetWaitForTesting(1000);
        // Install connects ProxyPassword to ProxySettings as its password source, and the source
        // is cleared at the end so it does not leak into later tests.
        ProxyPassword::Install();
        QElapsedTimer clock;
        clock.start();
        QStringList received;
        ProxySettings::WithPassword([&](const QString& password) { received << password; });
        // No nested event loop: the answer comes from the event loop, later.
        QVERIFY(received.isEmpty());
        // The timeout is five times the wait, 5000 ms, so a slow machine still passes. The
        // expected answer is an empty password.
        QTRY_COMPARE_WITH_TIMEOUT(received, QStringList{""}, 5 * ProxyPassword::WaitMilliseconds());
        // Answered once the wait is up, and not much later (the event loop's
        // turns and a loaded machine take some of it).
        const qint64 waited = clock.elapsed();
        // With a 1000 ms wait, the answer must take at least 1000 ms and less than 1500 ms.
        QVERIFY2(waited >= ProxyPassword::WaitMilliseconds(), qPrintable(QString::number(waited)));
        QVERIFY2(waited < ProxyPassword::WaitMilliseconds() + 500, qPrintable(QString::number(waited)));
        // A silent keyring is not asked again in this run.
        ProxySettings::WithPassword([&](const QString& password) { received << password; });
        QCOMPARE(received.size(), 2);
        // Two requests but one read: after the keyring stays silent once, the second request is
        // answered without asking it again.
        QCOMPARE(keyring.reads, 1);
        ProxySettings::SetPasswordSource(nullptr);
    }

    void passwordStoredAtClosing_data()
    {
        QTest::addColumn<QString>("inKeyring");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fileAtOnce");
        QTest::addColumn<QString>("fileAfter");
        QTest::addColumn<QString>("keyringAfter");
        QTest::addColumn<int>("keyringWrites");
        const int answers = int(FakeSecretStore::Mode::Answers);
        const int fails = int(FakeSecretStore::Mode::Fails);
        // The new password goes into the file at once. Once the keyring confirms it, the file
        // entry is emptied and the keyring holds "new", after exactly one write.
        QTest::newRow("new password confirmed by the keyring")
            << "old" << answers << "new" << "new" << "" << "new" << 1;
        // A password that equals the keyring's value causes no keyring write and leaves nothing in
        // the file.
        QTest::newRow("unchanged password: nothing to write") << "k" << answers << "k" << "" << "" << "k" << 0;
        // Clearing the password removes the keyring's value, and that removal counts as one write.
        QTest::newRow("cleared password leaves the keyring") << "k" << answers << "" << "" << "" << "" << 1;
        // When the keyring refuses, the password typed into the file stays there after the pending
        // work ends.
        QTest::newRow("keyring refuses: the file keeps it") << "" << fails << "new" << "new" << "new" << "" << 0;
    }
    void passwordStoredAtClosing()
    {
        QFETCH(QString, inKeyring);
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, fileAtOnce);
        QFETCH(QString, fileAfter);
        QFETCH(QString, keyringAfter);
        QFETCH(int, keyringWrites);

        RecordingPrefsStore store;
        FakeSecretStore keyring{FakeSecretStore::Mode(mode)};
        if (!inKeyring.isEmpty())
            keyring.secrets.insert(ProxyPassword::Key, inKeyring);
        bool known = false;
        bool answered = false;
        // Loading first tells ProxyPassword what the keyring holds, which is what Store compares
        // the typed text against.
        ProxyPassword::Load([&](const QString&, bool isKnown) {
            known = isKnown;
            answered = true;
        });
        QTRY_VERIFY(answered);
        // The user typed the password (the field then counts as known).
        ProxyPassword::Store(typed, true);
        QCOMPARE(store.GetStringValue(ProxyPassword::Key, "?"), fileAtOnce);
        // FinishPending returns only once the keyring work is done, since Pending is already 0
        // without any event-loop wait.
        ProxyPassword::FinishPending();
        QCOMPARE(ProxyPassword::Pending(), 0);
        QCOMPARE(store.GetStringValue(ProxyPassword::Key, "?"), fileAfter);
        QCOMPARE(keyring.secrets.value(ProxyPassword::Key), keyringAfter);
        QCOMPARE(keyring.writes, keyringWrites);
    }

    void unknownPasswordIsNeverWrittenOver()
    {
        RecordingPrefsStore store;
        FakeSecretStore keyring(FakeSecretStore::Mode::Silent);
        // The keyring holds "k" but never answers, so the loaded password is unknown and must not
        // replace "k".
        keyring.secrets.insert(ProxyPassword::Key, "k");
        bool known = true;
        bool answered = false;
        ProxyPassword::Load([&](const QString&, bool isKnown) {
            known = isKnown;
            answered = true;
        });
        QTRY_VERIFY(answered);
        QVERIFY(!known);
        // With known false, Store writes only an empty file entry. It neither writes to nor clears
        // the keyring, so "k" survives.
        ProxyPassword::Store(QString(), known);
        QCOMPARE(store.writes, QStringList{"ProxyServerPassword="});
        QCOMPARE(keyring.writes, 0);
        QCOMPARE(keyring.secrets.value(ProxyPassword::Key), QString("k"));
    }

    void writeAtQuitIsFinishedBeforeExit()
    {
        RecordingPrefsStore store;
        FakeSecretStore keyring;
        // The keyring answers after 50 ms, so Store leaves one write pending, and FinishPending
        // must wait that write out without the test turning the event loop.
        keyring.answerDelay = 50;
        ProxyPassword::Store("pw", true);
        QCOMPARE(ProxyPassword::Pending(), 1);
        ProxyPassword::FinishPending();
        QCOMPARE(ProxyPassword::Pending(), 0);
        // Once the keyring has taken "pw", the file entry is empty, so the password is kept in one
        // place only.
        QCOMPARE(store.GetStringValue(ProxyPassword::Key, "?"), QString());
        QCOMPARE(keyring.secrets.value(ProxyPassword::Key), QString("pw"));
    }
};

// The tests need no windows, so a GUI-less main is enough. The moc include follows it because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPrefsLogic)
#include "tst_prefslogic.moc"
