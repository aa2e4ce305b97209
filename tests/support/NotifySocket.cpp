/*
 * Binds a datagram socket to a file path and collects the text sent to it as lines. m_fd stays or
 * returns to -1 when a step of the constructor fails, and the other methods go by that value.
 */
#include "support/NotifySocket.h"

#include <QFile>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace TestSupport {

NotifySocket::NotifySocket(const QString &path)
    : m_path(path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    // The path must leave room for a closing zero byte in sun_path.
    if (encoded.size() >= int(sizeof address.sun_path))
        return;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

NotifySocket::~NotifySocket()
{
    // Closing does not remove the socket's file. A file that made bind() fail is left alone.
    if (m_fd >= 0) {
        ::close(m_fd);
        QFile::remove(m_path);
    }
}

QStringList NotifySocket::receive(int timeoutMs)
{
    QStringList lines;
    pollfd descriptor { m_fd, POLLIN, 0 };
    int wait = timeoutMs;
    while (m_fd >= 0 && ::poll(&descriptor, 1, wait) > 0) {
        char buffer[4096];
        const ssize_t size = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (size <= 0)
            break;
        lines += QString::fromUtf8(buffer, int(size)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Only the first poll waits; later ones drain what is already queued.
        wait = 0;
    }
    return lines;
}

} // namespace TestSupport
