#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// Looks a host name up in a thread of its own that nothing waits for. The
// toolkit's own lookups run in a pool that the application object waits for
// while it is destroyed: a resolver that never answers would hold the program
// for its time-outs after the window has closed and the settings are saved.
class NameLookup {
public:
    using Found = std::function<void(const QList<QHostAddress>& addresses)>;

    // found hears each answer from the event loop; no addresses: the name
    // could not be found.
    explicit NameLookup(Found found);
    ~NameLookup();

    // Looks host up; an earlier lookup's answer is dropped.
    void Start(const QString& host);
    // Drops the answer of the running lookup.
    void Cancel();

private:
    struct Pending;
    void Deliver(const std::shared_ptr<Pending>& answered, const QList<QHostAddress>& addresses);

    Found found;
    std::shared_ptr<Pending> pending;  // shared with the thread of the running lookup
    QObject context;  // its destruction drops an answer not yet delivered
};
