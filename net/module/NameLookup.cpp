#include "net/module/NameLookup.h"

#include <QUrl>
#include <mutex>
#include <netdb.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>

struct NameLookup::Pending {
    std::mutex mutex;
    QObject* receiver = nullptr;  // none once the answer is no longer wanted
};

NameLookup::NameLookup(Found found) : found(std::move(found)) {}

NameLookup::~NameLookup()
{
    Cancel();
}

void NameLookup::Start(const QString& host)
{
    Cancel();
    pending = std::make_shared<Pending>();
    pending->receiver = &context;
    // The thread touches nothing of this object: what it finds reaches it
    // through the event loop, and only while it still waits for the answer.
    const auto lookUp = [this, pending = pending, name = QUrl::toAce(host)] {
        addrinfo hints = {};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_ADDRCONFIG;
        addrinfo* list = nullptr;
        QList<QHostAddress> addresses;
        if (!name.isEmpty() && getaddrinfo(name.constData(), nullptr, &hints, &list) == 0) {
            for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
                const QHostAddress address(entry->ai_addr);
                if (!address.isNull() && !addresses.contains(address))
                    addresses.append(address);
            }
            freeaddrinfo(list);
        }
        const std::lock_guard lock(pending->mutex);
        if (pending->receiver)
            QMetaObject::invokeMethod(
                pending->receiver, [this, pending, addresses] { Deliver(pending, addresses); }, Qt::QueuedConnection);
    };
    try {
        std::thread(lookUp).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the name is not found.
        QMetaObject::invokeMethod(
            &context, [this, pending = pending] { Deliver(pending, {}); }, Qt::QueuedConnection);
    }
}

void NameLookup::Cancel()
{
    if (!pending)
        return;
    {
        const std::lock_guard lock(pending->mutex);
        pending->receiver = nullptr;
    }
    pending.reset();
}

void NameLookup::Deliver(const std::shared_ptr<Pending>& answered, const QList<QHostAddress>& addresses)
{
    // An answer posted just before its lookup was dropped.
    if (answered != pending)
        return;
    pending.reset();
    found(addresses);
}
