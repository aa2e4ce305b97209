/*
 * Drives an Nmt with a clock set by hand and compares the frames it sends and the states it
 * reports. Fixture joins node 0x30, an SdoServer and the Nmt on one network and one dictionary, so
 * a heartbeat time can arrive as an SDO request or be written directly. A reset has to come first:
 * before it a start command is ignored and no heartbeat is sent. From there the heartbeats come
 * out of setTime().
 */
#include "net/canbus/co/Network.h"
#include "net/canbus/co/Nmt.h"
#include "net/canbus/co/ObjectDictionary.h"
#include "net/canbus/co/SdoServer.h"

#include <QTest>

using namespace Net::Canbus::Co;
using namespace std::chrono_literals;
using DataType = ObjectDictionary::DataType;
using Access = ObjectDictionary::Access;
using State = Nmt::State;

Q_DECLARE_METATYPE(Net::Canbus::Co::Nmt::State)
Q_DECLARE_METATYPE(std::optional<quint32>)

namespace {

// The master's own node 0x30 with its SDO server, heartbeat producer time and NMT start-up.
struct Fixture
{
    explicit Fixture(std::optional<quint32> startup = 0x00000001)
    {
        od.setNodeId(0x30);
        od.insert(0x1017, 0, { DataType::Unsigned16, Access::ReadWrite, {}, false });
        // Stored lowest byte first: 30060000 is 0x630 for requests, and b0050000 below is 0x5B0
        // for responses.
        od.insert(0x1200, 1, { DataType::Unsigned32, Access::ReadOnly, QByteArray::fromHex("30060000"), false });
        od.insert(0x1200, 2, { DataType::Unsigned32, Access::ReadOnly, QByteArray::fromHex("b0050000"), false });
        // std::nullopt leaves the object out altogether, which is a different case from storing 0.
        if (startup) {
            od.insert(0x1F80, 0, { DataType::Unsigned32, Access::ReadWrite, {}, false });
            od.setValue<quint32>(0x1F80, 0, *startup);
        }
        // The lambdas capture this, so the fixture must stay at the address where it was built.
        net.setSendFunction([this](const Frame &frame) {
            sent << frame;
            return true;
        });
        net.setTime(t0);
        server = std::make_unique<SdoServer>(net, od);
        nmt = std::make_unique<Nmt>(net, od);
        nmt->setStateIndication([this](State state) { states << state; });
    }

    // Writes 0x1017 with an expedited SDO request of two data bytes, low byte first: 0x30, 0x75 is
    // 0x7530 = 30000 ms.
    void heartbeatTime(quint8 low, quint8 high)
    {
        net.receive(Frame(0x630, { 0x2B, 0x17, 0x10, 0x00, low, high, 0x00, 0x00 }));
    }

    // Collects what is sent while the clock moves in steps of 10 ms from the current time; older
    // frames are dropped. The end is reached exactly only if the span is a multiple of 10 ms.
    QList<Frame> heartbeatsUntil(Network::Time time)
    {
        sent.clear();
        for (Network::Time t = net.time(); t <= time; t += 10ms)
            net.setTime(t);
        return sent;
    }

    const Network::Time t0 = Network::Time {} + 1h;
    ObjectDictionary od;
    Network net;
    QList<Frame> sent;
    QList<State> states;
    // Declared after the network and the dictionary, so the server and the Nmt are destroyed
    // before the objects they were given.
    std::unique_ptr<SdoServer> server;
    std::unique_ptr<Nmt> nmt;
};

} // namespace

class TestNmt : public QObject
{
    Q_OBJECT

private slots:
    void resetBootsTheNode_data();
    void resetBootsTheNode();
    void heartbeatFollowsObject1017();
    void heartbeatCarriesTheState();
    void noFramesWithoutNodeId();
};

void TestNmt::resetBootsTheNode_data()
{
    QTest::addColumn<std::optional<quint32>>("startup");
    QTest::addColumn<QList<State>>("states");

    const QList<State> operational { State::PreOperational, State::Operational };
    QTest::newRow("master starting itself") << std::optional<quint32>(0x01) << operational;
    QTest::newRow("master starting all nodes at once") << std::optional<quint32>(0x03) << operational;
    // 0x05 is 0x01 | 0x04: bit 0 makes the node the master, and bit 2 keeps it from going to
    // Operational by itself.
    QTest::newRow("master waiting for the application")
        << std::optional<quint32>(0x05) << QList<State> { State::PreOperational };
    QTest::newRow("not a master") << std::optional<quint32>(0x00) << QList<State> { State::PreOperational };
    QTest::newRow("no start-up object") << std::optional<quint32>() << QList<State> { State::PreOperational };
}

