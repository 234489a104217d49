#include "app/GlobalStuff.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "stats/ANOVAWindow.h"
#include "stats/Anova.h"
#include "stats/DescriptivesWindow.h"
#include "stats/EpsilonErrorWindow.h"
#include "stats/InputErrorWindow.h"
#include "stats/ProbabilityWindow.h"
#include "stats/ProgressBarWindow.h"
#include "stats/StatsErrorWindow.h"
#include "stats/TTest.h"
#include "stats/ttestWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <memory>

// Fails with the controls that do not show their text whole, and why.
#define VERIFY_WHOLE(sheet)                                                                                            \
    do {                                                                                                               \
        const QStringList faults = notWhole(sheet);                                                                    \
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));                                                     \
    } while (false)

// Every caption, label and field of the statistics sheets, filled with the
// widest text it shows, shows that text whole: the font's metrics against
// the room the control's style gives the text, and no control above it.
class TestStatsTextWhole : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<CalcWindow> window;

    // Where a line of text in the font lands in `room` with the alignment.
    static QRect lineRect(const QFontMetrics& metrics, const QString& text, Qt::Alignment alignment, QRect room)
    {
        return QStyle::alignedRect(Qt::LeftToRight, alignment,
                                   QSize(metrics.horizontalAdvance(text), metrics.height()), room);
    }

    // A sibling drawn above the control that hides what it covers.
    static bool hidesWhatItCovers(const QWidget* w)
    {
        return w->autoFillBackground() || qobject_cast<const QAbstractButton*>(w)
            || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
            || qobject_cast<const QAbstractScrollArea*>(w);
    }

    // What hides part of `text` (given in the control's coordinates), or "".
    static QString coveredBy(const QWidget* control, QRect text)
    {
        const QWidget* parent = control->parentWidget();
        const QRect onParent = text.translated(control->pos());
        bool above = false;
        for (const QObject* child : parent->children()) {
            if (child == control) {
                above = true;
                continue;
            }
            const auto* sibling = qobject_cast<const QWidget*>(child);
            if (above && sibling && sibling->isVisible() && hidesWhatItCovers(sibling)
                && sibling->geometry().intersects(onParent))
                return sibling->objectName();
        }
        return {};
    }

    // A line of text, the room its control gives it, and where it is drawn.
    struct Placed {
        QString text;
        QRect room;
        QRect drawn;
    };

    static Placed placed(const QLabel* label)
    {
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        const QString text = label->text();
        if (label->wordWrap())
            return {text, room, metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text)};
        return {text, room, lineRect(metrics, text, label->alignment(), room)};
    }

    static Placed placed(const QAbstractButton* button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        Qt::Alignment alignment = Qt::AlignCenter;
        if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents, alignment = Qt::AlignLeft | Qt::AlignVCenter;
        else if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents, alignment = Qt::AlignLeft | Qt::AlignVCenter;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        return {option.text, room, lineRect(button->fontMetrics(), option.text, alignment, room)};
    }

    static Placed placed(const QGroupBox* box)
    {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = box->alignment();
        const QRect room = box->style()
                               ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box)
                               .intersected(box->rect());
        return {option.text, room, lineRect(box->fontMetrics(), option.text, Qt::AlignLeft | Qt::AlignVCenter, room)};
    }

    static Placed placed(const QLineEdit* field)
    {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->contentsRect();
        option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        // QLineEdit keeps two pixels free on either side of its text.
        const QRect room =
            field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).adjusted(2, 0, -2, 0);
        return {field->text(), room,
                lineRect(field->fontMetrics(), field->text(), Qt::AlignLeft | Qt::AlignVCenter, room)};
    }

    // Why a pop-up menu does not show each of its items whole, or "".
    static QString fault(const QComboBox* popup)
    {
        QStyleOptionComboBox option;
        option.initFrom(popup);
        const QRect room =
            popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
        for (int i = 0; i < popup->count(); ++i) {
            const int width = popup->fontMetrics().horizontalAdvance(popup->itemText(i));
            if (width > room.width())
                return QString("item \"%1\" needs %2 px, has %3").arg(popup->itemText(i)).arg(width).arg(room.width());
        }
        return {};
    }

    // Why a text area does not show every line whole without scrolling, or "".
    static QString fault(const QPlainTextEdit* area)
    {
        const QFontMetrics metrics(area->document()->defaultFont());
        const int margin = int(area->document()->documentMargin());
        const QRect room = area->viewport()->rect().adjusted(margin, margin, -margin, -margin);
        const QStringList lines = area->toPlainText().split('\n');
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) > room.width())
                return QString("line \"%1\" needs %2 px, has %3")
                    .arg(line)
                    .arg(metrics.horizontalAdvance(line))
                    .arg(room.width());
        if (lines.size() * metrics.lineSpacing() > room.height())
            return QString("%1 lines need %2 px, has %3")
                .arg(lines.size())
                .arg(lines.size() * metrics.lineSpacing())
                .arg(room.height());
        return {};
    }

    // Why the control does not show its text whole, or "".
    static QString fault(const QWidget* control)
    {
        Placed line;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            line = placed(label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            line = placed(button);
        else if (const auto* box = qobject_cast<const QGroupBox*>(control))
            line = placed(box);
        else if (const auto* field = qobject_cast<const QLineEdit*>(control))
            line = placed(field);
        else if (const auto* popup = qobject_cast<const QComboBox*>(control))
            return fault(popup);
        else if (const auto* area = qobject_cast<const QPlainTextEdit*>(control))
            return fault(area);
        if (line.text.isEmpty())
            return {};
        if (!line.room.contains(line.drawn) || !control->rect().contains(line.drawn))
            return QString("\"%1\" needs %2 x %3 px at (%4, %5), has %6 x %7 at (%8, %9)")
                .arg(line.text)
                .arg(line.drawn.width())
                .arg(line.drawn.height())
                .arg(line.drawn.x())
                .arg(line.drawn.y())
                .arg(line.room.width())
                .arg(line.room.height())
                .arg(line.room.x())
                .arg(line.room.y());
        if (const QString cover = coveredBy(control, line.drawn); !cover.isEmpty())
            return QString("\"%1\" is partly under %2").arg(line.text, cover);
        return {};
    }

    // The controls of the sheet that do not show their text whole.
    static QStringList notWhole(const QWidget* sheet)
    {
        QStringList faults;
        for (const QWidget* control : sheet->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(sheet))
                continue;
            if (const QString why = fault(control); !why.isEmpty())
                faults << control->objectName() + ": " + why;
        }
        return faults;
    }

    Sheet* showing() { return Sheet::Showing(window.get()); }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Fills samples 1, 2, ... with the lists.
    void fill(const QList<QList<double>>& samples)
    {
        for (int c = 1; c <= 10; ++c)
            window->Samples.Clear(c);
        for (int j = 0; j < samples.size(); ++j)
            for (double x : samples[j])
                QVERIFY(window->Samples.Append(j + 1, x));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = std::make_unique<CalcWindow>();
        QVERIFY(OpenWithoutStartupTasks(*window));
        GlobalStuff::StatsErrorType.clear();
        TapeWindow::instance().TapeOffButton->setChecked(true);
    }

    void cleanup()
    {
        while (Sheet* sheet = showing()) {
            sheet->close();
            settle();
        }
        window.reset();
        settle();
        fake.reset();
    }

    // The widest result: full samples give the most degrees of freedom, and
    // almost no spread within them a t of eight digits.
    void tTestSheet_data()
    {
        QTest::addColumn<bool>("paired");
        QTest::addColumn<QString>("start");
        QTest::newRow("unpaired") << false << "t (508) = ";
        QTest::newRow("paired") << true << "t (254) = ";
    }
    void tTestSheet()
    {
        QFETCH(bool, paired);
        QList<double> a(255, 0.0);
        a[0] = paired ? 1e-5 : 3e-6;
        fill({a, QList<double>(255, 1.0)});
        ttestWindow::instance().ShowWithin();
        auto* sheet = qobject_cast<ttestWindow*>(showing());
        QVERIFY(sheet);
        if (paired)
            click(sheet->PairedButton);
        VERIFY_WHOLE(sheet);
        click(sheet->OKButton);
        QFETCH(QString, start);
        QVERIFY2(sheet->ttestResultText->text().startsWith(start), qPrintable(sheet->ttestResultText->text()));
        QCOMPARE(sheet->ttestResultText->text().section(' ', 3, 3).section('.', 0, 0).size(), 8);
        VERIFY_WHOLE(sheet);
    }

    // Ten full samples and an F of eight digits.
    void anovaSheet()
    {
        QList<QList<double>> samples;
        for (int j = 0; j < 10; ++j)
            samples.append(QList<double>(255, double(j)));
        samples[0][0] = 0.3;
        fill(samples);
        SheetRegistry::Open("ANOVAWindow");
        settle();
        auto* sheet = qobject_cast<ANOVAWindow*>(showing());
        QVERIFY(sheet);
        VERIFY_WHOLE(sheet);
        for (int i = 3; i < 10; ++i)
            click(sheet->SampleNumberCheckBox(i));
        click(sheet->CalculateButton);
        const QString result = sheet->ANOVAResultText->text();
        QVERIFY2(result.startsWith("F (9,2540) = "), qPrintable(result));
        QCOMPARE(sheet->ANOVAResultText->text().section(' ', 3, 3).section('.', 0, 0).size(), 8);
        VERIFY_WHOLE(sheet);
    }

    void probabilitySheet_data()
    {
        QTest::addColumn<QString>("F");
        QTest::addColumn<QString>("dfn");
        QTest::addColumn<QString>("dfd");
        QTest::addColumn<QString>("epsilon");
        QTest::newRow("p below the smallest shown") << "100000" << "5" << "100" << "0.5";
        QTest::newRow("p with eight decimals") << "1" << "2" << "6" << "0.25";
        QTest::newRow("no p") << "1" << "1000000000000000" << "1000000000000000" << "1";
    }
    void probabilitySheet()
    {
        QFETCH(QString, F);
        QFETCH(QString, dfn);
        QFETCH(QString, dfd);
        QFETCH(QString, epsilon);
        SheetRegistry::Open("ProbabilityWindow");
        settle();
        auto* sheet = qobject_cast<ProbabilityWindow*>(showing());
        QVERIFY(sheet);
        VERIFY_WHOLE(sheet);
        QTest::keyClicks(sheet->FInputField, F);
        QTest::keyClicks(sheet->dfnInputField, dfn);
        QTest::keyClicks(sheet->dfdInputField, dfd);
        click(sheet->EpsilonCheckBox);
        QTest::keyClicks(sheet->EpsilonInputField, epsilon);
        click(sheet->CalculateButton);
        QVERIFY(!sheet->ProbabilityOutput->text().isEmpty());
        QVERIFY(!sheet->AdjustedProbabilityOutput->text().isEmpty());
        VERIFY_WHOLE(sheet);
    }

    // Values whose plain texts are among the longest, on every line of the report.
    void descriptivesSheet()
    {
        QList<double> values;
        for (int i = 0; i < 255; ++i)
            values.append(-(1 + i * 0.012345678901234567) * 1.2345678901234567e-150);
        fill({values});
        SheetRegistry::Open("DescriptivesWindow");
        settle();
        auto* sheet = qobject_cast<DescriptivesWindow*>(showing());
        QVERIFY(sheet);
        QCOMPARE(sheet->Report().count('\r'), 9);
        VERIFY_WHOLE(sheet);
    }

    void progressSheet()
    {
        auto* sheet = new ProgressBarWindow(window.get());
        sheet->ShowWithin();
        QVERIFY(sheet->isVisible());
        VERIFY_WHOLE(sheet);
    }

    void statsErrorSheet_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("two samples for a t-test") << TTest::Message(TTest::Error::NotTwoSamples);
        QTest::newRow("samples without values") << TTest::Message(TTest::Error::EmptySample);
        QTest::newRow("paired sizes") << TTest::Message(TTest::Error::UnequalSizes);
        QTest::newRow("three or more samples") << Anova::TooFewSamplesMessage;
        QTest::newRow("repeated measures sizes") << Anova::UnequalSizesMessage;
    }
    void statsErrorSheet()
    {
        QFETCH(QString, message);
        StatsErrorWindow& sheet = StatsErrorWindow::instance();
        sheet.ErrorText->setText(message);
        sheet.ShowWithin();
        settle();
        QCOMPARE(showing(), &sheet);
        VERIFY_WHOLE(&sheet);
    }

    void probabilityErrorSheets()
    {
        SheetRegistry::Open("ProbabilityWindow");
        settle();
        auto* probability = qobject_cast<ProbabilityWindow*>(showing());
        QVERIFY(probability);
        InputErrorWindow& input = InputErrorWindow::instance();
        input.ShowAtOnce(probability);
        QVERIFY(QTest::qWaitForWindowExposed(&input));
        VERIFY_WHOLE(&input);
        input.close();
        settle();

        EpsilonErrorWindow& epsilon = EpsilonErrorWindow::instance();
        epsilon.ShowAtOnce(probability);
        QVERIFY(QTest::qWaitForWindowExposed(&epsilon));
        VERIFY_WHOLE(&epsilon);
        epsilon.close();
        settle();
    }
};

QTEST_MAIN(TestStatsTextWhole)
#include "tst_statstextwhole.moc"
