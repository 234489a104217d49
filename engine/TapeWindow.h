#pragma once

#include "engine/TapeTextArea.h"

#include <QPageLayout>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QRadioButton;

// The paper-tape window: one instance, created hidden on first reference and
// never closed, only shown and hidden, so that it keeps its text.
class TapeWindow : public QWidget {
    Q_OBJECT
public:
    // The one tape window; referring to it creates it, hidden.
    static TapeWindow& instance();
    // The window if it was created, else nullptr.
    static TapeWindow* existing();

    ~TapeWindow() override;

    // Page setup of the tape printout: paper, orientation and margins with their
    // unit. Invalid until a page setup is accepted; kept while the program
    // runs, never stored.
    QPageLayout PageSetup;

    TapeTextArea* TapeEditField = nullptr;
    QRadioButton* TapeOnButton = nullptr;
    QRadioButton* TapeOffButton = nullptr;
    QPushButton* ClearTapeButton = nullptr;

    // Window place: the content area's left and top edges on the screen and its height.
    int Left() const;
    int Top() const;
    int Height() const;
    // Moves the window there, or as near as keeps it whole on the nearest
    // screen and no taller than that screen's available area.
    void Place(int left, int top, int height);

    // Appends text at the end of the tape, whether recording is on or off; the
    // insertion point moves to the end and a selection is given up.
    void AppendText(const QString& text);

    // Control events
    void TapeEditField_TextChange();
    // Appends the dropped text files; whether it took any of them.
    bool TapeEditField_DropObject(const QStringList& paths);
    void TapeOnButton_Action();
    void TapeOffButton_Action();
    void ClearTapeButton_Action();

    // Window events and menu handlers
    void AddMenuHandlers();
    void Event_Open();
    void Event_Moved();
    void Event_EnableMenuItems();
    bool _EditCopy_Action();
    bool _EditSelectAll_Action();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TapeWindow();
    void LayoutControls();

    static TapeWindow* current;
};
