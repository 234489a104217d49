/*
 * Finds the published version after the marker, parses it into three numbers and compares it with
 * this program's version part by part, so {4,5,3} is newer than {4,5,2}.
 */
#include "net/VersionPage.h"

#include <QStringList>

namespace VersionPage {

namespace {

const QString marker = QStringLiteral("Tlmr");
constexpr int maxParts = 3;
constexpr int maxDigits = 5;  // five digits always fit an int

std::optional<Version> parse(QString text)
{
    if (text.isEmpty() || !text.front().isDigit())
        return std::nullopt;
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > maxParts)
        return std::nullopt;
    // Parts left out stay 0: "4.5." loses its final dot and reads {4,5,0}.
    Version version{0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty() || part.size() > maxDigits)
            return std::nullopt;
        version[i] = part.toInt();
    }
    return version;
}

bool isVersionCharacter(QChar c)
{
    // Only ASCII digits: QChar::isDigit also takes other scripts' digits,
    // which toInt() would not read.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

}

std::optional<Version> Published(const QString& page)
{
    const qsizetype at = page.indexOf(marker, 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    // If the marker ends the page, start passes the end and the check below gives nothing.
    const qsizetype start = at + marker.size() + 1;  // one separator of any kind
    qsizetype end = start;
    while (end < page.size() && isVersionCharacter(page.at(end)))
        ++end;
    if (start >= end)
        return std::nullopt;
    return parse(page.mid(start, end - start));
}

Version Program()
{
    // ProgramVersion parses, so the dereference holds.
    return *parse(ProgramVersion);
}

Outcome Compare(const QString& page)
{
    const std::optional<Version> published = Published(page);
    if (!published)
        return Outcome::Failed;
    return *published > Program() ? Outcome::NewVersion : Outcome::UpToDate;
}

}
