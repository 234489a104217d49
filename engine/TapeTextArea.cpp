#include "engine/TapeTextArea.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

QStringList TapeTextArea::AcceptedFiles(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (path.isEmpty() || !path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            continue;
        const QFileInfo info(path);
        if (info.isFile() && info.size() <= MaxDroppedFileSize)
            paths.append(path);
    }
    return paths;
}

bool TapeTextArea::FilesMayFit(const QStringList& paths)
{
    // As for one file: four bytes at most for each code unit and for each
    // file's byte-order mark.
    qint64 bytes = 0;
    for (const QString& path : paths)
        bytes += QFileInfo(path).size();
    return bytes <= 4 * (MaxPasteLength + paths.size());
}

namespace {

// A drag that brings files, which the tape takes in its own way. Any other,
// one without data included, is the text area's, which inserts only text.
bool BringsFiles(const QDropEvent* event)
{
    return event->mimeData() && event->mimeData()->hasUrls();
}

}

// A drag of files is welcome only when it brings a text file that the tape
// may take, and no more than it may take together; whether it takes them is
// known only once the files have been read.
void TapeTextArea::JudgeFileDrag(QDragMoveEvent* event) const
{
    const QStringList paths = AcceptedFiles(event->mimeData());
    if (CanAnswerTaken(event) && !paths.isEmpty() && FilesMayFit(paths))
        AnswerTaken(event);
    else
        event->ignore();
}

void TapeTextArea::dragEnterEvent(QDragEnterEvent* event)
{
    if (BringsFiles(event))
        JudgeFileDrag(event);
    else
        PasteSafePlainTextEdit::dragEnterEvent(event);
}

void TapeTextArea::dragMoveEvent(QDragMoveEvent* event)
{
    if (BringsFiles(event))
        JudgeFileDrag(event);
    else
        PasteSafePlainTextEdit::dragMoveEvent(event);
}

void TapeTextArea::dropEvent(QDropEvent* event)
{
    if (!BringsFiles(event)) {
        PasteSafePlainTextEdit::dropEvent(event);
        return;
    }
    const QStringList paths = AcceptedFiles(event->mimeData());
    if (!paths.isEmpty() && CanAnswerTaken(event) && TakeFiles && TakeFiles(paths))
        AnswerTaken(event);
    else
        event->ignore();
}
