// Without the expression library's module (this test runs from a folder that
// has none beside it) no expression can be evaluated: the Expression tab says
// so in place of a result, and everything that needs no evaluation still works.
#include "engine/CalculatorEngine.h"
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"
#include "support/MappedFiles.h"
#include "support/TestWindows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

// Runs the expression engine and the Expression tab without the evaluator library beside the
// executable; each test checks that the library stays unmapped afterwards.
class TestExpressionModuleMissing : public QObject {
    Q_OBJECT
    QTemporaryDir prefsDir;
    // A single fake serves every test in this class, unlike the per-test fakes elsewhere.
    FakePlatform fake;

    // Builds a fresh engine whose callbacks append tagged strings to events; events outlives the
    // engine because it is declared first, so the captured reference stays valid for the whole
    // run.
    static QStringList run(const QString& source, bool withUnavailable)
    {
        QStringList events;
        CalculatorEngine engine;
        engine.Print = [&](const QString& text) { events << "print " + text; };
        engine.CompilerError = [&](int, int, const QString& message) { events << "compile error " + message; };
        engine.RuntimeError = [&](int, const QString&) { events << "runtime error"; };
        // Without an Unavailable handler, the library's absence is reported through CompilerError,
        // as the second data row expects.
        if (withUnavailable)
            engine.Unavailable = [&](const QString& message) { events << "unavailable " + message; };
        engine.Source = source;
        engine.Run();
        return events;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prefsDir.isValid());
        fake.prefsFolder = prefsDir.path();
    }

    void theInterpreterReportsItsLibraryMissing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("withUnavailable");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("an expression")
            << "Print Str(1+2)" << true << QStringList{"unavailable Evaluator not installed"};
        QTest::newRow("no handler for it: a compile error")
            << "Print Str(1+2)" << false << QStringList{"compile error Evaluator not installed"};
        // An empty Str( ) fails on syntax before any evaluation is needed, so it does not report
        // the library's absence.
        QTest::newRow("an empty expression needs no library")
            << "Print Str( )" << true << QStringList{"compile error Syntax error"};
        QTest::newRow("another statement needs no library")
            << "Beep" << true << QStringList{"compile error Syntax error"};
    }
    void theInterpreterReportsItsLibraryMissing()
    {
        QFETCH(QString, source);
        QFETCH(bool, withUnavailable);
        QFETCH(QStringList, events);
        QCOMPARE(run(source, withUnavailable), events);
        QVERIFY(!Mapped("libmuparser"));
    }

    void theExpressionTabShowsTheErrorInPlaceOfTheResult()
    {
        CalcWindow window;
        // The click on the viewport below empties the field's placeholder before typing.
        QVERIFY(OpenWithoutStartupTasks(window, 4));
        QPlainTextEdit* field = window.ExpressionField;
        QLabel* result = window.ExpressionResult;
        QTRY_VERIFY(field->isVisible());
        QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(result->text(), QString());

        QTest::keyClicks(field, "2*3");
        QCOMPARE(result->text(), QStringLiteral("Evaluator not installed"));
        // The message must fit the label's content width, so it is not cut off.
        QVERIFY2(result->fontMetrics().horizontalAdvance(result->text()) <= result->contentsRect().width(),
                 "the message shows whole");
        // The absence is reported only in the label: no dialog message and no speech.
        QVERIFY(fake.messages.isEmpty());
        QVERIFY(fake.spoken.isEmpty());

        // Still checked without the library.
        QTest::keyClicks(field, "+(");
        QCOMPARE(result->text(), QStringLiteral("Parentheses don't match"));

        // The message is not a value to take.
        QTest::keyClick(field, Qt::Key_Backspace);
        // 42 is a marker value; it is still there after the click, so the message text was not
        // taken as a number.
        window.Result = 42;
        QTest::mouseClick(result, Qt::LeftButton);
        QCOMPARE(window.Result, 42.0);

        // Cleared: no expression, no message.
        QTest::mouseClick(window.ClearExpressionButton, Qt::LeftButton);
        QCOMPARE(result->text(), QString());
        QVERIFY(!Mapped("libmuparser"));
    }
};

QTEST_MAIN(TestExpressionModuleMissing)
#include "tst_expressionmodulemissing.moc"
