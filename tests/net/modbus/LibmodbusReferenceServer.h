#pragma once

#include <thread>

struct _modbus;
struct _modbus_mapping_t;

namespace TestSupport {

// A minimal Modbus TCP slave on libmodbus, the reference of the TCP benchmarks: one table of each
// register type (modbus_mapping_new), one connection at a time, a modbus_receive/modbus_reply loop
// on a thread of its own, on 127.0.0.1 and a free port. Holding register i holds 0x1000 + i.
class LibmodbusReferenceServer
{
public:
    LibmodbusReferenceServer(int registersPerTable, int unitId);
    ~LibmodbusReferenceServer();
    LibmodbusReferenceServer(const LibmodbusReferenceServer &) = delete;
    LibmodbusReferenceServer &operator=(const LibmodbusReferenceServer &) = delete;

    // 0 when the server could not listen.
    int port() const { return m_port; }

private:
    void serve();

    _modbus *m_context = nullptr;
    _modbus_mapping_t *m_mapping = nullptr;
    int m_socket = -1;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace TestSupport
