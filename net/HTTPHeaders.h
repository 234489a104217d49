#pragma once

#include <QString>
#include <QMetaType>
#include <QStringList>

// An ordered list of header fields, used for the request's extra headers and
// for a parsed reply. Names may repeat; they are compared with letter case
// ignored. Field and Value are parallel lists (index 0 is the first entry).
class HTTPHeaders {
public:
    QStringList Field;
    QStringList Value;

    int Count() const { return int(Field.size()); }
    // Appends an entry, name and value trimmed.
    void Add(const QString& name, const QString& value);
    // The entries as header lines, each "name: value" and CR LF; empty for none.
    QString Data() const;
    void Clear();
    // The value of the first entry of that name; "" when there is none.
    QString Get(const QString& name) const;
    // Appends the entries of a block of header lines split at delimiter; a
    // line that starts with a blank or a tab continues the previous value.
    // Values lose the blanks and tabs at their ends.
    void Parse(const QString& text, const QString& delimiter);
    // Removes the first entry of that name.
    void Remove(const QString& name);
    // Appends the entries of another list as they are (untrimmed).
    void Combine(const HTTPHeaders& other);
};

Q_DECLARE_METATYPE(HTTPHeaders)
