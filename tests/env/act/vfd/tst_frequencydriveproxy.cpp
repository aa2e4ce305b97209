#include "data/tree/Paths.h"
#include "env/act/vfd/FrequencyDriveProxy.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/EventLoopWait.h"
#include "support/FanBench.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/SimulatedFrequencyDrive.h"
#include "support/TestModbusGateway.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <memory>

using Env::Act::Vfd::FrequencyDriveProxy;
using Net::Modbus::ModbusGatewayPort;
using TestSupport::EventLoopWait;
using TestSupport::LogCapture;
using TestSupport::SimulatedEcFan;
using TestSupport::SimulatedFrequencyDrive;
using namespace std::chrono_literals;

namespace {

constexpr int driveAddress = SimulatedFrequencyDrive::serverAddress;
constexpr int sequenceMs = 8000;

// Delays of milliseconds; the regions refresh fifty times as often.
FrequencyDriveProxy::Timing shortTiming()
{
    FrequencyDriveProxy::Timing timing;
    timing.cycleMs = 1;
    timing.pollAgainMs = 2;
    timing.retryMs = 5;
    timing.reinitMs = 10;
    timing.faultMs = 100;
    timing.errorMs = 150;
    timing.refreshDivisor = 50;
    return timing;
}

// The bench drive: the identification and frequencies the proxy expects, operation enabled.
void benchDrive(SimulatedFrequencyDrive &drive)
{
    drive.setIdentification("FAW01234");
    drive.setHolding(9602, 500);
    drive.setHolding(3104, 600);
    drive.setHolding(8423, 10);
    drive.setStatus(SimulatedFrequencyDrive::operationEnabled);
}

const QStringList connectReads{"R 3340x8", "R 3015x1", "R 9602x1", "R 3104x1", "R 7010x1", "R 8423x1",
    "R 11410x1", "R 7080x1"};

QStringList initRequests(const QStringList &save)
{
    return QStringList{"R 3201x1", "W 8501=32783", "W 8502=0", "R 3202x1", "W 8501=32774", "R 3201x1",
               "W 7010=0", "W 8423=10", "W 11410=0", "W 7080=0", "W 8504=0"}
        + save + QStringList{"W 8501=32775", "R 3201x1", "W 8502=0", "W 8501=32783", "R 3201x1"};
}

// Milliseconds of Util::Clock between two requests of the drive's log.
qint64 clockMs(const SimulatedFrequencyDrive &drive, int from, int to)
{
    const auto requests = drive.requests();
    return std::chrono::duration_cast<std::chrono::milliseconds>(requests.at(to).time - requests.at(from).time)
        .count();
}

} // namespace

