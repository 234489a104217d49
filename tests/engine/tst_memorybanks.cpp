#include "engine/MemoryBanks.h"

#include <QtTest>

class TestMemoryBanks : public QObject {
    Q_OBJECT
private slots:
    void rowShowsBankNameAndPaddedValue_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("row");
        QTest::newRow("bank 1 empty") << 1 << 0.0 << "1:             0";
        QTest::newRow("bank 9 empty") << 9 << 0.0 << "9:             0";
        QTest::newRow("bank 10 is M") << 10 << 0.0 << "M:             0";
        QTest::newRow("bank 3 holding 5") << 3 << 5.0 << "3:             5";
        QTest::newRow("negative") << 4 << -12.0 << "4:           -12";
        QTest::newRow("14 digits fill the column") << 2 << 12345678901234.0 << "2:12345678901234";
        QTest::newRow("binary noise rounded off") << 5 << 0.1 + 0.2 << "5:           0.3";
        QTest::newRow("real digits kept") << 6 << 5.0 / 3 << "6:1.6666666666666667";
    }
    void rowShowsBankNameAndPaddedValue()
    {
        QFETCH(int, bank);
        QFETCH(double, value);
        QFETCH(QString, row);
        QCOMPARE(MemoryBanks::RowText(bank, value), row);
    }

    void longValueIsNotCut()
    {
        const QString row = MemoryBanks::RowText(10, -123456789012345.0);
        QVERIFY(row.startsWith("M:"));
        QVERIFY(!row.contains(' '));
        QVERIFY(row.size() > 16);
    }

    void rowUnderPointer_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");
        QTest::newRow("above the list") << -20 << 0;
        QTest::newRow("top edge") << 0 << 0;
        QTest::newRow("11") << 11 << 0;
        QTest::newRow("12") << 12 << 1;
        QTest::newRow("23") << 23 << 1;
        QTest::newRow("24") << 24 << 2;
        QTest::newRow("34") << 34 << 2;
        QTest::newRow("35") << 35 << 3;
        QTest::newRow("45") << 45 << 3;
        QTest::newRow("46") << 46 << 4;
        QTest::newRow("57") << 57 << 5;
        QTest::newRow("68") << 68 << 6;
        QTest::newRow("79") << 79 << 7;
        QTest::newRow("90") << 90 << 8;
        QTest::newRow("100") << 100 << 8;
        QTest::newRow("101") << 101 << 9;
        QTest::newRow("105, where the list opens") << 105 << 9;
        QTest::newRow("far below") << 500 << 9;
    }
    void rowUnderPointer()
    {
        QFETCH(int, y);
        QFETCH(int, row);
        QCOMPARE(MemoryBanks::RowAt(y), row);
    }

    void listOpensWithPointerOverTheMRow()
    {
        const QPoint pointer(100, 200);
        const QPoint corner = MemoryBanks::ListPosition(pointer);
        QCOMPARE(corner, QPoint(85, 95));
        QCOMPARE(MemoryBanks::RowAt(pointer.y() - corner.y()), 9);
    }

    void bankOperation_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<double>("bank");
        QTest::addColumn<double>("result");
        QTest::addColumn<double>("newBank");
        QTest::addColumn<double>("newResult");
        QTest::addColumn<int>("indicator");
        QTest::addColumn<bool>("recalled");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("M+ on an empty bank") << "Add" << 0.0 << 5.0 << 5.0 << 5.0 << 1 << false << "Memory plus";
        QTest::newRow("M+ adds") << "Add" << 2.5 << 5.0 << 7.5 << 5.0 << 1 << false << "Memory plus";
        QTest::newRow("M- on an empty bank negates")
            << "Minus" << 0.0 << 5.0 << -5.0 << 5.0 << 1 << false << "Memory minus";
        QTest::newRow("M- back to 0 keeps the indicator")
            << "Minus" << 5.0 << 5.0 << 0.0 << 5.0 << 1 << false << "Memory minus";
        QTest::newRow("MR") << "Recall" << 3.0 << 7.0 << 3.0 << 3.0 << 0 << true << "Memory recall";
        QTest::newRow("MR of an empty bank") << "Recall" << 0.0 << 7.0 << 0.0 << 0.0 << 0 << true << "Memory recall";
        QTest::newRow("MC") << "Clear" << 9.0 << 7.0 << 0.0 << 7.0 << -1 << false << "Memory clear";
        QTest::newRow("case ignored") << "aDD" << 1.0 << 1.0 << 2.0 << 1.0 << 1 << false << "Memory plus";
        QTest::newRow("no choice yet clears") << "" << 4.0 << 1.0 << 0.0 << 1.0 << -1 << false << "Memory clear";
        // Beyond the double range a bank holds an infinity, as any result does;
        // the value shown is not touched by M+ and M-.
        QTest::newRow("M+ beyond the range") << "Add" << 1e308 << 1e308 << qInf() << 1e308 << 1 << false
                                             << "Memory plus";
        QTest::newRow("M- beyond the range") << "Minus" << -1e308 << 1e308 << -qInf() << 1e308 << 1 << false
                                             << "Memory minus";
        QTest::newRow("MR of an infinite bank") << "Recall" << qInf() << 7.0 << qInf() << qInf() << 0 << true
                                                << "Memory recall";
        QTest::newRow("MC of an infinite bank") << "Clear" << qInf() << 7.0 << 0.0 << 7.0 << -1 << false
                                                << "Memory clear";
    }
    void bankOperation()
    {
        QFETCH(QString, action);
        QFETCH(double, bank);
        QFETCH(double, result);
        const MemoryBanks::Outcome outcome = MemoryBanks::Apply(action, bank, result);
        QTEST(outcome.bank, "newBank");
        QTEST(outcome.result, "newResult");
        QTEST(outcome.indicator, "indicator");
        QTEST(outcome.recalled, "recalled");
        QTEST(outcome.spoken, "spoken");
    }
};

QTEST_GUILESS_MAIN(TestMemoryBanks)
#include "tst_memorybanks.moc"
