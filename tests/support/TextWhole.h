#pragma once

#include <QStringList>
#include <QWidget>
#include <QtTest>

// Whether the controls of a window show their texts whole: the font's metrics
// against the room that the control's style (or its own painting) gives the
// text, and no control drawn above it.
namespace TextWhole {

// Controls whose text has no widest form, named by objectName.
struct Unbounded {
    // Fields that hold a number or a text of any length: they show its first
    // character and the whole height of the line (StartFault).
    QStringList fromStart;
    // Pop-up menus that go back to their first item once an item is chosen:
    // only that item shows in the closed menu, the others in its list.
    QStringList commandMenus;
};

// Why the control does not show its text whole, or "".
QString Fault(const QWidget* control);

// Why a field does not show the first character and the whole height of its
// text, or "".
QString StartFault(const QWidget* field);

// "name: why" for every control under `top`, shown with it, that does not show
// its text whole.
QStringList NotWhole(const QWidget* top, const Unbounded& unbounded = {});

}

// Fails with the controls of `top` that do not show their text whole, and why.
#define VERIFY_WHOLE(top, ...)                                                                                         \
    do {                                                                                                               \
        const QStringList faults = TextWhole::NotWhole(top, ##__VA_ARGS__);                                            \
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));                                                     \
    } while (false)
