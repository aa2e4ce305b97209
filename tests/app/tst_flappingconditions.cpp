// A condition that comes and goes, in each component that logs one: a frequency drive that falls
// silent and answers again, a GENIpro interface module that refuses and serves exchanges, a CAN bus
// that refuses and takes frames, the Modbus TCP endpoint short of descriptors and accepting again.
// However often it comes back within the quiet interval, the log has one start line and, once it
// has stayed away for the quiet interval, one end line with the count.
#include "DriveRig.h"

#include "data/tree/Paths.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "env/act/vfd/FrequencyDrive.h"
#include "net/canbus/CanDevice.h"
#include "net/canbus/canopen/ObjectDirectory.h"
#include "net/genipro/GeniProModbusClient.h"
#include "net/genipro/GeniProReply.h"
#include "net/genipro/TpModeExchange.h"
#include "net/modbus/BacklogMasters.h"
#include "net/modbus/MbapTestClient.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "net/modbus/ModbusTcpTransport.h"
#include "support/CanBusHub.h"
#include "support/DescriptorLimit.h"
#include "support/EventLoopWait.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/MemoryCanBusDevice.h"
#include "support/SimulatedCimModule.h"
#include "support/SimulatedFrequencyDrive.h"
#include "support/TestModbusGateway.h"
#include "support/UnitTree.h"
#include "util/RepeatedLog.h"

#include <QCanBusFrame>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using Data::Tree::ParamClass;
using Env::Act::Vfd::FrequencyDrive;
using Env::Act::Vfd::FrequencyDriveProxy;
using Net::GeniPro::GeniProReply;
using TestSupport::LogCapture;
using namespace std::chrono_literals;

namespace {

constexpr int flaps = 3;
constexpr int stepMs = 8000;

// A component with a condition that the test starts and ends; each returns once the component
// has met the change, which the log may show.
class Condition
{
public:
    virtual ~Condition() = default;
    virtual bool isReady() = 0;
    virtual bool start(const LogCapture &log) = 0;
    virtual bool end() = 0;
};

// Drive 0 on a simulated drive behind a test gateway, operating; silent, it is disconnected.
class SilentDrive : public Condition
{
public:
    SilentDrive()
    {
        DriveRig::benchDrive(m_simulated);
        const auto vfd = m_tree.node(Data::Tree::Paths::envActuatorsVfd(0));
        vfd->dataPoint<Data::Tree::Int64Param>(ParamClass::VfdFawCode)->setContent(1234);
        vfd->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdMotorFreqNominal)->setContent(50.0);
        vfd->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdFanSpeedNominal)->setContent(1000.0);
        m_drive = std::make_unique<FrequencyDrive>(m_tree.node(Data::Tree::Paths::envActuatorsEcFan(0)),
            m_tree.eventManager(), m_gateway.port(), TestSupport::SimulatedFrequencyDrive::serverAddress, 0,
            DriveRig::shortTiming());
        proxy().start();
        proxy().enableConnect();
        proxy().setEnableLevel(FrequencyDriveProxy::Operate);
    }

    bool isReady() override { return end(); }
    bool start(const LogCapture &) override
    {
        m_simulated.bank().setSilent(true);
        return waitFor([this] { return proxy().driveState() == FrequencyDriveProxy::Disconnected; });
    }
    bool end() override
    {
        m_simulated.bank().setSilent(false);
        return waitFor([this] {
            return proxy().driveState() == FrequencyDriveProxy::Operational
                && proxy().connectionState() == FrequencyDriveProxy::Ok;
        });
    }

private:
    FrequencyDriveProxy &proxy() { return m_drive->proxy(); }
    static bool waitFor(const std::function<bool()> &condition)
    {
        return TestSupport::EventLoopWait::runUntil(condition, stepMs);
    }

    TestSupport::UnitTree m_tree;
    TestSupport::SimulatedFrequencyDrive m_simulated;
    TestSupport::TestModbusGateway m_gateway { [this](quint8 address, const QByteArray &pdu) {
        return address == TestSupport::SimulatedFrequencyDrive::serverAddress
            ? m_simulated.answer(pdu).value_or(QByteArray())
            : QByteArray();
    } };
    std::unique_ptr<FrequencyDrive> m_drive;
};

// The twin pump's GENIpro client on a simulated interface module that fails its reads.
class RefusingInterfaceModule : public Condition
{
public:
    RefusingInterfaceModule()
    {
        TpModeExchange::scriptItems(m_module);
        m_gateway.port()->connectDevice(&m_gateway);
    }

    bool isReady() override { return exchange() == GeniProReply::NoError; }
    bool start(const LogCapture &) override
    {
        m_module.failRequests(0x03, 1000);
        return exchange() == GeniProReply::ModbusError;
    }
    bool end() override
    {
        m_module.failRequests(0x03, 0);
        return exchange() == GeniProReply::NoError;
    }

private:
    GeniProReply::Error exchange()
    {
        const std::unique_ptr<GeniProReply> reply(m_client.sendRequest(TpModeExchange::request()));
        QSignalSpy finished(reply.get(), &GeniProReply::finished);
        return finished.wait(stepMs) ? reply->error() : GeniProReply::Error(-1);
    }

    TestSupport::SimulatedCimModule m_module;
    TestSupport::TestModbusGateway m_gateway { [this](quint8 address, const QByteArray &pdu) {
        return m_module.respond(address, pdu);
    } };
    Net::GeniPro::GeniProModbusClient m_client { m_gateway.port(),
        TestSupport::SimulatedCimModule::defaultServerAddress };
};

