/*
 * Implements NetConnection over a QTcpSocket and is created through the exported C function. A
 * literal address is connected at once. A name is resolved by NameLookup, and its addresses are
 * tried one at a time; each socket error moves on to the next until none is left, and then the
 * listener hears the error. The attempts counter changes on every abort, so a retry queued for an
 * earlier connection is dropped.
 */
#include "net/NetConnection.h"

#include "net/module/NameLookup.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

namespace {

// NetError::Code(error) carries the socket's error across unchanged, so these shared codes must
// keep the socket's values.
static_assert(int(NetError::RemoteHostClosedError) == int(QAbstractSocket::RemoteHostClosedError)
              && int(NetError::SocketTimeoutError) == int(QAbstractSocket::SocketTimeoutError)
              && int(NetError::TemporaryError) == int(QAbstractSocket::TemporaryError)
              && int(NetError::UnknownSocketError) == int(QAbstractSocket::UnknownSocketError));

class QtNetConnection : public NetConnection {
public:
    explicit QtNetConnection(Listener* listener)
        : listener(listener), lookup([this](const QList<QHostAddress>& addresses) { Found(addresses); })
    {
        // The client speaks to a proxy itself; the system's proxy must not be used as well.
        socket.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&socket, &QTcpSocket::connected, &socket, [this] {
            // Once connected, the remaining addresses are dropped, so a later error goes to the
            // listener instead of starting a retry.
            untried.clear();
            this->listener->ConnectionOpened();
        });
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [listener] { listener->BytesArrived(); });
        QObject::connect(&socket, &QTcpSocket::errorOccurred, &socket,
                         [this](QAbstractSocket::SocketError error) { Failed(error); });
    }
    ~QtNetConnection() override
    {
        lookup.Cancel();
        // Disconnecting before abort keeps the socket's signals from reaching the listener while
        // this object is destroyed.
        socket.disconnect();
        socket.abort();
    }

    void ConnectToHost(const QString& host, quint16 port) override
    {
        Abort();
        this->port = port;
        if (QHostAddress(host).isNull())
            lookup.Start(host);
        else
            socket.connectToHost(host, port);
    }
    void Write(const QByteArray& bytes) override { socket.write(bytes); }
    QByteArray ReadAll() override { return socket.readAll(); }
    void Abort() override
    {
        lookup.Cancel();
        untried.clear();
        ++attempts;
        socket.abort();
    }

private:
    void Found(const QList<QHostAddress>& addresses)
    {
        if (addresses.isEmpty()) {
            listener->ConnectionFailed(NetError::HostNotFoundError);
            return;
        }
        untried = addresses;
        ConnectToNext();
    }
    // takeFirst needs a non-empty list; both callers reach this only when untried holds addresses.
    void ConnectToNext() { socket.connectToHost(untried.takeFirst(), port); }
    // Until the connection opens, the name's next address may still answer.
    void Failed(QAbstractSocket::SocketError error)
    {
        if (untried.isEmpty()) {
            listener->ConnectionFailed(NetError::Code(error));
            return;
        }
        // Not from inside the socket's own report.
        QTimer::singleShot(0, &socket, [this, attempt = attempts] {
            if (attempt == attempts)
                ConnectToNext();
        });
    }

    Listener* listener;
    QTcpSocket socket;
    NameLookup lookup;
    QList<QHostAddress> untried;  // the name's addresses not yet tried
    quint16 port = 0;
    quint64 attempts = 0;  // changes with every abort: a queued attempt of an earlier one is dropped
};

}

extern "C" Q_DECL_EXPORT NetConnection* tallymoor_create_net_connection(NetConnection::Listener* listener)
{
    return new QtNetConnection(listener);
}
