/*
 * Opens a number of non-blocking TCP connections to a loopback port and holds their descriptors
 * until they are closed together. A connect() returns without waiting for the handshake, so the
 * constructor does not stall on a busy server.
 */
#include "BacklogMasters.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

BacklogMasters::BacklogMasters(quint16 port, int count)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
        ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        m_sockets.push_back(fd);
    }
}

BacklogMasters::~BacklogMasters()
{
    leave();
}

void BacklogMasters::leave()
{
    for (const int fd : m_sockets)
        ::close(fd);
    // Emptying the list lets the destructor follow an explicit leave() without closing a
    // descriptor twice.
    m_sockets.clear();
}

} // namespace TestSupport
