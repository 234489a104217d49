// Every multi-line field of the program takes pasted and dropped data only
// when it holds something: Debian's Qt 6.4 crashes on data without a single
// format, which the X clipboard and primary selection hand out while nothing
// owns them. The offscreen clipboard can be made to hold such data, so the
// paste keys reach the fault here as they do on the desktop; the insertion
// that every paste road ends in and a drop are handed the data directly.
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "platform/PasteSafePlainTextEdit.h"
#include "platform/PasteSafeTextEdit.h"
#include "support/FakePlatform.h"
#include "support/TestWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>
#include <QtTest>
#include <memory>
#include <optional>

namespace {

// The protected insertion of each kind of field, reached as the paste roads reach it.
struct PlainInsertion : QPlainTextEdit {
    static constexpr auto insert = &PlainInsertion::insertFromMimeData;
};
struct StyledInsertion : QTextEdit {
    static constexpr auto insert = &StyledInsertion::insertFromMimeData;
};

enum class Data { None, NoFormat, Text };
enum class Road { Insertion, Drop, CtrlV, ShiftInsert };

// Null for Data::None; the caller owns the rest.
QMimeData* makeData(Data kind)
{
    if (kind == Data::None)
        return nullptr;
    auto* data = new QMimeData;
    if (kind == Data::Text)
        data->setText(QStringLiteral("12"));
    return data;
}

QString textOf(QAbstractScrollArea* field)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        return plain->toPlainText();
    return qobject_cast<QTextEdit*>(field)->toPlainText();
}

// Drags the data over the field and drops it there, as the window system does.
void drop(QAbstractScrollArea* field, const QMimeData* data)
{
    QWidget* target = field->viewport();
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return;
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
}

// Brings the data into a plain-text or styled field by the road.
void bring(QAbstractScrollArea* field, Road road, std::unique_ptr<QMimeData> data)
{
    switch (road) {
    case Road::Insertion:
        if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
            (plain->*PlainInsertion::insert)(data.get());
        else
            (qobject_cast<QTextEdit*>(field)->*StyledInsertion::insert)(data.get());
        break;
    case Road::Drop:
        drop(field, data.get());
        break;
    case Road::CtrlV:
    case Road::ShiftInsert:
        QGuiApplication::clipboard()->setMimeData(data.release());
        if (road == Road::CtrlV)
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    }
}

// Clipboard or drag data whose owner answers the first request for its text
// and then puts other text there, or leaves (nothing), as a program that ends
// during a paste does.
class FickleData : public QMimeData {
public:
    FickleData(const QString& first, const std::optional<QString>& later) : first(first), later(later) {}

    QStringList formats() const override
    {
        return current() ? QStringList{QStringLiteral("text/plain")} : QStringList();
    }
    bool hasFormat(const QString& format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override
    {
        if (format != QLatin1String("text/plain") || !current())
            return {};
        const QString text = *current();
        answered = true;
        return text;
    }

private:
    const std::optional<QString>& current() const { return answered ? later : first; }

    std::optional<QString> first;
    std::optional<QString> later;
    mutable bool answered = false;
};

// What a drag's target answered: whether it took the drag, and with which action.
struct Answer {
    bool accepted;
    Qt::DropAction action;
};

// Drags the data over the field and drops it at `at`, as the window system
// does for a drag that offers `actions` and proposes a move; the answers to
// the move and to the drop.
std::pair<Answer, Answer> dragAndDrop(QAbstractScrollArea* field, const QMimeData* data, QPoint at,
                                      Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
{
    QWidget* target = field->viewport();
    // Shift asks for a move, as an editable field's drag proposes by itself.
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::ShiftModifier);
    move.setAccepted(enter.isAccepted());
    QCoreApplication::sendEvent(target, &move);
    QDropEvent dropped(QPointF(at), actions, data, Qt::LeftButton, Qt::ShiftModifier);
    dropped.setAccepted(false);
    QCoreApplication::sendEvent(target, &dropped);
    return {{move.isAccepted(), move.dropAction()}, {dropped.isAccepted(), dropped.dropAction()}};
}

}  // namespace

