/*
 * Builds a complete unit inside the test process: start() prepares the folder, opens the fake
 * controller with its fans, creates the server and connects the Modbus client. configure() then
 * sends the settings over that client and sets the commissioning flag straight in the server's
 * data tree. It therefore needs a successful start(), as does setVolts().
 */
#include "MotorManagementRig.h"

#include "EcUnitAddresses.h"
#include "LibmodbusClient.h"
#include "app/TavoServer.h"
#include "config/Config.h"
#include "data/enum/DeviceType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QTest>

namespace TestSupport {

using namespace EcUnit;

MotorManagementRig::MotorManagementRig()
{
    // Standard EC fans that identify themselves.
    for (SimulatedEcFan &fan : m_fans) {
        fan.identifyAsStandardFan();
    }
}

MotorManagementRig::~MotorManagementRig()
{
    // The server holds on to an engine it was given, so it goes before the engine. The fake
    // controller and the folder are members declared earlier and outlive all three.
    m_client.reset();
    m_server.reset();
    m_engine.reset();
}

bool MotorManagementRig::start()
{
    if (!m_unit.layOut() || !m_unit.copyDefaultsToWorking()
        || !m_unit.writeBoardEeprom(Data::Enum::DeviceType::TavoEc, drunLegacy) || !QDir::setCurrent(m_unit.path()))
        return false;
    m_controller = std::make_unique<FakeIoController>(m_unit.path(QStringLiteral("dev/ttyO2")));
    if (!m_controller->isOpen())
        return false;
    m_controller->setDevice([this](quint8 channel, quint8, const QByteArray &pdu) {
        // The bound is tested first because fan() uses at(), which throws from channel 8 on. A fan
        // that gives no answer and a channel without a fan both yield an empty reply.
        return channel < channelCount ? fan(channel).answer(pdu).value_or(QByteArray()) : QByteArray();
    });
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_server = std::make_unique<TavoServer>(m_engine.get());
    m_client = std::make_unique<LibmodbusClient>(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1);
    // Between attempts qWaitFor processes events, so the server in this process can go on
    // starting.
    return QTest::qWaitFor([this] { return m_client->connect(); }, 5000);
}

bool MotorManagementRig::configure(int coils, int fanRows, int fans, int rowOneFrom, double integralTimeSeconds)
{
    bool ok = write(coilCountRegister, quint16(coils)) && write(fanRowCountRegister, quint16(fanRows))
        && write(fanCountRegister, quint16(fans)) && write(tempSensorCountRegister, 1) && write(page0InputRegister, 1)
        && write(page0RangeRegister, 0) && write(page0RangeRegister + 1, 10000) && write(fanCvStartRegister, 0)
        && write(fanCvBaseRegister, 0);
    // Per-coil registers lie side by side, so coil 2 uses each base plus 2. With 3 coils, 2 rows
    // and rowOneFrom 2, coils 0 and 1 join row 0 and coil 2 joins row 1. With a single fan row the
    // row 1 flag is not written, so rowOneFrom must be at least the coil count.
    for (int coil = 0; ok && coil < coils; ++coil) {
        const bool rowOne = coil >= rowOneFrom;
        ok = write(outletTempSrcRegister + coil, 1) && write(heatExchangerRegister + coil, dryCooler)
            && write(tempSpRegister + coil, 3000) && write(pidGainRegister + coil, 500)
            && write(pidTiRegister + coil, quint16(integralTimeSeconds * 10))
            && writeCoil(belongsToRow0Coil + coil, !rowOne)
            && (fanRows < 2 || writeCoil(belongsToRow1Coil + coil, rowOne));
    }
    if (!ok || !writeCoil(motorManagementOnCoil, true))
        return false;
    const auto reallyDone = m_server->dataStore()
                                ->rootNode()
                                ->getNode(Data::Tree::Paths::system())
                                ->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::StartupReallyDone);
    if (!reallyDone)
        return false;
    reallyDone->setContent(true);
    return true;
}

void MotorManagementRig::setVolts(float volts)
{
    m_controller->setInputFloat(analogInput0, volts);
}

bool MotorManagementRig::write(int address, quint16 value)
{
    return m_client->writeRegister(address, value).ok;
}

bool MotorManagementRig::writeCoil(int address, bool value)
{
    return m_client->writeCoil(address, value).ok;
}

} // namespace TestSupport
