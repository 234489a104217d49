#pragma once

#include "mainwindow/Sheet.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// The descriptives sheet: nine measures of the sample chosen in its own
// pop-up, which starts on the main window's sample.
class DescriptivesWindow : public Sheet {
    Q_OBJECT
public:
    explicit DescriptivesWindow(QWidget* parent);

    // The single instance on the main window: built on first use, rebuilt after it closed.
    static DescriptivesWindow& instance();
    // The instance while one exists, else nullptr.
    static DescriptivesWindow* existing();

    QPlainTextEdit* DescriptivesEditField = nullptr;
    QPushButton* DescriptivesCloseButton = nullptr;
    QComboBox* CellNumberPopUp = nullptr;
    QLabel* CellNumberLabel = nullptr;

    // The report last built, lines ended by carriage returns as built; the
    // text area shows each line as a paragraph.
    QString Report() const { return report; }

    void UpdateDescriptives();
    void CellNumberPopUp_Open();
    void CellNumberPopUp_Change();
    void Event_Open();
    void DescriptivesCloseButton_Action();

private:
    QString report;
};
