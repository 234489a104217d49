#include "platform/PasteRules.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

namespace PasteRules {

bool HoldsNul(const QString& text)
{
    return text.contains(QChar(QChar::Null));
}

bool OffersOnlyLocalFiles(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return !urls.isEmpty() && std::all_of(urls.cbegin(), urls.cend(), [](const QUrl& url) { return url.isLocalFile(); });
}

bool DragsWithin(const QObject* owner, const QDropEvent* event)
{
    const QList<QDrag*> drags = owner->findChildren<QDrag*>(Qt::FindDirectChildrenOnly);
    return std::any_of(drags.cbegin(), drags.cend(),
                       [event](const QDrag* drag) { return drag->mimeData() == event->mimeData(); });
}

bool CanAnswerTaken(const QObject* owner, const QDropEvent* event)
{
    return DragsWithin(owner, event) || event->possibleActions().testFlag(Qt::CopyAction);
}

void AnswerTaken(const QObject* owner, QDropEvent* event)
{
    if (DragsWithin(owner, event)) {
        event->acceptProposedAction();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

}
