#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <limits>

// One named setting of the preferences store. The value in memory is always
// plain; `scrambled` only says how its record is written.
template <typename T>
struct PrefsEntry {
    QString key;
    T value;
    bool scrambled = false;
};

// The store's four lists, each in the order its entries were added. A list may
// hold a key twice when the file did; lookups use the first.
struct PrefsLists {
    QList<PrefsEntry<bool>> Booleans;
    QList<PrefsEntry<QString>> Strings;
    QList<PrefsEntry<double>> Numbers;
    // Each colour is a text of three characters whose codes are red, green and blue.
    QList<PrefsEntry<QString>> Colors;
};

// The preferences file's record format: a flat run of typed records with no
// header, read from and written to byte arrays.
//
// Texts are stored as UTF-8, and every length field counts bytes. A byte that
// does not belong to a valid UTF-8 sequence is read as the lone surrogate
// U+DC00 + byte and written back as that byte, so any file's texts survive a
// load and a save unchanged.
//
// Numbers are type-7 records of a whole part and fraction digits. A value that
// those two integers cannot give back exactly is followed at once by a text
// record with the same key and flag holding the value's shortest exact text;
// the reader takes that text as the number's value.
class PrefsFile {
public:
    // The keyless shift: every byte moves by the byte count of the text,
    // modulo 256, so any byte string comes back from Decode unchanged.
    static QByteArray Encode(const QByteArray& plain);
    static QByteArray Decode(const QByteArray& scrambled);

    // At most `limit` bytes: the text is cut before the first character that
    // would not fit whole.
    static QByteArray TextToBytes(const QString& text,
                                  qsizetype limit = std::numeric_limits<qsizetype>::max());
    static QString BytesToText(const QByteArray& bytes);

    // Reads records up to the end of the data. A record cut short by the end
    // ends the reading; the records before it are kept.
    static PrefsLists Parse(const QByteArray& data);
    // Booleans, then texts, then colours, then numbers, each list in order.
    // A key or text longer than a 16-bit length can tell (65,535 bytes) is
    // cut at a character boundary.
    static QByteArray Serialize(const PrefsLists& lists);
};
