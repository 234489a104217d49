#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The working list of user constants that the preferences window edits in
// place: entries 0 to count - 1 of the shared name and value arrays, which the
// Constants menu reads.
class ConstantsList {
public:
    static constexpr int Maximum = 200;
    using Texts = std::array<QString, Maximum + 1>;

    ConstantsList(Texts& names, Texts& values, int& count);

    int Count() const { return count; }
    QString Name(int i) const { return names[size_t(i)]; }
    QString Value(int i) const { return values[size_t(i)]; }
    QStringList Names() const;

    // The text to store for a typed value, so that the Constants menu reads
    // the same number in every locale: as typed when it reads whole with "."
    // as its point; the shortest point form of its number, without grouping,
    // when it reads in the locale's own way ("12,500" with de_DE is "12.5");
    // nothing when it reads neither way, or both ways as different numbers
    // ("12.500" with de_DE).
    static std::optional<QString> StoredValue(const QString& typed);
    // For a value that the point form and the locale's own form both read
    // whole as different numbers, a message naming both readings and how to
    // type each; otherwise empty.
    static QString TwoReadingsMessage(const QString& typed);

    // Appends a constant; false, changing nothing, when the list is full.
    bool Add(const QString& name, const QString& value);
    // Each returns false, changing nothing, for an index it cannot act on.
    bool Remove(int i);
    bool MoveUp(int i);
    bool MoveDown(int i);
    bool Change(int i, const QString& value);
    // The ten built-in constants; entries from 10 upward keep their texts.
    void RestoreDefaults();

private:
    void Swap(int a, int b);

    Texts& names;
    Texts& values;
    int& count;
};
