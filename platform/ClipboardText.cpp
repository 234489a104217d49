#include "platform/ClipboardText.h"

#include <QMimeData>
#include <QStringList>

#include <algorithm>

QString ClipboardText::PlainText(const QMimeData* data)
{
    if (!data)
        return {};
    const QStringList formats = data->formats();
    const bool offersText = std::any_of(formats.cbegin(), formats.cend(), [](const QString& format) {
        return format == QLatin1String("text/plain") || format.startsWith(QLatin1String("text/plain;"));
    });
    return offersText ? data->text() : QString();
}
