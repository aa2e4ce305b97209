#include "data/enum/FanRotationDirection.h"
#include "data/fan/FanCatalogueEntry.h"
#include "data/fan/FanProfile.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/act/fan/FanRegion.h"
#include "env/act/fan/StdEcFan.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/FanBench.h"
#include "support/FanEvents.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "util/ModbusTrafficFilter.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using Env::Act::Fan::EcFan;
using Env::Act::Fan::StdEcFan;
using TestSupport::FanBench;
using TestSupport::LogCapture;
using TestSupport::SimulatedEcFan;
using FanError = EcFan::FanError;

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

constexpr int fanAddress = 1;
constexpr int sequenceMs = 8000;
// The fan identifications that tell vibration, with the motor type of their protocol family.
constexpr int vibrationMotorType = 3001;
constexpr quint16 vibrationRegisters = 0xD040;
constexpr int vibrationRegisterCount = 15;
// The sensor's velocities, in mm/s a register step.
constexpr float velocityStep = 0.011976562F;
const EcFan::Password benchPassword { 0x1A2B, 0x3C4D, 0x5E6F };
const QString passwordWrite = QStringLiteral("W16 D002=[6699,15437,24175]");

// Short delays, so that failures and re-tries take milliseconds.
EcFan::Timing shortTiming()
{
    EcFan::Timing timing;
    timing.retryMs = 200;
    timing.reconnectMs = 400;
    return timing;
}

QStringList connectReads(const QStringList &afterIdentity, const QStringList &directionReads)
{
    return QStringList { QStringLiteral("H D170x1"), QStringLiteral("H D169x1"), QStringLiteral("I D000x1") }
    + afterIdentity
        + QStringList { QStringLiteral("H D119x1"), QStringLiteral("H D11Ax1"), QStringLiteral("H D1A0x2"),
              QStringLiteral("H D101x1") }
    + directionReads;
}

} // namespace

class TestStdEcFan : public QObject
{
    Q_OBJECT

    std::unique_ptr<FanBench> m_bench;
    std::unique_ptr<StdEcFan> m_fan;

    SimulatedEcFan &simulated() { return m_bench->fan(0); }

    std::shared_ptr<Data::Tree::Node> fanNode() const
    {
        return m_bench->tree().node(Data::Tree::Paths::envActuatorsEcFan(0));
    }

    void setFanCv(std::optional<double> value)
    {
        m_bench->tree()
            .point<Data::Tree::Float64ProcessData>(Data::Tree::Paths::motorManagementRegulationForFanFanCv(0),
                Data::Tree::ParamClass::FanCv)
            ->setContent(value);
    }

    void requestDirection(std::optional<int> direction)
    {
        m_bench->tree()
            .point<Data::Tree::EnumProcessData>(Data::Tree::Paths::motorManagementRegulationForFan(0),
                Data::Tree::ParamClass::FanRotationDirection)
            ->setContent(direction);
    }

    void setSpeedMax(double rpm)
    {
        fanNode()->dataPoint<Data::Tree::Float64Param>(Data::Tree::ParamClass::EcFanSpeedMax)->setContent(rpm);
    }

    void makeFan(std::optional<EcFan::Password> password = benchPassword)
    {
        m_fan = std::make_unique<StdEcFan>(fanNode(), nullptr, m_bench->port(0), fanAddress, 1,
            m_bench->tree().eventManager(), password, shortTiming());
    }

    // Plays the fan manager: start, connect, prepare and operate.
    bool bringUp() { return m_fan->startProcess() == EcFan::Running && bringBack(); }

    // Plays the fan manager for a fan that fell back to disconnected.
    bool bringBack()
    {
        m_fan->requestConnect();
        if (!QTest::qWaitFor([this] { return m_fan->connectionState() == EcFan::Connected; }, sequenceMs))
            return false;
        m_fan->prepareConfiguration();
        m_fan->requestOperate(true);
        return QTest::qWaitFor([this] { return m_fan->connectionState() == EcFan::Operational; }, sequenceMs);
    }

    // Waits until the fan has received that many requests more than `from`.
    bool waitForRequests(int from, int count)
    {
        return QTest::qWaitFor([&] { return simulated().requests().size() >= from + count; }, sequenceMs);
    }

    // The fan rests once a pass has had nothing to send: until the unit's clock moves or a value
    // changes, no further request goes out.
    bool passesDone()
    {
        return QTest::qWaitFor([this] { return m_fan->isResting(); }, sequenceMs);
    }

