#pragma once

#include "mainwindow/Sheet.h"

#include <QPointer>

// The sheet for a failed connection to the maker's server: caution icon, the
// caller's message and "OK". The version check and the exchange-rate download
// both use it, each with its own message; the sheet reports nothing back.
//
// There is one sheet at a time. A new one beeps as it is built; a failure
// reported while it is still open (showing, or waiting behind another sheet)
// only replaces its message.
class VersionUpdateErrorWindow : public CautionSheet {
    Q_OBJECT
public:
    // The task whose connection failed, which the sheet's title names.
    enum class Task { UpdateCheck, RateUpdate };

    // Shows `message` in the sheet within `window` (the main window): builds
    // the sheet, with its beep, unless one is open. Returns at once. The
    // latest failure gives the title and the message.
    static void Show(QWidget* window, Task task, const QString& message);

    // The open sheet, or nullptr.
    static VersionUpdateErrorWindow* existing();

    // The two parts of the version check's message.
    static inline const QString ErrorPrefix = QStringLiteral("Error: ");
    static inline const QString MakerServerUnreachable =
        QStringLiteral("Could not connect to Fennwick Software server.");

    QLabel* Canvas2 = nullptr;
    QLabel* ErrorMessage = nullptr;
    QPushButton* ButtonClose = nullptr;

private:
    explicit VersionUpdateErrorWindow(QWidget* window);
    void Event_Open();

    static QPointer<VersionUpdateErrorWindow> current;
};
