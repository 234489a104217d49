// The long-line benchmark's driver (bench/longlines.sh): runs the program's
// own start-up and, once the main window shows, pastes texts of one line and
// of many lines into the tape, the descriptives report and the expression
// field, and drops them on the tape as text files. For each it prints whether the field took the
// text, how long the window took to answer (the paste or drop handled and the
// field painted), how long the next typed key took (handled and painted) and
// how long emptying the field took.
#include "app/TallymoorApp.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Sheet.h"
#include "platform/PasteSafePlainTextEdit.h"
#include "tests/support/FirstWindowShown.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// A text of `size` characters: letters and digits without a blank, which is
// the slowest to lay out, in lines of `lineLength` characters and a line feed
// (0: one line).
QString Text(qsizetype size, qsizetype lineLength)
{
    QString text(size, QLatin1Char('7'));
    for (qsizetype i = 0; i < size; ++i) {
        if (lineLength && i % (lineLength + 1) == lineLength)
            text[i] = QLatin1Char('\n');
        else
            text[i] = QLatin1Char('a' + i % 26);
    }
    return text;
}

double Milliseconds(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

// Lets the field handle what was sent to it and paint itself, as the event
// loop does before it answers the next event.
void Settle(QPlainTextEdit* field)
{
    QCoreApplication::processEvents();
    field->viewport()->repaint();
    QCoreApplication::processEvents();
}

void Key(QPlainTextEdit* field, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(field, &release);
}

void Measure(const char* fieldName, QPlainTextEdit* field, const char* road, const char* textName,
             const std::function<void()>& bring)
{
    field->clear();
    field->setFocus();
    Settle(field);
    const qsizetype before = field->document()->characterCount();
    const double answer = Milliseconds([&] {
        bring();
        Settle(field);
    });
    const bool taken = field->document()->characterCount() > before;
    const double key = Milliseconds([&] {
        Key(field, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        Settle(field);
    });
    const double clear = Milliseconds([&] {
        field->clear();
        Settle(field);
    });
    std::printf("%-12s %-6s %-32s %-8s %10.1f %10.1f %10.1f\n", fieldName, road, textName,
                taken ? "taken" : "refused", answer, key, clear);
    std::fflush(stdout);
}

void Run()
{
    CalcWindow& window = CalcWindow::instance();
    window.ShowAdvancedFeatures = true;
    window.ToggleAdvancedFeatures();
    window.CalcTabSelector->setCurrentIndex(4);
    window.ShowTape();
    TapeWindow& tape = TapeWindow::instance();
    SheetRegistry::Open(QStringLiteral("DescriptivesWindow"));
    auto* report = Sheet::Showing(&window)->findChild<QPlainTextEdit*>(QStringLiteral("DescriptivesEditField"));

    const struct {
        const char* name;
        qsizetype size;
        qsizetype lineLength;
    } texts[] = {
        {"10,000 in one line", 10000, 0},
        {"10,001 in one line", 10001, 0},
        {"19,999 in one line", 19999, 0},
        {"250 k in one line", 250000, 0},
        {"1 M in one line", 1000000, 0},
        {"8 MiB in one line", 8 * 1024 * 1024, 0},
        {"250 k in lines of 80", 250000, 80},
        {"1 MiB in lines of 80", 1024 * 1024, 80},
        {"the paste limit in lines of 80", PasteSafePlainTextEdit::MaxPasteLength, 80},
        {"one past it in lines of 80", PasteSafePlainTextEdit::MaxPasteLength + 1, 80},
        {"2 MiB in lines of 80", 2 * 1024 * 1024, 80},
        {"4 MiB in lines of 80", 4 * 1024 * 1024, 80},
        {"8 MiB in lines of 80", 8 * 1024 * 1024, 80},
        {"32 MiB in lines of 80", 32 * 1024 * 1024, 80},
        {"1 M in lines of 10,000", 1000000, 10000},
    };

    QTemporaryDir folder;
    std::printf("%-12s %-6s %-32s %-8s %10s %10s %10s\n", "field", "road", "text", "", "answer ms", "next key ms",
                "clear ms");
    for (const auto& t : texts) {
        const QString text = Text(t.size, t.lineLength);
        QGuiApplication::clipboard()->setText(text);
        using Field = std::pair<const char*, QPlainTextEdit*>;
        for (const auto& [name, field] :
             {Field{"tape", tape.TapeEditField}, Field{"report", report}, Field{"expression", window.ExpressionField}}) {
            field->window()->activateWindow();
            Measure(name, field, "paste", t.name,
                    [field] { Key(field, Qt::Key_V, Qt::ControlModifier, QString()); });
        }
        const QString path = folder.filePath(QStringLiteral("dropped.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toLatin1());
        file.close();
        Measure("tape", tape.TapeEditField, "drop", t.name, [&tape, path] { tape.TapeEditField_DropObject({path}); });
    }
    QCoreApplication::exit(0);
}

void RunWhenTheWindowShows()
{
    // After the start-up timer, which may show a message of its own.
    WhenFirstWindowShown([] { QTimer::singleShot(1500, [] { Run(); }); });
}

}

int main(int argc, char* argv[])
{
    qAddPreRoutine(RunWhenTheWindowShows);
    return TallymoorApp::run(argc, argv);
}