class TestFrequencyDriveProxy : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<SimulatedFrequencyDrive> m_drive;
    std::unique_ptr<TestSupport::TestModbusGateway> m_gateway;
    std::unique_ptr<FrequencyDriveProxy> m_proxy;

    SimulatedFrequencyDrive &drive() { return *m_drive; }

    std::shared_ptr<Data::Tree::Node> driveNode() const
    {
        return m_tree->node(Data::Tree::Paths::envActuatorsVfd(0));
    }

    // The proxy as the frequency drive configures it.
    void makeProxy(std::shared_ptr<ModbusGatewayPort> port, const FrequencyDriveProxy::Timing &timing = shortTiming())
    {
        m_proxy = std::make_unique<FrequencyDriveProxy>(driveNode(), std::move(port), driveAddress, 1, timing);
        m_proxy->setExpectedFawCode(1234);
        m_proxy->setExpectedNominalMotorFrequency(Env::Io::hertz(50));
        m_proxy->setNominalFanSpeed(1000);
        m_proxy->setMaxSpeedRpm(1100);
        m_proxy->setBypassEnable(false);
        m_proxy->setControlValue(50);
        m_proxy->setEnableLevel(FrequencyDriveProxy::Operate);
    }

    bool bringUp()
    {
        m_proxy->start();
        return EventLoopWait::runUntil(
            [this] { return m_proxy->driveState() == FrequencyDriveProxy::Operational; }, sequenceMs);
    }

    bool waitForRequest(const QString &text, int from = 0, int timeoutMs = sequenceMs)
    {
        return EventLoopWait::runUntil([&] { return m_drive->indexOf(text, from) >= 0; }, timeoutMs);
    }

    // Advances the clock in steps, letting the proxy run between them, until the drive has seen
    // the request; false after maxSteps.
    bool advanceUntil(TestSupport::ManualClock &clock, const QString &text, int from, std::chrono::seconds step,
        int maxSteps)
    {
        for (int i = 0; i < maxSteps; ++i) {
            if (m_drive->indexOf(text, from) >= 0)
                return true;
            clock.advance(step);
            EventLoopWait::runFor(3);
        }
        return m_drive->indexOf(text, from) >= 0;
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.env.act.vfd.*.debug=true"));
    }

    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        m_drive = std::make_unique<SimulatedFrequencyDrive>();
        benchDrive(*m_drive);
        m_gateway = std::make_unique<TestSupport::TestModbusGateway>([this](quint8 address, const QByteArray &pdu) {
            return address == driveAddress ? m_drive->answer(pdu).value_or(QByteArray()) : QByteArray();
        });
    }

    void cleanup()
    {
        m_proxy.reset();
        m_gateway.reset();
        m_drive.reset();
        m_tree.reset();
    }

    void benchSequences_data()
    {
        QTest::addColumn<int>("commandChannel");
        QTest::addColumn<QStringList>("save");

        QTest::newRow("bypass registers as wanted") << 10 << QStringList();
        QTest::newRow("command channel on the terminals") << 1 << QStringList{"W 8504=2"};
    }

    // What the drive sees on the I/O controller's line, from connect to the first operate pass.
    void benchSequences()
    {
        QFETCH(int, commandChannel);
        QFETCH(QStringList, save);
        TestSupport::FanBench bench;
        QVERIFY(bench.start());
        drive().setHolding(8423, quint16(commandChannel));
        bench.setDevice(0, [this](const QByteArray &pdu) { return m_drive->answer(pdu); });
        makeProxy(bench.port(0));
        QSignalSpy available(m_proxy.get(), &FrequencyDriveProxy::availableChanged);

        QVERIFY(bringUp());
        const QStringList init = initRequests(save);
        QCOMPARE(drive().log().mid(0, connectReads.size()), connectReads);
        QCOMPARE(drive().log().mid(connectReads.size(), init.size()), init);
        QCOMPARE(bench.serverAddress(0), driveAddress);
        QCOMPARE(m_proxy->deviceName(), QStringLiteral("FAW01234"));
        QCOMPARE(m_proxy->fawCode(), quint16(1234));
        QCOMPARE(m_proxy->fanSpeedAtHighSpeed(), 1200.0);
        QVERIFY(m_proxy->available());
        QVERIFY(!m_proxy->localMode());
        QCOMPARE(m_proxy->connectionState(), FrequencyDriveProxy::Ok);
        // The reference goes out at once in the first operate pass.
        const int operateFrom = connectReads.size() + init.size();
        QVERIFY(waitForRequest(QStringLiteral("W 8502=275"), operateFrom));
        // Only a status read that came due meanwhile goes first.
        QVERIFY(drive().indexOf(QStringLiteral("W 8502=275"), operateFrom) <= operateFrom + 1);
        QTRY_COMPARE(m_proxy->motorFrequency().value(), 27.5);
        QTRY_COMPARE(m_proxy->fanSpeed(), 550.0);
        QCOMPARE(m_proxy->fanModulation(), 50.0);
        QVERIFY(m_proxy->fanRunning());
        // Available from the level on, without a flicker on the way.
        QCOMPARE(available.count(), 0);
    }

    // The regions' periods pace the operate loop: status, motor frequency and power every 2 s,
    // the reference at least every 10 s, the run time every 60 s (all divided by 50 here).
    void operatePacing()
    {
        makeProxy(m_gateway->port());
        QVERIFY(bringUp());
        QVERIFY(waitForRequest(QStringLiteral("W 8502=275")));
        const int from = drive().log().size();
        QElapsedTimer watch;
        watch.start();
        EventLoopWait::runFor(1300);
        const qint64 ms = watch.elapsed();
        const QStringList log = drive().log(from);
        const int status = log.count(QStringLiteral("R 3201x1"));
        QVERIFY2(status >= ms / 40 - 3 && status <= ms / 40 + 1, qPrintable(QString::number(status)));
        QVERIFY(qAbs(log.count(QStringLiteral("R 3202x1")) - status) <= 1);
        QVERIFY(qAbs(log.count(QStringLiteral("R 3294x1")) - status) <= 1);
        const int reference = log.count(QStringLiteral("W 8502=275"));
        QVERIFY2(reference >= ms / 200 - 2 && reference <= ms / 200 + 1, qPrintable(QString::number(reference)));
        QCOMPARE(log.count(QStringLiteral("R 3274x2")), 1);
        QVERIFY(!log.join(QLatin1Char(' ')).contains(QStringLiteral("8501")));
    }
};

QTEST_GUILESS_MAIN(TestFrequencyDriveProxy)
#include "tst_frequencydriveproxy.moc"
