/*
 * Acts as the Modbus master of a test against the running program. Traffic goes through one client
 * object that connect() creates and disconnect() destroys, so a connection has to exist before a
 * register or coil is touched. Configuration is a chain of writes that stops at the first refusal,
 * and commissioning ends by connecting anew.
 */
#include "EcUnitMaster.h"

#include "EcUnitAddresses.h"
#include "LibmodbusClient.h"
#include "config/Config.h"

#include <QTest>

namespace TestSupport {

using namespace EcUnit;

EcUnitMaster::EcUnitMaster() = default;

EcUnitMaster::~EcUnitMaster() = default;

bool EcUnitMaster::connect()
{
    // Assigning the new client destroys the one before, so a retry starts on a fresh connection.
    m_client = std::make_unique<LibmodbusClient>(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1);
    return m_client->connect() && readsOne(motorManagementAvailInput, true);
}

bool EcUnitMaster::reconnect()
{
    return QTest::qWaitFor([this] { return connect(); }, stepMs);
}

void EcUnitMaster::disconnect()
{
    m_client.reset();
}

bool EcUnitMaster::write(int address, quint16 value)
{
    return m_client->writeRegister(address, value).ok;
}

bool EcUnitMaster::writeCoil(int address, bool value)
{
    return m_client->writeCoil(address, value).ok;
}

bool EcUnitMaster::readsOne(int address, bool discrete)
{
    const auto reply = discrete ? m_client->readDiscreteInputs(address, 1) : m_client->readInputRegisters(address, 1);
    return reply.ok && reply.values == QVector<quint16> { 1 };
}

bool EcUnitMaster::configure(int fans)
{
    // Range, set point and gain are in hundredths: 10000 is 100 degC, 3000 is 30 degC, 500 is gain
    // 5. Motor management goes on last, once its settings are in place.
    return write(modbusTcpPortRegister, Config::modbusTcpPort()) && write(coilCountRegister, 1)
        && write(fanRowCountRegister, 1) && write(fanCountRegister, quint16(fans)) && writeCoil(modbusTcpOnCoil, true)
        && write(tempSensorCountRegister, 1) && write(page0InputRegister, 1) && write(page0RangeRegister, 0)
        && write(page0RangeRegister + 1, 10000) && write(outletTempSrcRegister, 1)
        && write(heatExchangerRegister, dryCooler) && write(tempSpRegister, 3000) && write(pidGainRegister, 500)
        && write(pidTiRegister, 0) && writeCoil(belongsToRow0Coil, true) && writeCoil(motorManagementOnCoil, true);
}

bool EcUnitMaster::commission()
{
    // The result is ignored because this write makes the connection drop; reconnect() decides.
    writeCoil(startupDoneCoil, true);
    return reconnect();
}

bool EcUnitMaster::commissionWithFans(int fans)
{
    return write(modbusTcpPortRegister, Config::modbusTcpPort()) && write(fanCountRegister, quint16(fans))
        && writeCoil(modbusTcpOnCoil, true) && commission();
}

} // namespace TestSupport
