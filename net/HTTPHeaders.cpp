/*
 * Holds headers as two parallel lists, Field and Value, which every method grows or shrinks
 * together so that index i names one header. Duplicates are kept in their order. Parse turns raw
 * text into entries, Data writes them back as "name: value" lines ending in CRLF, and Get returns
 * the first match ignoring case.
 */
#include "net/HTTPHeaders.h"

#include "net/HTTPModule.h"

void HTTPHeaders::Add(const QString& name, const QString& value)
{
    Field.append(name.trimmed());
    Value.append(value.trimmed());
}

QString HTTPHeaders::Data() const
{
    QString text;
    for (qsizetype i = 0; i < Field.size(); ++i)
        text += Field[i] + QStringLiteral(": ") + Value[i] + QStringLiteral("\r\n");
    return text;
}

void HTTPHeaders::Clear()
{
    Field.clear();
    Value.clear();
}

QString HTTPHeaders::Get(const QString& name) const
{
    for (qsizetype i = 0; i < Field.size(); ++i)
        if (Field[i].compare(name, Qt::CaseInsensitive) == 0)
            return Value[i];
    return {};
}

void HTTPHeaders::Parse(const QString& text, const QString& delimiter)
{
    const QStringList lines = delimiter.isEmpty() ? QStringList{text} : text.split(delimiter);
    for (const QString& line : lines) {
        // A line starting with a blank or tab continues the previous value, joined by a space.
        // With no previous header, the line is dropped.
        if (line.startsWith(u' ') || line.startsWith(u'\t')) {
            if (!Value.isEmpty())
                Value.last() += u' ' + HTTPModule::TrimBlanks(line);
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        // A line without a colon is kept as a field with an empty value. Field names are not
        // trimmed here, unlike in Add.
        if (colon < 0) {
            Field.append(line);
            Value.append(QString());
        } else {
            Field.append(line.left(colon));
            Value.append(HTTPModule::TrimBlanks(line.mid(colon + 1)));
        }
    }
}

void HTTPHeaders::Remove(const QString& name)
{
    // Only the first matching header is removed; later duplicates stay.
    for (qsizetype i = 0; i < Field.size(); ++i) {
        if (Field[i].compare(name, Qt::CaseInsensitive) == 0) {
            Field.removeAt(i);
            Value.removeAt(i);
            return;
        }
    }
}

void HTTPHeaders::Combine(const HTTPHeaders& other)
{
    const qsizetype count = other.Field.size();  // a list combined with itself doubles once
    for (qsizetype i = 0; i < count; ++i) {
        // Copies are taken rather than references, since appending can reallocate the lists when
        // other is this object.
        const QString name = other.Field[i];
        const QString value = other.Value[i];
        Field.append(name);
        Value.append(value);
    }
}
