#include "app/GlobalStuff.h"
#include "app/Resources.h"
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"
#include "support/TextWhole.h"

#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QStringList CalculatorFields{"whole1",  "numtop1",     "numbottom1",   "whole2",         "numtop2",
                                   "numbottom2", "ResultWhole", "ResultNumTop", "ResultNumBottom"};
const QStringList FractionToDecimalFields{"main", "topper", "bottomer", "answerd"};
const QStringList DecimalToFractionFields{"dec", "main2", "topnum", "bnum"};

}  // namespace

// The Fractions tab driven through its real controls, as the user does.
class TestFractionsTab : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;
    const Sound resultSound{"result.wav"};
    const Sound clearSound{"clear.wav"};

    QLineEdit* field(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    QPushButton* button(const QString& name) const { return window->findChild<QPushButton*>(name); }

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
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(popup->currentIndex(), index);
    }
    void choosePage(int page)
    {
        static const char* const modes[] = {"Fraction Calculator", "Convert Fraction to Decimal",
                                            "Convert Decimal to Fraction"};
        choose("PopupMenu1", modes[page]);
        QCOMPARE(window->FractionPagePanel->currentIndex(), page);
    }
    void type(const QString& fieldName, const QString& text)
    {
        QLineEdit* const target = field(fieldName);
        QVERIFY(target && target->isVisible());
        target->setFocus();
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
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        window->CalcTabSelector->setCurrentIndex(3);
        QTRY_VERIFY(window->FractionCalculateButton->isVisible());
        GlobalStuff::ResultSound = &resultSound;
        GlobalStuff::ClearSound = &clearSound;
        GlobalStuff::UseResultSound = GlobalStuff::UseClearSound = true;
        fake->sounds.clear();
    }
    void cleanup()
    {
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
        QTest::newRow("1 1/2 + 2 1/3") << QStringList{"1", "1", "2", "2", "1", "3"} << "+"
                                       << QStringList{"1", "1", "2", "2", "1", "3"} << QStringList{"3", "5", "6"}
                                       << QStringList{} << QStringList{"result.wav"};
        QTest::newRow("-1 -1/2 + 1/4 with empty fields")
            << QStringList{"-1", "-1", "2", "", "1", ""} << "+" << QStringList{"-1", "1", "2", "", "1", "1"}
            << QStringList{"", "-1", "2"} << QStringList{"There can only be one negative value for each mixed number."}
            << QStringList{"result.wav"};
        QTest::newRow("1/2 ÷ nothing") << QStringList{"", "1", "2", "", "", ""} << "\u00F7"
                                       << QStringList{"", "1", "2", "", "", "1"} << QStringList{"", "", ""}
                                       << QStringList{"Division by zero is undefined."} << QStringList{};
        QTest::newRow("1,5 + 1/2 in a point locale") << QStringList{"1,5", "", "", "", "1", "2"} << "+"
                                                     << QStringList{"1,5", "", "", "", "1", "2"} << QStringList{"", "", ""}
                                                     << QStringList{"Each field must hold a number."} << QStringList{};
    }
    void calculationTypedIntoTheFieldsShowsItsResult()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, operation);
        for (int i = 0; i < 6; ++i)
            type(CalculatorFields[i], typed[i]);
        choose("PopupMenu3", operation);
        QTest::mouseClick(button("FractionCalculateButton"), Qt::LeftButton);
        QTEST(texts(CalculatorFields.mid(0, 6)), "inputsAfterwards");
        QTEST(texts(CalculatorFields.mid(6)), "result");
        QTEST(fake->messages, "messages");
        QTEST(fake->sounds, "sounds");
    }

    void conversionPagesShowTheirResults()
    {
        choosePage(1);
        type("main", "-2");
        type("topper", "1");
        type("bottomer", "4");
        QTest::mouseClick(button("ConvertFractionToDecimalButton"), Qt::LeftButton);
        QCOMPARE(field("answerd")->text(), QString("-2.25"));
        field("bottomer")->clear();
        type("bottomer", "2.5");
        QTest::mouseClick(button("ConvertFractionToDecimalButton"), Qt::LeftButton);
        QCOMPARE(field("answerd")->text(), QString());
        QCOMPARE(fake->messages, QStringList{"Each denominator must be a whole number."});

        choosePage(2);
        type("dec", "2.75");
        QTest::mouseClick(button("RoundedBevelButton7"), Qt::LeftButton);
        QCOMPARE(texts({"main2", "topnum", "bnum"}), QStringList({"2", "3", "4"}));
        QCOMPARE(fake->sounds, QStringList());
    }

    // Up to 17 significant digits, a sign and an exponent of three digits.
    void decimalShowsWholeInItsBox()
    {
        choosePage(1);
        type("topper", "22");
        type("bottomer", "7");
        QTest::mouseClick(button("ConvertFractionToDecimalButton"), Qt::LeftButton);
        QCOMPARE(window->answerd->text(), QString("3.142857142857143"));
        QVERIFY2(TextWhole::Fault(window->answerd).isEmpty(), qPrintable(TextWhole::Fault(window->answerd)));
        window->answerd->setText("-1.2345678901234567e-300");
        QVERIFY2(TextWhole::Fault(window->answerd).isEmpty(), qPrintable(TextWhole::Fault(window->answerd)));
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
        QTest::newRow("-123456789.123456 to a fraction")
            << 2 << QStringList{"dec", "-123456789.123456"} << "" << "RoundedBevelButton7"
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
        QLineEdit* const widest = field(results.first());
        QVERIFY2(widest->fontMetrics().horizontalAdvance(widest->text()) > widest->width(), qPrintable(widest->text()));
        for (const QString& name : results) {
            QLineEdit* const result = field(name);
            QVERIFY(!result->text().isEmpty());
            // The character at the field's left edge is the first one; the
            // field settles what it shows when it is drawn.
            result->grab();
            QCOMPARE(result->cursorPositionAt(QPoint(2, result->height() / 2)), 0);
        }
    }

    void eachClearButtonEmptiesExactlyItsOwnPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("clearButton");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("Fraction Calculator") << 0 << "FractionClearButton" << QStringList{"clear.wav"};
        QTest::newRow("Convert Fraction to Decimal") << 1 << "ClearFractionToDecimalButton" << QStringList{};
        QTest::newRow("Convert Decimal to Fraction") << 2 << "RoundedBevelButton8" << QStringList{};
    }
    void eachClearButtonEmptiesExactlyItsOwnPage()
    {
        QFETCH(int, page);
        QFETCH(QString, clearButton);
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
        for (int page : {2, 1, 0, 2, 0}) {
            choosePage(page);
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
        type(name, "a 7,b.-");
        QLineEdit* const target = field(name);
        QCOMPARE(target->text(), QString("7,.-"));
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
        window->ResultNumTop->setText("-6");
        window->ResultNumBottom->setText("8");
        window->reduce();
        QCOMPARE(texts({"ResultWhole", "ResultNumTop", "ResultNumBottom"}), QStringList({"ResultWhole", "-3", "4"}));
        window->topnum->setText("50000");
        window->bnum->setText("100000");
        window->reduction();
        QCOMPARE(texts(DecimalToFractionFields), QStringList({"dec", "main2", "1", "2"}));
        QCOMPARE(texts(FractionToDecimalFields), FractionToDecimalFields);
    }
};

QTEST_MAIN(TestFractionsTab)
#include "tst_fractionstab.moc"
