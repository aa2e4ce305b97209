/*
 * Drives a StdEcFan through connecting and initialising while libmodbus answers its requests, then
 * checks the order of the requests and the values left in the registers. The bench hands each
 * request PDU to the relay, whose reply goes back to the fan. The register presets, the parameter
 * and the relay callback must be in place before the fan starts.
 */
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/act/fan/StdEcFan.h"
#include "support/FanBench.h"
#include "support/LibmodbusRelay.h"

#include <QTest>

using Env::Act::Fan::EcFan;
using Env::Act::Fan::StdEcFan;
using TestSupport::LibmodbusRelay;
using TestSupport::FanBench;

namespace {

constexpr int fanAddress = 1;
// Limit for each of the two waits, so a run may take up to twice this long.
constexpr int sequenceMs = 8000;

} // namespace

class TestStdEcFanLibmodbus : public QObject
{
    Q_OBJECT

private slots:
    // The connect and initialise sequences as an independent Modbus implementation reads them.
    void connectAndInitialiseAsLibmodbusDecodesThem()
    {
        FanBench bench;
        QVERIFY(bench.start());
        // The fan's registers from 0xD000 on.
        LibmodbusRelay peer(fanAddress, 0xD000, 0x300, 0xD000, 0x40);
        QVERIFY(peer.isRunning());
        // Presets that come back below as VtNumber(1001, 2) and identification 5. Input 0xD000 and
        // holding 0xD000 are separate registers: the first is read, the second written with 2 at
        // the end.
        peer.setHolding(0xD170, 1001);
        peer.setHolding(0xD169, 2);
        peer.setInput(0xD000, 5);
        peer.setHolding(0xD119, 1400);
        // The callback keeps a reference, so peer must live as long as requests can arrive.
        bench.setDevice(0, [&peer](const QByteArray &pdu) { return peer.relay(pdu); });
        const auto node = bench.tree().node(Data::Tree::Paths::envActuatorsEcFan(0));
        // Differs from the 1400 preset in 0xD119, so the expected write of 1200 must stem from
        // this parameter.
        node->dataPoint<Data::Tree::Float64Param>(Data::Tree::ParamClass::EcFanSpeedMax)->setContent(1200.0);

        StdEcFan fan(node, nullptr, bench.port(0), fanAddress, 1, bench.tree().eventManager(),
            EcFan::Password { 0x1A2B, 0x3C4D, 0x5E6F });
        QCOMPARE(fan.startProcess(), EcFan::Running);
        fan.requestConnect();
        // The wait runs the event loop, without which queued events and timers would not be
        // handled.
        QTRY_COMPARE_WITH_TIMEOUT(fan.connectionState(), EcFan::Connected, sequenceMs);
        QCOMPARE(fan.registerImage().vtNumber, Data::Fan::VtNumber(1001, 2));
        QCOMPARE(fan.registerImage().identification, quint16(5));
        fan.prepareConfiguration();
        fan.requestOperate(true);
        QTRY_COMPARE_WITH_TIMEOUT(fan.connectionState(), EcFan::Operational, sequenceMs);

        const QStringList expected { QStringLiteral("3 d170 1"), QStringLiteral("3 d169 1"), QStringLiteral("4 d000 1"),
            QStringLiteral("3 d1a2 3"), QStringLiteral("3 d119 1"), QStringLiteral("3 d11a 1"),
            QStringLiteral("3 d1a0 2"), QStringLiteral("3 d101 1"), QStringLiteral("3 d15c 3"),
            QStringLiteral("4 d010 3"), QStringLiteral("4 d015 3"), QStringLiteral("4 d013 2"),
            QStringLiteral("3 d180 1"), QStringLiteral("3 d17e 2"), QStringLiteral("3 d172 4"),
            QStringLiteral("3 d176 4"), QStringLiteral("3 d17a 1"), QStringLiteral("16 d002 3"),
            QStringLiteral("16 d106 2"), QStringLiteral("6 d101 1"), QStringLiteral("6 d103 0"),
            QStringLiteral("16 d11f 2"), QStringLiteral("6 d119 1200"), QStringLiteral("16 d15c 3"),
            QStringLiteral("6 d000 2") };
        // Entries hold the function code, the hex address and the register count, or the value for
        // function 6. Only the first 25 are compared, so later requests do no harm, while a
        // shorter log fails.
        QCOMPARE(peer.decoded().mid(0, expected.size()), expected);
        const QVector<quint16> written { peer.holding(0xD002), peer.holding(0xD003), peer.holding(0xD004),
            peer.holding(0xD11F), peer.holding(0xD120), peer.holding(0xD15C), peer.holding(0xD15D),
            peer.holding(0xD15E) };
        QCOMPARE(written, (QVector<quint16> { 0x1A2B, 0x3C4D, 0x5E6F, 5, 5, 1, 64000, 100 }));
    }
};

QTEST_GUILESS_MAIN(TestStdEcFanLibmodbus)
#include "tst_stdecfanlibmodbus.moc"
