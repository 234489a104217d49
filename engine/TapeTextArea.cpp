#include "engine/TapeTextArea.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

QStringList TapeTextArea::AcceptedFiles(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            paths.append(path);
    }
    return paths;
}

namespace {

// A drag of files is welcome only when it brings a text file.
void AcceptFileDrag(QDragMoveEvent* event)
{
    if (TapeTextArea::AcceptedFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

}

void TapeTextArea::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        AcceptFileDrag(event);
    else
        QPlainTextEdit::dragEnterEvent(event);
}

void TapeTextArea::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        AcceptFileDrag(event);
    else
        QPlainTextEdit::dragMoveEvent(event);
}

void TapeTextArea::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    const QStringList paths = AcceptedFiles(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit filesDropped(paths);
}
