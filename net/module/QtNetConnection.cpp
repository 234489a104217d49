#include "net/NetConnection.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace {

static_assert(int(NetError::RemoteHostClosedError) == int(QAbstractSocket::RemoteHostClosedError)
              && int(NetError::SocketTimeoutError) == int(QAbstractSocket::SocketTimeoutError)
              && int(NetError::TemporaryError) == int(QAbstractSocket::TemporaryError)
              && int(NetError::UnknownSocketError) == int(QAbstractSocket::UnknownSocketError));

class QtNetConnection : public NetConnection {
public:
    explicit QtNetConnection(Listener* listener)
    {
        // The client speaks to a proxy itself; the system's proxy must not be used as well.
        socket.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&socket, &QTcpSocket::connected, &socket, [listener] { listener->ConnectionOpened(); });
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [listener] { listener->BytesArrived(); });
        QObject::connect(&socket, &QTcpSocket::errorOccurred, &socket, [listener](QAbstractSocket::SocketError error) {
            listener->ConnectionFailed(NetError::Code(error));
        });
    }
    ~QtNetConnection() override
    {
        socket.disconnect();
        socket.abort();
    }

    void ConnectToHost(const QString& host, quint16 port) override { socket.connectToHost(host, port); }
    void Write(const QByteArray& bytes) override { socket.write(bytes); }
    QByteArray ReadAll() override { return socket.readAll(); }
    void Abort() override { socket.abort(); }

private:
    QTcpSocket socket;
};

}

extern "C" Q_DECL_EXPORT NetConnection* tallymoor_create_net_connection(NetConnection::Listener* listener)
{
    return new QtNetConnection(listener);
}