    // The password went out at initialisation and in the first operate pass.
    bool firstPassDone()
    {
        return QTest::qWaitFor([this] { return simulated().log().count(passwordWrite) == 2; }, sequenceMs);
    }

    QStringList events() const { return TestSupport::fanEvents(m_bench->tree().eventLogPath()); }

    void publish()
    {
        m_fan->publishValues();
        m_fan->updateEvents();
    }

private slots:
    void init()
    {
        m_bench = std::make_unique<FanBench>();
        QVERIFY(m_bench->start());
        SimulatedEcFan &fan = simulated();
        fan.setHolding(0xD170, 1001);
        fan.setHolding(0xD169, 2);
        fan.setInput(0xD000, 5);
        fan.setHolding(0xD119, 1400);
        setSpeedMax(1200);
        setFanCv(50);
    }

    void cleanup()
    {
        m_fan.reset();
        m_bench.reset();
    }

    void connectInitAndOperateSequences_data()
    {
        QTest::addColumn<int>("identification");
        QTest::addColumn<int>("motorType");
        QTest::addColumn<int>("bypassDirection");
        QTest::addColumn<bool>("withPassword");
        QTest::addColumn<QStringList>("connect");
        QTest::addColumn<QStringList>("init");

        const QStringList serial { QStringLiteral("H D1A2x3") };
        const QStringList tail { QStringLiteral("I D010x3"), QStringLiteral("I D015x3"), QStringLiteral("I D013x2"),
            QStringLiteral("H D180x1"), QStringLiteral("H D17Ex2"), QStringLiteral("H D172x4"),
            QStringLiteral("H D176x4"), QStringLiteral("H D17Ax1") };
        const QStringList bypass { QStringLiteral("H D15Cx3") };
        const QStringList shedding { QStringLiteral("H D150x1"), QStringLiteral("H D152x1") };
        const QStringList initHead { passwordWrite, QStringLiteral("W16 D106=[0,0]"), QStringLiteral("W6 D101=1"),
            QStringLiteral("W6 D103=0") };
        const QStringList initMiddle { QStringLiteral("W16 D11F=[5,5]"), QStringLiteral("W6 D119=1200"),
            QStringLiteral("W16 D15C=[1,64000,100]") };
        const QStringList initTail { QStringLiteral("W6 D000=2") };

        QTest::newRow("bench fan") << 5 << 1001 << 0 << true << connectReads(serial, bypass + tail)
                                   << initHead + initMiddle + initTail;
        QTest::newRow("identification 8")
            << 8 << 1001 << 0 << true
            << connectReads(serial, QStringList { QStringLiteral("H D15Bx1") } + bypass + shedding + tail)
            << initHead + QStringList { QStringLiteral("W6 D102=0") } + initMiddle
                + QStringList { QStringLiteral("W6 D150=1"), QStringLiteral("W6 D152=9") } + initTail;
        QTest::newRow("identification 8, fail-safe direction 2")
            << 8 << 1001 << 2 << true
            << connectReads(serial,
                   QStringList { QStringLiteral("H D15Bx1"), QStringLiteral("H D282x1") } + bypass + shedding + tail)
            << initHead + QStringList { QStringLiteral("W6 D102=0") } + initMiddle
                + QStringList { QStringLiteral("W6 D150=1"), QStringLiteral("W6 D152=9") } + initTail;
        QTest::newRow("motor type 3001") << 5 << 3001 << 0 << true
                                         << connectReads(serial,
                                                QStringList { QStringLiteral("I D018x1") } + bypass + tail)
                                         << initHead + initMiddle + initTail;
        QTest::newRow("no password file") << 5 << 1001 << 0 << false << connectReads(serial, bypass + tail)
                                          << initHead.mid(1) + initMiddle + initTail;
    }

    // What the fan sees, register by register, from connect to the first operate pass.
    void connectInitAndOperateSequences()
    {
        QFETCH(int, identification);
        QFETCH(int, motorType);
        QFETCH(int, bypassDirection);
        QFETCH(bool, withPassword);
        QFETCH(QStringList, connect);
        QFETCH(QStringList, init);
        simulated().setInput(0xD000, quint16(identification));
        simulated().setHolding(0xD170, quint16(motorType));
        simulated().setHolding(0xD15B, quint16(bypassDirection));
        // A production date: the fan has a serial number to read.
        simulated().setHolding(0xD1A4, 0x1507);
        makeFan(withPassword ? std::optional<EcFan::Password>(benchPassword) : std::nullopt);
        // No refresh period runs out meanwhile.
        TestSupport::ManualClock clock;

        QVERIFY(bringUp());
        QCOMPARE(simulated().log().mid(0, connect.size()), connect);
        QCOMPARE(simulated().log().mid(connect.size(), init.size()), init);
        QCOMPARE(m_fan->registerImage().identification, quint16(identification));

        const int operateFrom = connect.size() + init.size();
        const QStringList firstPass = withPassword ? QStringList { QStringLiteral("W6 D001=32000"), passwordWrite }
                                                   : QStringList { QStringLiteral("W6 D001=32000") };
        QVERIFY(waitForRequests(operateFrom, firstPass.size()));
        QVERIFY(passesDone());
        QCOMPARE(simulated().log(operateFrom), firstPass);
        QCOMPARE(m_fan->registerImage().fanError, FanError::NoError);
        QCOMPARE(m_fan->registerImage().serialNumber.size(), 10);
    }

