#pragma once

#include <QString>
#include <QVector>

#include <functional>

struct _modbus;

namespace TestSupport {

// A Modbus TCP master on libmodbus, independent of the endpoint's code. Each call runs on a
// thread of its own while the calling thread keeps its Qt event loop going, so a server in the
// test thread answers meanwhile.
class LibmodbusClient
{
public:
    struct Reply
    {
        bool ok = false;
        // libmodbus' errno on failure: EMBXILADD for exception 02, ETIMEDOUT for no answer.
        int error = 0;
        QVector<quint16> values;
    };

    // The default answer deadline is generous: an answer may wait for a map being built on a loaded
    // machine. Tests that expect no answer give a short one.
    LibmodbusClient(const QString &host, int port, int unitId, int responseTimeoutMs = 10000);
    ~LibmodbusClient();
    LibmodbusClient(const LibmodbusClient &) = delete;
    LibmodbusClient &operator=(const LibmodbusClient &) = delete;

    bool connect();
    void setUnitId(int unitId);

    Reply readHoldingRegisters(int address, int count);
    Reply readInputRegisters(int address, int count);
    Reply readCoils(int address, int count);
    Reply writeRegister(int address, quint16 value);
    Reply writeRegisters(int address, const QVector<quint16> &values);
    Reply writeCoil(int address, bool value);
    Reply readDiscreteInputs(int address, int count);
    Reply writeCoils(int address, const QVector<quint16> &values);

    // Whether libmodbus' error is the exception "illegal data address".
    static bool isIllegalDataAddress(const Reply &reply);
    // Whether it is the exception "server device failure" (04).
    static bool isServerDeviceFailure(const Reply &reply);
    static bool isTimeout(const Reply &reply);

private:
    Reply run(const std::function<int(_modbus *, Reply *)> &request);

    _modbus *m_context;
};

} // namespace TestSupport
