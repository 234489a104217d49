#pragma once

#include <QString>

class QDropEvent;
class QMimeData;
class QObject;

// What every field that takes pasted or dropped text holds to, whether it
// shows one line or many.
namespace PasteRules {

// Whether the text holds a NUL character: no field takes one, since a screen
// reader hears nothing of a field from a NUL on.
bool HoldsNul(const QString& text);

// Whether the data offers local files (file: addresses) and nothing else: a
// file manager offers a file's address as text too, which a field that takes
// no files must not read as text.
bool OffersOnlyLocalFiles(const QMimeData* data);

// Whether the drag is one that `owner` runs: a field drags its own selection
// with a drag of its own, whose data its drag events carry as they are. Asked
// of the drag rather than of the drag manager, which knows only a drag that
// the window system runs.
bool DragsWithin(const QObject* owner, const QDropEvent* event);

// Whether a drop that the field takes can be answered as it must be: a drag
// from outside the field must offer a copy.
bool CanAnswerTaken(const QObject* owner, const QDropEvent* event);

// Answers a drag or a drop that the field takes: as the drag proposed inside
// the field, else as a copy. The program a drag comes from acts on this
// answer, and deletes its text after a move.
void AnswerTaken(const QObject* owner, QDropEvent* event);

}
