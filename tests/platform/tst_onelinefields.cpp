// Every one-line field that the user can type into takes a paste or a drop
// only whole, answers a drop from another program as a copy, and refuses what
// it would not take already while the drag moves over it: the program a drag
// comes from acts on that answer, and deletes its text after a move.
#include "app/TallymoorApp.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "prefs/PreferencesWindow.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <algorithm>

namespace {

// One field of each kind: a Fractions number field, a field of the
// probability window, a text field of the preferences and a Constants field,
// with the most characters each holds.
const struct {
    const char* name;
    int holds;
} oneLineFields[] = {
    {"numtop1", 32767},
    {"FInputField", 32767},
    {"ServerEditFIeld", 32767},
    {"ConstantValueEditField", 255},
};

enum class Road { CtrlV, ShiftInsert, ContextMenu };

// What a drag's target answered: Qt::IgnoreAction where it did not take it.
Qt::DropAction answer(const QDropEvent& event)
{
    return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
}

// Drags the data over the field from another program, which offers `actions`
// and proposes a move, and drops it: the answers to the move and to the drop.
std::pair<Qt::DropAction, Qt::DropAction> dragAndDrop(QLineEdit* field, const QMimeData* data, Qt::DropActions actions)
{
    const QPoint at(5, 5);
    // Shift asks for a move, as a drag from an editable field proposes by itself.
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(field, &enter);
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::ShiftModifier);
    move.setAccepted(enter.isAccepted());
    QCoreApplication::sendEvent(field, &move);
    QDropEvent dropped(QPointF(at), actions, data, Qt::LeftButton, Qt::ShiftModifier);
    dropped.setAccepted(false);
    QCoreApplication::sendEvent(field, &dropped);
    return {answer(move), answer(dropped)};
}

}  // namespace

Q_DECLARE_METATYPE(Road)

