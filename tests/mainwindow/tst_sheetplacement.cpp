// Where a sheet stands on its window: hanging from the top of the window's
// content, below the menu bar, centred across it, in either mode.
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "net/DonationRequestWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

// All rows share the one CalcWindow::instance(), so whatever one row leaves behind reaches the
// next. For that reason init puts the mode and the position back before every row, and cleanup
// removes every sheet after it.
class TestSheetPlacement : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    std::unique_ptr<FakePlatform> fake;
    // Points at the singleton and does not own it. cleanupTestCase closes it before the fake
    // platform is released.
    CalcWindow* window = nullptr;

    // The window's content in desktop coordinates: what lies below the menu bar.
    QRect content() const
    {
        const QWidget* bar = window->menuWidget();
        const QRect whole = window->geometry();
        // Moves the top edge down to the bottom of the menu bar, in desktop coordinates. For
        // example, if geometry().top() is 300 and the bar's bottom maps to y 322, the top is moved
        // by 22, so the content starts at 322.
        return whole.adjusted(0, bar->mapToGlobal(QPoint(0, bar->height())).y() - whole.top(), 0, 0);
    }

    static void verifyHangsFrom(const QWidget* sheet, const QRect& on)
    {
        const QRect placed = sheet->frameGeometry();
        // The sheet's frame top must match the content top exactly. The centres may differ by one
        // pixel, because QRect::center rounds halves differently for odd and even widths.
        QCOMPARE(placed.top(), on.top());
        QVERIFY2(qAbs(placed.center().x() - on.center().x()) <= 1,
                 qPrintable(QString("sheet centre %1, window centre %2").arg(placed.center().x()).arg(on.center().x())));
    }

private slots:
    void initTestCase()
    {
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        window = &CalcWindow::instance();
        QVERIFY(OpenWithoutStartupTasks(*window));
    }

    void init()
    {
        // Each row first applies simple mode through ToggleAdvancedFeatures. The advanced rows
        // then apply the flag again with true.
        window->ShowAdvancedFeatures = false;
        window->ToggleAdvancedFeatures();
        // A fixed position gives every row the same starting point for placing its sheet.
        window->move(400, 300);
    }

    void cleanup()
    {
        // Closing does not destroy a sheet, so the deferred deletes are sent as well.
        // processEvents alone does not run deleteLater events.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* sheet = qobject_cast<Sheet*>(widget))
                sheet->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase()
    {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Released last, after the window it serves has closed and its deletes have run.
        fake.reset();
    }

    void sheetHangsFromTheTopOfTheContent_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::function<void()>>("open");
        const std::function<void()> probability = [] { SheetRegistry::Open("ProbabilityWindow"); };
        const std::function<void()> descriptives = [] { SheetRegistry::Open("DescriptivesWindow"); };
        const std::function<void()> donation = [] { DonationRequestWindow::Show(&CalcWindow::instance()); };
        // Built directly rather than through SheetRegistry. This sheet checks the case of a sheet
        // that is taller than the content.
        const std::function<void()> tall = [] {
            (new Sheet(&CalcWindow::instance(), "TallSheet", 140, 700))->ShowWithin();
        };
        // Each of the four openers runs once in each mode, which gives eight rows.
        for (const bool advanced : {false, true}) {
            const char* mode = advanced ? ", advanced" : ", simple";
            QTest::addRow("probability%s", mode) << advanced << "ProbabilityWindow" << probability;
            QTest::addRow("descriptives%s", mode) << advanced << "DescriptivesWindow" << descriptives;
            QTest::addRow("donation reminder%s", mode) << advanced << "DonationRequestWindow" << donation;
            QTest::addRow("taller than the window%s", mode) << advanced << "TallSheet" << tall;
        }
    }
    void sheetHangsFromTheTopOfTheContent()
    {
        QFETCH(bool, advanced);
        QFETCH(QString, name);
        QFETCH(std::function<void()>, open);
        if (advanced) {
            window->ShowAdvancedFeatures = true;
            window->ToggleAdvancedFeatures();
        }
        // Without a visible bar of some height, content() would equal geometry(). A sheet at the
        // window top could then not be told apart from one hanging below the bar.
        QVERIFY(window->menuWidget()->isVisible());
        QVERIFY(window->menuWidget()->height() > 0);

        open();
        Sheet* sheet = Sheet::Showing(window);
        QVERIFY(sheet);
        // Checks that the opener produced the sheet the row names, and not some other sheet
        // already showing.
        QCOMPARE(sheet->objectName(), name);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        verifyHangsFrom(sheet, content());
        // A sheet taller than the window reaches below it, never above.
        if (sheet->frameGeometry().height() > content().height())
            QVERIFY(sheet->frameGeometry().bottom() > window->frameGeometry().bottom());
    }

    void sheetOverASheetHangsFromThatSheet()
    {
        SheetRegistry::Open("ProbabilityWindow");
        Sheet* under = Sheet::Showing(window);
        QVERIFY(under);
        QVERIFY(QTest::qWaitForWindowExposed(under));
        auto* over = new Sheet(window, "OverSheet", 200, 80);
        over->ShowAtOnce(under);
        QVERIFY(QTest::qWaitForWindowExposed(over));
        // The sheet on top hangs from the under sheet's geometry, not from the window's content.
        verifyHangsFrom(over, under->geometry());
    }
};

QTEST_MAIN(TestSheetPlacement)
#include "tst_sheetplacement.moc"
