#pragma once

#include <QObject>

// Debian's Qt 6.4 crashes when an editable multi-line text field (QTextEdit,
// QPlainTextEdit) gets a middle-button release while nothing owns the X
// primary selection: it pastes data that it cannot read. Installed once on
// the application, the guard takes that release away from every such field
// of the program while the selection holds nothing to paste, so the click
// does nothing; with something in the selection the release goes through and
// pastes as usual. Single-line and read-only fields are safe and left alone.
class MiddleClickPasteGuard : public QObject {
    Q_OBJECT
public:
    // Watches every event of the application from now on; once is enough.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