    void directionSetpointFollowsTheRequest_data()
    {
        QTest::addColumn<int>("failSafeDirection");
        QTest::addColumn<int>("manufacturerDirection");
        QTest::addColumn<std::optional<int>>("requested");
        QTest::addColumn<int>("setpoint");
        QTest::addColumn<std::optional<int>>("requestedLater");
        QTest::addColumn<int>("setpointLater");
        const std::optional<int> none;
        const std::optional<int> forward = Data::Enum::FanRotationDirection::Forward;
        const std::optional<int> backward = Data::Enum::FanRotationDirection::Backward;
        QTest::newRow("forward 0, no request") << 0 << 0 << none << 0 << backward << 1;
        QTest::newRow("forward 1, backward") << 1 << 0 << backward << 0 << forward << 1;
        QTest::newRow("fail-safe 2, manufacturer's forward 0") << 2 << 0 << backward << 1 << forward << 0;
        QTest::newRow("fail-safe 2, manufacturer's forward 1") << 2 << 1 << backward << 0 << none << 1;
    }

    // The fan learns which setpoint turns it forward, then writes the one that runs it in the
    // requested direction: at initialisation, and again when regulation asks for the other one.
    void directionSetpointFollowsTheRequest()
    {
        QFETCH(int, failSafeDirection);
        QFETCH(int, manufacturerDirection);
        QFETCH(std::optional<int>, requested);
        QFETCH(int, setpoint);
        QFETCH(std::optional<int>, requestedLater);
        QFETCH(int, setpointLater);
        // An identification from 8 on tells its forward direction.
        simulated().setInput(0xD000, 8);
        simulated().setHolding(0xD15B, quint16(failSafeDirection));
        simulated().setHolding(0xD282, quint16(manufacturerDirection));
        makeFan();
        requestDirection(requested);
        TestSupport::ManualClock clock;
        QVERIFY(bringUp());
        QVERIFY(passesDone());
        const QStringList written = simulated().log().filter(QStringLiteral("W6 D102="));
        QCOMPARE(written, QStringList { QStringLiteral("W6 D102=%1").arg(setpoint) });

        const int from = simulated().requests().size();
        requestDirection(requestedLater);
        QVERIFY(waitForRequests(from, 1));
        QVERIFY(passesDone());
        QCOMPARE(simulated().log(from).filter(QStringLiteral("W6 D102=")),
            QStringList { QStringLiteral("W6 D102=%1").arg(setpointLater) });
    }

    void vibrationAndVendorFromTheirRegisters_data()
    {
        QTest::addColumn<int>("identification");
        QTest::addColumn<float>("speedFactor");
        QTest::addColumn<int>("vendorMarker");
        QTest::addColumn<int>("vendorRegister");
        QTest::addColumn<int>("vendorId");
        // Without the marker, the vendor follows from the protocol family (0: vendor 3).
        QTest::newRow("identification 19, vendor told") << 19 << 0.9375F << 0xFFFF << 7 << 7;
        QTest::newRow("identification 24, no marker") << 24 << 0.25F << 0x1234 << 7 << 3;
        QTest::newRow("identification 19, vendor register empty") << 19 << 0.9375F << 0xFFFF << 0xFFFF << 3;
    }

