#pragma once

#include <QString>

class QMimeData;

namespace ClipboardText {

// The plain text that `data` offers, or nothing. Under X11 every question put
// to the clipboard's data goes to the program that owns it, and one that has
// stopped answering costs the toolkit's whole wait each time: the formats are
// asked for once, and the text is read only when they hold plain text.
QString PlainText(const QMimeData* data);
// Whether `data` offers text, plain or as addresses, from one question.
bool OffersText(const QMimeData* data);

}
