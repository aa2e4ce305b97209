#include "data/tree/Paths.h"
#include "env/act/vfd/FrequencyDriveProxy.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/EventLoopWait.h"
#include "support/FanBench.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/SimulatedFrequencyDrive.h"
#include "support/TestModbusGateway.h"
#include "support/TxioBus.h"
#include "support/UnitTree.h"
#include "util/RepeatedLog.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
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
// Real time for the proxy to run the steps that need no time of the clock.
constexpr int settleMs = 10;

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

const QStringList connectReads { "R 3340x8", "R 3015x1", "R 9602x1", "R 3104x1", "R 7010x1", "R 8423x1", "R 11410x1",
    "R 7080x1" };

QStringList initRequests(const QStringList &save)
{
    return QStringList { "R 3201x1", "W 8501=32783", "W 8502=0", "R 3202x1", "W 8501=32774", "R 3201x1", "W 7010=0",
        "W 8423=10", "W 11410=0", "W 7080=0", "W 8504=0" }
    + save + QStringList { "W 8501=32775", "R 3201x1", "W 8502=0", "W 8501=32783", "R 3201x1" };
}

// Milliseconds of Util::Clock between two requests of the drive's log.
qint64 clockMs(const SimulatedFrequencyDrive &drive, int from, int to)
{
    const auto requests = drive.requests();
    return std::chrono::duration_cast<std::chrono::milliseconds>(requests.at(to).time - requests.at(from).time).count();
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

    std::shared_ptr<Data::Tree::Node> driveNode() const { return m_tree->node(Data::Tree::Paths::envActuatorsVfd(0)); }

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
        return EventLoopWait::runUntil([this] { return m_proxy->driveState() == FrequencyDriveProxy::Operational; },
            sequenceMs);
    }

    bool waitForRequest(const QString &text, int from = 0, int timeoutMs = sequenceMs)
    {
        return EventLoopWait::runUntil([&] { return m_drive->indexOf(text, from) >= 0; }, timeoutMs);
    }

    // Advances the clock in steps until the drive has seen the request; false after maxSteps.
    // Between steps the proxy runs until its one-second loop has read the fault code again and
    // settled in its pause, so every step is one look at the fault timer.
    bool advanceUntil(TestSupport::ManualClock &clock, const QString &text, int from, std::chrono::seconds step,
        int maxSteps)
    {
        EventLoopWait::runFor(settleMs);
        for (int i = 0; i < maxSteps && m_drive->indexOf(text, from) < 0; ++i) {
            const int before = m_drive->requests().size();
            clock.advance(step);
            EventLoopWait::runUntil([&] { return m_drive->indexOf(QStringLiteral("R 7121x1"), before) >= 0; }, 50);
            EventLoopWait::runFor(settleMs);
        }
        return m_drive->indexOf(text, from) >= 0;
    }

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.env.act.vfd.*.debug=true")); }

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
        QTest::newRow("command channel on the terminals") << 1 << QStringList { "W 8504=2" };
    }

    void initialisationPaths_data()
    {
        QTest::addColumn<quint16>("status");
        QTest::addColumn<QStringList>("init");

        QTest::newRow("operation enabled") << SimulatedFrequencyDrive::operationEnabled << initRequests({});
        QTest::newRow("switch-on disabled: no command before the shut-down")
            << SimulatedFrequencyDrive::switchOnDisabled << QStringList { "R 3201x1" } + initRequests({}).mid(4);
    }

    // A drive that does not run is shut down without first being told to enable operation.
    void initialisationPaths()
    {
        QFETCH(quint16, status);
        QFETCH(QStringList, init);
        drive().setStatus(status);
        makeProxy(m_gateway->port());
        QVERIFY(bringUp());
        QCOMPARE(drive().log().mid(connectReads.size(), init.size()), init);
    }

    // A new expected FAW code while operating: re-initialisation ends before the drive is powered
    // up, and the connect sequence checks the identification again.
    void expectedCodeChangeWhileOperating()
    {
        makeProxy(m_gateway->port());
        QVERIFY(bringUp());
        const int from = drive().log().size();
        LogCapture capture;
        m_proxy->setExpectedFawCode(1235);
        QVERIFY(EventLoopWait::runUntil([&] { return capture.contains("Matching error FawCode"); }, 2000));
        QVERIFY(capture.contains("process: reinit drive (operate)"));
        QVERIFY(capture.contains("process: drive init fault (init)"));
        QVERIFY(!capture.contains("ShutDown: ReadyToSwitchOn not reached!"));
        QVERIFY(m_proxy->localMode());
        QVERIFY(!m_proxy->available());
        QCOMPARE(drive().indexOf("W 7010=0", from), -1);
        m_proxy->setExpectedFawCode(1234);
        QVERIFY(bringUp());
        QVERIFY(!m_proxy->localMode());
        QVERIFY(m_proxy->available());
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
        QCOMPARE(m_proxy->fawCode(), std::optional<quint16>(1234));
        QCOMPARE(m_proxy->fanSpeedAtHighSpeed(), 1200.0);
        QVERIFY(m_proxy->available());
        QVERIFY(!m_proxy->localMode());
        QCOMPARE(m_proxy->connectionState(), FrequencyDriveProxy::Ok);
        // The reference goes out at once in the first operate pass.
        const int operateFrom = connectReads.size() + init.size();
        QVERIFY(waitForRequest(QStringLiteral("W 8502=275"), operateFrom));
        // Only a status read that came due meanwhile goes first.
        QVERIFY(drive().indexOf(QStringLiteral("W 8502=275"), operateFrom) <= operateFrom + 1);
        QTRY_COMPARE(m_proxy->motorFrequency(), std::optional(Env::Io::hertz(27.5)));
        QTRY_COMPARE(m_proxy->fanSpeed(), std::optional(550.0));
        QCOMPARE(m_proxy->fanModulation(), std::optional(50.0));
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
        // Each read comes due 40 ms after the last and waits at most for one pass of the loop; on a
        // loaded machine timers fire late, so the lower bound leaves room for it.
        QVERIFY2(status >= ms / 65 && status <= ms / 40 + 1, qPrintable(QString::number(status)));
        // The three regions of one period keep pace; the window may end between two of them, and a
        // late timer may put one of them a pass behind.
        QVERIFY(qAbs(log.count(QStringLiteral("R 3202x1")) - status) <= 2);
        QVERIFY(qAbs(log.count(QStringLiteral("R 3294x1")) - status) <= 2);
        const int reference = log.count(QStringLiteral("W 8502=275"));
        QVERIFY2(reference >= ms / 200 - 2 && reference <= ms / 200 + 1, qPrintable(QString::number(reference)));
        QCOMPARE(log.count(QStringLiteral("R 3274x2")), 1);
        QVERIFY(!log.join(QLatin1Char(' ')).contains(QStringLiteral("8501")));
    }

    void identification_data()
    {
        QTest::addColumn<QByteArray>("identification");
        QTest::addColumn<int>("expectedFaw");
        QTest::addColumn<double>("expectedNominal");
        QTest::addColumn<bool>("match");
        QTest::addColumn<int>("fawCode");
        QTest::addColumn<QString>("log");

        QTest::newRow("FAW01235") << QByteArray("FAW01235") << 1234 << 50.0 << false << 1235
                                  << "Matching error FawCode - Read:  1235  / Expect:  1234";
        QTest::newRow("50.0 Hz against 50.04")
            << QByteArray("FAW01234") << 1234 << 50.04 << true << 1234 << "SeqConnect -  new state :  Ready";
        QTest::newRow("50.0 Hz against 50.05") << QByteArray("FAW01234") << 1234 << 50.05 << false << 1234
                                               << "Mismatch nom. motor freq:  Quantity(50 Hz)  !=  Quantity(50.05 Hz)";
        QTest::newRow("seven characters")
            << QByteArray("FAW0123") << 123 << 50.0 << false << -1 << ") FAW Identifier to short";
        QTest::newRow("not FAW") << QByteArray("faw01234") << 1234 << 50.0 << false << -1
                                 << ") FAW Identifier not found";
        QTest::newRow("digits beyond 16 bits")
            << QByteArray("FAW70000") << 4464 << 50.0 << false << -1 << "Read:  70000  / Expect:  4464";
        QTest::newRow("not digits") << QByteArray("FAW12a45") << 0 << 50.0 << true << -1
                                    << "SeqConnect -  new state :  Ready";
    }

    // A drive that is not the one configured is never commanded and is connected again later.
    void identification()
    {
        QFETCH(QByteArray, identification);
        QFETCH(int, expectedFaw);
        QFETCH(double, expectedNominal);
        QFETCH(bool, match);
        QFETCH(int, fawCode);
        QFETCH(QString, log);
        // -1: the identification names no code the drive could have.
        const auto toldFawCode = fawCode < 0 ? std::nullopt : std::optional<quint16>(fawCode);
        drive().setIdentification(identification);
        makeProxy(m_gateway->port());
        m_proxy->setExpectedFawCode(expectedFaw);
        m_proxy->setExpectedNominalMotorFrequency(Env::Io::hertz(expectedNominal));
        LogCapture capture;
        if (match) {
            QVERIFY(bringUp());
        } else {
            m_proxy->start();
            QVERIFY(EventLoopWait::runUntil(
                [this] { return m_proxy->connectionState() == FrequencyDriveProxy::StartFault; }, sequenceMs));
            QCOMPARE(m_proxy->fawCode(), toldFawCode);
            // The connect reads, a pause of faultMs, and the reads again.
            QVERIFY(EventLoopWait::runUntil([this] { return drive().log().count("R 3340x8") == 2; }, sequenceMs));
            QVERIFY(clockMs(drive(), drive().indexOf("R 7080x1"), drive().indexOf("R 3340x8", 1)) >= 90);
            QCOMPARE(m_proxy->connectionState(), FrequencyDriveProxy::StartFault);
            QVERIFY(m_proxy->localMode());
            QVERIFY(!m_proxy->available());
            QCOMPARE(m_proxy->driveState(), FrequencyDriveProxy::Disconnected);
            QVERIFY(!drive().log().join(' ').contains("8501"));
        }
        if (match)
            QCOMPARE(m_proxy->fawCode(), toldFawCode);
        QVERIFY(capture.contains(log));
    }

    // A fault is reset at once: voltage off, 5 s, reset, and the normal path once it clears.
    void faultReset()
    {
        TestSupport::ManualClock clock;
        drive().trip(17);
        makeProxy(m_gateway->port());
        QSignalSpy errors(m_proxy.get(), &FrequencyDriveProxy::updateError);
        m_proxy->start();
        QVERIFY(waitForRequest("W 8501=32768"));
        EventLoopWait::runFor(30);
        QCOMPARE(drive().indexOf("W 8501=32896"), -1);
        clock.advance(4900ms);
        EventLoopWait::runFor(30);
        QCOMPARE(drive().indexOf("W 8501=32896"), -1);
        clock.advance(100ms);
        QVERIFY(bringUp());
        QCOMPARE(drive().log().mid(connectReads.size(), 6),
            (QStringList { "R 3201x1", "R 7121x1", "W 8501=32768", "W 8501=32896", "R 3201x1", "R 3201x1" }));
        QCOMPARE(errors.value(0), (QVariantList { 17, true }));
        // Operation enabled reports the code as gone.
        QCOMPARE(errors.constLast(), (QVariantList { 17, false }));
        QCOMPARE(m_proxy->activeErrorCode(), 0);
    }

    // A fault that stays: the status is polled for 10 s after the reset, then the one-second
    // loop reports it until the next reset 60 s after the first.
    void faultThatStays()
    {
        TestSupport::ManualClock clock;
        drive().trip(17, true);
        makeProxy(m_gateway->port());
        LogCapture capture;
        m_proxy->start();
        QVERIFY(waitForRequest("W 8501=32768"));
        clock.advance(5s);
        QVERIFY(waitForRequest("W 8501=32896"));
        const int reset = drive().indexOf("W 8501=32896");
        EventLoopWait::runFor(30);
        QVERIFY(drive().log(reset).count("R 3201x1") > 3);
        QVERIFY(!capture.contains("ResetFault: Fault still active!"));
        clock.advance(10s);
        QVERIFY(EventLoopWait::runUntil([&] { return capture.contains("ResetFault: Fault still active!"); }, 2000));
        QVERIFY(advanceUntil(clock, "W 8501=32768", reset, 1s, 100));
        const int again = drive().indexOf("W 8501=32768", reset);
        const qint64 sinceFirst = clockMs(drive(), drive().indexOf("R 7121x1"), again);
        QVERIFY2(sinceFirst >= 60000 && sinceFirst <= 62000, qPrintable(QString::number(sinceFirst)));
        // The loop kept the codes and values current meanwhile.
        QVERIFY(drive().log(reset).count("R 7121x1") > 5);
        QVERIFY(drive().log(reset).contains("R 3294x1"));
        QCOMPARE(m_proxy->driveState(), FrequencyDriveProxy::Connected);
    }

    // The same fault back at the next initialisation within 5 minutes of running waits before
    // each reset: 60 s, 60 s, 15 min three times, then 1 h. Running 5 minutes, or another code,
    // resets at once.
    void repeatedFaultBacksOff()
    {
        TestSupport::ManualClock clock;
        makeProxy(m_gateway->port());
        QSignalSpy errors(m_proxy.get(), &FrequencyDriveProxy::updateError);
        QVERIFY(bringUp());
        const QList<qint64> waits { 0, 60000, 60000, 900000, 900000, 900000, 3600000 };
        for (int attempt = 0; attempt < waits.size(); ++attempt) {
            const int from = drive().log().size();
            drive().trip(17);
            QVERIFY(waitForRequest("R 7121x1", from));
            const int found = drive().indexOf("R 7121x1", from);
            const int reports = errors.count();
            const auto step = waits[attempt] > 60000 ? 60s : 5s;
            QVERIFY(advanceUntil(clock, "W 8501=32768", found, step, 100));
            const qint64 waited = clockMs(drive(), found, drive().indexOf("W 8501=32768", found));
            QVERIFY2(waited >= waits[attempt] && waited <= waits[attempt] + step.count() * 1000,
                qPrintable(QStringLiteral("attempt %1 waited %2").arg(attempt).arg(waited)));
            if (attempt > 0)
                QVERIFY(errors.count() > reports + 5);
            clock.advance(5s);
            QVERIFY(bringUp());
        }
        // Five minutes of running: a new series, reset at once.
        for (int i = 0; i < 7; ++i) {
            clock.advance(50s);
            const int from = drive().log().size();
            QVERIFY(waitForRequest("R 3202x1", from));
        }
        for (const quint16 code : { 17, 21 }) {
            const int from = drive().log().size();
            drive().trip(code);
            QVERIFY(waitForRequest("R 7121x1", from));
            const int found = drive().indexOf("R 7121x1", from);
            QVERIFY(waitForRequest("W 8501=32768", found));
            QCOMPARE(clockMs(drive(), found, drive().indexOf("W 8501=32768", found)), 0);
            clock.advance(5s);
            QVERIFY(bringUp());
        }
    }

    // Local at shut-down for 10 s, a command refused as busy in local mode, or a drive that does
    // not switch on: the initialisation ends in Fault.
    void initialisationFaults_data()
    {
        QTest::addColumn<quint16>("status");
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("refusesSwitchOn");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("lastRequest");
        QTest::addColumn<bool>("waits");

        QTest::newRow("local at shut-down")
            << SimulatedFrequencyDrive::readyToSwitchOn << true << false << false << "Init: VFD in local mode!"
            << "R 3201x1" << true;
        QTest::newRow("forced local") << SimulatedFrequencyDrive::operationEnabled << true << true << false
                                      << "Init: VFD in forced local mode!"
                                      << "W 8501=32783" << false;
        QTest::newRow("forced local at shut-down")
            << SimulatedFrequencyDrive::switchOnDisabled << true << true << false << "Init: VFD in forced local mode!"
            << "W 8501=32774" << false;
        QTest::newRow("switched on never reached") << SimulatedFrequencyDrive::operationEnabled << false << false
                                                   << true << "Power On: SwitchedOn not reached!"
                                                   << "R 3201x1" << true;
    }

    void initialisationFaults()
    {
        QFETCH(quint16, status);
        QFETCH(bool, local);
        QFETCH(bool, busy);
        QFETCH(bool, refusesSwitchOn);
        QFETCH(QString, log);
        QFETCH(QString, lastRequest);
        QFETCH(bool, waits);
        TestSupport::ManualClock clock;
        drive().setStatus(status);
        drive().setLocal(local);
        drive().setRefusesSwitchOn(refusesSwitchOn);
        if (busy)
            drive().bank().addFault(0x06, SimulatedFrequencyDrive::commandRegister, SimulatedEcFan::Fault::Exception,
                -1, 6);
        makeProxy(m_gateway->port());
        QSignalSpy errors(m_proxy.get(), &FrequencyDriveProxy::updateError);
        LogCapture capture;
        m_proxy->start();
        QVERIFY(waitForRequest("R 7080x1"));
        EventLoopWait::runFor(50);
        // The states waited for have 10 s to come.
        QCOMPARE(capture.contains(log), !waits);
        clock.advance(10s);
        QVERIFY(EventLoopWait::runUntil([&] { return capture.contains(log); }, 2000));
        QVERIFY(EventLoopWait::runUntil([this] { return m_proxy->driveState() == FrequencyDriveProxy::Disconnected; },
            2000));
        QVERIFY(capture.contains("process: drive init fault (init)"));
        QCOMPARE(m_proxy->connectionState(), FrequencyDriveProxy::StartFault);
        // No retry of a refused command, and nothing after the step that failed.
        const QStringList seen = drive().log(connectReads.size());
        QCOMPARE(seen.count(lastRequest), lastRequest.startsWith('W') ? 1 : seen.count(lastRequest));
        QCOMPARE(seen.constLast(), lastRequest);
        QCOMPARE(m_proxy->localMode(), local);
        QCOMPARE(m_proxy->available(), !local);
        if (refusesSwitchOn) {
            QCOMPARE(errors.constLast(), (QVariantList { 22, true }));
            QCOMPARE(m_proxy->activeErrorCode(), 22);
        }
    }

    // A warning bit makes the operate loop read the warning code; its end is reported too.
    void warnings()
    {
        makeProxy(m_gateway->port());
        QVERIFY(bringUp());
        QSignalSpy warnings(m_proxy.get(), &FrequencyDriveProxy::updateWarning);
        LogCapture capture;
        drive().setWarning(55, true);
        QVERIFY(EventLoopWait::runUntil([&] { return warnings.contains(QVariantList { 55, true }); }, 2000));
        QVERIFY(capture.contains("Warning active :  55"));
        QCOMPARE(m_proxy->activeWarningCode(), 55);
        QCOMPARE(m_proxy->driveState(), FrequencyDriveProxy::Operational);
        drive().setWarning(55, false);
        QVERIFY(EventLoopWait::runUntil([&] { return warnings.constLast() == QVariantList({ 55, false }); }, 2000));
        QCOMPARE(m_proxy->activeWarningCode(), 0);
    }

    // A bypass change while operating takes the drive through the initialisation, which writes
    // the bypass registers and stores them in the drive.
    void bypassChangeReinitialises()
    {
        makeProxy(m_gateway->port());
        QVERIFY(bringUp());
        QVERIFY(waitForRequest("W 8502=275"));
        const int from = drive().log().size();
        LogCapture capture;
        m_proxy->setBypassSetpoint(50);
        m_proxy->setBypassEnable(true);
        QVERIFY(EventLoopWait::runUntil([&] { return capture.contains("process: reinit drive (operate)"); }, 2000));
        QVERIFY(waitForRequest("W 8504=2", from));
        const QStringList writes { "W 7010=4", "W 8423=1", "W 11410=275", "W 7080=275", "W 8504=0", "W 8504=2",
            "W 8501=32775" };
        QVERIFY(bringUp());
        const int first = drive().indexOf(writes.first(), from);
        QCOMPARE(drive().log(first).mid(0, writes.size()), writes);
        // Written once, so no further re-initialisation.
        const int operating = drive().log().size();
        EventLoopWait::runFor(200);
        QCOMPARE(drive().indexOf("W 8504=2", operating), -1);
        QCOMPARE(capture.count("process: reinit drive (operate)"), 1);
    }

    void regionGivenUp_data()
    {
        QTest::addColumn<quint8>("functionCode");
        QTest::addColumn<quint16>("start");
        QTest::addColumn<int>("exceptionCode");
        QTest::addColumn<bool>("afterOperational");
        QTest::addColumn<int>("connectionState");
        QTest::addColumn<bool>("deviceConnectionError");
        QTest::addColumn<QString>("log");

        QTest::newRow("connect") << quint8(0x03) << quint16(3340) << 4 << false << int(FrequencyDriveProxy::StartFault)
                                 << false << "process: connect - error exe";
        QTest::newRow("connect, target silent")
            << quint8(0x03) << quint16(9602) << 0x0B << false << int(FrequencyDriveProxy::Unreachable) << true
            << "process: drive disconnected (connect)";
        QTest::newRow("init") << quint8(0x06) << quint16(8504) << 4 << false << int(FrequencyDriveProxy::Unreachable)
                              << false << "process: drive disconnected (init)";
        QTest::newRow("operate") << quint8(0x03) << quint16(3294) << 4 << true
                                 << int(FrequencyDriveProxy::OperationFault) << false
                                 << "process: drive disconnected (operate)";
    }

    // Five failures of one region in a row end the sequence, and a new connect follows the pause.
    void regionGivenUp()
    {
        QFETCH(quint8, functionCode);
        QFETCH(quint16, start);
        QFETCH(int, exceptionCode);
        QFETCH(bool, afterOperational);
        QFETCH(int, connectionState);
        QFETCH(bool, deviceConnectionError);
        QFETCH(QString, log);
        makeProxy(m_gateway->port());
        if (afterOperational)
            QVERIFY(bringUp());
        drive().bank().addFault(functionCode, start, SimulatedEcFan::Fault::Exception, 5, quint8(exceptionCode));
        const int from = drive().log().size();
        LogCapture capture;
        m_proxy->start();
        QVERIFY(EventLoopWait::runUntil([&] { return capture.contains(log); }, sequenceMs));
        QCOMPARE(int(m_proxy->connectionState()), connectionState);
        QCOMPARE(m_proxy->deviceConnectionError(), deviceConnectionError);
        QCOMPARE(m_proxy->available(), connectionState != FrequencyDriveProxy::Unreachable);
        QCOMPARE(capture.count("retry state : "), 4);
        const QString failed = drive().requests().at(drive().requests().size() - 1).text();
        QCOMPARE(drive().log(from).count(failed), 5);
        // The next connect waits for the pause; the drive answers again and operates.
        const int given = drive().log().size();
        EventLoopWait::runFor(100);
        QCOMPARE(drive().log().size(), given);
        QVERIFY(bringUp());
        QCOMPARE(m_proxy->connectionState(),
            afterOperational ? FrequencyDriveProxy::OperationFault
                             : FrequencyDriveProxy::ConnectionState(connectionState));
        QVERIFY(waitForRequest("W 8502=275", given));
        QTRY_COMPARE(m_proxy->connectionState(), FrequencyDriveProxy::Ok);
        // The five refusals are one warning (the debug lines show every one), and the drive
        // answering again for the quiet interval ends them.
        const auto warnings = capture.messages(QtWarningMsg);
        QCOMPARE(std::count_if(warnings.cbegin(), warnings.cend(),
                     [](const LogCapture::Message &message) {
                         return message.text.contains(QLatin1String("execute_ready Exception received"));
                     }),
            1);
        const QString again = QStringLiteral("execute_ready answers again");
        QCOMPARE(capture.count(again), 0);
        TestSupport::ManualClock clock;
        clock.advance(Util::RepeatedLog::defaultQuietInterval);
        QTRY_COMPARE(capture.count(again), 1);
    }

    // A module that carries the port fails: unreachable at once, then the proxy disables the
    // drive and, once the module is back, disconnects the port and stops.
    void portDeviceError()
    {
        makeProxy(m_gateway->port());
        QVERIFY(bringUp());
        const auto port = m_gateway->port();
        QSignalSpy available(m_proxy.get(), &FrequencyDriveProxy::availableChanged);
        port->setDeviceError(ModbusGatewayPort::ModuleUnavailable);
        QCOMPARE(m_proxy->connectionState(), FrequencyDriveProxy::Unreachable);
        QVERIFY(!m_proxy->available());
        QCOMPARE(available.constLast(), QVariantList { false });
        QVERIFY(
            EventLoopWait::runUntil([this] { return m_proxy->processState() == FrequencyDriveProxy::Stopping; }, 1000));
        EventLoopWait::runFor(30);
        QCOMPARE(m_proxy->enableLevel(), FrequencyDriveProxy::Off);
        QCOMPARE(m_proxy->driveState(), FrequencyDriveProxy::Operational);
        QCOMPARE(port->state(), QModbusDevice::ConnectedState);
        port->setDeviceError(ModbusGatewayPort::NoPortDeviceError);
        QVERIFY(
            EventLoopWait::runUntil([this] { return m_proxy->processState() == FrequencyDriveProxy::Stopped; }, 1000));
        QCOMPARE(m_proxy->driveState(), FrequencyDriveProxy::Disconnected);
        QCOMPARE(port->state(), QModbusDevice::UnconnectedState);
        QCOMPARE(m_proxy->connectionState(), FrequencyDriveProxy::Ok);
        // The manager starts it again.
        m_proxy->setEnableLevel(FrequencyDriveProxy::Operate);
        QVERIFY(bringUp());
    }

    // Start only from Stopped and only with a port that connects; a lost port stops the proxy.
    void startAndLostPort()
    {
        makeProxy(m_gateway->port());
        m_gateway->port()->setGatewayState(QModbusDevice::UnconnectedState);
        m_proxy->start();
        QCOMPARE(m_proxy->processState(), FrequencyDriveProxy::Stopped);
        m_gateway->port()->setGatewayState(QModbusDevice::ConnectedState);
        QVERIFY(bringUp());
        QSignalSpy states(m_gateway->port().get(), &ModbusGatewayPort::stateChanged);
        m_proxy->start();
        QCOMPARE(states.count(), 0);
        m_gateway->port()->disconnectAllUsers();
        QVERIFY(
            EventLoopWait::runUntil([this] { return m_proxy->processState() == FrequencyDriveProxy::Stopped; }, 1000));
        QCOMPARE(m_proxy->driveState(), FrequencyDriveProxy::Disconnected);
        QVERIFY(bringUp());
    }

    // The level Connect identifies the drive and leaves it there; Off disconnects it.
    void enableLevels()
    {
        makeProxy(m_gateway->port());
        m_proxy->setEnableLevel(FrequencyDriveProxy::Connect);
        m_proxy->start();
        QVERIFY(
            EventLoopWait::runUntil([this] { return m_proxy->driveState() == FrequencyDriveProxy::Connected; }, 2000));
        EventLoopWait::runFor(50);
        QCOMPARE(drive().log(), connectReads);
        QSignalSpy available(m_proxy.get(), &FrequencyDriveProxy::availableChanged);
        m_proxy->setEnableLevel(FrequencyDriveProxy::Off);
        QCOMPARE(available.value(0), QVariantList { false });
        QVERIFY(EventLoopWait::runUntil([this] { return m_proxy->driveState() == FrequencyDriveProxy::Disconnected; },
            1000));
        m_proxy->enableConnect();
        QVERIFY(
            EventLoopWait::runUntil([this] { return m_proxy->driveState() == FrequencyDriveProxy::Connected; }, 2000));
    }

    // Operating with nothing due, the proxy does not step: it waits for the first region's refresh
    // (status, motor frequency and power every 2 s). A new control value wakes it and its reference
    // is the next request; disabled and disconnected, it waits for its enable level alone.
    void restsUntilARegionIsDue()
    {
        FrequencyDriveProxy::Timing timing = shortTiming();
        timing.refreshDivisor = 1;
        makeProxy(m_gateway->port(), timing);
        QVERIFY(bringUp());
        QVERIFY(waitForRequest(QStringLiteral("W 8502=275")));
        QVERIFY(EventLoopWait::runUntil([this] { return m_proxy->isResting(); }, sequenceMs));
        QVERIFY2(m_proxy->msToNextRun() > 500, qPrintable(QString::number(m_proxy->msToNextRun())));

        const int from = drive().log().size();
        m_proxy->setControlValue(80);
        QVERIFY(!m_proxy->isResting());
        QVERIFY(waitForRequest(QStringLiteral("W 8502=440"), from));
        QCOMPARE(drive().log(from).value(0), QStringLiteral("W 8502=440"));
        QVERIFY(EventLoopWait::runUntil([this] { return m_proxy->isResting(); }, sequenceMs));

        m_proxy->setEnableLevel(FrequencyDriveProxy::Off);
        QVERIFY(EventLoopWait::runUntil([this] { return m_proxy->driveState() == FrequencyDriveProxy::Disconnected; },
            1000));
        QVERIFY(m_proxy->isResting());
        QCOMPARE(m_proxy->msToNextRun(), -1);
        const int connectFrom = drive().log().size();
        m_proxy->setEnableLevel(FrequencyDriveProxy::Operate);
        QVERIFY(bringUp());
        QCOMPARE(drive().log(connectFrom).mid(0, connectReads.size()), connectReads);
    }

    // The same sequences through a module port: gateway, tunnel and SDO queue on the in-memory
    // CAN bus, the module handing its tunnel object to the same drive.
    void throughModulePort()
    {
        TestSupport::TxioBus bus;
        QList<int> addresses;
        bus.tunnelDevice = [this, &addresses](quint8, quint8, quint8 address, const QByteArray &pdu) {
            addresses << address;
            return m_drive->answer(pdu).value_or(QByteArray());
        };
        bus.setDeviceType(2);
        bus.make();
        emit bus.nmt()->nmtBootIndication(0x31, 5, 0);
        Env::Dev::Txio &txio = bus.txio(0);
        txio.setGatewayPortConnection();
        makeProxy(txio.gatewayPorts().at(3));
        QVERIFY(bringUp());
        const QStringList init = initRequests({});
        QCOMPARE(drive().log().mid(0, connectReads.size()), connectReads);
        QCOMPARE(drive().log().mid(connectReads.size(), init.size()), init);
        QVERIFY(waitForRequest("W 8502=275", connectReads.size() + init.size()));
        QVERIFY(!addresses.isEmpty());
        QCOMPARE(addresses.count(driveAddress), addresses.size());
    }
};

QTEST_GUILESS_MAIN(TestFrequencyDriveProxy)
#include "tst_frequencydriveproxy.moc"