    // Every value comes from its own register: each register holds a value of its own.
    void vibrationAndVendorFromTheirRegisters()
    {
        QFETCH(int, identification);
        QFETCH(float, speedFactor);
        QFETCH(int, vendorMarker);
        QFETCH(int, vendorRegister);
        QFETCH(int, vendorId);
        simulated().setInput(0xD000, quint16(identification));
        simulated().setHolding(0xD170, vibrationMotorType);
        simulated().setHolding(0xD17E, quint16(vendorMarker));
        simulated().setHolding(0xD17F, quint16(vendorRegister));
        const auto sensorValue = [](int address) { return quint16(1000 + 37 * (address - vibrationRegisters)); };
        for (int address = vibrationRegisters; address < vibrationRegisters + vibrationRegisterCount; ++address)
            simulated().setInput(quint16(address), sensorValue(address));
        makeFan();
        TestSupport::ManualClock clock;
        QVERIFY(bringUp());
        QTRY_VERIFY_WITH_TIMEOUT(m_fan->region(StdEcFan::VibrationSensorIn)->lastSuccess().isValid(), sequenceMs);
        QVERIFY(passesDone());

        const EcFan::Vibration &vibration = m_fan->registerImage().vibration;
        const auto velocity = [&](int address) { return float(sensorValue(address)) * velocityStep; };
        QCOMPARE(vibration.timeStamp, float(sensorValue(0xD040)));
        QCOMPARE(vibration.speed, float(sensorValue(0xD041)) * speedFactor);
        QCOMPARE(vibration.harmonicVelocity[0], velocity(0xD042));
        QCOMPARE(vibration.harmonicVelocity[1], velocity(0xD043));
        QCOMPARE(vibration.harmonicVelocity[2], velocity(0xD044));
        QCOMPARE(vibration.harmonicVelocity[3], velocity(0xD04C));
        QCOMPARE(vibration.rmsVelocity[0], velocity(0xD048));
        QCOMPARE(vibration.rmsVelocity[1], velocity(0xD049));
        QCOMPARE(vibration.rmsVelocity[2], velocity(0xD04A));
        QCOMPARE(vibration.rmsVelocity[3], velocity(0xD04E));
        QCOMPARE(int(vibration.status), int(sensorValue(0xD04B)));
        QCOMPARE(int(m_fan->registerImage().vendorId), vendorId);
    }

    // The operate cycle's refresh periods run on the unit's clock.
    void operateTiming()
    {
        makeFan();
        TestSupport::ManualClock clock;
        QVERIFY(bringUp());
        QVERIFY(firstPassDone());
        int from = simulated().requests().size();

        setFanCv(37.5);
        QVERIFY(waitForRequests(from, 1));
        QVERIFY(passesDone());
        QCOMPARE(simulated().log(from), QStringList { QStringLiteral("W6 D001=24000") });

        from = simulated().requests().size();
        clock.advance(std::chrono::milliseconds(2000));
        QVERIFY(waitForRequests(from, 3));
        QVERIFY(passesDone());
        QCOMPARE(simulated().log(from),
            (QStringList { QStringLiteral("I D010x3"), QStringLiteral("I D015x3"), QStringLiteral("I D013x2") }));

        from = simulated().requests().size();
        clock.advance(std::chrono::milliseconds(8000));
        QVERIFY(waitForRequests(from, 4));
        QVERIFY(passesDone());
        QCOMPARE(simulated().log(from),
            (QStringList { QStringLiteral("I D010x3"), QStringLiteral("I D015x3"), QStringLiteral("I D013x2"),
                QStringLiteral("W6 D001=24000") }));

        // A new maximum speed is written with the reset register; the password follows in the
        // next pass.
        from = simulated().requests().size();
        setSpeedMax(1100);
        QVERIFY(waitForRequests(from, 3));
        QVERIFY(passesDone());
        QCOMPARE(simulated().log(from),
            (QStringList { QStringLiteral("W6 D119=1100"), QStringLiteral("W6 D000=2"), passwordWrite }));

        from = simulated().requests().size();
        clock.advance(std::chrono::milliseconds(210000));
        QVERIFY(waitForRequests(from, 6));
        QVERIFY(passesDone());
        QVERIFY(simulated().log(from).contains(passwordWrite));
        QVERIFY(simulated().log(from).contains(QStringLiteral("H D180x1")));
    }

