/*
 * Tests NumberOnlyEditField's key filter at three levels. First, the static KeyDown gets a key's
 * text and returns true when it swallows the key or false when it lets it reach the field. Next,
 * single QKeyEvents go straight to a field holding "12", and the test checks the text and cursor
 * afterwards. Last, whole typed sequences go through QTest. Across the tables, digits, comma,
 * point, hyphen-minus and some control characters pass, while letters, plus, slash, blank, en dash
 * and character 127 are consumed.
 */
#include "fractions/NumberOnlyEditField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QtTest>

class TestNumberOnlyEditField : public QObject {
    Q_OBJECT
private slots:
    void onlyNumberCharactersAndControlKeysReachTheField_data()
    {
        // Each row pairs a key's text with KeyDown's verdict; "consumed" true means the field
        // never sees the key.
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
        // The en dash looks like a minus sign but is consumed; only the plain hyphen-minus passes.
        QTest::newRow("en dash") << QString(QChar(0x2013)) << true;
        // Characters 127 and 8 get opposite verdicts: 127 is consumed while backspace passes.
        QTest::newRow("forward delete (127)") << QString(QChar(127)) << true;
        QTest::newRow("backspace (8)") << QString(QChar(8)) << false;
        QTest::newRow("tab (9)") << QString(QChar(9)) << false;
        QTest::newRow("return (13)") << QString(QChar(13)) << false;
        QTest::newRow("left arrow (28)") << QString(QChar(28)) << false;
        // Empty text passes, so keys that carry no character are not blocked by the filter.
        QTest::newRow("key without character") << QString() << false;
        // Text of several characters is consumed when any one of them is not allowed.
        QTest::newRow("typed text with a letter") << "1a" << true;
    }
    void onlyNumberCharactersAndControlKeysReachTheField()
    {
        QFETCH(QString, key);
        QFETCH(bool, consumed);
        // KeyDown is called with no field at all, so the verdict depends on the text alone.
        QCOMPARE(NumberOnlyEditField::KeyDown(key), consumed);
    }

    // Each key pressed in a field holding "12" with the cursor between the digits.
    void keyPressesReachTheFieldOnlyWhenTheFilterLetsThemThrough_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<int>("cursor");
        const int none = Qt::NoModifier;
        QTest::newRow("letter a") << int(Qt::Key_A) << "a" << none << "12" << 1;
        QTest::newRow("space") << int(Qt::Key_Space) << " " << none << "12" << 1;
        QTest::newRow("plus") << int(Qt::Key_Plus) << "+" << none << "12" << 1;
        QTest::newRow("en dash") << int(Qt::Key_unknown) << QString(QChar(0x2013)) << none << "12" << 1;
        // An accepted digit goes in at cursor 1, so "12" becomes "172" and the cursor moves to 2.
        QTest::newRow("digit 7") << int(Qt::Key_7) << "7" << none << "172" << 2;
        QTest::newRow("keypad 7") << int(Qt::Key_7) << "7" << int(Qt::KeypadModifier) << "172" << 2;
        QTest::newRow("comma") << int(Qt::Key_Comma) << "," << none << "1,2" << 2;
        QTest::newRow("point") << int(Qt::Key_Period) << "." << none << "1.2" << 2;
        QTest::newRow("hyphen-minus") << int(Qt::Key_Minus) << "-" << none << "1-2" << 2;
        // Backspace at cursor 1 removes the '1', leaving "2" with the cursor at 0.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << QString(QChar(8)) << none << "2" << 0;
        QTest::newRow("forward delete (127)") << int(Qt::Key_Delete) << QString(QChar(127)) << none << "12" << 1;
        QTest::newRow("keypad delete without text") << int(Qt::Key_Delete) << QString() << int(Qt::KeypadModifier)
                                                     << "12" << 1;
        // Navigation keys carry no text, pass the filter and only move the cursor.
        QTest::newRow("left arrow") << int(Qt::Key_Left) << QString() << none << "12" << 0;
        QTest::newRow("right arrow") << int(Qt::Key_Right) << QString() << none << "12" << 2;
        QTest::newRow("home") << int(Qt::Key_Home) << QString() << none << "12" << 0;
        QTest::newRow("end") << int(Qt::Key_End) << QString() << none << "12" << 2;
    }
    void keyPressesReachTheFieldOnlyWhenTheFilterLetsThemThrough()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        // Each row builds a fresh field, so no text or cursor carries over from another row.
        NumberOnlyEditField field;
        field.setText("12");
        field.setCursorPosition(1);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        // sendEvent delivers the press at once to the field itself, with no focus or window
        // needed.
        QApplication::sendEvent(&field, &press);
        QTEST(field.text(), "fieldText");
        QTEST(field.cursorPosition(), "cursor");
    }

    void typingIntoTheFieldKeepsOnlyNumberCharacters()
    {
        NumberOnlyEditField field;
        field.show();
        // The letters a, b and x are dropped and the rest kept in order: "-1a2,b3.x" becomes
        // "-12,3.".
        QTest::keyClicks(&field, "-1a2,b3.x");
        QCOMPARE(field.text(), QString("-12,3."));
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), QString("-12,3"));
        // Two Lefts from the end of "-12,3" put the cursor after "-12", so the '7' lands before
        // the comma.
        QTest::keyClick(&field, Qt::Key_Left);
        QTest::keyClick(&field, Qt::Key_Left);
        QTest::keyClicks(&field, "7");
        QCOMPARE(field.text(), QString("-127,3"));
    }
};

QTEST_MAIN(TestNumberOnlyEditField)
#include "tst_numberonlyeditfield.moc"