// The CAN device of the extension modules on an in-memory bus that refuses the frames written.
class RefusingCanBus : public Condition
{
public:
    bool isReady() override { return send(); }
    bool start(const LogCapture &) override
    {
        m_master->setWriteFails(true);
        return !send();
    }
    bool end() override
    {
        m_master->setWriteFails(false);
        return send();
    }

private:
    bool send() { return m_device.sendFrame(QCanBusFrame(0x630, QByteArray::fromHex("2b17100030750000"))); }

    TestSupport::CanBusHub m_hub;
    Net::Canbus::Canopen::ObjectDirectory m_directory { QStringLiteral(TAVO_SOURCE_SHARE_DIR "/co-nmt-master.dcf") };
    TestSupport::MemoryCanBusDevice *m_master = nullptr;
    Net::Canbus::CanDevice m_device { &m_directory, nullptr, [this](QString *) {
                                         m_master = m_hub.createDevice(QStringLiteral("master"));
                                         return m_master;
                                     } };
};

// The Modbus TCP endpoint's accepting with masters waiting while the process has no descriptor
// left; with descriptors again it takes them, and a master connecting later is served.
class DescriptorShortage : public Condition
{
public:
    DescriptorShortage() { m_transport.listen(QHostAddress::LocalHost); }

    bool isReady() override { return m_transport.isListening() && isServed(); }
    // Every try of the accepting is a line, at debug level after the first.
    bool start(const LogCapture &log) override
    {
        const int tries = log.count(QStringLiteral("cannot be accepted"));
        m_limit = std::make_unique<TestSupport::DescriptorLimit>(0);
        m_masters = std::make_unique<TestSupport::BacklogMasters>(m_transport.serverPort(), 3);
        return m_limit->isSet()
            && QTest::qWaitFor([&] { return log.count(QStringLiteral("cannot be accepted")) > tries; });
    }
    bool end() override
    {
        m_masters.reset();
        m_limit.reset();
        return isServed();
    }

private:
    bool isServed()
    {
        TestSupport::MbapTestClient client;
        const QByteArray read = TestSupport::MbapTestClient::frame(1, 1, QByteArray::fromHex("0300000001"));
        if (!client.connectTo(m_transport.serverPort()))
            return false;
        client.send(read);
        return client.receiveFrame() == read;
    }

    Net::Modbus::ModbusTcpTransport m_transport { 8,
        [](quint8, const QModbusRequest &request, QModbusResponse *response) {
            *response = QModbusResponse(request.functionCode(), request.data());
            return true;
        },
        nullptr, Net::Modbus::ModbusTcpTransport::defaultQuietInterval, 20ms };
    std::unique_ptr<TestSupport::DescriptorLimit> m_limit;
    std::unique_ptr<TestSupport::BacklogMasters> m_masters;
};

template<typename T>
std::unique_ptr<Condition> make()
{
    return std::make_unique<T>();
}

using MakeCondition = std::unique_ptr<Condition> (*)();

} // namespace

Q_DECLARE_METATYPE(MakeCondition)

class TestFlappingConditions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The endpoint's tries after the first are debug lines, which tell that it has met the shortage.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.net.modbus.ModbusTcpServer.debug=true"));
    }

    void cleanupTestCase() { QLoggingCategory::setFilterRules(QString()); }

    void oneStartAndOneEnd_data()
    {
        QTest::addColumn<MakeCondition>("makeCondition");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("ended");

        QTest::newRow("frequency drive") << &make<SilentDrive> << "process: drive disconnected"
                                         << "process: drive answers again";
        QTest::newRow("GENIpro interface module")
            << &make<RefusingInterfaceModule> << "GENIpro request failed: ModbusError"
            << "GENIpro exchanges succeed again";
        QTest::newRow("CAN bus") << &make<RefusingCanBus> << "The CAN message could not be sent"
                                 << "CAN messages are sent again";
        QTest::newRow("TCP accept") << &make<DescriptorShortage> << "Modbus TCP connections cannot be accepted: "
                                    << "Modbus TCP connections are accepted again";
    }

    void oneStartAndOneEnd()
    {
        QFETCH(MakeCondition, makeCondition);
        QFETCH(QString, started);
        QFETCH(QString, ended);
        const std::unique_ptr<Condition> condition = makeCondition();
        QVERIFY(condition->isReady());
        LogCapture log;
        for (int flap = 0; flap < flaps; ++flap) {
            QVERIFY(condition->start(log));
            QVERIFY(condition->end());
        }
        const auto written = [&](const QString &fragment) {
            int count = 0;
            for (const LogCapture::Message &message : log.messages())
                count += message.type != QtDebugMsg && message.text.contains(fragment) ? 1 : 0;
            return count;
        };
        QCOMPARE(written(started), 1);
        QCOMPARE(written(ended), 0);

        TestSupport::ManualClock clock;
        clock.advance(Util::RepeatedLog::defaultQuietInterval);
        QTRY_COMPARE(written(ended), 1);
        QVERIFY(log.contains(ended + QStringLiteral(" (back %1 times within 1 min of working again)").arg(flaps - 1)));
    }
};

QTEST_GUILESS_MAIN(TestFlappingConditions)
#include "tst_flappingconditions.moc"