void TestNmt::resetBootsTheNode()
{
    QFETCH(std::optional<quint32>, startup);
    QFETCH(QList<State>, states);

    Fixture f(startup);
    QCOMPARE(f.nmt->state(), State::Initialising);
    QVERIFY(f.sent.isEmpty());

    f.nmt->csInd(Nmt::Command::Start); // ignored before the boot
    QCOMPARE(f.nmt->state(), State::Initialising);

    f.nmt->csInd(Nmt::Command::ResetNode);
    // The boot-up frame has id 0x700 + 0x30 and data 0x00. Nothing else is sent, not even for the
    // start-up value 0x03.
    QCOMPARE(f.sent, QList<Frame> { Frame(0x730, { 0x00 }) });
    QCOMPARE(f.states, states);
    QCOMPARE(f.nmt->state(), states.last());

    // A second reset boots again.
    f.sent.clear();
    f.states.clear();
    f.nmt->csInd(Nmt::Command::ResetCommunication);
    QCOMPARE(f.sent, QList<Frame> { Frame(0x730, { 0x00 }) });
    // The first reset began in Initialising and did not report it; this one returns to it from a
    // later state and does.
    QCOMPARE(f.states, QList<State> { State::Initialising } + states);
}

void TestNmt::heartbeatFollowsObject1017()
{
    Fixture f;
    f.nmt->csInd(Nmt::Command::ResetNode);
    QVERIFY(f.heartbeatsUntil(f.t0 + 10min).isEmpty()); // 0x1017 = 0: no heartbeat

    // 30000 ms through the own SDO server, as the heartbeat configuration sends it.
    const Network::Time set = f.net.time();
    f.sent.clear();
    f.heartbeatTime(0x30, 0x75);
    QCOMPARE(f.sent, QList<Frame> { Frame(0x5B0, { 0x60, 0x17, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00 }) });
    QCOMPARE(f.nmt->heartbeatTime(), quint16(30000));
    QVERIFY(f.heartbeatsUntil(set + 29990ms).isEmpty());
    QCOMPARE(f.heartbeatsUntil(set + 30000ms), QList<Frame> { Frame(0x730, { 0x05 }) });
    QCOMPARE(f.heartbeatsUntil(set + 90000ms), (QList<Frame> { Frame(0x730, { 0x05 }), Frame(0x730, { 0x05 }) }));

    // A late step sends one heartbeat, and the period keeps its phase.
    f.sent.clear();
    // Due at 120000 ms, sent at 125000 ms. The next one stays at 150000 ms and does not move to
    // 155000 ms.
    f.net.setTime(set + 125000ms);
    QCOMPARE(f.sent, QList<Frame> { Frame(0x730, { 0x05 }) });
    QVERIFY(f.heartbeatsUntil(set + 149990ms).isEmpty());
    QCOMPARE(f.heartbeatsUntil(set + 150000ms).size(), 1);

    // A new time applies at once.
    f.od.setValue<quint16>(0x1017, 0, 1000);
    QCOMPARE(f.heartbeatsUntil(f.net.time() + 1000ms).size(), 1);

    // 0 switches it off.
    f.heartbeatTime(0x00, 0x00);
    QCOMPARE(f.nmt->heartbeatTime(), quint16(0));
    QVERIFY(f.heartbeatsUntil(f.net.time() + 5min).isEmpty());
    // Switching off also removes the pending deadline.
    QCOMPARE(f.net.deadlineCount(), 0);
}

void TestNmt::heartbeatCarriesTheState()
{
    Fixture f;
    f.od.setValue<quint16>(0x1017, 0, 100); // before the boot: kept until then
    QVERIFY(f.heartbeatsUntil(f.t0 + 1s).isEmpty());

    f.nmt->csInd(Nmt::Command::ResetNode);
    // The data byte is the state: 0x05 for Operational, then 0x04 for Stopped and 0x7F for
    // PreOperational.
    QCOMPARE(f.heartbeatsUntil(f.net.time() + 100ms), QList<Frame> { Frame(0x730, { 0x05 }) });
    f.nmt->csInd(Nmt::Command::Stop);
    QCOMPARE(f.heartbeatsUntil(f.net.time() + 100ms), QList<Frame> { Frame(0x730, { 0x04 }) });
    f.nmt->csInd(Nmt::Command::EnterPreOperational);
    QCOMPARE(f.heartbeatsUntil(f.net.time() + 100ms), QList<Frame> { Frame(0x730, { 0x7F }) });
    QCOMPARE(f.states,
        (QList<State> { State::PreOperational, State::Operational, State::Stopped, State::PreOperational }));

    // Destroying the Nmt must take its deadline along; left behind, it would call into a dead
    // object.
    f.nmt.reset();
    QCOMPARE(f.net.deadlineCount(), 0);
}

void TestNmt::noFramesWithoutNodeId()
{
    // An empty dictionary (no description loaded): the node runs but never sends.
    ObjectDictionary od;
    Network net;
    int sent = 0;
    net.setSendFunction([&](const Frame &) { return ++sent; });
    Nmt nmt(net, od);
    nmt.csInd(Nmt::Command::ResetNode);
    net.setTime(Network::Time {} + 1h);
    QCOMPARE(sent, 0);
    // The boot still runs without a node id, and with no object 0x1F80 it ends here.
    QCOMPARE(nmt.state(), State::PreOperational);
}

QTEST_GUILESS_MAIN(TestNmt)
#include "tst_nmt.moc"
