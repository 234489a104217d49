/*
 * Checks a CalcWindow built over a FakePlatform with a temporary preferences folder. It covers
 * each control's name, window position, caption and tab or Fractions page, the named members, and
 * the key styling and pictures at scales 1 and 2. It also covers the initial state, bordered
 * fields, memory-bank list rows and hover selection, popup items, page visibility, the link's
 * press and release, and help tags. init builds a fresh fake and window for every test, and
 * cleanup destroys the window before the fake. The helpers find a control's page by walking up its
 * parents to an ancestor with a known name prefix.
 */
#include "app/WebAddresses.h"
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The tab page (1..5) and Fractions page (0..2) that a control is shown with.
int tabPageOf(const QWidget* control)
{
    // Walks up from the control itself. mid(19) skips the 19-character prefix
    // "CalcTabSelectorPage", so "CalcTabSelectorPage3" gives 3.
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (w->objectName().startsWith("CalcTabSelectorPage"))
            return w->objectName().mid(19).toInt();
    // Tab pages number from 1, so 0 means the control lies outside the tab panel.
    return 0;
}

int fractionPageOf(const QWidget* control)
{
    // mid(17) skips the 17-character "FractionPageLayer" prefix.
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (w->objectName().startsWith("FractionPageLayer"))
            return w->objectName().mid(17).toInt();
    // Layers number from 0, so -1 marks a control on no Fractions layer.
    return -1;
}

QString captionOf(const QWidget* control)
{
    // QPlainTextEdit and QTextEdit are tried separately because neither casts to the other. Any
    // other widget type yields an empty caption, which matches rows expecting "".
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    if (auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(control))
        return area->toPlainText();
    if (auto* area = qobject_cast<const QTextEdit*>(control))
        return area->toPlainText();
    if (auto* popup = qobject_cast<const QComboBox*>(control))
        return popup->currentText();
    return QString();
}

