#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

// The errors a connection reports, numbered as the toolkit's socket errors.
namespace NetError {
Q_NAMESPACE
enum Code {
    UnknownSocketError = -1,
    ConnectionRefusedError = 0,
    RemoteHostClosedError,
    HostNotFoundError,
    SocketAccessError,
    SocketResourceError,
    SocketTimeoutError,
    DatagramTooLargeError,
    NetworkError,
    AddressInUseError,
    SocketAddressNotAvailableError,
    UnsupportedSocketOperationError,
    UnfinishedSocketOperationError,
    ProxyAuthenticationRequiredError,
    SslHandshakeFailedError,
    ProxyConnectionRefusedError,
    ProxyConnectionClosedError,
    ProxyConnectionTimeoutError,
    ProxyNotFoundError,
    ProxyProtocolError,
    OperationError,
    SslInternalError,
    SslInvalidUserDataError,
    TemporaryError,
};
Q_ENUM_NS(Code)
}

// One TCP connection of the HTTP client. The sockets live in a module of their
// own, loaded with the first request, so that a run that never goes online
// never loads the network libraries.
class NetConnection {
public:
    // Hears what the connection reports, always from the event loop.
    class Listener {
    public:
        virtual void ConnectionOpened() = 0;
        virtual void BytesArrived() = 0;
        // The connection failed or broke; the bytes the peer sent before it
        // closed are still readable.
        virtual void ConnectionFailed(NetError::Code error) = 0;

    protected:
        ~Listener() = default;
    };

    // Reports nothing more once destroyed.
    virtual ~NetConnection() = default;
    // Connects straight to host, never through the system's proxy. A name is
    // looked up in a thread that the program's end does not wait for, and its
    // addresses are tried in turn until one takes the connection.
    virtual void ConnectToHost(const QString& host, quint16 port) = 0;
    virtual void Write(const QByteArray& bytes) = 0;
    virtual QByteArray ReadAll() = 0;
    // Closes at once, without a report.
    virtual void Abort() = 0;
};

// The module's one exported entry point: a connection reporting to listener.
using CreateNetConnection = NetConnection* (*)(NetConnection::Listener* listener);
inline constexpr char NetConnectionEntry[] = "tallymoor_create_net_connection";

// A new connection reporting to listener; the first call loads the module.
// Without the module every connection fails as one to a host that cannot be
// found, which is what a user without a network meets.
std::unique_ptr<NetConnection> NewNetConnection(NetConnection::Listener& listener);