    // Between passes the fan rests until its first region is due (the measured values every
    // 2000 ms) instead of stepping through empty passes; a new control value wakes it at once.
    void restsUntilTheNextRegionIsDue()
    {
        makeFan();
        TestSupport::ManualClock clock;
        QVERIFY(bringUp());
        QVERIFY(firstPassDone());
        QTRY_VERIFY_WITH_TIMEOUT(m_fan->isResting(), sequenceMs);
        QVERIFY2(m_fan->msToNextRun() > 1000, qPrintable(QString::number(m_fan->msToNextRun())));

        const int from = simulated().requests().size();
        setFanCv(37.5);
        QVERIFY(!m_fan->isResting());
        QVERIFY(waitForRequests(from, 1));
        QCOMPARE(simulated().log(from).value(0), QStringLiteral("W6 D001=24000"));
        QTRY_VERIFY_WITH_TIMEOUT(m_fan->isResting(), sequenceMs);

        // An enable that changes wakes it as well: off disconnects it at once.
        m_fan->requestOff();
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->connectionState(), EcFan::Disconnected, sequenceMs);
        QVERIFY(m_fan->isResting());
        QCOMPARE(m_fan->msToNextRun(), -1);
    }

    void resetValueReinitialisesPasswordFirst()
    {
        makeFan();
        TestSupport::ManualClock clock;
        QVERIFY(bringUp());
        QVERIFY(firstPassDone());
        const int from = simulated().requests().size();
        m_fan->setResetValue(1);
        QVERIFY(waitForRequests(from, 3));
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->connectionState(), EcFan::Operational, sequenceMs);
        QVERIFY(waitForRequests(from, 9));
        const QStringList log = simulated().log(from);
        QCOMPARE(log.value(0), QStringLiteral("W6 D000=1"));
        QCOMPARE(log.value(1), passwordWrite);
        QCOMPARE(log.value(8), QStringLiteral("W6 D000=2"));
    }

    // A link that drops and returns within a minute, again and again, is one failure: its lines
    // when it starts, a reminder with the count after five minutes, and one end line once it has
    // stayed for a minute.
    void flappingLinkIsOneCondition()
    {
        makeFan();
        TestSupport::ManualClock clock;
        QVERIFY(bringUp());
        QVERIFY(firstPassDone());
        LogCapture log;
        const auto dropAndReturn = [&] {
            simulated().setSilent(true);
            clock.advance(std::chrono::seconds(55));
            if (!QTest::qWaitFor([this] { return m_fan->connectionState() == EcFan::Disconnected; }, sequenceMs))
                return false;
            simulated().setSilent(false);
            clock.advance(std::chrono::seconds(2));
            return bringBack() && passesDone();
        };
        QVERIFY(dropAndReturn());
        const int started = log.messages(QtWarningMsg).size();
        QVERIFY(started > 0);
        for (int drop = 0; drop < 5; ++drop)
            QVERIFY(dropAndReturn());
        QCOMPARE(log.messages(QtWarningMsg).size(), started);
        QCOMPARE(log.count(QStringLiteral("fan answers again")), 0);

        // Five minutes since the lines of the start.
        QVERIFY(dropAndReturn());
        const auto reminders = log.messages(QtWarningMsg).mid(started);
        QCOMPARE(reminders.size(), 1);
        QVERIFY2(reminders.first().text.contains(QStringLiteral("back 6 times within 1 min of working again")),
            qPrintable(reminders.first().text));

        clock.advance(std::chrono::seconds(61));
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("fan answers again")), 1, sequenceMs);
        QVERIFY(log.contains(QStringLiteral("fan answers again (back 6 times within 1 min of working again)")));
    }

    void silentFanIsACableBreak()
    {
        simulated().setSilent(true);
        makeFan();
        QCOMPARE(m_fan->startProcess(), EcFan::Running);
        m_fan->requestConnect();
        QVERIFY(waitForRequests(0, 5));
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->registerImage().fanError, FanError::ConnectionError, sequenceMs);
        QCOMPARE(simulated().log(), QVector<QString>(5, QStringLiteral("H D170x1")).toList());
        publish();
        QVERIFY(!m_fan->available());
        QCOMPARE(events(), QStringList { QStringLiteral("27 0 open") });

        // The next attempt follows after the reconnect delay.
        QVERIFY(waitForRequests(5, 1));
        const auto requests = simulated().requests();
        QCOMPARE(requests.size(), 6);

        // A removed fan ends its events.
        m_fan.reset();
        QCOMPARE(events(), QStringList { QStringLiteral("27 0 stopped") });
    }

    void failuresRaiseTheirEvents()
    {
        makeFan();
        // The control-modes write fails at every try: the initialisation gives up.
        simulated().addFault(0x10, 0xD106, SimulatedEcFan::Fault::Exception);
        QCOMPARE(m_fan->startProcess(), EcFan::Running);
        m_fan->requestConnect();
        QVERIFY(QTest::qWaitFor([this] { return m_fan->connectionState() == EcFan::Connected; }, sequenceMs));
        m_fan->prepareConfiguration();
        m_fan->requestOperate(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->registerImage().fanError, FanError::InitializationError, sequenceMs);
        QCOMPARE(simulated().log().count(QStringLiteral("W16 D106=[0,0]")), 5);
        publish();
        QCOMPARE(events(), QStringList { QStringLiteral("103 0 open") });

        // Operation fails at the speed write: 3 becomes 4 in one update.
        simulated().clearFaults();
        simulated().addFault(0x06, 0xD001, SimulatedEcFan::Fault::Exception);
        setFanCv(20);
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->registerImage().fanError, FanError::OperationError, sequenceMs);
        publish();
        QCOMPARE(events(), (QStringList { QStringLiteral("103 0 stopped"), QStringLiteral("104 0 open") }));
    }

    // A fan that refuses every set value fails operation, is connected and initialised again and
    // refuses the value again: its error stays raised all along, and ends with the first write it
    // takes.
    void refusedSpeedSetpointKeepsTheError()
    {
        makeFan();
        QVERIFY(bringUp());
        QVERIFY(firstPassDone());
        simulated().addFault(0x06, 0xD001, SimulatedEcFan::Fault::Exception);
        setFanCv(20);
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->registerImage().fanError, FanError::OperationError, sequenceMs);
        const auto refusedWrites = [this] { return simulated().log().filter(QStringLiteral("W6 D001=")).size(); };
        const int refusedBefore = refusedWrites();

        bool errorLeft = false;
        int reconnects = 0;
        EcFan::fan_state lastState = m_fan->connectionState();
        QVERIFY(QTest::qWaitFor(
            [&] {
                errorLeft = errorLeft || m_fan->registerImage().fanError != FanError::OperationError;
                if (m_fan->connectionState() != lastState && m_fan->connectionState() == EcFan::Connected)
                    ++reconnects;
                lastState = m_fan->connectionState();
                return reconnects >= 2 && refusedWrites() > refusedBefore + 2;
            },
            3 * sequenceMs));
        QVERIFY(reconnects >= 2);
        QVERIFY(!errorLeft);

        const QString refusedValue
            = simulated().log().filter(QStringLiteral("W6 D001=")).constLast().section(QLatin1Char('='), 1);
        simulated().clearFaults();
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->registerImage().fanError, FanError::NoError, sequenceMs);
        QCOMPARE(QString::number(simulated().holding(0xD001)), refusedValue);
    }

    // Every trace on, the password written at initialisation and in operation, some writes refused:
    // the words appear in no log line, in no notation.
    void passwordNeverReachesALog()
    {
        Util::installModbusTrafficFilter();
        QLoggingCategory::setFilterRules(
            QStringLiteral("tavo.*.debug=true\nqt.modbus.debug=true\nqt.modbus.lowlevel.debug=true"));
        QVERIFY(!QLoggingCategory("qt.modbus.lowlevel").isDebugEnabled());
        LogCapture log;
        simulated().addFault(0x10, 0xD002, SimulatedEcFan::Fault::Exception, 3);
        makeFan();
        const bool up = bringUp();
        const bool written
            = QTest::qWaitFor([this] { return simulated().log().count(passwordWrite) == 5; }, sequenceMs);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(up);
        QVERIFY(written);

        // The decimal words only as numbers of their own: a timer's milliseconds may contain their digits.
        const QVector<QRegularExpression> words { QRegularExpression(QStringLiteral("1a2b")),
            QRegularExpression(QStringLiteral("3c4d")), QRegularExpression(QStringLiteral("5e6f")),
            QRegularExpression(QStringLiteral("(?<!\\d)6699(?!\\d)")),
            QRegularExpression(QStringLiteral("(?<!\\d)15437(?!\\d)")),
            QRegularExpression(QStringLiteral("(?<!\\d)24175(?!\\d)")) };
        int redacted = 0;
        for (const LogCapture::Message &message : log.messages()) {
            const QString flat = message.text.toLower().remove(QLatin1Char(' '));
            for (const QRegularExpression &word : words)
                QVERIFY2(!flat.contains(word), qPrintable(message.category + QLatin1Char(' ') + message.text));
            if (message.text.contains(QLatin1String("<redacted>")))
                ++redacted;
        }
        // The traces ran: the fan's, the port's and the gateway's lines of each password write.
        QVERIFY(redacted >= 3 * 5);
    }

    void controlValue_data()
    {
        QTest::addColumn<std::optional<double>>("fanCv");
        QTest::addColumn<int>("speedRegister");
        QTest::newRow("37.5 %") << std::optional<double>(37.5) << 24000;
        QTest::newRow("empty runs at full speed") << std::optional<double>() << 64000;
        QTest::newRow("negative") << std::optional<double>(-5.0) << 0;
    }

    void controlValue()
    {
        QFETCH(std::optional<double>, fanCv);
        QFETCH(int, speedRegister);
        makeFan();
        setFanCv(fanCv);
        QCOMPARE(m_fan->published().speedSetp, float(fanCv ? *fanCv / 100.0 : 1.0));
        const auto *region = m_fan->region(StdEcFan::SpeedSetpHold);
        QCOMPARE(int(region->dataUnit().value(0)), speedRegister);
        QVERIFY(region->isRequested());
    }

    void minimumControlValue_data()
    {
        QTest::addColumn<double>("minRpm");
        QTest::addColumn<double>("maxRpm");
        QTest::addColumn<std::optional<double>>("cvMin");
        QTest::addColumn<QString>("warning");
        QTest::newRow("quarter") << 300.0 << 1200.0 << std::optional<double>(25.0) << QString();
        QTest::newRow("equal") << 1200.0 << 1200.0 << std::optional<double>()
                               << QStringLiteral("is less or equal than");
        QTest::newRow("above") << 1300.0 << 1200.0 << std::optional<double>()
                               << QStringLiteral("is less or equal than");
    }

    void minimumControlValue()
    {
        QFETCH(double, minRpm);
        QFETCH(double, maxRpm);
        QFETCH(std::optional<double>, cvMin);
        QFETCH(QString, warning);
        makeFan();
        const auto point = [this](Data::Tree::ParamClass::Id id) {
            return fanNode()->dataPoint<Data::Tree::Float64ProcessData>(id);
        };
        LogCapture log;
        point(Data::Tree::ParamClass::CurPolicyEcFanSpeedMax)->setContent(maxRpm);
        point(Data::Tree::ParamClass::CurPolicyEcFanSpeedMin)->setContent(minRpm);
        QCOMPARE(point(Data::Tree::ParamClass::CurPolicyEcFanCvMin)->content(), cvMin);
        if (!warning.isEmpty())
            QVERIFY(log.contains(warning));
    }

    void unknownSpeedLimitSaidOnce_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("after an operate pass") << false;
        QTest::newRow("after a failure") << true;
    }

    // A profile of another fan type leaves the policy's maximum speed unknown. That is said once the
    // fan has had its chance to tell its own limits, in one line however often the fan publishes;
    // at the build nothing is told yet, and nothing is said. Known again and then lost, it is said
    // again.
    void unknownSpeedLimitSaidOnce()
    {
        QFETCH(bool, silent);
        simulated().setSilent(silent);
        const QString unknown = QStringLiteral("is unknown");
        LogCapture log;
        makeFan();
        m_fan->setFanProfile(std::make_shared<Data::Fan::FanProfile>(3, 1200.0,
            std::make_unique<Data::Fan::FanSpec>(QStringLiteral("E9"), Data::Fan::VtNumber(9009, 1), 0, 200, 630, 3)));
        publish();
        QCOMPARE(log.count(unknown), 0);

        if (silent) {
            QCOMPARE(m_fan->startProcess(), EcFan::Running);
            m_fan->requestConnect();
            QTRY_COMPARE_WITH_TIMEOUT(m_fan->registerImage().fanError, FanError::ConnectionError, sequenceMs);
        } else {
            QVERIFY(bringUp());
            QVERIFY(passesDone());
        }
        for (int i = 0; i < 3; ++i)
            publish();
        QCOMPARE(log.count(unknown), 1);
        QVERIFY(log.contains(QStringLiteral("CurPolicyEcFanSpeedMax")));

        const auto max
            = fanNode()->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::CurPolicyEcFanSpeedMax);
        max->setContent(1200.0);
        publish();
        max->setContent(std::nullopt);
        publish();
        publish();
        QCOMPARE(log.count(unknown), 2);
    }

    void profileAgainstTheFansLimit_data()
    {
        QTest::addColumn<double>("profileRpmMax");
        QTest::addColumn<std::optional<double>>("policyMax");
        QTest::addColumn<QStringList>("openEvents");
        QTest::newRow("at the limit") << 1200.0 << std::optional<double>(1200.0) << QStringList();
        QTest::newRow("above the limit") << 1200.1 << std::optional<double>() << QStringList { "28 0 open" };
    }

    // Without a catalogue entry, a profile of the fan's type is usable up to the fan's own limit.
    // It is judged only once the fan has told that limit: not when the line drops while the fan
    // refuses the limit's read, and at the connection that reads it, before any publication.
    void profileAgainstTheFansLimit()
    {
        QFETCH(double, profileRpmMax);
        QFETCH(std::optional<double>, policyMax);
        QFETCH(QStringList, openEvents);
        simulated().setHolding(0xD11A, 1200);
        simulated().addFault(0x03, 0xD11A, SimulatedEcFan::Fault::Exception);
        makeFan();
        m_fan->setFanProfile(std::make_shared<Data::Fan::FanProfile>(3, profileRpmMax,
            std::make_unique<Data::Fan::FanSpec>(QStringLiteral("E1"), Data::Fan::VtNumber(1001, 1), 0, 200, 630, 3)));
        QCOMPARE(m_fan->startProcess(), EcFan::Running);
        m_fan->requestConnect();
        LogCapture quiet;
        QTRY_VERIFY_WITH_TIMEOUT(simulated().log().contains(QStringLiteral("H D11Ax1")), sequenceMs);
        m_bench->controller().unplug();
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->processState(), EcFan::Stopped, sequenceMs);
        QCOMPARE(events(), QStringList());

        simulated().clearFaults();
        QVERIFY(m_bench->controller().plug());
        QVERIFY(QTest::qWaitFor([this] { return m_fan->startProcess() == EcFan::Running; }, sequenceMs));
        m_fan->requestConnect();
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->connectionState(), EcFan::Connected, sequenceMs);
        QCOMPARE(events(), openEvents);
        QCOMPARE(fanNode()
                     ->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::CurPolicyEcFanSpeedMax)
                     ->content(),
            policyMax);
    }

    // A dropped line stops the fan; the next start connects it afresh.
    void droppedPortStopsTheFan()
    {
        makeFan();
        QVERIFY(bringUp());
        m_bench->controller().unplug();
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->processState(), EcFan::Stopped, sequenceMs);
        QCOMPARE(m_fan->connectionState(), EcFan::Disconnected);
        QCOMPARE(m_fan->registerImage().fanError, FanError::ConnectionError);

        QVERIFY(m_bench->controller().plug());
        QVERIFY(QTest::qWaitFor([this] { return m_fan->startProcess() == EcFan::Running; }, sequenceMs));
        const int from = simulated().requests().size();
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->connectionState(), EcFan::Operational, sequenceMs);
        QCOMPARE(simulated().log(from).value(0), QStringLiteral("H D170x1"));
    }

    // The module that carries a claimed port is gone: a communication fault, also while disabled.
    void unavailableModuleIsACommunicationFault()
    {
        auto port = std::make_shared<Net::Modbus::ModbusGatewayPort>();
        StdEcFan fan(fanNode(), nullptr, port, fanAddress, 2, m_bench->tree().eventManager());
        QVERIFY(!fan.hasCommunicationFault());
        port->setPortMode(1);
        port->setDeviceError(Net::Modbus::ModbusGatewayPort::ModuleUnavailable);
        QVERIFY(fan.hasCommunicationFault());
        QCOMPARE(fan.registerImage().fanError, FanError::ConnectionError);
        fan.publishValues();
        fan.updateEvents();
        QCOMPARE(events(), QStringList { QStringLiteral("27 1 open") });
    }

    // The I/O controller reports the forwarded read as pending until the gateway gives up.
    void pendingAnswerFailsTheRegionAfterThreeSeconds()
    {
        m_bench->setPendingTime(4000);
        makeFan();
        QCOMPARE(m_fan->startProcess(), EcFan::Running);
        QElapsedTimer waited;
        waited.start();
        m_fan->requestConnect();
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->region(StdEcFan::MotorTypeHold)->errorCount(), 1, sequenceMs);
        QVERIFY(waited.elapsed() >= 2900);
        QVERIFY(simulated().requests().isEmpty());
        QCOMPARE(m_fan->connectionState(), EcFan::Disconnected);
    }

    void failedIdentificationConnectsWithoutSerial()
    {
        simulated().addFault(0x04, 0xD000, SimulatedEcFan::Fault::WrongCount);
        makeFan();
        QCOMPARE(m_fan->startProcess(), EcFan::Running);
        m_fan->requestConnect();
        QTRY_COMPARE_WITH_TIMEOUT(m_fan->connectionState(), EcFan::Connected, sequenceMs);
        QCOMPARE(simulated().log().count(QStringLiteral("I D000x1")), 5);
        QVERIFY(!simulated().log().contains(QStringLiteral("H D1A2x3")));
        QVERIFY(m_fan->registerImage().serialNumber.isEmpty());
        QCOMPARE(m_fan->registerImage().identification, quint16(0));
    }
};

QTEST_GUILESS_MAIN(TestStdEcFan)
#include "tst_stdecfan.moc"
