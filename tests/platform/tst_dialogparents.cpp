// The program's dialogs (save, message, page setup, print) run a nested event
// loop; a screen reader's press passes their modality, so the window that was
// active when one opened may close and delete itself meanwhile. None of them
// may go down with such a window.
#include "mainwindow/Sheet.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QPageLayout>
#include <QTimer>
#include <QtTest>

class TestDialogParents : public QObject {
    Q_OBJECT

    QtPlatform qt;

    void open(const QString& dialog)
    {
        if (dialog == "save")
            QCOMPARE(qt.saveFileName("Save Tape", QString()), QString());
        else if (dialog == "message")
            qt.messageBox("A message");
        else if (dialog == "page setup") {
            QPageLayout setup;
            QVERIFY(!qt.pageSetup(setup));
        } else if (dialog == "print")
            QCOMPARE(qt.printPages(QPageLayout(), [](const QPageLayout&) { return 1; }, [](QPainter&, int) {}).result,
                     PrintResult::Cancelled);
    }

private slots:
    void aDialogOutlivesTheWindowThatClosesUnderIt_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("sheet");
        for (const char* dialog : {"save", "message", "page setup", "print"}) {
            // The sheet goes at once; the dialog stands over the sheet's window.
            QTest::addRow("%s, sheet closes", dialog) << dialog << true;
            // The window goes once the dialog has ended.
            QTest::addRow("%s, window closes", dialog) << dialog << false;
        }
    }
    void aDialogOutlivesTheWindowThatClosesUnderIt()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, sheet);
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        QPointer<QWidget> closing;
        if (sheet) {
            auto* errorSheet = new Sheet(&owner, "ErrorSheet", 200, 100);
            errorSheet->ShowWithin();
            closing = errorSheet;
        } else {
            closing = new QWidget(nullptr, Qt::Window);
            closing->setAttribute(Qt::WA_DeleteOnClose);
            closing->show();
        }
        QWidget* const expectedParent = sheet ? &owner : closing.data();
        QApplication::setActiveWindow(closing);
        QTRY_COMPARE(QApplication::activeWindow(), closing.data());

        // Closes the window once the dialog shows; a few steps later, when a
        // deletion would have run, cancels the dialog if it is still there.
        QPointer<QDialog> shown;
        QWidget* parent = nullptr;
        bool stayed = false;
        bool windowGoneMeanwhile = false;
        int steps = 0;
        QTimer stepper;
        connect(&stepper, &QTimer::timeout, this, [&] {
            if (!shown) {
                shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (shown) {
                    parent = shown->parentWidget();
                    closing->close();
                }
            } else if (++steps == 3) {
                stepper.stop();
                stayed = shown && shown->isVisible();
                windowGoneMeanwhile = !closing;
                if (shown)
                    shown->reject();
            }
        });
        stepper.start(10);
        open(dialog);
        stepper.stop();

        QCOMPARE(parent, expectedParent);
        QVERIFY(stayed);
        QCOMPARE(windowGoneMeanwhile, sheet);
        QTRY_VERIFY(!closing);
    }
};

QTEST_MAIN(TestDialogParents)
#include "tst_dialogparents.moc"
