#include "fractions/NumberOnlyEditField.h"

#include <QKeyEvent>

NumberOnlyEditField::NumberOnlyEditField(QWidget* parent) : PasteSafeLineEdit(parent) {}

bool NumberOnlyEditField::KeyDown(const QString& key)
{
    if (key.isEmpty() || key.at(0).unicode() < 32)
        return false;
    static const QString allowed = QStringLiteral("1234567890,.-");
    for (const QChar c : key)
        if (!allowed.contains(c))
            return true;
    return false;
}

void NumberOnlyEditField::keyPressEvent(QKeyEvent* event)
{
    // Forward Delete may arrive without text (the keypad's does), so it is
    // recognised by its key code.
    if (event->key() == Qt::Key_Delete || KeyDown(event->text())) {
        event->accept();
        return;
    }
    PasteSafeLineEdit::keyPressEvent(event);
}
