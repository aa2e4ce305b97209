/*
 * Serves Modbus TCP from libmodbus' own register tables on a background thread. The constructor
 * fills the tables and listens before it starts the thread, so the port is known and connections
 * can queue as soon as it returns. The destructor stops and joins the thread before it frees the
 * context and mapping that thread uses.
 */
#include "LibmodbusReferenceServer.h"

#include <modbus.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace TestSupport {

LibmodbusReferenceServer::LibmodbusReferenceServer(int registersPerTable, int unitId)
    : m_context(modbus_new_tcp("127.0.0.1", 0))
    , m_mapping(modbus_mapping_new(registersPerTable, registersPerTable, registersPerTable, registersPerTable))
{
    modbus_set_slave(m_context, unitId);
    for (int i = 0; i < registersPerTable; ++i)
        m_mapping->tab_registers[i] = uint16_t(0x1000 + i);
    m_socket = modbus_tcp_listen(m_context, 1);
    if (m_socket == -1)
        return;
    // Port 0 lets the kernel choose, so the actual port has to be asked for.
    sockaddr_in address {};
    socklen_t size = sizeof(address);
    getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &size);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
}

LibmodbusReferenceServer::~LibmodbusReferenceServer()
{
    if (m_socket != -1) {
        // Wakes the accept of the serving thread, which then ends.
        ::shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        ::close(m_socket);
    }
    modbus_mapping_free(m_mapping);
    modbus_free(m_context);
}

void LibmodbusReferenceServer::serve()
{
    uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
    while (modbus_tcp_accept(m_context, &m_socket) != -1) {
        for (;;) {
            const int length = modbus_receive(m_context, query);
            // A length of 0 is neither answered nor treated as the end of the connection.
            if (length > 0)
                modbus_reply(m_context, query, length, m_mapping);
            else if (length == -1)
                break;
        }
        // Closes only the client's connection; the listening socket stays open for the next
        // accept.
        modbus_close(m_context);
    }
}

} // namespace TestSupport
