/*
 * Wraps blocking libmodbus calls so that a Qt test can await them without freezing its own event
 * loop. The request methods pack one libmodbus call into a lambda and hand it to run(), which
 * executes it on a short-lived thread and returns a Reply. All calls share one context, so
 * connect() comes before the first request and a changed unit id holds for the requests after it.
 */
#include "LibmodbusClient.h"

#include <QTest>

#include <modbus.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace TestSupport {

LibmodbusClient::LibmodbusClient(const QString &host, int port, int unitId, int responseTimeoutMs)
    : m_context(modbus_new_tcp(host.toLatin1().constData(), port))
{
    modbus_set_slave(m_context, unitId);
    // libmodbus takes seconds and microseconds apart: 2500 ms become 2 s and 500000 µs.
    modbus_set_response_timeout(m_context, responseTimeoutMs / 1000, uint32_t(responseTimeoutMs % 1000) * 1000);
}

LibmodbusClient::~LibmodbusClient()
{
    modbus_close(m_context);
    modbus_free(m_context);
}

bool LibmodbusClient::connect()
{
    return run([](modbus_t *context, Reply *) { return modbus_connect(context); }).ok;
}

void LibmodbusClient::setUnitId(int unitId)
{
    modbus_set_slave(m_context, unitId);
}

// The worker writes to locals of this call by reference, which is sound because the join below
// comes before the return. Events handled while waiting may run other test code, which must not
// start a second request on the same context.
LibmodbusClient::Reply LibmodbusClient::run(const std::function<int(modbus_t *, Reply *)> &request)
{
    Reply reply;
    std::atomic<bool> done { false };
    std::thread worker([&] {
        errno = 0;
        const int rc = request(m_context, &reply);
        reply.ok = rc != -1;
        // errno is per thread, so it has to be read here in the worker and not after the join.
        reply.error = reply.ok ? 0 : errno;
        // Set last, so that the waiting loop ends only once the reply is filled in.
        done = true;
    });
    while (!done)
        QTest::qWait(1);
    worker.join();
    return reply;
}

LibmodbusClient::Reply LibmodbusClient::readHoldingRegisters(int address, int count)
{
    return run([=](modbus_t *context, Reply *reply) {
        // libmodbus writes straight into this buffer, so it needs its full size beforehand. After
        // a failure it still has count entries; look at ok before using values.
        reply->values.resize(count);
        return modbus_read_registers(context, address, count, reply->values.data());
    });
}

LibmodbusClient::Reply LibmodbusClient::readInputRegisters(int address, int count)
{
    return run([=](modbus_t *context, Reply *reply) {
        reply->values.resize(count);
        return modbus_read_input_registers(context, address, count, reply->values.data());
    });
}

LibmodbusClient::Reply LibmodbusClient::readCoils(int address, int count)
{
    return run([=](modbus_t *context, Reply *reply) {
        // libmodbus delivers one byte per coil, which is widened to the 16-bit values of Reply.
        QVector<uint8_t> bits(count);
        const int rc = modbus_read_bits(context, address, count, bits.data());
        for (uint8_t bit : bits)
            reply->values.append(bit);
        return rc;
    });
}

LibmodbusClient::Reply LibmodbusClient::writeRegister(int address, quint16 value)
{
    return run([=](modbus_t *context, Reply *) { return modbus_write_register(context, address, value); });
}

LibmodbusClient::Reply LibmodbusClient::writeRegisters(int address, const QVector<quint16> &values)
{
    return run([=](modbus_t *context, Reply *) {
        return modbus_write_registers(context, address, values.size(), values.data());
    });
}

LibmodbusClient::Reply LibmodbusClient::writeCoil(int address, bool value)
{
    return run([=](modbus_t *context, Reply *) { return modbus_write_bit(context, address, value); });
}

LibmodbusClient::Reply LibmodbusClient::readDiscreteInputs(int address, int count)
{
    return run([=](modbus_t *context, Reply *reply) {
        QVector<uint8_t> bits(count);
        const int rc = modbus_read_input_bits(context, address, count, bits.data());
        for (uint8_t bit : bits)
            reply->values.append(bit);
        return rc;
    });
}

// Each value is one coil, nonzero for on.
LibmodbusClient::Reply LibmodbusClient::writeCoils(int address, const QVector<quint16> &values)
{
    return run([=](modbus_t *context, Reply *) {
        // Compared with zero instead of being cut to a byte: 0x0100 counts as on, while its low
        // byte alone would be 0.
        QVector<uint8_t> bits;
        for (quint16 value : values)
            bits.append(value ? 1 : 0);
        return modbus_write_bits(context, address, bits.size(), bits.data());
    });
}

bool LibmodbusClient::isIllegalDataAddress(const Reply &reply)
{
    // libmodbus reports an exception answer as -1 with its own errno value for the exception code,
    // so these checks tell a refusal from a transport error.
    return !reply.ok && reply.error == EMBXILADD;
}

bool LibmodbusClient::isServerDeviceFailure(const Reply &reply)
{
    return !reply.ok && reply.error == EMBXSFAIL;
}

bool LibmodbusClient::isTimeout(const Reply &reply)
{
    return !reply.ok && reply.error == ETIMEDOUT;
}

} // namespace TestSupport
