#include "fractions/NumberOnlyEditField.h"

#include <QtTest>

class TestNumberOnlyEditField : public QObject {
    Q_OBJECT
private slots:
    void onlyNumberCharactersAndControlKeysReachTheField_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("consumed");
        QTest::newRow("digit 0") << "0" << false;
        QTest::newRow("digit 9") << "9" << false;
        QTest::newRow("comma") << "," << false;
        QTest::newRow("point") << "." << false;
        QTest::newRow("hyphen-minus") << "-" << false;
        QTest::newRow("letter a") << "a" << true;
        QTest::newRow("letter E") << "E" << true;
        QTest::newRow("plus") << "+" << true;
        QTest::newRow("slash") << "/" << true;
        QTest::newRow("blank") << " " << true;
        QTest::newRow("en dash") << QString(QChar(0x2013)) << true;
        QTest::newRow("forward delete (127)") << QString(QChar(127)) << true;
        QTest::newRow("backspace (8)") << QString(QChar(8)) << false;
        QTest::newRow("tab (9)") << QString(QChar(9)) << false;
        QTest::newRow("return (13)") << QString(QChar(13)) << false;
        QTest::newRow("left arrow (28)") << QString(QChar(28)) << false;
        QTest::newRow("key without character") << QString() << false;
        QTest::newRow("typed text with a letter") << "1a" << true;
    }
    void onlyNumberCharactersAndControlKeysReachTheField()
    {
        QFETCH(QString, key);
        QFETCH(bool, consumed);
        QCOMPARE(NumberOnlyEditField::KeyDown(key), consumed);
    }

    void typingIntoTheFieldKeepsOnlyNumberCharacters()
    {
        NumberOnlyEditField field;
        field.show();
        QTest::keyClicks(&field, "-1a2,b3.x");
        QCOMPARE(field.text(), QString("-12,3."));
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), QString("-12,3"));
        QTest::keyClick(&field, Qt::Key_Left);
        QTest::keyClick(&field, Qt::Key_Left);
        QTest::keyClicks(&field, "7");
        QCOMPARE(field.text(), QString("-127,3"));
    }
};

QTEST_MAIN(TestNumberOnlyEditField)
#include "tst_numberonlyeditfield.moc"
