// The real program (tavo_relative) in a unit folder of its own drives EC fan 1 and coil 0's
// MAGNA3 twin pump through the same port of the on-board gateway: behind channel 0 of the fake
// I/O controller the simulated fan answers at Modbus address 1 and the pump's simulated interface
// module at 11. A libmodbus master acts as the building-management system: it puts the twin pump
// on Modbus with its monitor on, configures and commissions an EC unit of one fan and switches
// manual mode on. The fan's set values must reach the fake as the writes forwarded on channel 0
// while the pump's requests go on: after a start with the monitor on, when the monitor is switched
// off and on again, and when the fans are rebuilt.
#include "EcUnitAddresses.h"
#include "EcUnitMaster.h"
#include "data/enum/DeviceType.h"
#include "support/FakeIoController.h"
#include "support/ProgramLog.h"
#include "support/SimulatedCimModule.h"
#include "support/SimulatedEcFan.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using namespace TestSupport::EcUnit;
using TestSupport::ProgramLog;

constexpr quint8 sharedChannel = 0;
constexpr quint8 fanAddress = 1;
constexpr int stepMs = TestSupport::EcUnitMaster::stepMs;
// The pump's requests that must follow a moment of the test: a few of its polls.
constexpr int pumpRequestsAfter = 20;

constexpr quint16 twinPumpOnModbus = 2;

} // namespace

class TestSharedGatewayPortProgram : public QObject
{
    Q_OBJECT

    TestSupport::UnitFolder m_unit;
    TestSupport::UnitProgram m_program { m_unit };
    std::unique_ptr<TestSupport::FakeIoController> m_controller;
    TestSupport::SimulatedEcFan m_fan;
    TestSupport::SimulatedCimModule m_pump;
    TestSupport::EcUnitMaster m_master;
    // The speed setpoints forwarded to the fan, with the fake's time of each.
    QList<std::pair<qint64, quint16>> m_speedWrites;

    bool write(int address, quint16 value) { return m_master.write(address, value); }
    bool writeCoil(int address, bool value) { return m_master.writeCoil(address, value); }

