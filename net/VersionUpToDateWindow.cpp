/*
 * Builds the sheet the manual version check shows when the program is up to date. The static
 * current pointer tracks the open sheet: Show hands it to Sheet::Single, and the finished handler
 * clears it.
 */
#include "net/VersionUpToDateWindow.h"

#include "mainwindow/Controls.h"
#include "net/SheetIcons.h"

QPointer<VersionUpToDateWindow> VersionUpToDateWindow::current;

VersionUpToDateWindow::VersionUpToDateWindow(QWidget* window)
    : Sheet(window, QStringLiteral("VersionUpToDateWindow"), 350, 111)
{
    using namespace Controls;
    setWindowTitle(QStringLiteral("Up to Date"));
    const QFont font = fontFor(systemFamily, 12);
    Canvas2 = SheetIcons::Note(this, QStringLiteral("Canvas2"), QRect(40, 19, 40, 40));
    StaticText1 = label(this, QStringLiteral("StaticText1"), QStringLiteral("Your copy of Tallymoor is up to date."),
                        QRect(89, 27, 260, 20), font, Qt::AlignLeft);
    ButtonClose = pushButton(this, QStringLiteral("ButtonClose"), QStringLiteral("OK"), QRect(150, 74, 69, 20), font);
    // OK is the default button, so Return closes the sheet.
    ButtonClose->setAutoDefault(true);
    ButtonClose->setDefault(true);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    // Once current is cleared, the next Show creates a fresh sheet, and existing returns null
    // until then.
    connect(this, &QDialog::finished, this, [] { current = nullptr; });
}

void VersionUpToDateWindow::Show(QWidget* window)
{
    Sheet::Single<VersionUpToDateWindow>(current, [window] { return new VersionUpToDateWindow(window); }).ShowWithin();
}

VersionUpToDateWindow* VersionUpToDateWindow::existing()
{
    return current;
}
