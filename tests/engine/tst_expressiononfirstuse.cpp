// The expression library loads with the first expression evaluated, not
// before: a run that shows every tab, empties the Expression tab's field and
// inserts a function template but never evaluates an expression never maps it.
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"
#include "support/MappedFiles.h"
#include "support/TestWindows.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

class TestExpressionOnFirstUse : public QObject {
    Q_OBJECT
    QTemporaryDir prefsDir;
    FakePlatform fake;

private slots:
    void initTestCase()
    {
        QVERIFY(prefsDir.isValid());
        fake.prefsFolder = prefsDir.path();
    }

    void theFirstExpressionMapsTheLibrary()
    {
        CalcWindow window;
        QVERIFY(OpenWithoutStartupTasks(window, 0));
        for (int tab = 1; tab < window.CalcTabSelector->count(); ++tab) {
            window.CalcTabSelector->setCurrentIndex(tab);
            QTest::qWait(20);
        }
        QPlainTextEdit* field = window.ExpressionField;
        QTRY_VERIFY(field->isVisible());
        QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(field->toPlainText(), QString());
        QComboBox* functions = window.FunctionPopUp;
        functions->setCurrentIndex(functions->findText("Sqrt(val) - square root of specified value"));
        QCOMPARE(field->toPlainText(), QStringLiteral("sqrt()"));
        QVERIFY(!Mapped("libmuparser"));
        QVERIFY(!Mapped("tallymoor-expression"));

        QTest::keyClicks(field, "16");
        QCOMPARE(window.ExpressionResult->text(), QStringLiteral("4"));
        QVERIFY(Mapped("tallymoor-expression"));
        QVERIFY(Mapped("libmuparser"));
    }
};

QTEST_MAIN(TestExpressionOnFirstUse)
#include "tst_expressiononfirstuse.moc"
