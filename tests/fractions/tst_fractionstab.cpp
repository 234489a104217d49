/*
 * Drives the Fractions tab of a CalcWindow through its real widgets, clicking buttons and pop-up
 * items and typing keys, and checks the texts, message boxes and sounds that result. A
 * FakePlatform, pointed at a temporary preferences folder, records the messages and sounds the
 * window would show or play. init builds a new window for every test, turns the advanced features
 * on, selects tab 3 and installs the two test sounds; cleanup destroys the window before the fake.
 * verifyWholeOrMarked checks how a ResultField fits its text: whole, in a font down to three
 * quarters of its own, or cut with a trailing mark, by drawing reference fields and comparing
 * pixels.
 */
#include "app/GlobalStuff.h"
#include "app/Resources.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/ResultField.h"
#include "support/FakePlatform.h"
#include "support/TextWhole.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The first six are the calculator's input fields and the last three its result, which is why
// tests split this list with mid(0, 6) and mid(6).
const QStringList CalculatorFields{"whole1",  "numtop1",     "numbottom1",   "whole2",         "numtop2",
                                   "numbottom2", "ResultWhole", "ResultNumTop", "ResultNumBottom"};
// Input fields of the fraction-to-decimal page, then its answer field.
const QStringList FractionToDecimalFields{"main", "topper", "bottomer", "answerd"};
// Input field of the decimal-to-fraction page, then its three result fields.
const QStringList DecimalToFractionFields{"dec", "main2", "topnum", "bnum"};

// The mark shown at the side where a cut text continues.
const QString Mark = QStringLiteral("\u2026");

// A result field shows its text whole, or, when the text is wider than the
// field even in a smaller font, its leading characters and a "…" at its
// right edge, the whole text staying the field's and its tool tip's. Texts of
// up to 7 characters (six digits and a sign, or seven digits) show whole in
// the field's own font; no text is drawn below three quarters of it.
void verifyWholeOrMarked(QLineEdit* field, const QString& text, const QFont& ownFont)
{
    // The field settles what it shows when it is drawn.
    field->grab();
    // Fitting never changes the field's own text, only what is drawn.
    QCOMPARE(field->text(), text);
    const int ownSize = QFontInfo(ownFont).pixelSize();
    const int size = QFontInfo(field->font()).pixelSize();
    // Integer form of size >= 3/4 of the own size: with a 16 px font the drawn size must be at
    // least 12 px.
    QVERIFY2(4 * size >= 3 * ownSize, qPrintable(QString("%1 px of %2").arg(size).arg(ownSize)));
    // The character at the left edge must be the first one, so a sign and leading digits are never
    // scrolled out of view.
    QCOMPARE(field->cursorPositionAt(QPoint(2, field->height() / 2)), 0);
    const QString fault = TextWhole::Fault(field);
    // Short texts must fit in the unreduced font, with no fault reported.
    if (text.size() <= 7) {
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(size, ownSize);
    }
    auto* const result = qobject_cast<ResultField*>(field);
    QVERIFY2(result, qPrintable(field->objectName() + " is no ResultField"));
    // A text that fits is shown as is and needs no tool tip.
    if (fault.isEmpty()) {
        QCOMPARE(result->ShownText(), text);
        QCOMPARE(field->toolTip(), QString());
        return;
    }
    // A cut text's tool tip carries the whole text, so nothing is lost to the user.
    QCOMPARE(field->toolTip(), text);
    const QString shown = result->ShownText();
    // The shown text is a leading part of the text plus the mark, with at least one real character
    // before the mark.
    QVERIFY2(shown.endsWith(Mark) && shown.size() > 1 && text.startsWith(shown.chopped(1)), qPrintable(shown));
    // The whole text does not fit even three quarters of the field's font.
    QLineEdit reference(field->parentWidget());
    // The reference field copies the field's size, position, colours and read-only state, so its
    // drawing can stand in for the field's.
    reference.setGeometry(field->geometry());
    reference.setPalette(field->palette());
    reference.setReadOnly(true);
    QFont smallest = ownFont;
    // Rounds three quarters of the own size up: for 13 px, (39 + 3) / 4 = 10, the smallest size
    // the field may use.
    smallest.setPixelSize((3 * ownSize + 3) / 4);
    reference.setFont(smallest);
    reference.setText(text);
    reference.setCursorPosition(0);
    // The cut is only allowed when even this smallest font cannot show the whole text.
    QVERIFY2(!TextWhole::Fault(&reference).isEmpty(), qPrintable(text));
    // Drawn as a field that holds only those characters and the mark, which
    // has no room for one more.
    reference.setFont(field->font());
    // text.left(shown.size()) is one character more than the shown prefix, since shown includes
    // the mark; with the mark appended it must not fit, so the cut keeps as many characters as
    // possible.
    reference.setText(text.left(shown.size()) + Mark);
    reference.setCursorPosition(0);
    reference.show();
    QVERIFY2(!TextWhole::Fault(&reference).isEmpty(), qPrintable(reference.text()));
    // The shown text itself must fit the field without fault.
    reference.setText(shown);
    reference.setCursorPosition(0);
    QCOMPARE(TextWhole::Fault(&reference), QString());
    // The field must draw exactly what a plain line edit with the shown text draws, pixel for
    // pixel.
    QCOMPARE(field->grab().toImage(), reference.grab().toImage());
}

}  // namespace

