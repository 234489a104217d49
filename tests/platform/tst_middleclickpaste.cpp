// A middle click into a multi-line text field pastes the desktop's primary
// selection. With nothing in it, Debian's Qt 6.4 crashes on the button's
// release; the guard takes that release away from every editable multi-line
// field and lets it through when there is something to paste. The offscreen
// platform has no primary selection: the recording platform says whether it
// holds anything, and a watch on the field's viewport sees the release that
// reaches the field.
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "platform/MiddleClickPasteGuard.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <memory>

namespace {

// Counts the mouse-button releases that reach a field's viewport.
class ReleaseWatch : public QObject {
public:
    explicit ReleaseWatch(QWidget* viewport) { viewport->installEventFilter(this); }
    int releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++releases;
        return false;
    }
};

}  // namespace

class TestMiddleClickPaste : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    FakePlatform fake;
    CalcWindow* window = nullptr;
    // A field that no window of the program builds: the guard is the application's.
    std::unique_ptr<QTextEdit> otherField;

    // The multi-line fields of the program by name, each on its window.
    QAbstractScrollArea* field(const QString& name)
    {
        if (name == "other QTextEdit")
            return otherField.get();
        if (name == "TapeEditField") {
            TapeWindow::instance().show();
            return TapeWindow::instance().findChild<QPlainTextEdit*>(name);
        }
        if (name == "DescriptivesEditField") {
            if (!Sheet::Showing(window))
                SheetRegistry::Open("DescriptivesWindow");
            return Sheet::Showing(window) ? Sheet::Showing(window)->findChild<QPlainTextEdit*>(name) : nullptr;
        }
        // The Stats and the Expression tab.
        window->CalcTabSelector->setCurrentIndex(name == "StatsEditField" ? 2 : 4);
        return window->findChild<QAbstractScrollArea*>(name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prefsDir.isValid());
        fake.prefsFolder = prefsDir.path();
        window = &CalcWindow::instance();
        QVERIFY(OpenWithoutStartupTasks(*window, 4));
        otherField = std::make_unique<QTextEdit>();
        otherField->show();
        MiddleClickPasteGuard::install();
    }

    void cleanupTestCase()
    {
        otherField.reset();
        if (TapeWindow* tape = TapeWindow::existing())
            tape->hide();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void middleReleaseReachesAFieldOnlyWithSomethingToPaste_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("selectionFilled");
        QTest::addColumn<bool>("reachesField");
        QTest::newRow("expression field, nothing selected") << "ExpressionField" << Qt::MiddleButton << false << false;
        QTest::newRow("expression field, text selected") << "ExpressionField" << Qt::MiddleButton << true << true;
        QTest::newRow("descriptives field, nothing selected")
            << "DescriptivesEditField" << Qt::MiddleButton << false << false;
        QTest::newRow("descriptives field, text selected")
            << "DescriptivesEditField" << Qt::MiddleButton << true << true;
        QTest::newRow("tape, nothing selected") << "TapeEditField" << Qt::MiddleButton << false << false;
        QTest::newRow("tape, text selected") << "TapeEditField" << Qt::MiddleButton << true << true;
        QTest::newRow("field of no window of ours, nothing selected")
            << "other QTextEdit" << Qt::MiddleButton << false << false;
        // What the toolkit handles safely is left alone.
        QTest::newRow("left button, nothing selected") << "ExpressionField" << Qt::LeftButton << false << true;
        QTest::newRow("read-only values field, nothing selected")
            << "StatsEditField" << Qt::MiddleButton << false << true;
    }
    void middleReleaseReachesAFieldOnlyWithSomethingToPaste()
    {
        QFETCH(QString, name);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, selectionFilled);
        QFETCH(bool, reachesField);
        QAbstractScrollArea* edit = field(name);
        QVERIFY2(edit, qPrintable(name));
        fake.primarySelectionFilled = selectionFilled;

        ReleaseWatch watch(edit->viewport());
        QTest::mouseClick(edit->viewport(), button, {}, edit->viewport()->rect().center());

        QCOMPARE(watch.releases, reachesField ? 1 : 0);
    }
};

QTEST_MAIN(TestMiddleClickPaste)
#include "tst_middleclickpaste.moc"
