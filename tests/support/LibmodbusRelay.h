#pragma once

#include "support/FakeIoController.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <modbus.h>

#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <pty.h>
#include <sys/select.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace TestSupport {

// A libmodbus RTU server (8N1) on the slave side of its own pseudo-terminal, in a thread of its
// own: an independent Modbus implementation behind a gateway channel. It holds one block of
// holding and one of input registers and records each request as it decoded it; relay() puts a
// request PDU on the line as an RTU frame and returns the answer's PDU.
//
// Header-only, so that only the tests that use it link libmodbus (PkgConfig::LIBMODBUS and
// Threads::Threads).
class LibmodbusRelay
{
public:
    LibmodbusRelay(int serverAddress, quint16 holdingStart, int holdingCount, quint16 inputStart, int inputCount)
        : m_serverAddress(serverAddress)
        , m_holdingStart(holdingStart)
        , m_inputStart(inputStart)
    {
        char name[256] = {};
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
            return;
        termios raw {};
        tcgetattr(m_master, &raw);
        cfmakeraw(&raw);
        tcsetattr(m_master, TCSANOW, &raw);
        m_context = modbus_new_rtu(name, 19200, 'N', 8, 1);
        if (m_context)
            modbus_set_slave(m_context, serverAddress);
        m_mapping = modbus_mapping_new_start_address(0, 0, 0, 0, holdingStart, unsigned(holdingCount), inputStart,
            unsigned(inputCount));
        if (!m_context || !m_mapping || modbus_connect(m_context) != 0)
            return;
        m_thread = std::thread([this] { serve(); });
    }

    ~LibmodbusRelay()
    {
        m_stop = true;
        if (m_master >= 0)
            ::close(m_master);
        if (m_thread.joinable())
            m_thread.join();
        if (m_context) {
            modbus_close(m_context);
            modbus_free(m_context);
        }
        if (m_mapping)
            modbus_mapping_free(m_mapping);
        if (m_slave >= 0)
            ::close(m_slave);
    }

    LibmodbusRelay(const LibmodbusRelay &) = delete;
    LibmodbusRelay &operator=(const LibmodbusRelay &) = delete;

    bool isRunning() const { return m_thread.joinable(); }
    void setHolding(quint16 address, quint16 value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mapping->tab_registers[address - m_holdingStart] = value;
    }
    void setInput(quint16 address, quint16 value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mapping->tab_input_registers[address - m_inputStart] = value;
    }
    quint16 holding(quint16 address) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mapping->tab_registers[address - m_holdingStart];
    }
    // "function start(hex) word": the start and count of a read, or the value of a single write.
    QStringList decoded() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_decoded;
    }

    // The request PDU as an RTU frame on the line; the answer's PDU, or none.
    std::optional<QByteArray> relay(const QByteArray &pdu)
    {
        const QByteArray request = FakeIoController::adu(quint8(m_serverAddress), pdu);
        if (::write(m_master, request.constData(), size_t(request.size())) != request.size())
            return std::nullopt;
        QByteArray answer;
        while (readMore(answer)) {
            if (answer.size() >= 5 && FakeIoController::crc16(answer) == 0)
                return answer.mid(1, answer.size() - 3);
        }
        return std::nullopt;
    }

private:
    static constexpr int answerWaitMs = 500;

    bool readMore(QByteArray &answer)
    {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(m_master, &readable);
        timeval wait { 0, answerWaitMs * 1000 };
        if (select(m_master + 1, &readable, nullptr, nullptr, &wait) <= 0)
            return false;
        char buffer[260];
        const ssize_t got = ::read(m_master, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        answer.append(buffer, int(got));
        return true;
    }

    void serve()
    {
        uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
        modbus_set_indication_timeout(m_context, 0, 100000);
        while (!m_stop) {
            const int length = modbus_receive(m_context, query);
            if (length <= 0)
                continue;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_decoded << describe(query);
            modbus_reply(m_context, query, length, m_mapping);
        }
    }

    static QString describe(const uint8_t *query)
    {
        // The RTU header is the server address.
        const int offset = 1;
        const int function = query[offset];
        const int start = (query[offset + 1] << 8) | query[offset + 2];
        const int word = (query[offset + 3] << 8) | query[offset + 4];
        return QStringLiteral("%1 %2 %3").arg(function).arg(start, 4, 16).arg(word);
    }

    int m_serverAddress;
    quint16 m_holdingStart;
    quint16 m_inputStart;
    int m_master = -1;
    int m_slave = -1;
    modbus_t *m_context = nullptr;
    modbus_mapping_t *m_mapping = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    mutable std::mutex m_mutex;
    QStringList m_decoded;
};

} // namespace TestSupport
