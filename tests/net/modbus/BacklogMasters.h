#pragma once

#include <QtGlobal>

#include <vector>

namespace TestSupport {

// Masters' sockets connected to a port on 127.0.0.1 through the kernel's backlog, whether or not
// the server accepts them; they leave (close) on leave() or destruction.
class BacklogMasters
{
public:
    BacklogMasters(quint16 port, int count);
    ~BacklogMasters();
    BacklogMasters(const BacklogMasters &) = delete;
    BacklogMasters &operator=(const BacklogMasters &) = delete;

    void leave();

private:
    std::vector<int> m_sockets;
};

} // namespace TestSupport