class TestOneLineFields : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    FakePlatform fake;
    CalcWindow* window = nullptr;

    // The field by name, on its window, shown and empty.
    QLineEdit* field(const QString& name)
    {
        QWidget* holder = window;
        if (name == "FInputField") {
            if (!Sheet::Showing(window))
                SheetRegistry::Open("ProbabilityWindow");
            holder = Sheet::Showing(window);
        } else if (name == "ServerEditFIeld" || name == "ConstantValueEditField") {
            if (!PreferencesWindow::existing()) {
                App()._MenuCustomize_Action();
                QCoreApplication::processEvents();
            }
            holder = PreferencesWindow::existing();
            if (!holder)
                return nullptr;
            // The proxy's fields take text while a proxy is used.
            holder->findChild<QGroupBox*>("ProxyGroupBox")->setEnabled(true);
        } else {
            if (Sheet* sheet = Sheet::Showing(window))
                sheet->close();
            window->CalcTabSelector->setCurrentIndex(3);
        }
        auto* found = holder ? holder->findChild<QLineEdit*>(name) : nullptr;
        if (found)
            found->clear();
        return found;
    }

    // Puts the text on the clipboard and pastes it into the field by the
    // road, in place of the field's whole text when `selected`, else at its end.
    static void paste(QLineEdit* field, Road road, const QString& text, bool selected)
    {
        QGuiApplication::clipboard()->setText(text);
        QWidget* window = field->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        field->setFocus();
        if (selected)
            field->selectAll();
        else
            field->end(false);
        switch (road) {
        case Road::CtrlV:
            // With the control character that the window system gives it as text.
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
            break;
        case Road::ShiftInsert:
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Road::ContextMenu: {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(field, &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            const QList<QAction*> items = menu->actions();
            const auto item = std::find_if(items.cbegin(), items.cend(),
                                           [](const QAction* action) { return action->text().startsWith("&Paste"); });
            QVERIFY(item != items.cend());
            (*item)->trigger();
            menu->close();
            break;
        }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prefsDir.isValid());
        fake.prefsFolder = prefsDir.path();
        window = &CalcWindow::instance();
        QVERIFY(OpenWithoutStartupTasks(*window, 3));
    }

    void cleanupTestCase()
    {
        QGuiApplication::clipboard()->clear();
        if (PreferencesWindow* preferences = PreferencesWindow::existing())
            preferences->close();
        if (Sheet* sheet = Sheet::Showing(window))
            sheet->close();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A drag from another program that proposes a move: a text that the field
    // takes whole is answered as a copy; one that it would not take whole, or
    // that holds a NUL, and a drag of local files are refused while the drag
    // moves and at the drop, the field unchanged. A drop of text that reaches
    // the field and is refused there beeps.
    void aDragFromOutsideIsAnsweredAsTheDropWillBe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("copyOffered");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("beeps");
        const QUrl file = QUrl::fromLocalFile("/tmp/numbers.txt");
        const QUrl link("https://example.org/12");
        for (const auto& kind : oneLineFields) {
            // The field holds "12" when the drag comes.
            const QString fits(kind.holds - 2, '7');
            const struct {
                const char* name;
                QString dragged;
                QList<QUrl> urls;
                bool copyOffered;
                bool taken;
                bool beeps;
            } cases[] = {
                {"text", "34", {}, true, true, false},
                {"text that fills the field", fits, {}, true, true, false},
                {"text one longer than the field holds", fits + "7", {}, true, false, true},
                {"text with a NUL", QString("3") + QChar(0) + "4", {}, true, false, true},
                {"text that can only move", "34", {}, false, false, false},
                {"a local file", {}, {file}, true, false, false},
                {"a local file with its address as text", file.toLocalFile(), {file}, true, false, false},
                {"a web address as text", link.toString(), {link}, true, true, false},
                // Not only files: the text is taken, the file's address with it.
                {"a local file and a web address as text", file.toString() + "\n" + link.toString(), {file, link},
                 true, true, false},
            };
            for (const auto& row : cases)
                QTest::addRow("%s, %s", kind.name, row.name)
                    << kind.name << row.dragged << row.urls << row.copyOffered << row.taken << row.beeps;
        }
    }
    void aDragFromOutsideIsAnsweredAsTheDropWillBe()
    {
        QFETCH(QString, name);
        QFETCH(QString, dragged);
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, copyOffered);
        QFETCH(bool, taken);
        QFETCH(bool, beeps);
        QLineEdit* edit = field(name);
        QVERIFY2(edit, qPrintable(name));
        edit->setText("12");
        QMimeData data;
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (!dragged.isEmpty())
            data.setText(dragged);
        const Qt::DropActions actions = copyOffered ? Qt::CopyAction | Qt::MoveAction : Qt::MoveAction;
        const int before = fake.beeps;

        const auto [move, drop] = dragAndDrop(edit, &data, actions);
        const Qt::DropAction expected = taken ? Qt::CopyAction : Qt::IgnoreAction;
        QCOMPARE(move, expected);
        QCOMPARE(drop, expected);
        QCOMPARE(edit->text().size(), 2 + (taken ? dragged.size() : 0));
        if (!taken)
            QCOMPARE(edit->text(), QString("12"));
        QCOMPARE(fake.beeps, before + (beeps ? 1 : 0));
    }

    // A paste goes in whole in place of the selection, or is refused with a
    // beep and the field left as it was; so is a text that holds a NUL.
    void aPasteGoesInWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Road>("road");
        QTest::addColumn<bool>("selected");  // the field's "12" selected and replaced
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("taken");
        const struct {
            const char* name;
            Road value;
        } roads[] = {{"Ctrl+V", Road::CtrlV}, {"Shift+Insert", Road::ShiftInsert}, {"context menu", Road::ContextMenu}};
        for (const auto& kind : oneLineFields) {
            const QString fits(kind.holds - 2, '7');
            const struct {
                const char* name;
                bool selected;
                QString pasted;
                bool taken;
            } cases[] = {
                {"fills the field", false, fits, true},
                {"one longer than the field holds", false, fits + "7", false},
                {"fills the field in place of the selection", true, fits + "77", true},
                {"one longer in place of the selection", true, fits + "777", false},
                {"holds a NUL", false, QString("3") + QChar(0) + "4", false},
            };
            for (const auto& road : roads) {
                for (const auto& row : cases)
                    QTest::addRow("%s, %s, %s", kind.name, road.name, row.name)
                        << kind.name << road.value << row.selected << row.pasted << row.taken;
            }
        }
    }
    void aPasteGoesInWholeOrNotAtAll()
    {
        QFETCH(QString, name);
        QFETCH(Road, road);
        QFETCH(bool, selected);
        QFETCH(QString, pasted);
        QFETCH(bool, taken);
        QLineEdit* edit = field(name);
        QVERIFY2(edit, qPrintable(name));
        edit->setText("12");
        const int before = fake.beeps;

        paste(edit, road, pasted, selected);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(edit->text(), taken ? (selected ? pasted : "12" + pasted) : QString("12"));
        QCOMPARE(fake.beeps, before + (taken ? 0 : 1));
    }
};

QTEST_MAIN(TestOneLineFields)
#include "tst_onelinefields.moc"
