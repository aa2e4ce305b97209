/*
 * Lets a FrequencyDriveProxy run its connect sequence against libmodbus instead of the project's
 * own decoder. The proxy sends through the bench's port, the bench hands each request to the
 * relay, and the relay answers from its holding registers and notes what it decoded. The test then
 * compares that list and what the proxy took from the answers.
 */
#include "data/tree/Paths.h"
#include "env/act/vfd/FrequencyDriveProxy.h"
#include "support/EventLoopWait.h"
#include "support/FanBench.h"
#include "support/LibmodbusRelay.h"

#include <QTest>

using Env::Act::Vfd::FrequencyDriveProxy;
using TestSupport::EventLoopWait;
using TestSupport::FanBench;
using TestSupport::LibmodbusRelay;

namespace {

constexpr int driveAddress = 248;
// libmodbus serves RTU addresses up to 247 only: on the relay's own line the drive answers at 1;
// the address the proxy sends is checked on the bench.
constexpr int lineAddress = 1;
constexpr quint16 firstRegister = 3000;
constexpr int registerCount = 10000;

} // namespace

class TestFrequencyDriveLibmodbus : public QObject
{
    Q_OBJECT

private slots:
    // The connect sequence as an independent Modbus implementation reads it.
    void connectAsLibmodbusDecodesIt()
    {
        FanBench bench;
        QVERIFY(bench.start());
        LibmodbusRelay peer(lineAddress, firstRegister, registerCount, 0, 0);
        QVERIFY(peer.isRunning());
        const QByteArray identification("FAW01234");
        // Two characters go into a word, the first in the high byte: 'F' and 'A' make 0x4641 at
        // 3340. The casts to quint8 keep a char from being sign-extended.
        for (int i = 0; i < 4; ++i)
            peer.setHolding(quint16(3340 + i),
                quint16((quint8(identification[2 * i]) << 8) | quint8(identification[2 * i + 1])));
        peer.setHolding(9602, 500);
        peer.setHolding(3104, 600);
        peer.setHolding(8423, 10);
        bench.setDevice(0, [&peer](const QByteArray &pdu) { return peer.relay(pdu); });

        FrequencyDriveProxy proxy(bench.tree().node(Data::Tree::Paths::envActuatorsVfd(0)), bench.port(0), driveAddress,
            1);
        proxy.setExpectedFawCode(1234);
        proxy.setExpectedNominalMotorFrequency(Env::Io::hertz(50));
        proxy.enableConnect();
        proxy.start();
        QVERIFY(EventLoopWait::runUntil([&] { return proxy.driveState() == FrequencyDriveProxy::Connected; }, 8000));

        // Each entry is function code, first register in hexadecimal and word count: d0c is 3340,
        // read as 8 words.
        const QStringList expected { "3  d0c 8", "3  bc7 1", "3 2582 1", "3  c20 1", "3 1b62 1", "3 20e7 1", "3 2c92 1",
            "3 1ba8 1" };
        QCOMPARE(peer.decoded(), expected);
        QCOMPARE(bench.serverAddress(0), driveAddress);
        QCOMPARE(proxy.deviceName(), QStringLiteral("FAW01234"));
        // The 600 in register 3104 counts tenths of a hertz.
        QCOMPARE(proxy.highSpeed()->value(), 60.0);
        QCOMPARE(proxy.fanSpeedAtHighSpeed(), 0.0);
        QVERIFY(proxy.available());
    }
};

QTEST_GUILESS_MAIN(TestFrequencyDriveLibmodbus)
#include "tst_frequencydrivelibmodbus.moc"