    bool startProgram()
    {
        return m_program.startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE)) >= 0 && m_master.reconnect();
    }

    bool fanTook(quint16 hundredths, qint64 since) const
    {
        const quint16 speed = speedRegisterOf(hundredths);
        return std::any_of(m_speedWrites.cbegin(), m_speedWrites.cend(),
            [&](const auto &write) { return write.first >= since && write.second == speed; });
    }

    // Writes the manual fan value and waits until the fan took it.
    bool fanTakes(quint16 hundredths)
    {
        const qint64 since = m_controller->elapsed();
        return write(manualFanCvRegister, hundredths)
            && QTest::qWaitFor([&] { return fanTook(hundredths, since); }, stepMs);
    }

    // How often the shared port connected since the mark, counted once the log has caught up: none
    // while one of its drivers keeps it.
    int portConnectionsSince(ProgramLog::Mark from)
    {
        return m_program.programLog()
            .between(from, QStringLiteral("modbus_gateway_port 0 state changed: Connected"))
            .size();
    }

    int pumpRequestsSince(qint64 since) const
    {
        const auto pdus = m_pump.pdus();
        return int(std::count_if(pdus.cbegin(), pdus.cend(),
            [since](const auto &pdu) { return pdu.msecs >= since && !pdu.response.isEmpty(); }));
    }

    // The pump's driver goes on: its requests keep coming and are answered.
    bool pumpGoesOn()
    {
        const qint64 since = m_pump.pdus().isEmpty() ? 0 : m_pump.pdus().last().msecs + 1;
        return QTest::qWaitFor([&] { return pumpRequestsSince(since) >= pumpRequestsAfter; }, stepMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        QVERIFY(m_unit.writeBoardEeprom(Data::Enum::DeviceType::TavoEc, drunLegacy));
        m_controller = std::make_unique<TestSupport::FakeIoController>(m_unit.path(QStringLiteral("dev/ttyO2")));
        QVERIFY(m_controller->isOpen());
        m_fan.identifyAsStandardFan();
        m_controller->setDevice([this](quint8 channel, quint8 address, const QByteArray &pdu) {
            if (channel != sharedChannel)
                return QByteArray();
            return address == fanAddress ? m_fan.answer(pdu).value_or(QByteArray()) : m_pump.respond(address, pdu);
        });
        m_controller->setResponder(
            [this](const TestSupport::FakeIoController::Frame &frame) -> std::optional<QByteArray> {
                if (frame.functionCode == writeForward && frame.data.size() >= 7
                    && quint8(frame.data.at(0)) == sharedChannel && quint8(frame.data.at(1)) == fanAddress
                    && quint8(frame.data.at(2)) == writeSingleRegister && frame.word(3) == speedSetpoint) {
                    m_speedWrites.append({ frame.msecs, frame.word(5) });
                }
                return std::nullopt;
            });

        QVERIFY2(startProgram(), qPrintable(m_program.log()));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << m_program.log().right(20000);
    }

    void cleanupTestCase()
    {
        m_master.disconnect();
        m_program.stop();
    }

    // Commissioned with the monitor on, and started again so that the pump, built with motor
    // management, holds the port before the fan's first turn: the fan runs beside it all the same.
    void fanRunsBesideThePumpMonitoredFromTheStart()
    {
        QVERIFY(write(twinPumpConnectionRegister, twinPumpOnModbus));
        QVERIFY(writeCoil(pumpMonitorOnCoil, true));
        QVERIFY(m_master.configure(1));
        QVERIFY(m_master.commission());
        m_controller->setInputFloat(analogInput0, 3.5F);
        QVERIFY(write(manualFanCvRegister, 2000));
        QVERIFY(writeCoil(manualFanOnCoil, true));
        QTRY_VERIFY_WITH_TIMEOUT(m_master.readsOne(manualModeActiveInput, true), stepMs);

        m_master.disconnect();
        m_program.stop();
        const qint64 restart = m_controller->elapsed();
        QVERIFY2(startProgram(), qPrintable(m_program.log()));
        QTRY_VERIFY_WITH_TIMEOUT(m_master.readsOne(manualModeActiveInput, true), stepMs);
        QTRY_VERIFY_WITH_TIMEOUT(fanTook(2000, restart), 3 * stepMs);
        QVERIFY(fanTakes(3000));
        QVERIFY(pumpGoesOn());
    }

    // The monitor switched off lets the pump go while the fan keeps its port connected; switched
    // on again, the pump joins the running fan, and both go on.
    void pumpMonitorSwitchedOnLaterJoinsTheRunningFan()
    {
        const ProgramLog::Mark before = ProgramLog::mark();
        QVERIFY(writeCoil(pumpMonitorOnCoil, false));
        QVERIFY(fanTakes(4000));

        QVERIFY(writeCoil(pumpMonitorOnCoil, true));
        QVERIFY(pumpGoesOn());
        QVERIFY(fanTakes(5000));
        QVERIFY(pumpGoesOn());
        QCOMPARE(portConnectionsSince(before), 0);
    }

    // Another fan count rebuilds the fans: fan 1 lets go of the port and takes it again, and the
    // pump never loses its connection meanwhile.
    void fanRebuildLeavesThePumpConnected()
    {
        const ProgramLog::Mark before = ProgramLog::mark();
        QVERIFY(write(fanCountRegister, 2));
        QVERIFY(fanTakes(6000));
        QVERIFY(pumpGoesOn());
        QCOMPARE(m_program.programLog().between(before, QStringLiteral("CirculationTwinPumpModbusDeviceError")),
            QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSharedGatewayPortProgram)
#include "tst_sharedgatewayportprogram.moc"
