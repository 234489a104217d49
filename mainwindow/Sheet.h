#pragma once

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <functional>

// A sheet: a small window-modal dialog on a parent window, sized as designed
// and deleted when it closes, so that the next use builds it anew.
//
// Only one sheet shows on a window at a time: a sheet asked for while another
// shows on the same parent waits and appears when that one has closed, in the
// order they were asked for. ShowAtOnce is for the rare sheet that must appear
// over the one showing (it is then modal to that one).
class Sheet : public QDialog {
    Q_OBJECT
public:
    Sheet(QWidget* parent, const QString& name, int width, int height);

    // Shows the sheet within its parent now, or once the sheets before it on
    // that parent have closed. Returns at once (never a nested event loop).
    void ShowWithin();
    // Shows the sheet now, within `over` (a sheet that is showing), whatever
    // else is waiting.
    void ShowAtOnce(QWidget* over);

    // The sheet showing on the window, or nullptr.
    static Sheet* Showing(QWidget* parent);
    // Sheets asked for on the window that wait for the one showing.
    static int Waiting(QWidget* parent);

    // The single instance of a sheet class: built on first use, rebuilt after
    // it closed. `make` builds it.
    template <class T>
    static T& Single(QPointer<T>& slot, const std::function<T*()>& make)
    {
        if (!slot)
            slot = make();
        return *slot;
    }

    // Escape and the close box: the sheet's way out, if it names one.
    void reject() override;

protected:
    // The control that has the focus when the sheet shows: its first input
    // field. Without one, the default button has it.
    void SetFirstInput(QWidget* control) { firstInput = control; }
    // For a sheet that only leads on: Escape and the close box press `button`
    // rather than only closing the sheet.
    void SetWayOut(QPushButton* button) { wayOut = button; }
    // Lets the user make the sheet larger than it is laid out, never smaller:
    // smaller would cut off its controls.
    void AllowResize();
    // Keeps `control` at its laid-out distance from each of the sheet's
    // `edges` as the sheet resizes; held by two opposite edges it stretches.
    // Controls not anchored keep their place from the top left.
    void Anchor(QWidget* control, Qt::Edges edges);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showNow();
    // Places the sheet centred across the top of its window's content.
    void hangFrom(QWidget* owner);
    static void showNext(QWidget* parent);
    void GiveFirstFocus();
    // The window the sheet is on takes the keyboard.
    void GiveKeyboardBack();
    QPointer<QWidget> firstInput;
    // The sheet showed and its activation has not come yet.
    bool activationAsked = false;
    QPointer<QPushButton> wayOut;
    QSize laidOut;
    struct Anchored {
        QPointer<QWidget> control;
        Qt::Edges edges;
        QRect laidOut;
    };
    QList<Anchored> anchored;
};

// The caution sheet that the error and confirmation sheets are built on: the
// desktop's warning icon at the left, a message beside it, and an "OK" button
// (the default button, so Return presses it) at the bottom right. OK closes
// the sheet; connect to OKButton's clicked() for more.
class CautionSheet : public Sheet {
    Q_OBJECT
public:
    // `iconRect`, `messageRect` and `okRect` place the three controls as
    // designed; the controls are named "CautionIcon" (or `iconName`), `messageName` and `okName`.
    CautionSheet(QWidget* parent, const QString& name, int width, int height, const QString& message,
                 QRect iconRect, const QString& messageName, QRect messageRect, const QString& okName,
                 QRect okRect, const QString& iconName = QStringLiteral("CautionIcon"));

    QLabel* Icon = nullptr;
    QLabel* Message = nullptr;
    QPushButton* OKButton = nullptr;
};

// Sheets opened by a name under which a later part of the program registers
// them, so that a key can open a sheet whose code it does not know.
namespace SheetRegistry {
void Register(const QString& name, std::function<void()> open);
// Opens the sheet registered under the name; false when none is.
bool Open(const QString& name);
bool IsRegistered(const QString& name);
}
