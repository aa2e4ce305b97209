/*
 * Connects a Magna3 twin pump to a simulated interface module through the real I/O controller
 * class and a fake controller on a pseudo-terminal, and checks what travels over the line. The
 * fake's recorded frames show what was forwarded and in which order, while the module's own list
 * of PDUs adds the times. The test waits for the link, then for a pressure value, then for the
 * first regular cycle, and only then examines the two records.
 */
#include "PumpRig.h"

#include "data/tree/Paths.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/act/pump/Magna3TwinPump.h"
#include "env/dev/IoController.h"
#include "net/modbus/ModbusGateway.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/FakeIoController.h"
#include "support/SimulatedCimModule.h"

#include <QTemporaryDir>
#include <QTest>

using Data::Tree::ParamClass;
using TestSupport::FakeIoController;
using TestSupport::SimulatedCimModule;

// The pump on the pumps' port of a real I/O controller: Qt's RTU master talks to the fake
// controller on a pseudo-terminal, which forwards channel 0 to the simulated interface module.
// All intervals are the real ones.
class TestMagna3ThroughIoc : public QObject
{
    Q_OBJECT

private slots:
    void readsThroughTheSerialGateway()
    {
        PumpRig rig;
        QVERIFY(rig.isValid());
        QTemporaryDir dir;
        FakeIoController fake(dir.filePath(QStringLiteral("ttyIoc")));
        QVERIFY(fake.isOpen());
        SimulatedCimModule module;
        module.plugInto(fake, 0);

        // The pump below uses a port of this controller's gateway, so the controller is declared
        // first and destroyed after it.
        Env::Dev::IoController controller(rig.tree().node(Data::Tree::Paths::envDevicesIoc()), nullptr, nullptr,
            fake.portName());
        QTRY_COMPARE_WITH_TIMEOUT(controller.masterState(), QModbusDevice::ConnectedState, 5000);
        // Drops the frames from connecting, so the record starts with the pump's traffic.
        fake.clearFrames();

        Env::Act::Pump::Magna3TwinPump pump(rig.twinPumpNode(0), controller.gateway()->port(0), rig.eventManager());
        pump.connectDevice();
        const auto pressure
            = rig.twinPumpNode(0)->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::CirculationPumpPressure);
        QTRY_VERIFY_WITH_TIMEOUT(pressure->content().has_value(), 10000);
        QVERIFY(qAbs(*pressure->content() - 1.5) < 1e-9);
        // The first cycle of sequence 1 follows the idle second after the last connecting read.
        QTRY_VERIFY_WITH_TIMEOUT(module.pdus(0x04, 200).size() >= 2, 15000);

        // Channel 0, address 11: the pump's reads in order, the GENIpro requests after them.
        QStringList reads;
        int lastRead = -1;
        int firstSubmit = -1;
        const QList<FakeIoController::Frame> forwarded = fake.frames(0x41);
        for (int i = 0; i < forwarded.size(); ++i) {
            // A forwarded frame carries the channel in byte 0, the module's address in byte 1 and
            // the PDU from byte 2 on.
            const FakeIoController::Frame &frame = forwarded.at(i);
            QCOMPARE(quint8(frame.data.at(0)), quint8(0));
            QCOMPARE(quint8(frame.data.at(1)), SimulatedCimModule::defaultServerAddress);
            const QString request = SimulatedCimModule::describe(frame.data.mid(2));
            // Only the first write to register 1000 is kept, as the start of the requests.
            if (request.startsWith(QLatin1String("06 1000=")) && firstSubmit < 0)
                firstSubmit = i;
            const SimulatedCimModule::Pdu pdu { 0, frame.data.mid(2), {} };
            // Function 0x04 reads input registers. Reads from requestAreaStart upwards belong to
            // the request exchange and are left out.
            if (pdu.functionCode() == 0x04 && pdu.start() < SimulatedCimModule::requestAreaStart) {
                reads << request;
                // The eleventh read ends the connecting sequence. Taking the last read instead
                // would pick one from a later cycle, which comes after the first request.
                if (reads.size() == 11)
                    lastRead = i;
            }
        }
        // The twelfth entry repeats the third: it is the read that opens the first cycle.
        QCOMPARE(reads.mid(0, 12),
            QStringList({ QStringLiteral("04 29x3"), QStringLiteral("04 219x3"), QStringLiteral("04 200x6"),
                QStringLiteral("04 300x2"), QStringLiteral("04 307x1"), QStringLiteral("04 311x2"),
                QStringLiteral("04 326x2"), QStringLiteral("04 331x2"), QStringLiteral("04 354x1"),
                QStringLiteral("04 400x8"), QStringLiteral("04 410x8"), QStringLiteral("04 200x6") }));
        // Also fails when no request was seen, since firstSubmit is then still -1.
        QVERIFY(firstSubmit > lastRead);
        QCOMPARE(module.requests().mid(0, 5),
            QList<QByteArray>(
                { QByteArray::fromHex("0401f10b047b7c8f900f016a"), QByteArray::fromHex("0b04838497980e022d2e"),
                    QByteArray::fromHex("070101"), QByteArray::fromHex("070108"), QByteArray::fromHex("070109") }));

        const QList<SimulatedCimModule::Pdu> pdus = module.pdus();
        int cycleStart = -1;
        for (int i = 0; i < pdus.size() && cycleStart < 0; ++i) {
            // The same read occurs while connecting, but there it follows "04 219x3". The cycle's
            // first one follows an access to the reply area, which tells them apart.
            if (pdus.at(i).toString() == QLatin1String("04 200x6") && i > 0
                && pdus.at(i - 1).start() >= SimulatedCimModule::replyAreaStart)
                cycleStart = i;
        }
        // Guards the access to the entry before it.
        QVERIFY(cycleStart > 0);
        const qint64 idleMs = pdus.at(cycleStart).msecs - pdus.at(cycleStart - 1).msecs;
        // The idle second is measured with 50 ms of tolerance.
        QVERIFY2(idleMs >= 950, qPrintable(QString::number(idleMs)));
        QCOMPARE(rig.openEvents(123, 0), 0);
        QVERIFY(!pump.monitorWarningActive());
    }
};

QTEST_GUILESS_MAIN(TestMagna3ThroughIoc)
#include "tst_magna3throughioc.moc"