// The Fractions tab driven through its real controls, as the user does.
class TestFractionsTab : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    // Created in init and reset in cleanup, so every test gets a fresh platform and window and no
    // recorded message or sound carries over.
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;
    // The window is given pointers to these two members in init, so they live as long as the test
    // object.
    const Sound resultSound{"result.wav"};
    const Sound clearSound{"clear.wav"};

    // findChild looks the field up by object name and returns null when none has that name.
    QLineEdit* field(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    QPushButton* button(const QString& name) const { return window->findChild<QPushButton*>(name); }

    // Opens the pop-up and clicks the wanted item in its list, as a user would, rather than
    // setting the index directly, so the combo box's own reaction to a choice runs.
    void choose(const char* popupName, const QString& itemText)
    {
        auto* popup = window->findChild<QComboBox*>(popupName);
        QVERIFY(popup);
        const int index = popup->findText(itemText);
        QVERIFY(index >= 0);
        popup->showPopup();
        QAbstractItemView* list = popup->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // Near the item's left end: the narrow operator pop-up's items reach beyond its list.
        const QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(item.left() + 5, item.center().y()));
        // The list closes asynchronously after the click, so QTRY waits for it before the index is
        // checked.
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(popup->currentIndex(), index);
    }
    void choosePage(int page)
    {
        // The order matches the page index of FractionPagePanel, which is checked right after the
        // choice.
        static const char* const modes[] = {"Fraction Calculator", "Convert Fraction to Decimal",
                                            "Convert Decimal to Fraction"};
        choose("PopupMenu1", modes[page]);
        QCOMPARE(window->FractionPagePanel->currentIndex(), page);
    }
    void type(const QString& fieldName, const QString& text)
    {
        QLineEdit* const target = field(fieldName);
        // Only a field on the page in view can be typed into, which catches tests that forget to
        // switch pages.
        QVERIFY(target && target->isVisible());
        target->setFocus();
        // Key clicks go through the field's input filtering, so typed texts are what the field
        // accepts, not what setText would force.
        QTest::keyClicks(target, text);
    }
    QStringList texts(const QStringList& names) const
    {
        QStringList result;
        for (const QString& name : names)
            result << field(name)->text();
        return result;
    }
    // Gives every field of the three pages a text of its own: its name.
    void fillAllPages()
    {
        // Each field gets its own name as text, so a later texts(list) == list shows that no field
        // on any page was changed.
        for (const QStringList* page : {&CalculatorFields, &FractionToDecimalFields, &DecimalToFractionFields})
            for (const QString& name : *page)
                field(name)->setText(name);
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The advanced features are turned on before tab 3 is chosen; QTRY waits until the page's
        // Calculate button is actually shown.
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        window->CalcTabSelector->setCurrentIndex(3);
        QTRY_VERIFY(window->FractionCalculateButton->isVisible());
        // The window plays these test sounds, whose file names are what the sound rows compare.
        GlobalStuff::ResultSound = &resultSound;
        GlobalStuff::ClearSound = &clearSound;
        GlobalStuff::UseResultSound = GlobalStuff::UseClearSound = true;
        // Drops any sound recorded while building the window, so each test sees only its own.
        fake->sounds.clear();
    }
    void cleanup()
    {
        // The window goes first, then the fake, the reverse of the order in which init made them.
        window.reset();
        fake.reset();
    }

    void calculationTypedIntoTheFieldsShowsItsResult_data()
    {
        QTest::addColumn<QStringList>("typed");  // whole1, numtop1, numbottom1, whole2, numtop2, numbottom2
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("inputsAfterwards");
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("sounds");
        // 1 1/2 + 2 1/3 = 3 5/6, with the result sound and no message.
        QTest::newRow("1 1/2 + 2 1/3") << QStringList{"1", "1", "2", "2", "1", "3"} << "+"
                                       << QStringList{"1", "1", "2", "2", "1", "3"} << QStringList{"3", "5", "6"}
                                       << QStringList{} << QStringList{"result.wav"};
        // An empty denominator becomes 1 after Calculate and the surplus minus is removed; -(1 +
        // 1/2) + 1/1 = -1/2, shown with an empty whole part.
        QTest::newRow("-1 -1/2 + 1/4 with empty fields")
            << QStringList{"-1", "-1", "2", "", "1", ""} << "+" << QStringList{"-1", "1", "2", "", "1", "1"}
            << QStringList{"", "-1", "2"} << QStringList{"There can only be one negative value for each mixed number."}
            << QStringList{"result.wav"};
        // The empty second operand reads as 0/1, so dividing by it gives a message, empty results
        // and no sound.
        QTest::newRow("1/2 ÷ nothing") << QStringList{"", "1", "2", "", "", ""} << "\u00F7"
                                       << QStringList{"", "1", "2", "", "", "1"} << QStringList{"", "", ""}
                                       << QStringList{"Division by zero is undefined."} << QStringList{};
        // Errors leave the inputs as typed, including the empty denominators, and play no sound.
        QTest::newRow("1,5 + 1/2 in a point locale") << QStringList{"1,5", "", "", "", "1", "2"} << "+"
                                                     << QStringList{"1,5", "", "", "", "1", "2"} << QStringList{"", "", ""}
                                                     << QStringList{"Each field must hold a number."} << QStringList{};
        QTest::newRow("1.5 1/2 + 1/2") << QStringList{"1.5", "1", "2", "", "1", "2"} << "+"
                                       << QStringList{"1.5", "1", "2", "", "1", "2"} << QStringList{"", "", ""}
                                       << QStringList{"Each whole part and numerator must be a whole number."}
                                       << QStringList{};
        // -0 1/4 reads as -1/4, and adding 0 keeps it, with the minus moving to the numerator.
        QTest::newRow("-0 1/4 + 0") << QStringList{"-0", "1", "4", "0", "", ""} << "+"
                                    << QStringList{"-0", "1", "4", "0", "", "1"} << QStringList{"", "-1", "4"}
                                    << QStringList{} << QStringList{"result.wav"};
        // 2 -0/4 reads as -2, and 2.0 is accepted as whole: -2 x 2 = -4 with no fraction.
        QTest::newRow("2 -0/4 x 2.0") << QStringList{"2", "-0", "4", "2.0", "", ""} << "x"
                                      << QStringList{"2", "-0", "4", "2.0", "", "1"} << QStringList{"-4", "", ""}
                                      << QStringList{} << QStringList{"result.wav"};
    }
    void calculationTypedIntoTheFieldsShowsItsResult()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, operation);
        // Types the first six fields in order; fields typed as empty just get focus.
        for (int i = 0; i < 6; ++i)
            type(CalculatorFields[i], typed[i]);
        choose("PopupMenu3", operation);
        QTest::mouseClick(button("FractionCalculateButton"), Qt::LeftButton);
        // Inputs after Calculate show the filled-in denominators and removed minuses.
        QTEST(texts(CalculatorFields.mid(0, 6)), "inputsAfterwards");
        QTEST(texts(CalculatorFields.mid(6)), "result");
        QTEST(fake->messages, "messages");
        QTEST(fake->sounds, "sounds");
    }

    // A typed mixed number is read alike on both pages: a minus in one of its
    // fields makes it -(W + T/B); minuses in more than one give one message,
    // the first stays and the others are taken out. The results are Python's
    // fractions.Fraction arithmetic on the magnitudes.
    void aMinusInAnyFieldNegatesTheMixedNumberOnBothPages_data()
    {
        QTest::addColumn<QStringList>("typed");       // whole part, numerator, denominator
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("afterwards");  // the three fields after Calculate
        QTest::addColumn<QStringList>("withAHalf");   // + 1/2, – 1/2, x 1/2, ÷ 1/2
        QTest::addColumn<QString>("decimal");
        const QStringList none;
        const QStringList signRule{"There can only be one negative value for each mixed number."};
        // -1/4 with a half: + gives 1/4, - gives -3/4, x gives -1/8 and ÷ gives -1/2.
        QTest::newRow("1/-4") << QStringList{"", "1", "-4"} << none << QStringList{"", "1", "-4"}
                              << QStringList{"1/4", "-3/4", "-1/8", "-1/2"} << "-0.25";
        QTest::newRow("1 1/-4") << QStringList{"1", "1", "-4"} << none << QStringList{"1", "1", "-4"}
                                << QStringList{"-3/4", "-1 3/4", "-5/8", "-2 1/2"} << "-1.25";
        QTest::newRow("-1 1/-4") << QStringList{"-1", "1", "-4"} << signRule << QStringList{"-1", "1", "4"}
                                 << QStringList{"-3/4", "-1 3/4", "-5/8", "-2 1/2"} << "-1.25";
        QTest::newRow("-1/-4") << QStringList{"", "-1", "-4"} << signRule << QStringList{"", "-1", "4"}
                               << QStringList{"1/4", "-3/4", "-1/8", "-1/2"} << "-0.25";
        QTest::newRow("-1 -1/-4") << QStringList{"-1", "-1", "-4"} << signRule << QStringList{"-1", "1", "4"}
                                  << QStringList{"-3/4", "-1 3/4", "-5/8", "-2 1/2"} << "-1.25";
        // 2 0/-4 reads as -2: -2 + 1/2 = -1 1/2 and -2 ÷ 1/2 = -4.
        QTest::newRow("2 0/-4") << QStringList{"2", "0", "-4"} << none << QStringList{"2", "0", "-4"}
                                << QStringList{"-1 1/2", "-2 1/2", "-1", "-4"} << "-2";
    }
    void aMinusInAnyFieldNegatesTheMixedNumberOnBothPages()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, withAHalf);
        // The subtraction item is an en dash and the division item the division sign, the texts
        // the pop-up lists.
        const QString operations[] = {"+", "\u2013", "x", "\u00F7"};
        for (int i = 0; i < 4; ++i) {
            // Clearing before each operation matters because typing appends keys and Calculate
            // rewrites the fields.
            QTest::mouseClick(button("FractionClearButton"), Qt::LeftButton);
            // The second operand is always 1/2, typed with an empty whole part.
            const QStringList operands = typed + QStringList{"", "1", "2"};
            for (int k = 0; k < 6; ++k)
                type(CalculatorFields[k], operands[k]);
            choose("PopupMenu3", operations[i]);
            // Cleared after choosing so only the messages from Calculate are compared.
            fake->messages.clear();
            QTest::mouseClick(button("FractionCalculateButton"), Qt::LeftButton);
            QStringList shown;
            // Joins the non-empty results as the user reads them, for example "-1" and "3/4" as
            // "-1 3/4".
            if (!window->ResultWhole->text().isEmpty())
                shown << window->ResultWhole->text();
            if (!window->ResultNumTop->text().isEmpty())
                shown << window->ResultNumTop->text() + '/' + window->ResultNumBottom->text();
            QVERIFY2(shown.join(' ') == withAHalf[i],
                     qPrintable(QString("%1: %2").arg(operations[i], shown.join(' '))));
            QTEST(fake->messages, "messages");
            QTEST(texts(CalculatorFields.mid(0, 3)), "afterwards");
        }

        // The same mixed number on the conversion page must be read the same way, giving the same
        // messages and fields.
        choosePage(1);
        fake->messages.clear();
        type("main", typed[0]);
        type("topper", typed[1]);
        type("bottomer", typed[2]);
        QTest::mouseClick(button("ConvertFractionToDecimalButton"), Qt::LeftButton);
        QTEST(field("answerd")->text(), "decimal");
        QTEST(fake->messages, "messages");
        QTEST(texts({"main", "topper", "bottomer"}), "afterwards");
    }

    void conversionPagesShowTheirResults()
    {
        choosePage(1);
        type("main", "-2");
        type("topper", "1");
        type("bottomer", "4");
        QTest::mouseClick(button("ConvertFractionToDecimalButton"), Qt::LeftButton);
        QCOMPARE(field("answerd")->text(), QString("-2.25"));
        // type appends keys, so the field is cleared first to replace 4 with 2.5.
        field("bottomer")->clear();
        type("bottomer", "2.5");
        QTest::mouseClick(button("ConvertFractionToDecimalButton"), Qt::LeftButton);
        // An error empties the answer that the first conversion wrote.
        QCOMPARE(field("answerd")->text(), QString());
        QCOMPARE(fake->messages, QStringList{"Each denominator must be a whole number."});

        choosePage(2);
        type("dec", "2.75");
        // This button converts the decimal page; 2.75 becomes 2 3/4.
        QTest::mouseClick(button("RoundedBevelButton7"), Qt::LeftButton);
        QCOMPARE(texts({"main2", "topnum", "bnum"}), QStringList({"2", "3", "4"}));
        // Neither conversion page plays a sound, even on success.
        QCOMPARE(fake->sounds, QStringList());
    }

    void fractionTypedIntoTheFieldsBecomesItsDecimal_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("typed");  // main, topper, bottomer
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("messages");
        const QStringList notWhole{"Each whole part and numerator must be a whole number."};
        QTest::newRow("1.5 1/4") << "C" << QStringList{"1.5", "1", "4"} << "" << notWhole;
        QTest::newRow("2 -2.5/4") << "C" << QStringList{"2", "-2.5", "4"} << "" << notWhole;
        QTest::newRow("2.0 1/4") << "C" << QStringList{"2.0", "1", "4"} << "2.25" << QStringList{};
        QTest::newRow("-0 1/4") << "C" << QStringList{"-0", "1", "4"} << "-0.25" << QStringList{};
        QTest::newRow("-0.0 1/4") << "C" << QStringList{"-0.0", "1", "4"} << "-0.25" << QStringList{};
        QTest::newRow("2 -0/4") << "C" << QStringList{"2", "-0", "4"} << "-2" << QStringList{};
        QTest::newRow("comma locale: -0,0 1/4") << "de_DE" << QStringList{"-0,0", "1", "4"} << "-0,25"
                                                << QStringList{};
    }
    void fractionTypedIntoTheFieldsBecomesItsDecimal()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, typed);
        QLocale::setDefault(QLocale(locale));
        choosePage(1);
        type("main", typed[0]);
        type("topper", typed[1]);
        type("bottomer", typed[2]);
        QTest::mouseClick(button("ConvertFractionToDecimalButton"), Qt::LeftButton);
        QTEST(field("answerd")->text(), "answer");
        QTEST(fake->messages, "messages");
        // The conversion page leaves typed fields unchanged in all these rows.
        QCOMPARE(texts({"main", "topper", "bottomer"}), typed);
    }

    // Up to 17 significant digits, a sign and an exponent of three digits.
    void decimalShowsWholeInItsBox()
    {
        choosePage(1);
        type("topper", "22");
        type("bottomer", "7");
        QTest::mouseClick(button("ConvertFractionToDecimalButton"), Qt::LeftButton);
        // 22/7 gives seventeen significant digits, which must show whole in the answer field.
        QCOMPARE(window->answerd->text(), QString("3.142857142857143"));
        QVERIFY2(TextWhole::Fault(window->answerd).isEmpty(), qPrintable(TextWhole::Fault(window->answerd)));
        // The longest text this field has to hold: a sign, 17 significant digits and a three-digit
        // exponent.
        window->answerd->setText("-1.2345678901234567e-300");
        QVERIFY2(TextWhole::Fault(window->answerd).isEmpty(), qPrintable(TextWhole::Fault(window->answerd)));
        // The answer field lies inside the content area of its group box.
        QVERIFY(window->GroupBox3->contentsRect().translated(window->GroupBox3->pos()).contains(
            window->answerd->geometry()));
    }

    // A read-only field shows the end of a text wider than itself unless told
    // otherwise, which would hide the sign and the leading digits.
    void longResultsShowFromTheirFirstCharacter_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("typed");  // field name, text, field name, text, ...
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("calculateButton");
        QTest::addColumn<QStringList>("results");  // the result fields, the widest first
        QTest::newRow("-50000 1/2 x 50000 1/3")
            << 0 << QStringList{"whole1", "-50000", "numtop1", "1", "numbottom1", "2",
                                "whole2", "50000", "numtop2", "1", "numbottom2", "3"}
            << "x" << "FractionCalculateButton" << QStringList{"ResultWhole", "ResultNumTop", "ResultNumBottom"};
        QTest::newRow("-123456789012.123456 to a fraction")
            << 2 << QStringList{"dec", "-123456789012.123456"} << "" << "RoundedBevelButton7"
            << QStringList{"main2", "topnum", "bnum"};
    }
    void longResultsShowFromTheirFirstCharacter()
    {
        QFETCH(int, page);
        QFETCH(QStringList, typed);
        QFETCH(QString, operation);
        QFETCH(QString, calculateButton);
        QFETCH(QStringList, results);
        choosePage(page);
        for (int i = 0; i < typed.size(); i += 2)
            type(typed[i], typed[i + 1]);
        if (!operation.isEmpty())
            choose("PopupMenu3", operation);
        QTest::mouseClick(button(calculateButton), Qt::LeftButton);
        // The first result must really be too wide, so the check below tests a cut text.
        QLineEdit* const widest = field(results.first());
        QVERIFY2(!TextWhole::Fault(widest).isEmpty(), qPrintable(widest->text()));
        for (const QString& name : results) {
            QLineEdit* const result = field(name);
            QVERIFY(!result->text().isEmpty());
            // The character at the field's left edge is the first one; the
            // field settles what it shows when it is drawn.
            result->grab();
            // Position 0 at the left edge means the field shows the start of the text.
            QCOMPARE(result->cursorPositionAt(QPoint(2, result->height() / 2)), 0);
        }
    }

    // Results as the user gets them, from the typed fields.
    void resultsShowWholeOrMarkedAsCut_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("typed");  // field name, text, field name, text, ...
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("calculateButton");
        QTest::addColumn<QStringList>("results");  // field name, text, ...
        // (2416/7) x (6103/9) = 14744848/63 = 234045 13/63.
        QTest::newRow("345 1/7 x 678 1/9")
            << 0 << QStringList{"whole1", "345", "numtop1", "1", "numbottom1", "7",
                                "whole2", "678", "numtop2", "1", "numbottom2", "9"}
            << "x" << "FractionCalculateButton"
            << QStringList{"ResultWhole", "234045", "ResultNumTop", "13", "ResultNumBottom", "63"};
        // 1/1000 + 1/1001 = 2001/1001000, which shares no factor.
        QTest::newRow("1/1000 + 1/1001")
            << 0 << QStringList{"numtop1", "1", "numbottom1", "1000", "numtop2", "1", "numbottom2", "1001"} << "+"
            << "FractionCalculateButton"
            << QStringList{"ResultWhole", "", "ResultNumTop", "2001", "ResultNumBottom", "1001000"};
        // 0.12345 = 12345/100000, reduced by 5 to 2469/20000, with the minus on the whole part.
        QTest::newRow("-123456.12345 to a fraction")
            << 2 << QStringList{"dec", "-123456.12345"} << "" << "RoundedBevelButton7"
            << QStringList{"main2", "-123456", "topnum", "2469", "bnum", "20000"};
        // -(100001/2) x (150001/3) = -15000250001/6 = -2500041666 5/6, an 11-character whole part
        // that needs the smaller font or a cut.
        QTest::newRow("-50000 1/2 x 50000 1/3")
            << 0 << QStringList{"whole1", "-50000", "numtop1", "1", "numbottom1", "2",
                                "whole2", "50000", "numtop2", "1", "numbottom2", "3"}
            << "x" << "FractionCalculateButton"
            << QStringList{"ResultWhole", "-2500041666", "ResultNumTop", "5", "ResultNumBottom", "6"};
    }
    void resultsShowWholeOrMarkedAsCut()
    {
        QFETCH(int, page);
        QFETCH(QStringList, typed);
        QFETCH(QString, operation);
        QFETCH(QString, calculateButton);
        QFETCH(QStringList, results);
        choosePage(page);
        // Read before the results are written, since a long result may shrink the field's font.
        const QFont ownFont = field(results.first())->font();
        for (int i = 0; i < typed.size(); i += 2)
            type(typed[i], typed[i + 1]);
        if (!operation.isEmpty())
            choose("PopupMenu3", operation);
        QTest::mouseClick(button(calculateButton), Qt::LeftButton);
        for (int i = 0; i < results.size(); i += 2) {
            verifyWholeOrMarked(field(results[i]), results[i + 1], ownFont);
            // Stops at the first failed field so later fields don't add failures that follow from
            // it.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Texts of the widest digits, of every length up to 20 characters, in
    // each result field, which lies in its box on the page.
    void resultFieldsShowEveryLengthWholeOrMarked_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("length");
        // Result fields of the calculator page, in GroupBox1, and of the decimal-to-fraction page,
        // in GroupBox6.
        const std::pair<int, QStringList> fields[] = {{0, {"ResultWhole", "ResultNumTop", "ResultNumBottom"}},
                                                      {2, {"main2", "topnum", "bnum"}}};
        for (const auto& [page, names] : fields)
            for (const QString& name : names)
                for (int length = 1; length <= 20; ++length)
                    QTest::newRow(qPrintable(QString("%1, %2 characters").arg(name).arg(length)))
                        << page << name << (page == 0 ? "GroupBox1" : "GroupBox6") << length;
    }
    void resultFieldsShowEveryLengthWholeOrMarked()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(int, length);
        choosePage(page);
        QLineEdit* const result = field(name);
        const auto* frame = window->findChild<QGroupBox*>(box);
        // Each field lies inside its group box, and each box inside the page panel, so a fitted
        // text is not clipped by a parent.
        QVERIFY(frame->contentsRect().translated(frame->pos()).contains(result->geometry()));
        QVERIFY(window->FractionPagePanel->geometry().contains(frame->geometry()));
        const QFont ownFont = result->font();
        // Picks the digit with the largest advance in the field's font, making each length the
        // hardest case to fit.
        QChar widest = '0';
        for (char digit = '1'; digit <= '9'; ++digit)
            if (result->fontMetrics().horizontalAdvance(QChar(digit)) > result->fontMetrics().horizontalAdvance(widest))
                widest = QChar(digit);
        const QString text(length, widest);
        result->setText(text);
        // Puts the field at rest, showing from its first character.
        result->setCursorPosition(0);
        verifyWholeOrMarked(result, text, ownFont);
    }

    // A screen reader is told where each character of a result stands: the
    // pixels that the field's own highlight of that one character fills, in
    // the field's own font or a smaller one, at rest or scrolled to its end.
    void resultFieldsTellWhereTheirCharactersAreDrawn_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("234045") << 0 << "ResultWhole" << "234045" << false;
        QTest::newRow("-1/3 as a decimal") << 1 << "answerd" << "-0.3333333333333333" << false;
        QTest::newRow("drawn smaller") << 0 << "ResultWhole" << "-2500041666" << false;
        QTest::newRow("cut, at rest") << 2 << "topnum" << "-12345678901234567890" << false;
        QTest::newRow("cut, scrolled to its end") << 0 << "ResultNumTop" << "-12345678901234567890" << true;
    }
    void resultFieldsTellWhereTheirCharactersAreDrawn()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, atEnd);
        choosePage(page);
        auto* const result = qobject_cast<ResultField*>(field(name));
        QVERIFY(result);
        result->setText(text);
        result->setCursorPosition(atEnd ? int(text.size()) : 0);
        // Drawn with no selection, to compare against each one-character highlight.
        const QImage plain = result->grab().toImage();
        // The characters in view: a cut text shows its first ones at rest, its
        // last ones at its end.
        const QString shown = result->ShownText();
        // The real characters on show, without the marks at either side.
        const int inView = int(shown.size()) - int(shown.startsWith(Mark)) - int(shown.endsWith(Mark));
        QVERIFY2(inView >= 4, qPrintable(shown));
        // At the end of the text, the characters in view are its last inView; at rest, its first.
        const int first = atEnd ? int(text.size()) - inView : 0;
        const int end = first + inView;
        QAccessibleTextInterface* const characters = QAccessible::queryAccessibleInterface(result)->textInterface();
        QVERIFY(characters);
        for (int i = first; i < end; ++i) {
            // The cursor stays in view, so the text does not scroll.
            result->setSelection(i, 1);
            const QImage highlighted = result->grab().toImage();
            // Put back at rest or at the end before the next selection.
            result->setCursorPosition(atEnd ? int(text.size()) : 0);
            QRect drawn;
            // The changed pixels' bounding rectangle is where the highlighted character was drawn.
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    if (plain.pixel(x, y) != highlighted.pixel(x, y))
                        drawn |= QRect(x, y, 1, 1);
            const QRect told = characters->characterRect(i);
            // characterRect gives screen coordinates, mapped into the field to compare with the
            // grabbed image.
            const QRect local(result->mapFromGlobal(told.topLeft()), told.size());
            const auto describe = [](QRect r) {
                return QString("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            };
            QVERIFY2(local == drawn, qPrintable(QString("character %1 '%2' told at %3, drawn at %4")
                                                    .arg(i).arg(text[i]).arg(describe(local), describe(drawn))));
        }
    }

    // Moved to its end, a cut result shows the mark on the side where the
    // rest of it lies, and at rest again, on the other.
    void cutResultShowsTheMarkWhereItsRestLies()
    {
        auto* const result = qobject_cast<ResultField*>(window->ResultWhole);
        QVERIFY(result);
        const QString text = "-12345678901234567890";
        result->setText(text);
        result->setCursorPosition(0);
        result->grab();
        // At rest a cut text shows its start with the mark on the right.
        QVERIFY(result->ShownText().startsWith("-1234"));
        QVERIFY(result->ShownText().endsWith(Mark));
        // The End key moves the cursor, and the field scrolls so its end comes into view.
        QTest::keyClick(result, Qt::Key_End);
        result->grab();
        QVERIFY2(result->ShownText().startsWith(Mark) && result->ShownText().endsWith("67890"),
                 qPrintable(result->ShownText()));
        QTest::keyClick(result, Qt::Key_Home);
        result->grab();
        QVERIFY2(result->ShownText().startsWith("-1234") && result->ShownText().endsWith(Mark),
                 qPrintable(result->ShownText()));
        // Moving through a cut text never changes the field's own text.
        QCOMPARE(result->text(), text);
    }

    void eachClearButtonEmptiesExactlyItsOwnPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("clearButton");
        QTest::addColumn<QStringList>("sounds");
        // Only the calculator's clear button plays the clear sound.
        QTest::newRow("Fraction Calculator") << 0 << "FractionClearButton" << QStringList{"clear.wav"};
        QTest::newRow("Convert Fraction to Decimal") << 1 << "ClearFractionToDecimalButton" << QStringList{};
        QTest::newRow("Convert Decimal to Fraction") << 2 << "RoundedBevelButton8" << QStringList{};
    }
    void eachClearButtonEmptiesExactlyItsOwnPage()
    {
        QFETCH(int, page);
        QFETCH(QString, clearButton);
        // The operation is set to x first, to show that clearing leaves it as it is.
        choose("PopupMenu3", "x");
        fillAllPages();
        choosePage(page);
        QTest::mouseClick(button(clearButton), Qt::LeftButton);
        const QStringList* const pages[] = {&CalculatorFields, &FractionToDecimalFields, &DecimalToFractionFields};
        for (int p = 0; p < 3; ++p)
            QCOMPARE(texts(*pages[p]), p == page ? QStringList(pages[p]->size(), QString()) : *pages[p]);
        QCOMPARE(window->PopupMenu3->currentText(), QString("x"));
        QTEST(fake->sounds, "sounds");
    }

    void switchingPagesKeepsEveryText()
    {
        fillAllPages();
        // Goes back and forth between pages, revisiting page 0 and 2, to check texts survive any
        // switch.
        for (int page : {2, 1, 0, 2, 0}) {
            choosePage(page);
            // The page switch shows its fields only after it settles, so QTRY waits before
            // checking visibility.
            QTRY_COMPARE(field(page == 0 ? "whole1" : page == 1 ? "main" : "dec")->isVisible(), true);
            QCOMPARE(field("whole1")->isVisible(), page == 0);
            QCOMPARE(field("main")->isVisible(), page == 1);
            QCOMPARE(field("dec")->isVisible(), page == 2);
            QCOMPARE(texts(CalculatorFields), CalculatorFields);
            QCOMPARE(texts(FractionToDecimalFields), FractionToDecimalFields);
            QCOMPARE(texts(DecimalToFractionFields), DecimalToFractionFields);
        }
    }

    void everyInputFieldTakesOnlyNumberKeys_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        for (const QString& name : CalculatorFields.mid(0, 6))
            QTest::newRow(qPrintable(name)) << 0 << name;
        for (const char* name : {"main", "topper", "bottomer"})
            QTest::newRow(name) << 1 << QString(name);
        QTest::newRow("dec") << 2 << "dec";
    }
    void everyInputFieldTakesOnlyNumberKeys()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        choosePage(page);
        // Letters and the blank are dropped while digits, comma, point and minus are kept, giving
        // "7,.-".
        type(name, "a 7,b.-");
        QLineEdit* const target = field(name);
        QCOMPARE(target->text(), QString("7,.-"));
        // Backspace, arrows and Delete then edit the kept text; the expected text after these keys
        // is fixed below.
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClick(target, Qt::Key_Left);
        QTest::keyClick(target, Qt::Key_Left);
        QTest::keyClick(target, Qt::Key_Delete);
        QTest::keyClicks(target, "9");
        QTest::keyClick(target, Qt::Key_Right);
        QTest::keyClicks(target, "5");
        QCOMPARE(target->text(), QString("79,5."));
    }

    void reduceAndReductionRewriteOnlyTheirOwnFractions()
    {
        fillAllPages();
        // Only the calculator's result fraction is given a reducible value; its whole part keeps
        // its filled-in name.
        window->ResultNumTop->setText("-6");
        window->ResultNumBottom->setText("8");
        // reduce() brings -6/8 to -3/4 and leaves ResultWhole as it was.
        window->reduce();
        QCOMPARE(texts({"ResultWhole", "ResultNumTop", "ResultNumBottom"}), QStringList({"ResultWhole", "-3", "4"}));
        window->topnum->setText("50000");
        window->bnum->setText("100000");
        // reduction() brings 50000/100000 to 1/2 and leaves dec and main2 unchanged, and the
        // fraction-to-decimal page keeps all its texts.
        window->reduction();
        QCOMPARE(texts(DecimalToFractionFields), QStringList({"dec", "main2", "1", "2"}));
        QCOMPARE(texts(FractionToDecimalFields), FractionToDecimalFields);
    }
};

QTEST_MAIN(TestFractionsTab)
#include "tst_fractionstab.moc"
