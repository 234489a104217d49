#pragma once

#include "mainwindow/Sheet.h"

#include <QLabel>
#include <QProgressBar>

// The sheet that shows the progress of a long combination and how to stop it.
// It computes nothing: the computation shows it, drives its bar and closes it;
// a Ctrl+period typed while it shows only sets AbortRequested.
class ProgressBarWindow : public Sheet {
    Q_OBJECT
public:
    explicit ProgressBarWindow(QWidget* parent);

    QLabel* ProgressBarMessage = nullptr;
    QProgressBar* CalculatingProgressBar = nullptr;
    QLabel* CalculatingText = nullptr;

    // True once Ctrl+period was typed while the sheet showed, into any window.
    bool AbortRequested = false;

    void ProgressBarMessage_Open();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
