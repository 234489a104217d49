#pragma once

// Helpers for the tests of when the network libraries load, which must not
// link them: a port listening on 127.0.0.1 and the files the process maps.

#include "support/MappedFiles.h"

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// The kernel completes each connection's handshake; Accepted() takes and counts them.
class LocalListener {
public:
    LocalListener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(fd, 8) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
    }
    ~LocalListener()
    {
        for (int connection : connections)
            ::close(connection);
        if (fd >= 0)
            ::close(fd);
    }
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    bool Listening() const { return port != 0; }
    QString Url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path); }
    int Accepted()
    {
        for (int connection; (connection = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            connections.push_back(connection);
        return int(connections.size());
    }

    quint16 port = 0;

private:
    int fd = -1;
    std::vector<int> connections;
};
