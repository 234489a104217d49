#include "mainwindow/KeyboardFocus.h"

#include "platform/Platform.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>

#include <optional>

namespace KeyboardFocus {

namespace {

// Whether a text field is read-only; nothing for any other control.
std::optional<bool> readOnlyField(const QWidget* control)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->isReadOnly();
    if (const auto* field = qobject_cast<const QTextEdit*>(control))
        return field->isReadOnly();
    if (const auto* field = qobject_cast<const QPlainTextEdit*>(control))
        return field->isReadOnly();
    if (const auto* field = qobject_cast<const QAbstractSpinBox*>(control))
        return field->isReadOnly();
    return std::nullopt;
}

// The style draws the focus frame only in a window marked as used from the keyboard.
bool keyboardUsed(const QWidget* window)
{
    return window && window->testAttribute(Qt::WA_KeyboardFocusChange);
}

void markKeyboardUsed(QWidget* window)
{
    if (!window || keyboardUsed(window))
        return;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focused = window->focusWidget())
        focused->update();
}

class FirstKeyPressWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            markKeyboardUsed(static_cast<QWidget*>(watched)->window());
        return false;
    }
};

// Only the default button takes Return by itself: every other button is
// made without autoDefault, which in a dialog would make the first of them
// the default button where none is meant to be.
class FocusedButtonPress : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(static_cast<QWidget*>(watched)->focusWidget());
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

class SelectAndCopyKeyFilter : public QObject {
public:
    SelectAndCopyKeyFilter(QWidget* field, std::function<bool(const QKeyEvent*)> toWindow)
        : QObject(field), toWindow(std::move(toWindow))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The shortcut override decides whether a menu shortcut takes the key
        // before the field sees it.
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* field = static_cast<QWidget*>(watched);
        if (key->matches(QKeySequence::SelectAll)) {
            if (press)
                selectAll(field);
            key->accept();
            return true;
        }
        if (key->matches(QKeySequence::Copy)) {
            const QString selected = selectedText(field);
            if (selected.isEmpty()) {
                key->ignore();
                return true;
            }
            if (press)
                platform().setClipboardText(selected);
            key->accept();
            return true;
        }
        if (toWindow && toWindow(key)) {
            key->ignore();
            return true;
        }
        return false;
    }

private:
    static void selectAll(QWidget* field)
    {
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->selectAll();
        else if (auto* text = qobject_cast<QTextEdit*>(field))
            text->selectAll();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
            plain->selectAll();
    }
    static QString selectedText(const QWidget* field)
    {
        if (const auto* line = qobject_cast<const QLineEdit*>(field))
            return line->selectedText();
        if (const auto* text = qobject_cast<const QTextEdit*>(field))
            return text->textCursor().selection().toPlainText();
        if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field))
            return plain->textCursor().selection().toPlainText();
        return {};
    }

    std::function<bool(const QKeyEvent*)> toWindow;
};

}

bool IsTextField(const QWidget* control)
{
    return readOnlyField(control).has_value();
}

bool TakesTyping(const QWidget* control)
{
    const std::optional<bool> readOnly = readOnlyField(control);
    return readOnly && !*readOnly;
}

QWidget* FirstControl(const QWidget* container)
{
    if (!container)
        return nullptr;
    QWidget* window = container->window();
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window)
            && w->isEnabled() && !w->focusProxy())
            return w;
    }
    return nullptr;
}

void GiveTo(QWidget* control)
{
    if (!control)
        return;
    // The window the user typed into to open or change this one.
    if (keyboardUsed(QApplication::activeWindow()))
        markKeyboardUsed(control->window());
    control->setFocus(Qt::OtherFocusReason);
}

void ShowFrameFromFirstKeyPress()
{
    static QObject* watch = nullptr;
    if (watch)
        return;
    watch = new FirstKeyPressWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

void ReturnPressesFocusedButton(QWidget* window)
{
    // A key the focused button leaves unhandled goes on to its window.
    window->installEventFilter(new FocusedButtonPress(window));
}

void SelectAndCopyKeys(QWidget* field, std::function<bool(const QKeyEvent* key)> toWindow)
{
    field->installEventFilter(new SelectAndCopyKeyFilter(field, std::move(toWindow)));
}

void PageKeys(QWidget* window, const std::function<void(int step)>& show)
{
    const auto keys = [window, &show](const QList<QKeySequence>& sequences, int step) {
        auto* shortcut = new QShortcut(window);
        shortcut->setKeys(sequences);
        QObject::connect(shortcut, &QShortcut::activated, window, [show, step] { show(step); });
    };
    keys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, +1);
    keys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         -1);
}

}
