#include "net/NetConnection.h"

#include "platform/ModuleEntry.h"

#include <QTimer>

namespace {

// Stands in for the module's sockets when it cannot be loaded.
class UnreachableConnection : public NetConnection {
public:
    explicit UnreachableConnection(Listener& listener) : listener(listener) {}

    void ConnectToHost(const QString&, quint16) override
    {
        // From the event loop, as a socket reports a failed lookup.
        QTimer::singleShot(0, &context, [this, attempt = ++attempts] {
            if (attempt == attempts)
                listener.ConnectionFailed(NetError::HostNotFoundError);
        });
    }
    void Write(const QByteArray&) override {}
    QByteArray ReadAll() override { return {}; }
    void Abort() override { ++attempts; }

private:
    Listener& listener;
    QObject context;  // its destruction drops a report not yet made
    quint64 attempts = 0;
};

CreateNetConnection moduleEntry()
{
    // Tried once; a loaded module stays for the process.
    static const auto entry = reinterpret_cast<CreateNetConnection>(ModuleEntry("tallymoor-net", NetConnectionEntry));
    return entry;
}

}

std::unique_ptr<NetConnection> NewNetConnection(NetConnection::Listener& listener)
{
    if (const CreateNetConnection create = moduleEntry())
        return std::unique_ptr<NetConnection>(create(&listener));
    return std::make_unique<UnreachableConnection>(listener);
}