Q_DECLARE_METATYPE(Data)
Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestPasteSafeFields : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    FakePlatform fake;
    CalcWindow* window = nullptr;
    // The program's one styled field is read-only; an editable one shows
    // what that kind of field inserts.
    std::unique_ptr<PasteSafeTextEdit> styled;

    // The multi-line fields of the program by name, each on its window and
    // emptied, when it can be typed into.
    QAbstractScrollArea* field(const QString& name)
    {
        QAbstractScrollArea* found = nullptr;
        if (name == "editable styled field") {
            styled->clear();
            styled->show();
            return styled.get();
        }
        if (name == "TapeEditField") {
            TapeWindow::instance().show();
            found = TapeWindow::instance().findChild<QPlainTextEdit*>(name);
        } else if (name == "DescriptivesEditField") {
            if (!Sheet::Showing(window))
                SheetRegistry::Open("DescriptivesWindow");
            found = Sheet::Showing(window) ? Sheet::Showing(window)->findChild<QPlainTextEdit*>(name) : nullptr;
        } else {
            // The Stats and the Expression tab.
            window->CalcTabSelector->setCurrentIndex(name == "StatsEditField" ? 2 : 4);
            found = window->findChild<QAbstractScrollArea*>(name);
        }
        if (auto* plain = qobject_cast<QPlainTextEdit*>(found))
            plain->clear();
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prefsDir.isValid());
        fake.prefsFolder = prefsDir.path();
        window = &CalcWindow::instance();
        QVERIFY(OpenWithoutStartupTasks(*window, 4));
        styled = std::make_unique<PasteSafeTextEdit>();
    }

    void cleanupTestCase()
    {
        QGuiApplication::clipboard()->clear();
        styled.reset();
        if (TapeWindow* tape = TapeWindow::existing())
            tape->hide();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void onlyDataThatHoldsSomethingIsInserted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Road>("road");
        QTest::addColumn<Data>("data");
        QTest::addColumn<QString>("shown");
        const struct {
            const char* road;
            Road value;
        } roads[] = {{"insertion", Road::Insertion},
                     {"drop", Road::Drop},
                     {"Ctrl+V", Road::CtrlV},
                     {"Shift+Insert", Road::ShiftInsert}};
        const struct {
            const char* data;
            Data value;
        } kinds[] = {{"no data", Data::None}, {"data without a format", Data::NoFormat}, {"text", Data::Text}};
        for (const char* name : {"ExpressionField", "TapeEditField", "DescriptivesEditField", "StatsEditField"}) {
            // The values field is read-only: it takes nothing, but is guarded all the same.
            const bool editable = qstrcmp(name, "StatsEditField") != 0;
            for (const auto& road : roads) {
                for (const auto& kind : kinds) {
                    // A clipboard holds data or nothing: with nothing, the paste keys do nothing.
                    const bool keys = road.value == Road::CtrlV || road.value == Road::ShiftInsert;
                    if (keys && kind.value == Data::None)
                        continue;
                    QTest::addRow("%s, %s of %s", name, road.road, kind.data)
                        << name << road.value << kind.value
                        << (editable && kind.value == Data::Text ? "12" : "");
                }
            }
        }
    }
    void onlyDataThatHoldsSomethingIsInserted()
    {
        QFETCH(QString, name);
        QFETCH(Road, road);
        QFETCH(Data, data);
        QFETCH(QString, shown);
        QAbstractScrollArea* edit = field(name);
        QVERIFY2(edit, qPrintable(name));
        bring(edit, road, std::unique_ptr<QMimeData>(makeData(data)));

        QCOMPARE(textOf(edit), shown);
    }

    // The clipboard's text is read once, judged, and that text is inserted:
    // its owner may put other text there, or end, between two reads, and
    // the toolkit's own insertion crashes on data whose owner has gone.
    void aPasteInsertsTheTextItJudged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Road>("road");
        QTest::addColumn<QString>("first");
        QTest::addColumn<std::optional<QString>>("later");
        QTest::addColumn<bool>("limited");  // whether "first" is too long for the field
        // Past the line limit of the tape and the report and the expression
        // field's limit of bytes; the styled field has no limit.
        const QString tooLong(20000, 'x');
        const struct {
            const char* name;
            QString first;
            std::optional<QString> later;
        } cases[] = {
            {"then other text", "12", QString("345")},
            {"then a line too long", "12", tooLong},
            {"then its owner leaves", "12", std::nullopt},
            {"too long, then short", tooLong, QString("12")},
            // From the NUL on, a screen reader hears nothing of the field.
            {"with a NUL, then other text", QString("1") + QChar(0) + "2", QString("345")},
        };
        const struct {
            const char* road;
            Road value;
        } roads[] = {{"insertion", Road::Insertion}, {"Ctrl+V", Road::CtrlV}, {"Shift+Insert", Road::ShiftInsert}};
        for (const char* name :
             {"ExpressionField", "TapeEditField", "DescriptivesEditField", "editable styled field"}) {
            for (const auto& road : roads) {
                for (const auto& row : cases)
                    QTest::addRow("%s, %s, %s", name, road.road, row.name)
                        << name << road.value << row.first << row.later
                        << ((row.first == tooLong && qstrcmp(name, "editable styled field") != 0)
                            || row.first.contains(QChar(0)));
            }
        }
    }
    void aPasteInsertsTheTextItJudged()
    {
        QFETCH(QString, name);
        QFETCH(Road, road);
        QFETCH(QString, first);
        QFETCH(std::optional<QString>, later);
        QFETCH(bool, limited);
        QAbstractScrollArea* edit = field(name);
        QVERIFY2(edit, qPrintable(name));
        auto source = std::make_unique<FickleData>(first, later);
        const int beeps = fake.beeps;

        bring(edit, road, std::move(source));

        QCOMPARE(textOf(edit), limited ? QString() : first);
        QCOMPARE(fake.beeps, beeps + (limited ? 1 : 0));
    }

    // The program a drag comes from acts on the answer it gets while the
    // drag moves: after a move it deletes its text. A drop that the field
    // refuses is refused already then, and a drop from outside that it takes
    // is a copy, whatever the drag proposed; only the field's own selection
    // moved inside it stays a move.
    void aDragIsAnsweredAsTheDropWillBe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<bool>("within");  // the field's own drag
        QTest::addColumn<bool>("copyOffered");
        QTest::addColumn<int>("answer");  // Qt::IgnoreAction: refused
        const QString tooLong(20000, 'x');
        for (const char* name : {"ExpressionField", "TapeEditField", "DescriptivesEditField"}) {
            QTest::addRow("%s, text from outside", name) << name << "12" << false << true << int(Qt::CopyAction);
            QTest::addRow("%s, text too long from outside", name)
                << name << tooLong << false << true << int(Qt::IgnoreAction);
            QTest::addRow("%s, text with a NUL from outside", name)
                << name << QString("1") + QChar(0) + "2" << false << true << int(Qt::IgnoreAction);
            QTest::addRow("%s, text from outside that can only move", name)
                << name << "12" << false << false << int(Qt::IgnoreAction);
            QTest::addRow("%s, its own text moved inside it", name) << name << "12" << true << true << int(Qt::MoveAction);
            QTest::addRow("%s, its own text too long moved inside it", name)
                << name << tooLong << true << true << int(Qt::IgnoreAction);
        }
    }
    void aDragIsAnsweredAsTheDropWillBe()
    {
        QFETCH(QString, name);
        QFETCH(QString, dragged);
        QFETCH(bool, within);
        QFETCH(bool, copyOffered);
        QFETCH(int, answer);
        auto* edit = qobject_cast<QPlainTextEdit*>(field(name));
        QVERIFY2(edit, qPrintable(name));
        edit->setPlainText("ab");
        auto* data = new QMimeData;
        data->setText(dragged);
        // The text area drags its own selection with a drag of its viewport,
        // which carries the selection's data; another drag comes from no
        // widget of the field.
        QObject elsewhere;
        QDrag drag(within ? static_cast<QObject*>(edit->viewport()) : &elsewhere);
        drag.setMimeData(data);
        const Qt::DropActions actions = copyOffered ? Qt::CopyAction | Qt::MoveAction : Qt::MoveAction;

        const auto [move, drop] = dragAndDrop(edit, data, QPoint(5, 5), actions);
        if (answer == Qt::IgnoreAction) {
            QVERIFY(!move.accepted);
            QVERIFY(!drop.accepted);
            QCOMPARE(edit->toPlainText(), QString("ab"));
        } else {
            QVERIFY(move.accepted);
            QCOMPARE(int(move.action), answer);
            QVERIFY(drop.accepted);
            QCOMPARE(int(drop.action), answer);
            QVERIFY(edit->toPlainText().contains(dragged));
        }
    }

    // The expression field and the report take no files: a drag that offers
    // only local files is refused as it enters, so that neither its moves nor
    // its drop reach the field, without a beep, however the file manager
    // offers the address as text. A web address is text like any other, also
    // beside a local file.
    void aDragOfLocalFilesIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("text");  // offered as plain text besides the addresses
        QTest::addColumn<bool>("taken");
        const QUrl file = QUrl::fromLocalFile("/tmp/numbers.txt");
        const QUrl other = QUrl::fromLocalFile("/tmp/more numbers.txt");
        const QUrl link("https://example.org/12");
        for (const char* name : {"ExpressionField", "DescriptivesEditField"}) {
            QTest::addRow("%s, a local file", name) << name << QList<QUrl>{file} << QString() << false;
            QTest::addRow("%s, a local file with its address as text", name)
                << name << QList<QUrl>{file} << file.toString() << false;
            QTest::addRow("%s, two local files with their paths as text", name)
                << name << QList<QUrl>{file, other} << file.toLocalFile() + "\n" + other.toLocalFile() << false;
            QTest::addRow("%s, a web address as text", name) << name << QList<QUrl>{link} << link.toString() << true;
            QTest::addRow("%s, a local file and a web address as text", name)
                << name << QList<QUrl>{file, link} << file.toString() + "\n" + link.toString() << true;
        }
    }
    void aDragOfLocalFilesIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        auto* edit = qobject_cast<QPlainTextEdit*>(field(name));
        QVERIFY2(edit, qPrintable(name));
        edit->setPlainText("ab");
        QMimeData data;
        data.setUrls(urls);
        if (!text.isEmpty())
            data.setText(text);
        const int beeps = fake.beeps;

        const auto [move, drop] = dragAndDrop(edit, &data, QPoint(5, 5));
        QCOMPARE(move.accepted, taken);
        QCOMPARE(drop.accepted, taken);
        if (taken) {
            QCOMPARE(int(drop.action), int(Qt::CopyAction));
            QVERIFY(edit->toPlainText().contains(text));
        } else {
            QCOMPARE(edit->toPlainText(), QString("ab"));
        }
        QCOMPARE(fake.beeps, beeps);
    }

    // A drag's text is read once, when the field first judges it, and that
    // text is what it drops: each read of a drag from another program is a
    // transfer from it, whose answer may differ from the last.
    void aDraggedTextIsReadOnce_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"ExpressionField", "TapeEditField", "DescriptivesEditField"})
            QTest::newRow(name) << name;
    }
    void aDraggedTextIsReadOnce()
    {
        QFETCH(QString, name);
        auto* edit = qobject_cast<QPlainTextEdit*>(field(name));
        QVERIFY2(edit, qPrintable(name));
        FickleData data("12", QString("345"));

        const auto [move, drop] = dragAndDrop(edit, &data, QPoint(5, 5));
        QVERIFY(drop.accepted);
        QCOMPARE(edit->toPlainText(), QString("12"));
    }

    // A drop goes in at its place and leaves the insertion point after it,
    // also where it lengthens a line that the text area shows scrolled to
    // its end.
    void aDropLengtheningALineIsInsertedWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lineLength");
        QTest::addColumn<int>("dropLength");
        for (const char* name : {"ExpressionField", "TapeEditField", "DescriptivesEditField"}) {
            QTest::addRow("%s, short", name) << name << 20 << 30;
            QTest::addRow("%s, as long as the line", name) << name << 500 << 500;
            QTest::addRow("%s, longer than the line", name) << name << 3000 << 4000;
        }
    }
    void aDropLengtheningALineIsInsertedWhole()
    {
        QFETCH(QString, name);
        QFETCH(int, lineLength);
        QFETCH(int, dropLength);
        auto* edit = qobject_cast<QPlainTextEdit*>(field(name));
        QVERIFY2(edit, qPrintable(name));
        const QString line(lineLength, 'a');
        edit->setPlainText(line);
        edit->moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
        const QString dropped(dropLength, 'x');
        QMimeData source;
        source.setText(dropped);

        drop(edit, &source);
        const QString text = edit->toPlainText();
        const qsizetype at = text.indexOf(dropped);
        QVERIFY(at >= 0);
        QCOMPARE(QString(text).remove(at, dropLength), line);
        QCOMPARE(edit->textCursor().position(), at + dropLength);
        QVERIFY(!edit->viewport()->grab().isNull());
    }

    // A line longer than the limit takes the text area seconds to lay out, and
    // as long for every key after it: a paste or a drop that would leave one
    // is refused, the text as it was. The field holds one line of 6,000
    // characters, the insertion point inside it; a pasted text's first line
    // joins the text before it, its last line the text after it.
    void aPasteThatLeavesALineTooLongIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Road>("road");
        QTest::addColumn<int>("selected");  // characters of the line selected and replaced
        QTest::addColumn<QString>("kind");  // "text", or "markdown" offered first
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("taken");
        constexpr int limit = 10000;
        const QString x = QString("x");
        const struct {
            const char* name;
            int selected;
            const char* kind;
            QString pasted;
            bool taken;
        } cases[] = {
            {"joins the line to the limit", 0, "text", x.repeated(limit - 6000), true},
            {"joins the line past the limit", 0, "text", x.repeated(limit - 6000 + 1), false},
            {"a line of its own past the limit", 0, "text", "\n" + x.repeated(limit + 1) + "\n", false},
            {"first line joins the text before past the limit", 0, "text", x.repeated(limit - 1) + "\r\n", false},
            {"last line joins the text after past the limit", 0, "text",
             QString(QChar::ParagraphSeparator) + x.repeated(limit - 1), false},
            {"lines within the limit on both sides", 0, "text",
             x.repeated(3000) + "\r" + x.repeated(limit) + "\n" + x.repeated(3000), true},
            {"a line separator does not end the line", 0, "text",
             x.repeated(3000) + QChar(QChar::LineSeparator) + x.repeated(3000), false},
            {"in place of a selection, to the limit", 3000, "text", x.repeated(limit - 3000), true},
            {"in place of a selection, past the limit", 3000, "text", x.repeated(limit - 3000 + 1), false},
            // Markdown joins the lines of a paragraph into one.
            {"markdown lines that make one paragraph too long", 0, "markdown",
             x.repeated(2500) + "\n" + x.repeated(2500) + "\n", false},
        };
        const struct {
            const char* road;
            Road value;
        } roads[] = {{"insertion", Road::Insertion}, {"drop", Road::Drop}, {"Ctrl+V", Road::CtrlV}};
        // The expression field keeps to the expression library's own limit.
        for (const char* name : {"TapeEditField", "DescriptivesEditField"}) {
            for (const auto& road : roads) {
                for (const auto& row : cases) {
                    // A drop goes where it is dropped, which is not a selection.
                    if (road.value == Road::Drop && row.selected)
                        continue;
                    QTest::addRow("%s, %s, %s", name, road.road, row.name)
                        << name << road.value << row.selected << row.kind << row.pasted << row.taken;
                }
            }
        }
    }
    void aPasteThatLeavesALineTooLongIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(Road, road);
        QFETCH(int, selected);
        QFETCH(QString, kind);
        QFETCH(QString, pasted);
        QFETCH(bool, taken);
        auto* edit = qobject_cast<QPlainTextEdit*>(field(name));
        QVERIFY2(edit, qPrintable(name));
        const QString line = QString(3000, 'a') + QString(3000, 'b');
        edit->setPlainText(line);
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(3000);
        cursor.setPosition(3000 + selected, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        auto source = std::make_unique<QMimeData>();
        // Markdown is offered first, and the same text as plain text after it.
        if (kind == "markdown")
            source->setData("text/markdown", pasted.toUtf8());
        source->setText(pasted);
        const int beeps = fake.beeps;

        bring(edit, road, std::move(source));

        if (taken) {
            QCOMPARE(fake.beeps, beeps);
            QVERIFY(edit->toPlainText().size() > line.size() - selected);
        } else {
            QCOMPARE(edit->toPlainText(), line);
            QCOMPARE(fake.beeps, beeps + 1);
        }
    }

    // A drop is judged where it lands, not at the insertion point: the field
    // holds a short line and a long one, the insertion point is at the end
    // of the second, and the drop lands in the first.
    void aDropIsJudgedWhereItLands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        const QString line(6000, 'a');
        for (const char* name : {"TapeEditField", "DescriptivesEditField"}) {
            // 5,000 characters fit the short line, not the long one.
            QTest::addRow("%s, dropped in the short line", name) << name << "12\n" + line << true;
            QTest::addRow("%s, dropped in the long line", name) << name << line + "\n12" << false;
        }
    }
    void aDropIsJudgedWhereItLands()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        auto* edit = qobject_cast<QPlainTextEdit*>(field(name));
        QVERIFY2(edit, qPrintable(name));
        edit->setPlainText(text);
        edit->moveCursor(QTextCursor::End);
        edit->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        QTextCursor first(edit->document());
        first.setPosition(1);
        const QString dropped(5000, 'x');
        QMimeData source;
        source.setText(dropped);
        const int beeps = fake.beeps;

        const auto [move, drop] = dragAndDrop(edit, &source, edit->cursorRect(first).center());
        QCOMPARE(move.accepted, taken);
        QCOMPARE(drop.accepted, taken);
        const QString shown = edit->toPlainText();
        if (taken) {
            const qsizetype at = shown.indexOf(dropped);
            QVERIFY(at >= 0 && at <= 2);
            QCOMPARE(QString(shown).remove(at, dropped.size()), text);
        } else {
            QCOMPARE(shown, text);
        }
        QCOMPARE(fake.beeps, beeps + (taken ? 0 : 1));
    }

    // However short its lines, a paste or a drop larger than the limit holds
    // the window while it is laid out: it is refused, the text as it was.
    void aPasteLargerThanTheLimitIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Road>("road");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("taken");
        constexpr int limit = 2000000;
        const struct {
            const char* road;
            Road value;
        } roads[] = {{"insertion", Road::Insertion}, {"drop", Road::Drop}, {"Ctrl+V", Road::CtrlV}};
        for (const char* name : {"TapeEditField", "DescriptivesEditField"}) {
            for (const auto& road : roads) {
                QTest::addRow("%s, %s, at the limit", name, road.road) << name << road.value << limit << true;
                QTest::addRow("%s, %s, one character past the limit", name, road.road)
                    << name << road.value << limit + 1 << false;
            }
        }
    }
    void aPasteLargerThanTheLimitIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(Road, road);
        QFETCH(int, size);
        QFETCH(bool, taken);
        auto* edit = qobject_cast<QPlainTextEdit*>(field(name));
        QVERIFY2(edit, qPrintable(name));
        edit->setPlainText("12");
        edit->moveCursor(QTextCursor::End);
        // Lines of 80 characters, far within the line limit.
        const QString pasted = (QString(79, 'x') + '\n').repeated(size / 80 + 1).left(size);
        auto source = std::make_unique<QMimeData>();
        source->setText(pasted);
        const int beeps = fake.beeps;

        bring(edit, road, std::move(source));

        QCOMPARE(edit->toPlainText().size(), 2 + (taken ? size : 0));
        QCOMPARE(fake.beeps, beeps + (taken ? 0 : 1));
    }

    // The text areas show the keyboard focus as every other control does.
    void multiLineFieldsShowTheFocus_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"ExpressionField", "TapeEditField", "DescriptivesEditField", "StatsEditField"})
            QTest::newRow(name) << name;
    }
    void multiLineFieldsShowTheFocus()
    {
        QFETCH(QString, name);
        // A sheet left open holds the keyboard away from the main window.
        if (name != "DescriptivesEditField")
            if (Sheet* sheet = Sheet::Showing(this->window))
                sheet->close();
        QAbstractScrollArea* edit = field(name);
        QVERIFY2(edit, qPrintable(name));
        QWidget* window = edit->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The style shows a focus frame once the keyboard has moved the focus.
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QVERIFY(!edit->hasFocus());
        // The top row of the text's area, above any insertion point.
        auto topRow = [edit] {
            const QImage image = edit->viewport()->grab().toImage();
            return image.copy(0, 0, image.width(), 1);
        };
        const QImage unfocused = topRow();

        edit->setFocus(Qt::TabFocusReason);
        QVERIFY(edit->hasFocus());
        QVERIFY(topRow() != unfocused);
        edit->clearFocus();
        QCOMPARE(topRow(), unfocused);
    }
};

QTEST_MAIN(TestPasteSafeFields)
#include "tst_pastesafefields.moc"
