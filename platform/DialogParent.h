#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The window a dialog opens over, kept for as long as the dialog runs: build
// one before the dialog, so that it outlives the dialog.
//
// A window may close while a dialog over it runs (a screen reader's press
// passes the dialog's modality), and one that deletes itself on closing would
// be deleted by the dialog's own event loop, taking the dialog along. A sheet
// or a message does so; the dialog opens over the window they belong to. A
// window of its own that deletes itself is deleted once the dialog has ended.
class DialogParent : public QObject {
public:
    DialogParent() : window(Choose())
    {
        if (window)
            window->installEventFilter(this);
    }
    ~DialogParent() override
    {
        if (window && deletionHeld)
            window->deleteLater();
    }
    QWidget* Window() const { return window; }

    // The window at the root of the active one.
    static QWidget* Choose()
    {
        QWidget* root = QApplication::activeWindow();
        while (root && root->parentWidget())
            root = root->parentWidget()->window();
        return root;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        deletionHeld = true;
        return true;
    }

private:
    QPointer<QWidget> window;
    bool deletionHeld = false;
};
