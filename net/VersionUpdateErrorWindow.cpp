/*
 * Builds the single caution sheet for a failed server connection. Sheet::Single reuses the sheet
 * held in current, or builds a new one whose constructor beeps. Show then sets the title from the
 * task and the text from the message, so the latest failure gives both. The finished handler
 * clears current, so the next failure after a close builds a new sheet, with its beep.
 */
#include "net/VersionUpdateErrorWindow.h"

#include "mainwindow/Controls.h"
#include "platform/Platform.h"

QPointer<VersionUpdateErrorWindow> VersionUpdateErrorWindow::current;

VersionUpdateErrorWindow::VersionUpdateErrorWindow(QWidget* window)
    : CautionSheet(window, QStringLiteral("VersionUpdateErrorWindow"), 370, 113, QString(), QRect(39, 27, 40, 40),
                   QStringLiteral("ErrorMessage"), QRect(89, 29, 265, 50), QStringLiteral("ButtonClose"),
                   QRect(151, 77, 69, 20), QStringLiteral("Canvas2"))
{
    // Keeps the base class's icon, message and button under the names the rest of this sheet uses.
    Canvas2 = Icon;
    ErrorMessage = Message;
    ButtonClose = OKButton;
    ButtonClose->setFont(Controls::fontFor(Controls::systemFamily, 12));
    // A closed sheet lingers until its deferred deletion; the next failure
    // must build a new one, with its beep.
    connect(this, &QDialog::finished, this, [] { current = nullptr; });
    Event_Open();
}

void VersionUpdateErrorWindow::Event_Open()
{
    platform().beep();
}

VersionUpdateErrorWindow* VersionUpdateErrorWindow::existing()
{
    return current;
}

void VersionUpdateErrorWindow::Show(QWidget* window, Task task, const QString& message)
{
    VersionUpdateErrorWindow& sheet =
        Sheet::Single<VersionUpdateErrorWindow>(current, [window] { return new VersionUpdateErrorWindow(window); });
    sheet.setWindowTitle(task == Task::UpdateCheck ? QStringLiteral("Update Check Failed")
                                                   : QStringLiteral("Rate Update Failed"));
    sheet.ErrorMessage->setText(message);
    sheet.ShowWithin();
}
