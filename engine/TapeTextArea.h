#pragma once

#include "platform/PasteSafePlainTextEdit.h"

#include <QStringList>
#include <functional>

// The tape's text area. Besides ordinary editing it takes text files dropped on
// it (only ".txt" files) and hands their paths to TakeFiles, in the order of
// the drop, instead of inserting the dragged data at the drop position. A drag
// of files is judged by what the files are and their size while it moves; the
// files are read, and the drop answered, when they are dropped.
class TapeTextArea : public PasteSafePlainTextEdit {
    Q_OBJECT
public:
    using PasteSafePlainTextEdit::PasteSafePlainTextEdit;

    // The largest dropped file that the tape reads. No encoding that it reads
    // takes more than four bytes for a UTF-16 code unit, nor for the
    // byte-order mark, so a larger file holds more text than a paste may bring.
    static constexpr qint64 MaxDroppedFileSize = 4 * (MaxPasteLength + 1);

    // The dropped files that the tape takes, as far as it tells without
    // reading them: local regular files named "*.txt" no larger than
    // MaxDroppedFileSize.
    static QStringList AcceptedFiles(const QMimeData* data);

    // Whether the files may hold no more text together than a paste may
    // bring, as far as their sizes tell: false when they hold more for sure.
    static bool FilesMayFit(const QStringList& paths);

    // Takes the dropped files, in the order of the drop, and answers whether
    // it took any: the drop is answered only once they have been read.
    std::function<bool(const QStringList& paths)> TakeFiles;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void JudgeFileDrag(QDragMoveEvent* event) const;
};
