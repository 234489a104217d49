#pragma once

#include "platform/PasteSafePlainTextEdit.h"

#include <QStringList>

// The tape's text area. Besides ordinary editing it takes text files dropped on
// it (only ".txt" files) and hands their paths on, in the order of the drop,
// instead of inserting the dragged data at the drop position.
class TapeTextArea : public PasteSafePlainTextEdit {
    Q_OBJECT
public:
    using PasteSafePlainTextEdit::PasteSafePlainTextEdit;

    // The dropped files that the tape takes: local files named "*.txt".
    static QStringList AcceptedFiles(const QMimeData* data);

signals:
    void filesDropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
