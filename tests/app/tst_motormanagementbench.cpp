// Motor management of the server object in-process, from a measured voltage to the EC fan's speed
// setpoint on the wire: the fake I/O controller sits on the unit folder's serial line and answers
// gateway channel 0 with a simulated EC fan; a libmodbus master configures the unit and reads the
// coil's, the group's and the fan's control values on the commissioning port.
#include "LibmodbusClient.h"
#include "MotorManagementRig.h"
#include "app/TavoServer.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"

#include <QTest>

namespace {

// The EC fan's speed setpoint: full speed is 64000.
constexpr quint16 speedSetpoint = 0xD001;
constexpr int pidTiRegister = 7782;
// Input registers of the 16-bit SI map.
constexpr int fanGroupCountInput = 304;
constexpr int fan0FanCvInput = 7400;
constexpr int group0FanCvInput = 7464;
constexpr int coil0FanCvInput = 7508;

} // namespace

class TestMotorManagementBench : public QObject
{
    Q_OBJECT

    TestSupport::MotorManagementRig m_rig;

    // Coil 0's, group 0's and fan 0's control values in hundredths of a percent.
    QVector<quint16> controlValues()
    {
        QVector<quint16> values;
        for (const int address : { coil0FanCvInput, group0FanCvInput, fan0FanCvInput }) {
            const auto reply = m_rig.client().readInputRegisters(address, 1);
            values.append(reply.ok ? reply.values.value(0) : quint16(0xFFFF));
        }
        return values;
    }

private slots:
    // The bench unit: one coil on one row of one fan, no integral part.
    void initTestCase()
    {
        QVERIFY(m_rig.start());
        QCOMPARE(m_rig.client().readDiscreteInputs(0, 1).values, QVector<quint16> { 1 });
        QVERIFY(m_rig.configure(1, 1, 1, 1, 0.0));
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.client().readInputRegisters(fanGroupCountInput, 1).values,
            QVector<quint16> { 1 }, 5000);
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
        m_rig.setVolts(volts);
        const QVector<quint16> expected { hundredths, hundredths, hundredths };
        QTRY_COMPARE_WITH_TIMEOUT(controlValues(), expected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.fan(0).holding(speedSetpoint), setpoint, 10000);
    }

    // With an integral time of 25 s, an outlet held 5 K above the set point adds gain 5 x 5 K x
    // 0.1 s / 25 s = 0.1 % on every tick of the coil's 100 ms loop.
    void integralPartPerTick()
    {
        m_rig.setVolts(3.5F);
        QTRY_COMPARE_WITH_TIMEOUT(controlValues().value(0), quint16(2500), 10000);
        const auto coilFanCv = m_rig.server()
                                   .dataStore()
                                   ->rootNode()
                                   ->getNode(Data::Tree::Paths::motorManagementRegulationForCoilFanCv(0))
                                   ->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::FanCv);
        QVERIFY(coilFanCv);
        QVector<double> ticks;
        connect(coilFanCv.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            [&ticks](const std::optional<double> &percent) { ticks.append(percent.value_or(-1.0)); });
        QVERIFY(m_rig.client().writeRegister(pidTiRegister, 250).ok);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 4, 5000);
        disconnect(coilFanCv.get(), nullptr, this, nullptr);
        QVERIFY(ticks.first() > 25.0);
        for (int tick = 1; tick < ticks.size(); ++tick)
            QVERIFY2(qAbs(ticks.at(tick) - ticks.at(tick - 1) - 0.1) < 1e-6,
                qPrintable(QStringLiteral("%1 after %2").arg(ticks.at(tick)).arg(ticks.at(tick - 1))));
    }
};

QTEST_MAIN(TestMotorManagementBench)
#include "tst_motormanagementbench.moc"
