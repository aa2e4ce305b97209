/*
 * Sends one scripted request through a real I/O controller's serial gateway and checks both ends:
 * the reply the client puts together and the frames the fake controller saw on the line. The
 * simulated module sits on channel 0 of the fake, and the controller opens the fake's port name as
 * its serial line. Order matters: the script and the module are in place before the controller is
 * created, and the client sends only after the RTU master has connected.
 */
#include "TpModeExchange.h"
#include "data/tree/Paths.h"
#include "env/dev/IoController.h"
#include "net/genipro/GeniProModbusClient.h"
#include "net/genipro/GeniProReply.h"
#include "net/modbus/ModbusGateway.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/FakeIoController.h"
#include "support/SimulatedCimModule.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Net::GeniPro::GeniProModbusClient;
using Net::GeniPro::GeniProReply;
using TestSupport::FakeIoController;
using TestSupport::SimulatedCimModule;

// The client on the pumps' port of the program's own serial gateway: Qt's RTU master of a real
// I/O controller talks to the fake controller on a pseudo-terminal, which forwards channel 0 to
// the simulated interface module.
class TestGeniProThroughIoc : public QObject
{
    Q_OBJECT

private slots:
    void exchangesThroughTheSerialGateway()
    {
        TestSupport::UnitTree tree;
        QVERIFY(tree.isValid());
        QTemporaryDir dir;
        FakeIoController fake(dir.filePath(QStringLiteral("ttyIoc")));
        QVERIFY(fake.isOpen());
        SimulatedCimModule module;
        TpModeExchange::scriptItems(module);
        module.plugInto(fake, 0);

        Env::Dev::IoController controller(tree.node(Data::Tree::Paths::envDevicesIoc()), nullptr, nullptr,
            fake.portName());
        const auto port = controller.gateway()->port(0);
        // The master connects while the event loop runs, so its state is polled for up to 5 s.
        QTRY_COMPARE_WITH_TIMEOUT(controller.masterState(), QModbusDevice::ConnectedState, 5000);
        QVERIFY(port->connectDevice(this));
        GeniProModbusClient client(port, SimulatedCimModule::defaultServerAddress);
        // Forgets the frames recorded so far, so that start-up traffic is not counted as part of
        // the exchange.
        fake.clearFrames();

        QElapsedTimer wallTime;
        wallTime.start();
        // The test owns the reply; the spy is declared after it and therefore goes first.
        const std::unique_ptr<GeniProReply> reply(client.sendRequest(TpModeExchange::request()));
        QSignalSpy finished(reply.get(), &GeniProReply::finished);
        QVERIFY(finished.wait(10000));
        const qint64 elapsedMs = wallTime.elapsed();
        QCOMPARE(reply->error(), GeniProReply::NoError);
        QCOMPARE(reply->data(), TpModeExchange::replyApdus());

        // The write-forward frames carry channel 0, server address 11 and the five requests.
        QStringList forwarded;
        for (const FakeIoController::Frame &frame : fake.frames(0x41)) {
            QCOMPARE(quint8(frame.data.at(0)), quint8(0));
            QCOMPARE(quint8(frame.data.at(1)), SimulatedCimModule::defaultServerAddress);
            // After the channel and the address, byte 2 starts the request itself.
            forwarded << SimulatedCimModule::describe(frame.data.mid(2));
        }
        // Comparing whole lists checks order and number too: a repeated or missing request fails.
        QCOMPARE(forwarded, TpModeExchange::steps(1));
        qInfo("TpMode request: %lld ms, %d forwarded requests, %d frames on the line", elapsedMs, int(forwarded.size()),
            int(fake.frames(0x41).size() + fake.frames(0x42).size()));
    }
};

QTEST_GUILESS_MAIN(TestGeniProThroughIoc)
#include "tst_geniprothroughioc.moc"
