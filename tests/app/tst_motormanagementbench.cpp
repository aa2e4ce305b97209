// Motor management of the server object in-process, from a measured voltage to the EC fan's speed
// setpoint on the wire: the fake I/O controller sits on the unit folder's serial line and answers
// gateway channel 0 with a simulated EC fan; a libmodbus master configures the unit and reads the
// coil's, the group's and the fan's control values on the commissioning port.
#include "app/TavoServer.h"
#include "data/enum/DeviceType.h"
#include "data/tree/BoolProcessData.h"
#include "data/tree/Float64ProcessData.h"
#include "data/tree/Node.h"
#include "data/tree/Paths.h"
#include "regl/FeatureManager.h"
#include "regl/MotorManagement.h"
#include "LibmodbusClient.h"
#include "support/EepromFiles.h"
#include "support/FakeIoController.h"
#include "support/SimulatedEcFan.h"
#include "support/UnitFolder.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QtTest>

#include <cstring>

namespace {

constexpr int modbusPort = TAVO_MODBUS_TCP_PORT;
constexpr quint16 drunLegacy = 0xFFFF;
// Analog input 0 as the controller reports it: a float, high word first.
constexpr int analogInput0 = 82;
// The EC fan's speed setpoint: full speed is 64000.
constexpr quint16 speedSetpoint = 0xD001;

// Holding registers, coils and input registers of the 16-bit SI map.
constexpr int motorManagementOnCoil = 0;
constexpr int coil0Row0Coil = 8182;
constexpr int coilCountRegister = 273;
constexpr int fanRowCountRegister = 275;
constexpr int fanCountRegister = 276;
constexpr int tempSensorCountRegister = 279;
constexpr int page0InputRegister = 8192;
constexpr int page0RangeRegister = 8200;
constexpr int outletTempSrcRegister = 3930;
constexpr int heatExchangerRegister = 3915;
constexpr int fanCvBaseRegister = 4102;
constexpr int fanCvStartRegister = 4103;
constexpr int tempSpRegister = 7812;
constexpr int pidGainRegister = 7792;
constexpr int pidTiRegister = 7782;
constexpr int fanGroupCountInput = 304;
constexpr int fan0FanCvInput = 7400;
constexpr int group0FanCvInput = 7464;
constexpr int coil0FanCvInput = 7508;

} // namespace

class TestMotorManagementBench : public QObject
{
    Q_OBJECT

    TestSupport::UnitFolder m_unit;
    std::unique_ptr<TestSupport::FakeIoController> m_controller;
    TestSupport::SimulatedEcFan m_fan;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<TavoServer> m_server;
    std::unique_ptr<TestSupport::LibmodbusClient> m_client;

    void setVolts(float volts)
    {
        quint32 bits = 0;
        std::memcpy(&bits, &volts, sizeof bits);
        m_controller->setInputRegister(analogInput0, quint16(bits >> 16));
        m_controller->setInputRegister(analogInput0 + 1, quint16(bits & 0xFFFF));
    }

    // Coil 0's, group 0's and fan 0's control values in hundredths of a percent.
    QVector<quint16> controlValues()
    {
        QVector<quint16> values;
        for (const int address : {coil0FanCvInput, group0FanCvInput, fan0FanCvInput}) {
            const auto reply = m_client->readInputRegisters(address, 1);
            values.append(reply.ok ? reply.values.value(0) : quint16(0xFFFF));
        }
        return values;
    }

