#pragma once

// What the print tests share: Qt's print and page-setup dialogs answered
// through their controls as a user answers them, a tape to print, and the
// pages of the PDF file a job wrote.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFont>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace PrintDialogs {

// Answers the dialog that the next call opens, once it shows; a dialog the
// answer leaves open is cancelled.
inline void answerNextDialog(const std::function<void(QDialog& dialog)>& answer)
{
    QTimer::singleShot(0, [answer] {
        const QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
}

inline void press(QDialog& dialog, QDialogButtonBox::StandardButton button)
{
    dialog.findChild<QDialogButtonBox*>()->button(button)->click();
}

inline QString tapeText(int lines)
{
    QString text;
    for (int line = 1; line <= lines; ++line)
        text += QString("%1     +\n").arg(line, 4);
    return text;
}

inline QFont tapeFont()
{
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

inline int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page\\b")));
}

}