// Shown within the window: not hidden itself, nor any layer above it.
bool shownInWindow(const QWidget* control, const QWidget* content)
{
    // Stops at the content widget and uses isHidden rather than isVisible, so the check works
    // before the window is shown and ignores the window's own state.
    for (const QWidget* w = control; w && w != content; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

QStringList itemsOf(const QComboBox* popup)
{
    QStringList items;
    for (int i = 0; i < popup->count(); ++i)
        items << popup->itemText(i);
    return items;
}

// Sentinel caption; rows carrying it skip the caption comparison.
const char* const skipCaption = "\x01";

}  // namespace

class TestCalcWindowLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;
    // Lives as long as the test object, so every test's fake points at the same empty folder.
    QTemporaryDir prefs;
    std::unique_ptr<CalcWindow> window;

    QWidget* control(const QString& name) const
    {
        // Recursive search under the central widget; returns null when no control has the name.
        return window->centralWidget()->findChild<QWidget*>(name);
    }

private slots:
    // Runs before each test, so no test sees another's window state.
    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefs.path();
        window = std::make_unique<CalcWindow>();
    }
    void cleanup()
    {
        // The window is destroyed while the fake it was built over still exists.
        window.reset();
        fake.reset();
    }

    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tabPage");
        QTest::addColumn<int>("fractionPage");
        const auto row = [](const char* name, QRect r, const char* caption, int page = 0, int fractionPage = -1) {
            QTest::newRow(name) << QString(name) << r << QString::fromUtf8(caption) << page << fractionPage;
        };
        // Display area and keypad
        row("DisplayBackground", {11, 10, 150, 34}, skipCaption);
        row("Display", {16, 19, 137, 16}, "Initializing...");
        row("MemoryLabel(10)", {20, 11, 5, 8}, "M");
        row("MemoryLabel(1)", {26, 11, 5, 8}, "1");
        row("MemoryLabel(9)", {74, 11, 5, 8}, "9");
        row("ExponentText", {126, 7, 25, 20}, "");
        row("MessageText", {18, 29, 132, 20}, skipCaption);
        row("ButtonClear", {13, 53, 33, 26}, "C");
        row("ButtonClearEntry", {51, 53, 33, 26}, "CE");
        row("ShowAdvancedFeaturesButton", {88, 53, 71, 26}, skipCaption);
        row("ButtonPercent", {12, 85, 33, 26}, "%");
        row("ButtonChangeSign", {50, 85, 33, 26}, "\u00B1");
        row("ButtonDivide", {88, 85, 33, 26}, "\u00F7");
        row("ButtonTimes", {126, 85, 33, 26}, "x");
        row("Button7", {12, 117, 33, 26}, "7");
        row("Button8", {50, 117, 33, 26}, "8");
        row("Button9", {88, 117, 33, 26}, "9");
        row("ButtonMinus", {126, 117, 33, 26}, "-");
        row("Button4", {12, 149, 33, 26}, "4");
        row("Button5", {50, 149, 33, 26}, "5");
        row("Button6", {88, 149, 33, 26}, "6");
        row("ButtonPlus", {126, 149, 33, 26}, "+");
        row("Button1", {13, 181, 33, 26}, "1");
        row("Button2", {51, 181, 33, 26}, "2");
        row("Button3", {89, 181, 33, 26}, "3");
        row("ButtonEqual", {126, 181, 33, 59}, "=");
        row("Button0", {13, 213, 71, 26}, "0");
        row("ButtonDecimal", {89, 213, 33, 26}, skipCaption);
        row("StoragePlusButton", {14, 249, 30, 18}, "M+");
        row("StorageMinusButton", {52, 249, 30, 18}, "M-");
        row("StorageRecallButton", {90, 249, 30, 18}, "MR");
        row("StorageClearButton", {128, 249, 30, 18}, "MC");
        row("StorageMenu", {74, 320, 120, 112}, skipCaption);
        row("FennwickURL", {15, 272, 140, 12}, skipCaption);
        row("CalcTabSelector", {173, 10, 345, 265}, skipCaption);
        // Math
        row("UnitsRadio(0)", {234, 202, 50, 20}, "Rad", 1);
        row("UnitsRadio(1)", {234, 223, 50, 20}, "Deg", 1);
        row("TrigGroupBox", {215, 189, 252, 80}, "", 1);
        row("TrigGroupBoxLabel", {220, 170, 100, 20}, "Trigonometry", 1);
        row("ButtonSine", {295, 203, 47, 24}, "sin", 1);
        row("ButtonCosine", {346, 203, 47, 24}, "cos", 1);
        row("ButtonTangent", {397, 203, 47, 24}, "tan", 1);
        row("ButtonArcSine", {295, 233, 47, 24}, "asin", 1);
        row("ButtonArcCosine", {346, 233, 47, 24}, "acos", 1);
        row("ButtonArcTangent", {397, 233, 47, 24}, "atan", 1);
        row("ButtonExp", {214, 52, 47, 24}, "Exp", 1);
        row("ButtonSciNotation", {266, 52, 47, 24}, "Sci", 1);
        row("ButtonSquareRoot", {318, 52, 47, 24}, "", 1);
        row("ButtonCubeRoot", {370, 52, 47, 24}, "", 1);
        row("ButtonNthRoot", {422, 52, 47, 24}, "", 1);
        row("ButtonSquared", {214, 80, 47, 24}, "x", 1);
        row("ButtonCubed", {267, 80, 47, 24}, "x", 1);
        row("ButtonXtotheY", {318, 80, 47, 24}, "x", 1);
        row("ButtonOneOverX", {370, 80, 47, 24}, "1/x", 1);
        row("Buttonpi", {422, 80, 47, 24}, "\u03C0", 1);
        row("Buttonln", {214, 109, 47, 24}, "ln", 1);
        row("ButtonLog", {267, 109, 47, 24}, "log", 1);
        row("ButtonLogBasen", {318, 109, 47, 24}, "log", 1);
        row("ButtonTenToTheX", {370, 109, 47, 24}, "10", 1);
        row("ButtoneToTheX", {422, 109, 47, 24}, "e", 1);
        row("ButtonDeltaPercent", {214, 138, 47, 24}, "\u2206%", 1);
        row("ButtonRandom", {267, 138, 47, 24}, "rand", 1);
        row("ButtonRound", {318, 138, 47, 24}, "roun", 1);
        row("ButtonRoundDown", {370, 138, 47, 24}, "down", 1);
        row("ButtonRoundUp", {422, 138, 47, 24}, "up", 1);
        // Convert
        row("ConversionCategoryLabel", {187, 55, 80, 20}, "Convert:", 2);
        row("ConversionCategoryPopup", {271, 56, 175, 20}, "Area", 2);
        row("ConvertFromLabel", {186, 100, 80, 20}, "From:", 2);
        row("ConversionFromPopup", {271, 100, 175, 20}, "", 2);
        row("ConvertToLabel", {186, 125, 80, 20}, "To:", 2);
        row("ConversionToPopup", {271, 125, 175, 20}, "", 2);
        row("ConversionResultLabel", {188, 170, 80, 20}, "Result:", 2);
        row("ConversionResultBG", {275, 168, 137, 22}, skipCaption, 2);
        row("ConversionResult", {281, 170, 125, 20}, "", 2);
        row("ConversionUpdateNowButton", {421, 169, 75, 20}, "Convert", 2);
        row("UpdateCurrencyButton", {220, 230, 70, 20}, "Update", 2);
        row("CurrencyConversionInfo", {297, 230, 216, 20}, "Last updated: NEVER", 2);
        // Stats
        row("GroupBox7", {193, 43, 304, 150}, "Data:", 3);
        row("CellNumberLabel", {182, 70, 85, 20}, "Sample #:", 3);
        row("CellNumberPopUp", {271, 71, 60, 20}, "1", 3);
        row("ButtonStatsInput", {346, 69, 65, 20}, "Input", 3);
        row("ButtonStatsDel", {417, 69, 65, 20}, "Delete", 3);
        row("StatsEditField", {202, 102, 271, 35}, "", 3);
        row("ComputePopUp", {246, 153, 125, 20}, "Descriptives", 3);
        row("ShowComputationButton", {382, 152, 65, 20}, "Show", 3);
        row("ButtonFactorial", {215, 212, 61, 24}, "n!", 3);
        row("CombinationsButton", {282, 212, 61, 24}, "C(n,k)", 3);
        row("PermutationsButton", {348, 212, 61, 24}, "P(n,k)", 3);
        row("ProbabilityButton", {415, 212, 61, 24}, "Prob", 3);
        // Fractions
        row("StaticText1", {178, 48, 65, 20}, "Mode:", 4);
        row("PopupMenu1", {248, 49, 230, 20}, "Fraction Calculator", 4);
        row("FractionPagePanel", {182, 74, 327, 200}, skipCaption, 4);
        row("FractionInputBoxLabel", {197, 79, 100, 20}, "Input", 4, 0);
        row("FractionResultBoxLabel", {362, 79, 100, 20}, "Result", 4, 0);
        row("GroupBox2", {196, 96, 153, 159}, "", 4, 0);
        row("numtop1", {276, 104, 50, 20}, "", 4, 0);
        row("whole1", {224, 124, 40, 20}, "", 4, 0);
        row("Separator6", {270, 131, 63, 4}, skipCaption, 4, 0);
        row("numbottom1", {276, 143, 50, 20}, "", 4, 0);
        row("PopupMenu3", {208, 161, 45, 22}, "+", 4, 0);
        row("numtop2", {276, 185, 50, 20}, "", 4, 0);
        row("whole2", {224, 204, 40, 20}, "", 4, 0);
        row("numbottom2", {276, 224, 50, 20}, "", 4, 0);
        row("ResultWhole", {368, 129, 62, 20}, "", 4, 0);
        row("Separator8", {436, 133, 70, 4}, skipCaption, 4, 0);
        row("FractionCalculateButton", {392, 199, 80, 20}, "Calculate", 4, 0);
        row("FractionClearButton", {392, 226, 80, 20}, "Clear", 4, 0);
        row("topper", {242, 125, 50, 20}, "", 4, 1);
        row("main", {190, 145, 40, 20}, "", 4, 1);
        row("bottomer", {242, 164, 50, 20}, "", 4, 1);
        row("answerd", {322, 145, 180, 20}, "", 4, 1);
        row("ConvertFractionToDecimalButton", {252, 217, 80, 20}, "Calculate", 4, 1);
        row("ClearFractionToDecimalButton", {356, 217, 80, 20}, "Clear", 4, 1);
        row("FractionInputBoxLabel21", {197, 94, 100, 20}, "Input", 4, 2);
        row("dec", {212, 143, 100, 20}, "", 4, 2);
        row("topnum", {430, 123, 62, 20}, "", 4, 2);
        row("main2", {358, 144, 62, 20}, "", 4, 2);
        row("bnum", {430, 161, 62, 20}, "", 4, 2);
        row("RoundedBevelButton7", {252, 217, 80, 20}, "Calculate", 4, 2);
        row("RoundedBevelButton8", {356, 217, 80, 20}, "Clear", 4, 2);
        // Expression
        row("FunctionCaption", {177, 53, 80, 19}, "Function:", 5);
        row("FunctionPopUp", {260, 53, 210, 20}, "---   insert function   ---", 5);
        row("ExpressionField", {199, 88, 275, 100},
            "Click here to enter an expression to solve using your keyboard. For example: 4*((2+3)-tan(2))", 5);
        row("ResultCaption", {179, 209, 60, 20}, "Result:", 5);
        row("Rectangle11", {241, 209, 155, 22}, skipCaption, 5);
        row("ExpressionResult", {246, 211, 145, 18}, "", 5);
        row("ClearExpressionButton", {402, 209, 80, 20}, "Clear", 5);
    }
    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, tabPage);
        QFETCH(int, fractionPage);

        QWidget* c = control(name);
        QVERIFY2(c, qPrintable(name));
        QCOMPARE(c->objectName(), name);
        // Window coordinates, whatever layer holds the control.
        QCOMPARE(QRect(c->mapTo(window->centralWidget(), QPoint(0, 0)), c->size()), geometry);
        QCOMPARE(c->geometry(), geometry);
        // Rows marked with the sentinel skip only the caption; position and pages are still
        // checked.
        if (caption != QString::fromUtf8(skipCaption))
            QCOMPARE(captionOf(c), caption);
        QCOMPARE(tabPageOf(c), tabPage);
        QCOMPARE(fractionPageOf(c), fractionPage);
    }

    void namedMembersAreTheNamedControls()
    {
        QCOMPARE(window->Button7, control("Button7"));
        QCOMPARE(window->ButtonClear, control("ButtonClear"));
        QCOMPARE(window->MemoryLabel(10), control("MemoryLabel(10)"));
        QCOMPARE(window->MemoryLabel(1), control("MemoryLabel(1)"));
        QCOMPARE(window->UnitsRadio(1), control("UnitsRadio(1)"));
        QCOMPARE(window->main, control("main"));
        QCOMPARE(window->dec, control("dec"));
        QCOMPARE(window->StorageMenu, control("StorageMenu"));
        QCOMPARE(window->ToggleTrigButtonsTimer->objectName(), QString("ToggleTrigButtonsTimer"));
        // The counts catch keys built with the wrong class, as does the storage key being a plain
        // BevelButton.
        QCOMPARE(window->findChildren<CalcBevelButton*>().size(), 51);
        QCOMPARE(window->findChildren<NumberOnlyEditField*>().size(), 10);
        QVERIFY(!qobject_cast<CalcBevelButton*>(window->StoragePlusButton));
    }

    // Keys are typed on the keyboard; only the Prob key, which has no key of
    // its own, is reached by Tab.
    void keysOpenWithTheirBevelAndTakeNoFocusButProb()
    {
        for (CalcBevelButton* key : window->findChildren<CalcBevelButton*>()) {
            // The same six names as the bevel data test get bevel 1; every other CalcBevelButton
            // gets 3.
            const bool normal = QStringList{"ButtonClear", "ButtonClearEntry", "ButtonFactorial",
                                            "CombinationsButton", "PermutationsButton", "ProbabilityButton"}
                                    .contains(key->objectName());
            QCOMPARE(key->bevel(), normal ? 1 : 3);
            QCOMPARE(key->focusPolicy(), key == window->ProbabilityButton ? Qt::TabFocus : Qt::NoFocus);
            QVERIFY(!key->isCheckable());
        }
        // The memory keys use bevel 0, a teal face and a white caption, and also take no focus.
        for (BevelButton* key : {window->StoragePlusButton, window->StorageMinusButton, window->StorageRecallButton,
                                 window->StorageClearButton}) {
            QCOMPARE(key->bevel(), 0);
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
            QCOMPARE(key->faceColor(), QColor(0, 128, 128));
            QCOMPARE(key->captionColor(), QColor(255, 255, 255));
        }
        QCOMPARE(window->ButtonClear->faceColor(), QColor(255, 0, 0));
        QCOMPARE(window->ButtonClear->captionColor(), QColor(255, 255, 255));
        QCOMPARE(window->ButtonClearEntry->faceColor(), QColor(255, 255, 102));
        // Keys without a set colour report none rather than a default colour.
        QVERIFY(!window->Button7->hasFaceColor());
    }

    // The Math tab's keys that show a picture: the root signs, the powers,
    // log base n and pi.
    QList<CalcBevelButton*> keysWithPictures() const
    {
        QList<CalcBevelButton*> keys;
        for (CalcBevelButton* key : window->findChildren<CalcBevelButton*>())
            if (!key->picture().isNull())
                keys << key;
        return keys;
    }

    // The key drawn into an image at the given screen scale.
    static QImage rendered(QWidget* key, qreal scale)
    {
        // The image is allocated in device pixels and told its ratio, so render paints in logical
        // coordinates. For example, a 47x24 key at scale 2 becomes 94x48 pixels. The white fill
        // makes untouched pixels read as background.
        QImage image((QSizeF(key->size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        key->render(&image);
        return image;
    }

    // A caption and the picture beside it (the n of log base n, the 2 of x
    // squared) do not run into each other; pi shows its picture alone.
    void captionsStayClearOfTheKeysPictures()
    {
        const QList<CalcBevelButton*> keys = keysWithPictures();
        // Ten keys carry a picture, pi included.
        QCOMPARE(keys.size(), 10);
        for (CalcBevelButton* key : keys) {
            const QString caption = key->text();
            const QImage withCaption = rendered(key, 1);
            // Renders once with the caption and once without, then restores the text so later
            // tests see the original key.
            key->setText(QString());
            const QImage withoutCaption = rendered(key, 1);
            key->setText(caption);
            // With PictureAsCaption the picture replaces the caption, so the text must not change
            // a single pixel.
            if (key->picturePlacement() == BevelButton::PictureAsCaption) {
                QVERIFY2(withCaption == withoutCaption, qPrintable(key->objectName() + " draws its caption too"));
                continue;
            }
            const QRect picture = key->pictureRect();
            QVERIFY(key->rect().contains(picture));
            // A column of space stays between them.
            const QRect clear = picture.adjusted(-1, 0, 0, 0);
            QVERIFY2(withCaption.copy(clear) == withoutCaption.copy(clear),
                     qPrintable(key->objectName() + ": the caption runs into the picture"));
        }
        QCOMPARE(window->Buttonpi->text(), "\u03C0");
        QCOMPARE(window->Buttonpi->picturePlacement(), BevelButton::PictureAsCaption);
    }

    // On a screen scaled by 2 a picture enlarged from its shown pixels would
    // be drawn in blocks of 2 x 2 device pixels.
    void keyPicturesAreDrawnWithTheScreensPixels()
    {
        for (CalcBevelButton* key : keysWithPictures()) {
            const QImage image = rendered(key, 2);
            const QRect picture = key->pictureRect();
            // A pixel counts as ink when its grey level is below 128.
            const auto ink = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
            bool finerThanBlocks = false;
            // Steps through the picture two device pixels at a time, testing each 2x2 block. Any
            // block with mixed ink shows detail finer than a logical pixel. The bounds are
            // inclusive, so x+1 and y+1 stay inside the rectangle.
            for (int y = 2 * picture.top(); y < 2 * picture.bottom(); y += 2)
                for (int x = 2 * picture.left(); x < 2 * picture.right(); x += 2) {
                    const bool corner = ink(x, y);
                    if (ink(x + 1, y) != corner || ink(x, y + 1) != corner || ink(x + 1, y + 1) != corner)
                        finerThanBlocks = true;
                }
            QVERIFY2(finerThanBlocks, qPrintable(key->objectName()));
        }
    }

    void clickingAKeyLeavesTheKeyboardFocusWhereItWas()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // 535x290 is the full window, with the tab panel shown.
        window->resize(535, 290);
        // Index 4 is the Expression tab, where ExpressionField lives.
        window->CalcTabSelector->setCurrentIndex(4);
        window->activateWindow();
        window->ExpressionField->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->ExpressionField));
        QTest::mouseClick(window->ButtonClear, Qt::LeftButton);
        // A CalcBevelButton and a memory BevelButton are both clicked; neither may take the focus.
        QTest::mouseClick(window->StoragePlusButton, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->ExpressionField));
    }

    void initialStateAfterBuilding()
    {
        QVERIFY(window->MessageText->isHidden());
        for (int i = 1; i <= 10; ++i)
            QVERIFY(window->MemoryLabel(i)->isHidden());
        QVERIFY(window->StorageMenu->isHidden());
        // The bank list starts at or below y 290, outside the full-size window.
        QVERIFY(window->StorageMenu->y() >= 290);
        QVERIFY(!window->ToggleTrigButtonsTimer->isActive());
        QCOMPARE(window->ToggleTrigButtonsTimer->interval(), 500);
        QVERIFY(!window->ToggleTrigButtonsTimer->isSingleShot());
        QVERIFY(!window->StartupMessageTimer->isActive());
        QCOMPARE(window->StartupMessageTimer->interval(), 100);
        QVERIFY(window->StartupMessageTimer->isSingleShot());
        QVERIFY(window->UnitsRadio(0)->isChecked());
        QVERIFY(!window->UnitsRadio(1)->isChecked());
        QCOMPARE(window->CalcTabSelector->count(), 5);
        QCOMPARE(window->CalcTabSelector->tabText(3), QString("Fractions"));
        QCOMPARE(window->FractionPagePanel->currentIndex(), 0);
        QCOMPARE(window->windowTitle(), QString("Tallymoor"));
        QVERIFY(window->ResultWhole->isReadOnly());
        QVERIFY(window->bnum->isReadOnly());
        QVERIFY(!window->whole1->isReadOnly());
        QVERIFY(window->StatsEditField->isReadOnly());
        QVERIFY(window->PopupMenu3->font().bold());
        QCOMPARE(window->CurrencyConversionInfo->font().pixelSize(), 11);
        QCOMPARE(window->Buttonpi->font().pixelSize(), 16);
        QVERIFY(window->ButtonSquared->font().italic());
    }

    void whiteFieldsHaveAOnePixelGreyBorder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("border");
        QTest::newRow("display, rounded") << "DisplayBackground" << QColor(153, 153, 153);
        QTest::newRow("conversion result") << "ConversionResultBG" << QColor(204, 204, 204);
        QTest::newRow("expression result") << "Rectangle11" << QColor(204, 204, 204);
    }

    void whiteFieldsHaveAOnePixelGreyBorder()
    {
        QFETCH(QString, name);
        QFETCH(QColor, border);
        const QImage image = control(name)->grab().toImage();
        // Samples the midpoint of each edge for the border colour, then one pixel inside the left
        // edge and the centre for white, so the border is exactly one pixel wide.
        const int middle = image.height() / 2;
        for (const QPoint edge : {QPoint(0, middle), QPoint(image.width() - 1, middle), QPoint(image.width() / 2, 0),
                                  QPoint(image.width() / 2, image.height() - 1)})
            QCOMPARE(image.pixelColor(edge), border);
        QCOMPARE(image.pixelColor(1, middle), QColor(Qt::white));
        QCOMPARE(image.pixelColor(image.width() / 2, middle), QColor(Qt::white));
    }

    void bankListRowsReadBankAndZeroAndEndWhereThePointerTrackingExpectsThem()
    {
        QCOMPARE(window->StorageMenu->count(), 10);
        // Each row reads the bank, a colon, padding spaces and the value 0; bank M comes last.
        QCOMPARE(window->StorageMenu->item(0)->text(), QString("1:             0"));
        QCOMPARE(window->StorageMenu->item(8)->text(), QString("9:             0"));
        QCOMPARE(window->StorageMenu->item(9)->text(), QString("M:             0"));
        window->StorageMenu->show();
        // Each entry is the first y of the next row in list coordinates. The first two rows are 12
        // pixels tall and the rest 11, so y 34 lies in row 2 and y 35 in row 3.
        const int ends[] = {12, 24, 35, 46, 57, 68, 79, 90, 101};
        QWidget* viewport = window->StorageMenu->viewport();
        for (int row = 0; row < 9; ++row) {
            // indexAt takes viewport coordinates, so the list point is mapped into the viewport
            // first.
            const QPoint above = viewport->mapFrom(window->StorageMenu, QPoint(20, ends[row] - 1));
            const QPoint below = viewport->mapFrom(window->StorageMenu, QPoint(20, ends[row]));
            QCOMPARE(window->StorageMenu->indexAt(above).row(), row);
            QCOMPARE(window->StorageMenu->indexAt(below).row(), row + 1);
        }
    }

    void pointerOverTheBankListReportsListCoordinates_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");
        QTest::newRow("top row") << 5 << 0;
        QTest::newRow("first pixel of row 2") << 12 << 1;
        QTest::newRow("last pixel of row 3") << 34 << 2;
        QTest::newRow("first pixel of row 4") << 35 << 3;
        QTest::newRow("bank M") << 105 << 9;
    }
    void pointerOverTheBankListReportsListCoordinates()
    {
        QFETCH(int, y);
        QFETCH(int, row);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->resize(535, 290);
        // Moves the list inside the window so the pointer can reach it.
        window->StorageMenu->move(20, 60);
        window->StorageMenu->show();
        QWidget* viewport = window->StorageMenu->viewport();
        QTest::mouseMove(viewport, viewport->mapFrom(window->StorageMenu, QPoint(30, y)));
        // QTRY because hovering selects the row through events processed after the move.
        QTRY_VERIFY(window->StorageMenu->item(row)->isSelected());
        // Hovering keeps exactly one row selected.
        QCOMPARE(window->StorageMenu->selectedItems().size(), 1);
    }

    void popUpMenusHoldTheirItems()
    {
        QCOMPARE(itemsOf(window->PopupMenu3), (QStringList{"+", "\u2013", "x", "\u00F7"}));
        QCOMPARE(itemsOf(window->ComputePopUp), (QStringList{"Descriptives", "ANOVA", "t-test"}));
        // Sample numbers run 1 to 10.
        QCOMPARE(window->CellNumberPopUp->count(), 10);
        QCOMPARE(window->CellNumberPopUp->itemText(9), QString("10"));
        QCOMPARE(itemsOf(window->ConversionCategoryPopup),
                 (QStringList{"Area", "Currency", "Distance/Length", "Energy", "Power", "Mass/Weight", "Pressure",
                              "Temperature", "Time", "Velocity", "Volume"}));
        // The conversion unit lists start empty until a category fills them.
        QCOMPARE(window->ConversionFromPopup->count(), 0);
        QCOMPARE(window->ConversionToPopup->count(), 0);
        QCOMPARE(window->FunctionPopUp->count(), 18);
        QCOMPARE(window->FunctionPopUp->itemText(5), QString("Atan2 [y, x] - arctangent of point x, y"));
        QCOMPARE(window->FunctionPopUp->itemText(17), QString("Tan(val) - tangent of value"));
        QCOMPARE(itemsOf(window->PopupMenu1), (QStringList{"Fraction Calculator", "Convert Fraction to Decimal",
                                                           "Convert Decimal to Fraction"}));
    }

    void pageControlsShowOnlyWithTheirTabAndPage_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("fractionPage");
        QTest::newRow("Math") << 0 << 0;
        QTest::newRow("Convert") << 1 << 0;
        QTest::newRow("Stats") << 2 << 0;
        QTest::newRow("Fractions, calculator") << 3 << 0;
        QTest::newRow("Fractions, fraction to decimal") << 3 << 1;
        QTest::newRow("Fractions, decimal to fraction") << 3 << 2;
        QTest::newRow("Expression") << 4 << 0;
    }
    void pageControlsShowOnlyWithTheirTabAndPage()
    {
        QFETCH(int, tab);
        QFETCH(int, fractionPage);
        // Only a tab change is made here, without calling UpdatePageVisibility, so switching tabs
        // alone must update which controls show.
        window->resize(535, 290);
        window->CalcTabSelector->setCurrentIndex(tab);
        window->FractionPagePanel->setCurrentIndex(fractionPage);
        QWidget* content = window->centralWidget();
        const QList<QWidget*> controls = content->findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* c : controls) {
            const int page = tabPageOf(c);
            // Skips controls outside the tabs, unnamed widgets, the page containers themselves
            // (names containing "Page"), Qt's internal children, and the Fractions layers, which
            // are direct children of FractionPagePanel.
            if (page == 0 || c->objectName().isEmpty() || c->objectName().contains("Page") ||
                c->objectName().startsWith("qt_") || c->parentWidget() == window->FractionPagePanel)
                continue;
            const int fp = fractionPageOf(c);
            // Tab indices start at 0 and page numbers at 1, so tab 3 shows page 4. Fractions
            // controls must also sit on the current layer, unless they lie on no layer.
            const bool expected = page == tab + 1 && (fp < 0 || fp == fractionPage);
            QVERIFY2(shownInWindow(c, content) == expected, qPrintable(c->objectName()));
            ++checked;
        }
        // A lower bound so a filter that skipped everything cannot pass.
        QVERIFY(checked > 100);
        QVERIFY(shownInWindow(window->CalcTabSelector, content));
    }

    void simpleModeHidesTheTabPanelAndItsPages()
    {
        window->CalcTabSelector->setCurrentIndex(4);
        // 171x272 is the narrow keypad-only size, and UpdatePageVisibility is called explicitly
        // after each resize.
        window->resize(171, 272);
        window->UpdatePageVisibility();
        QWidget* content = window->centralWidget();
        QVERIFY(!shownInWindow(window->CalcTabSelector, content));
        QVERIFY(!shownInWindow(window->ExpressionField, content));
        QVERIFY(shownInWindow(window->Button7, content));
        window->resize(535, 290);
        window->UpdatePageVisibility();
        QVERIFY(shownInWindow(window->CalcTabSelector, content));
        QVERIFY(shownInWindow(window->ExpressionField, content));
    }

    void aControlHiddenByItsOwnerStaysHiddenAcrossTabChanges()
    {
        window->resize(535, 290);
        window->CalcTabSelector->setCurrentIndex(1);
        // Hidden directly by its owner; switching away and back must not show it again.
        window->UpdateCurrencyButton->hide();
        window->CalcTabSelector->setCurrentIndex(0);
        window->CalcTabSelector->setCurrentIndex(1);
        QVERIFY(window->UpdateCurrencyButton->isHidden());
        QVERIFY(shownInWindow(window->ConversionUpdateNowButton, window->centralWidget()));
    }

    void pushChangesNoCalculatorState()
    {
        // Sets calculator state that Push must not change.
        window->Result = 42;
        window->Display->setText("42.");
        window->StringResult = "42";
        // Push only animates the key, so the digit and clear actions never run.
        window->Button7->Push();
        window->ButtonClear->Push();
        QCOMPARE(window->Result, 42.0);
        QCOMPARE(window->Display->text(), QString("42."));
        QCOMPARE(window->StringResult, QString("42"));
        QVERIFY(!window->Button7->isDown());
        QVERIFY(!window->ButtonClear->isDown());
    }

    void theLinkGetsAReleaseOnlyAfterAPressItTook()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->resize(535, 290);
        const QColor grey(102, 102, 102);
        QCOMPARE(window->FennwickURL->palette().color(QPalette::WindowText), grey);

        // A plain click neither recolours the link nor opens an address.
        QTest::mouseClick(window->FennwickURL, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window->FennwickURL->palette().color(QPalette::WindowText), grey);
        QVERIFY(fake->urls.isEmpty());

        // The modifier state comes from the fake; the mouse events below carry none themselves.
        fake->modifiers = Qt::ControlModifier;
        QTest::mousePress(window->FennwickURL, Qt::LeftButton, {}, QPoint(5, 5));
        // With Control held, the press turns the caption blue and the release sets a dark teal and
        // opens one address.
        QCOMPARE(window->FennwickURL->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QTest::mouseRelease(window->FennwickURL, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window->FennwickURL->palette().color(QPalette::WindowText), QColor(0, 102, 102));
        QCOMPARE(fake->urls.size(), 1);
    }

    // The link's caption shows whole in its box whatever the maker's host,
    // from the first time it is drawn.
    void linkCaptionFitsItsBox_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("placeholder host") << WebAddresses::DefaultMakerHost;
        QTest::newRow("short host") << "www.example.cc";
        QTest::newRow("host with a port") << "www.fennwicksoftware.example:65535";
    }
    void linkCaptionFitsItsBox()
    {
        QFETCH(QString, host);
        // Set before building so the caption comes from this host, then reset at once so later
        // windows use the default.
        WebAddresses::SetMakerHost(host);
        CalcWindow built;
        WebAddresses::SetMakerHost(WebAddresses::DefaultMakerHost);
        QLabel* link = built.FennwickURL;
        QCOMPARE(link->text(), host);
        // Forces a first paint, so any fitting done at draw time has happened before the font is
        // measured.
        link->grab();
        QVERIFY(link->font().pixelSize() <= 11);
        const int width = QFontMetrics(link->font()).horizontalAdvance(link->text());
        // The full text measured in the label's final font must fit its width.
        QVERIFY2(width <= link->width(), qPrintable(QString::number(width)));
    }

    // The exponent stands above the digits of the display, not beside their middle.
    void exponentLabelIsTopAligned()
    {
        QVERIFY(window->ExponentText->alignment() & Qt::AlignTop);
        QVERIFY(window->ExponentText->alignment() & Qt::AlignRight);
    }

    void helpTagsAreSetAndEmptiedAllTogether()
    {
        // Turns help tags on, then spot-checks exact texts, including the double space inside the
        // combinations text.
        window->HelpTagsEnabled(true);
        QCOMPARE(window->ButtonClear->toolTip(),
                 QString("Clear. Keyboard equivalent: [C] or [ESC] or [clear]. Press this button to clear the current "
                         "calculation and start over."));
        QCOMPARE(window->ButtonTenToTheX->toolTip(),
                 QString("Inverse Base 10 Logarithm. Keyboard equivalent: [i]. Use this button to obtain the inverse "
                         "base 10 logarithm of a value. "));
        QCOMPARE(window->CombinationsButton->toolTip(),
                 QString("Combinations. Keyboard equivalent: [Ctrl]+[5].  Use this button to obtain the number of "
                         "combinations of n items taken k at a time."));
        QCOMPARE(window->UnitsRadio(1)->toolTip(),
                 QString("Degrees. Select this option to use degree units for trigonometric calculations."));

        QWidget* content = window->centralWidget();
        QMap<QString, QString> on;
        for (QWidget* c : content->findChildren<QWidget*>())
            if (!c->toolTip().isEmpty())
                on.insert(c->objectName(), c->toolTip());
        // 72 controls carry a tag; the listed ones must carry none.
        QCOMPARE(on.size(), 72);
        for (const char* none : {"Display", "CalcTabSelector", "TrigGroupBox", "whole1", "PopupMenu1",
                                 "StatsEditField", "ComputePopUp", "GroupBox7", "CellNumberLabel"})
            QVERIFY2(!on.contains(none), none);

        // Turning tags off must empty every tooltip, not just those that had one.
        window->HelpTagsEnabled(false);
        for (QWidget* c : content->findChildren<QWidget*>())
            QVERIFY2(c->toolTip().isEmpty(), qPrintable(c->objectName()));

        // Turning them back on restores exactly the same texts.
        window->HelpTagsEnabled(true);
        for (auto it = on.cbegin(); it != on.cend(); ++it)
            QCOMPARE(control(it.key())->toolTip(), it.value());
    }

    // The keys as this desktop names them. Window managers may take Alt with a
    // click to move the window, so the clicks that clear everything take Shift too.
    void helpTagsNameTheKeysOfThisDesktop()
    {
        window->HelpTagsEnabled(true);
        for (QWidget* c : window->centralWidget()->findChildren<QWidget*>()) {
            // No tag may use another desktop's key names.
            for (const char* key : {"[Option]", "[Control]"})
                QVERIFY2(!c->toolTip().contains(key, Qt::CaseInsensitive),
                         qPrintable(c->objectName() + ": " + c->toolTip()));
        }
        // Tags name the keys as this desktop does, with [Alt] and [Ctrl].
        QVERIFY(window->ButtonSine->toolTip().startsWith("Sine. Keyboard equivalent: [Alt]+[S]. "));
        QVERIFY(window->ButtonSine->toolTip().contains("Hold down the [Ctrl] key while clicking"));
        QVERIFY(window->StorageClearButton->toolTip().endsWith(
            "Hold down the [Alt] or [Shift] key while clicking to clear all memory banks."));
        QVERIFY(window->ButtonStatsDel->toolTip().endsWith(
            "Hold down the [Alt] or [Shift] key while clicking, or press [Alt]+[D] to remove all values from the "
            "selected sample."));
    }
};

QTEST_MAIN(TestCalcWindowLayout)
#include "tst_calcwindowlayout.moc"
