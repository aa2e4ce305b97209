// The real program (tavo_relative) in a unit folder of its own: an EC unit commissioned with one fan,
// which answers behind the fake I/O controller's gateway at half speed. A master that chooses
// frequency drives, which the unit cannot drive, reads the fan's speed as no value at once, and the
// program says in one line that no fan drive runs.
#include "EcUnitAddresses.h"
#include "EcUnitMaster.h"
#include "LibmodbusClient.h"
#include "data/enum/DeviceType.h"
#include "data/enum/FanDriveType.h"
#include "support/FakeIoController.h"
#include "support/SimulatedEcFan.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QTest>

#include <memory>

using namespace TestSupport::EcUnit;

namespace {

constexpr int answeringChannel = 0;
// Half of full speed: 750 rpm at the default maximum speed of 1500 rpm.
constexpr quint16 halfSpeed = 32000;
constexpr int halfSpeedRpm = 750;

// A loaded machine takes its time to start, commission and connect the fan.
constexpr int stepMs = 60000;

const QString noDriveLine
    = QStringLiteral("FanDriveType 3 (FrequencyDrive) is not available on this unit: no fan drive runs");

} // namespace

class TestFanDriveTypeProgram : public QObject
{
    Q_OBJECT

    TestSupport::UnitFolder m_unit;
    TestSupport::UnitProgram m_program { m_unit };
    std::unique_ptr<TestSupport::FakeIoController> m_controller;
    TestSupport::SimulatedEcFan m_fan;
    TestSupport::EcUnitMaster m_master;

    // -1 when the read fails, so that a failed comparison shows what was read.
    int fanSpeedRpm()
    {
        const auto reply = m_master.client().readInputRegisters(fanSpeedRpmInput, 1);
        return reply.ok && reply.values.size() == 1 ? reply.values.at(0) : -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        QVERIFY(m_unit.writeBoardEeprom(Data::Enum::DeviceType::TavoEc, drunLegacy));
        m_controller = std::make_unique<TestSupport::FakeIoController>(m_unit.path(QStringLiteral("dev/ttyO2")));
        QVERIFY(m_controller->isOpen());
        m_fan.identifyAsStandardFan();
        m_fan.setInput(0xD010, halfSpeed);
        m_controller->setOnlyDevice(answeringChannel, [this](const QByteArray &pdu) { return m_fan.answer(pdu); });
        QVERIFY2(m_program.startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE)) >= 0, qPrintable(m_program.log()));
        QVERIFY(m_master.reconnect());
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

    void frequencyDrivesOnAnEcUnit()
    {
        QVERIFY(m_master.commissionWithFans(1));
        QTRY_COMPARE_WITH_TIMEOUT(fanSpeedRpm(), halfSpeedRpm, stepMs);

        const TestSupport::ProgramLog::Mark chosen = TestSupport::ProgramLog::mark();
        QVERIFY(m_master.write(fanDriveTypeRegister, Data::Enum::FanDriveType::FrequencyDrive));
        QCOMPARE(fanSpeedRpm(), 0);
        QVERIFY(m_program.programLog().waitForCount(noDriveLine, 1, chosen, stepMs));
        QCOMPARE(m_program.programLog().between({}, noDriveLine).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFanDriveTypeProgram)
#include "tst_fandrivetypeprogram.moc"
