#pragma once

#include <QString>
#include <QStringList>

namespace TestSupport {

// A Unix datagram socket that stands in for systemd's notify socket: bind it, point NOTIFY_SOCKET
// at path(), and read the notifications ("READY=1", "WATCHDOG=1" …) one line each.
class NotifySocket
{
public:
    explicit NotifySocket(const QString &path);
    ~NotifySocket();
    NotifySocket(const NotifySocket &) = delete;
    NotifySocket &operator=(const NotifySocket &) = delete;

    bool isValid() const { return m_fd >= 0; }
    QString path() const { return m_path; }

    // Every line received so far (datagrams split at newlines); waits up to timeoutMs for the first.
    QStringList receive(int timeoutMs = 0);

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace TestSupport
