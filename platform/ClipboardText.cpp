/*
 * Answers both questions from one formats() call. It accepts text/plain with or without parameters
 * such as a charset, and it reads the text only when such a format is offered.
 */
#include "platform/ClipboardText.h"

#include <QMimeData>
#include <QStringList>

#include <algorithm>

namespace {

bool IsPlainText(const QString& format)
{
    // Matches "text/plain" and "text/plain;charset=utf-8", but not a longer type such as
    // "text/plainx".
    return format == QLatin1String("text/plain") || format.startsWith(QLatin1String("text/plain;"));
}

}

QString ClipboardText::PlainText(const QMimeData* data)
{
    if (!data)
        return {};
    const QStringList formats = data->formats();
    return std::any_of(formats.cbegin(), formats.cend(), IsPlainText) ? data->text() : QString();
}

bool ClipboardText::OffersText(const QMimeData* data)
{
    if (!data)
        return false;
    const QStringList formats = data->formats();
    return std::any_of(formats.cbegin(), formats.cend(),
                       [](const QString& format) { return IsPlainText(format) || format == QLatin1String("text/uri-list"); });
}