    Regl::MotorManagement *motorManagement() const { return m_server->featureManager()->motorManagement(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        QVERIFY(m_unit.copyDefaultsToWorking());
        // An EC unit, where motor management is available and the on-board gateway drives the fans.
        QVERIFY(QDir(m_unit.path()).mkpath(QStringLiteral("sys/bus/i2c/devices/1-0050")));
        QVERIFY(TestSupport::EepromFiles::write(m_unit.path(QStringLiteral("sys/bus/i2c/devices/1-0050/eeprom")),
            TestSupport::EepromFiles::board(Data::Enum::DeviceType::TavoEc, drunLegacy)));
        QVERIFY(QDir::setCurrent(m_unit.path()));

        m_controller = std::make_unique<TestSupport::FakeIoController>(m_unit.path(QStringLiteral("dev/ttyO2")));
        QVERIFY(m_controller->isOpen());
        // A standard EC fan that identifies itself.
        m_fan.setHolding(0xD170, 1001);
        m_fan.setHolding(0xD169, 2);
        m_fan.setInput(0xD000, 5);
        m_fan.setHolding(0xD119, 1400);
        m_controller->setDevice([this](quint8 channel, quint8, const QByteArray &pdu) {
            return channel == 0 ? m_fan.answer(pdu).value_or(QByteArray()) : QByteArray();
        });

        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_server = std::make_unique<TavoServer>(m_engine.get());
        m_client = std::make_unique<TestSupport::LibmodbusClient>(QStringLiteral("127.0.0.1"), modbusPort, 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_client->connect(), 5000);
        configure();
    }

    void cleanupTestCase()
    {
        m_client.reset();
        m_server.reset();
        m_engine.reset();
        m_controller.reset();
    }

    // The building-management system's view: the outlet temperature regulated by gain 5 against
    // 30 degC, from the coil down to the fan's speed setpoint.
    void controlValueFollowsTheOutlet_data()
    {
        QTest::addColumn<float>("volts");
        QTest::addColumn<quint16>("hundredths");
        QTest::addColumn<quint16>("setpoint");
        QTest::newRow("35.0 degC") << 3.5F << quint16(2500) << quint16(16000);
        QTest::newRow("37.0 degC") << 3.7F << quint16(3500) << quint16(22400);
        QTest::newRow("29.0 degC, below the set point") << 2.9F << quint16(0) << quint16(0);
    }

    void controlValueFollowsTheOutlet()
    {
        QFETCH(float, volts);
        QFETCH(quint16, hundredths);
        QFETCH(quint16, setpoint);
        setVolts(volts);
        const QVector<quint16> expected{hundredths, hundredths, hundredths};
        QTRY_COMPARE_WITH_TIMEOUT(controlValues(), expected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_fan.holding(speedSetpoint), setpoint, 10000);
    }

    // With an integral time of 25 s, an outlet held 5 K above the set point adds gain 5 x 5 K x
    // 0.1 s / 25 s = 0.1 % on every tick of the coil's 100 ms loop.
    void integralPartPerTick()
    {
        setVolts(3.5F);
        QTRY_COMPARE_WITH_TIMEOUT(controlValues().value(0), quint16(2500), 10000);
        const auto coilFanCv = m_server->dataStore()->rootNode()
            ->getNode(Data::Tree::Paths::motorManagementRegulationForCoilFanCv(0))
            ->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::FanCv);
        QVERIFY(coilFanCv);
        QVector<double> ticks;
        connect(coilFanCv.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            [&ticks](const std::optional<double> &percent) { ticks.append(percent.value_or(-1.0)); });
        QVERIFY(m_client->writeRegister(pidTiRegister, 250).ok);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 4, 5000);
        disconnect(coilFanCv.get(), nullptr, this, nullptr);
        QVERIFY(ticks.first() > 25.0);
        for (int tick = 1; tick < ticks.size(); ++tick)
            QVERIFY2(qAbs(ticks.at(tick) - ticks.at(tick - 1) - 0.1) < 1e-6,
                qPrintable(QStringLiteral("%1 after %2").arg(ticks.at(tick)).arg(ticks.at(tick - 1))));
    }

private:
    // The bench unit of the acceptance run: temperature sensor 0 on analog input 0 at 0 to 100 degC,
    // coil 0's outlet on it, a dry cooler at 30 degC with gain 5 and no integral part, start and base
    // value 0, one row of one fan, motor management on and the unit commissioned. LCMM and the noise
    // balancer stay off as delivered.
    void configure()
    {
        QVERIFY(m_client->readDiscreteInputs(0, 1).values == QVector<quint16>{1});
        const std::pair<int, quint16> registers[] = {{coilCountRegister, 1}, {fanRowCountRegister, 1},
            {fanCountRegister, 1}, {tempSensorCountRegister, 1}, {page0InputRegister, 1}, {page0RangeRegister, 0},
            {page0RangeRegister + 1, 10000}, {outletTempSrcRegister, 1}, {heatExchangerRegister, 2},
            {tempSpRegister, 3000}, {pidGainRegister, 500}, {pidTiRegister, 0}, {fanCvStartRegister, 0},
            {fanCvBaseRegister, 0}};
        for (const auto &[address, value] : registers)
            QVERIFY2(m_client->writeRegister(address, value).ok, qPrintable(QString::number(address)));
        QVERIFY(m_client->writeCoil(coil0Row0Coil, true).ok);
        QVERIFY(m_client->writeCoil(motorManagementOnCoil, true).ok);
        QVERIFY(motorManagement());
        // Commissioning over Modbus restarts the program; in-process the flag it leaves is set directly.
        m_server->dataStore()->rootNode()->getNode(Data::Tree::Paths::system())
            ->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::StartupReallyDone)->setContent(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_client->readInputRegisters(fanGroupCountInput, 1).values, QVector<quint16>{1}, 5000);
    }
};

QTEST_MAIN(TestMotorManagementBench)
#include "tst_motormanagementbench.moc"
