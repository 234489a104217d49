#include "app/PrefsSaveErrorWindow.h"

#include "app/PrefsModule.h"
#include "mainwindow/CalcWindow.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// One sheet per run: a save that keeps failing (a full disk, a read-only
// folder) would otherwise show it at every save.
bool shown = false;
int quitting = 0;

constexpr int Width = 380;
constexpr QRect IconRect(20, 20, 40, 40);
constexpr int MessageLeft = 76;
constexpr int MessageTop = 20;
constexpr int MessageWidth = Width - MessageLeft - 20;
constexpr QSize OKSize(80, 20);

// The text with a break allowed between any two characters of a stretch,
// between two places where a line may break, that is wider than `width`: a
// word-wrapped label then shows such a stretch (a long folder name) on
// several lines instead of cutting it. The added breaks are invisible.
QString BreakableText(const QString& text, const QFontMetrics& metrics, int width)
{
    QString breakable;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end != -1; end = lines.toNextBoundary()) {
        const QString stretch = text.mid(start, end - start);
        start = end;
        if (metrics.horizontalAdvance(stretch) <= width) {
            breakable += stretch;
            continue;
        }
        for (qsizetype c = 0; c < stretch.size(); ++c) {
            breakable += stretch[c];
            // Never inside a surrogate pair.
            if (c + 1 < stretch.size() && !stretch[c].isHighSurrogate())
                breakable += QChar(0x200B);
        }
    }
    return breakable;
}

void Report()
{
    if (shown || quitting > 0)
        return;
    CalcWindow* window = CalcWindow::existing();
    if (!window)
        return;
    shown = true;
    (new PrefsSaveErrorWindow(window))->ShowWithin();
}

}

void PrefsSaveErrorWindow::InstallReport()
{
    PrefsModule::SetWriteFailedHandler(Report);
}

QString PrefsSaveErrorWindow::MessageText()
{
    return QStringLiteral("The settings could not be saved to the file \"%1\": %2.")
        .arg(PrefsModule::FilePath(), PrefsModule::WriteError());
}

PrefsSaveErrorWindow::Quitting::Quitting()
{
    ++quitting;
}

PrefsSaveErrorWindow::Quitting::~Quitting()
{
    --quitting;
}

void PrefsSaveErrorWindow::ResetForTesting()
{
    shown = false;
}

PrefsSaveErrorWindow::PrefsSaveErrorWindow(QWidget* window)
    : CautionSheet(window, QStringLiteral("PrefsSaveErrorWindow"), Width, 100, MessageText(), IconRect,
                   QStringLiteral("SaveErrorMessage"), QRect(MessageLeft, MessageTop, MessageWidth, 40),
                   QStringLiteral("SaveErrorOKButton"), QRect(QPoint(0, 0), OKSize))
{
    setWindowTitle(QStringLiteral("Settings Not Saved"));
    // The path and the reason have any length: the sheet grows to show them whole.
    Message->setText(BreakableText(Message->text(), Message->fontMetrics(), MessageWidth));
    const int messageHeight = std::max(IconRect.height(), Message->heightForWidth(MessageWidth));
    Message->resize(MessageWidth, messageHeight);
    const int okTop = MessageTop + messageHeight + 16;
    OKButton->move(Width - 20 - OKSize.width(), okTop);
    setFixedSize(Width, okTop + OKSize.height() + 16);
}
