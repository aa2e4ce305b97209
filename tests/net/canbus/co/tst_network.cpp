/*
 * Exercises Network without a bus: frames and time are handed in through receive() and setTime(),
 * and the callbacks note in lists what happens. The send function, receivers and deadlines run
 * inside the call that triggers them, so the lists can be compared right after it. What counts is
 * mainly the order of the notes, also when a callback changes the receivers or deadlines while
 * they are being worked through.
 */
#include "net/canbus/co/Network.h"

#include <QTest>

using namespace Net::Canbus::Co;
using namespace std::chrono_literals;

class TestNetwork : public QObject
{
    Q_OBJECT

private slots:
    void sendGoesThroughTheCallback();
    void receiversOfOneIdRunInOrderAndMayChangeTheList();
    void receiveMayBeReentered();
    void deadlinesFireInOrderOfTime();
    void deadlinesMayAddAndCancelDeadlines();
};

namespace {
const Network::Time t0 {};
}

void TestNetwork::sendGoesThroughTheCallback()
{
    Network net;
    // There is no send function yet, so send() reports failure.
    QVERIFY(!net.send(Frame(0x730, { 0x00 })));

    QList<Frame> sent;
    // Captured by reference, so the test can switch the answer later. A refused frame has still
    // reached the callback and is in the list.
    bool accept = true;
    net.setSendFunction([&](const Frame &frame) {
        sent << frame;
        return accept;
    });
    QVERIFY(net.send(Frame(0x730, { 0x00 })));
    accept = false;
    QVERIFY(!net.send(Frame::remote(0x731)));
    QCOMPARE(sent, (QList<Frame> { Frame(0x730, { 0x00 }), Frame::remote(0x731) }));
}

void TestNetwork::receiversOfOneIdRunInOrderAndMayChangeTheList()
{
    Network net;
    QStringList calls;
    // Declared before the lambdas, which read the handles by reference when they run, after both
    // have been assigned.
    Network::Handle second = 0;
    Network::Handle first = 0;
    first = net.addReceiver(0x5B1, [&](const Frame &) {
        calls << QStringLiteral("first");
        // The lines after this still use the captures, so the network has to keep the function
        // alive until it returns.
        net.removeReceiver(first); // removes itself while running
        net.removeReceiver(second);
        net.addReceiver(0x5B1, [&](const Frame &) { calls << QStringLiteral("added"); });
    });
    second = net.addReceiver(0x5B1, [&](const Frame &) { calls << QStringLiteral("second"); });
    net.addReceiver(0x5B1, [&](const Frame &frame) { calls << QStringLiteral("third ") + frame.toString(); });
    net.addReceiver(0x5B2, [&](const Frame &) { calls << QStringLiteral("other id"); });

    net.receive(Frame(0x5B1, { 0x60, 0x17, 0x10 }));
    // The second receiver was removed before its turn and is skipped. The one added meanwhile does
    // not see this frame but runs last for the next one.
    QCOMPARE(calls, (QStringList { QStringLiteral("first"), QStringLiteral("third 0x5B1 [60 17 10]") }));

    calls.clear();
    net.receive(Frame::remote(0x5B1));
    QCOMPARE(calls, (QStringList { QStringLiteral("third 0x5B1 RTR 0"), QStringLiteral("added") }));

    calls.clear();
    net.receive(Frame(0x123, {}));
    QVERIFY(calls.isEmpty());
}

void TestNetwork::receiveMayBeReentered()
{
    // A receiver that hands the network a frame of its own, as the heartbeat configuration does.
    Network net;
    QStringList calls;
    net.addReceiver(0x630, [&](const Frame &) {
        calls << QStringLiteral("request");
        // Delivered at once, not queued: the response is noted before "request done".
        net.receive(Frame(0x5B0, { 0x60 }));
        calls << QStringLiteral("request done");
    });
    net.addReceiver(0x5B0, [&](const Frame &) { calls << QStringLiteral("response"); });

    net.receive(Frame(0x630, { 0x2B }));
    QCOMPARE(calls,
        (QStringList { QStringLiteral("request"), QStringLiteral("response"), QStringLiteral("request done") }));
}

void TestNetwork::deadlinesFireInOrderOfTime()
{
    Network net;
    QCOMPARE(net.time(), t0);
    QStringList fired;
    net.addDeadline(t0 + 30ms, [&] { fired << QStringLiteral("30 a"); });
    net.addDeadline(t0 + 10ms, [&] { fired << QStringLiteral("10"); });
    // Shares its time with "30 a"; the two fire in the order in which they were added.
    net.addDeadline(t0 + 30ms, [&] { fired << QStringLiteral("30 b"); });
    const Network::Handle cancelled = net.addDeadline(t0 + 20ms, [&] { fired << QStringLiteral("20"); });
    net.addDeadline(t0 + 40ms, [&] { fired << QStringLiteral("40"); });
    net.cancelDeadline(cancelled);

    net.setTime(t0 + 9ms);
    QVERIFY(fired.isEmpty());
    // A deadline is due as soon as the time reaches it exactly, so both at 30 ms fire here and
    // just the one at 40 ms is left.
    net.setTime(t0 + 30ms);
    QCOMPARE(fired, (QStringList { QStringLiteral("10"), QStringLiteral("30 a"), QStringLiteral("30 b") }));
    QCOMPARE(net.time(), t0 + 30ms);
    QCOMPARE(net.deadlineCount(), 1);

    net.cancelDeadline(cancelled); // already gone: nothing happens
    net.setTime(t0 + 1h);
    QCOMPARE(fired.last(), QStringLiteral("40"));
    QCOMPARE(net.deadlineCount(), 0);
}

void TestNetwork::deadlinesMayAddAndCancelDeadlines()
{
    Network net;
    QStringList fired;
    Network::Handle victim = 0;
    net.addDeadline(t0 + 10ms, [&] {
        fired << QStringLiteral("10");
        net.cancelDeadline(victim);
        // Due already: fires within the same setTime, after the ones due earlier.
        net.addDeadline(t0 + 15ms, [&] { fired << QStringLiteral("15 added"); });
        // Not due yet.
        net.addDeadline(net.time() + 100ms, [&] { fired << QStringLiteral("later"); });
        net.send(Frame(0x1, {}));
    });
    net.addDeadline(t0 + 12ms, [&] { fired << QStringLiteral("12"); });
    victim = net.addDeadline(t0 + 14ms, [&] { fired << QStringLiteral("14 cancelled"); });
    net.addDeadline(t0 + 20ms, [&] { fired << QStringLiteral("20"); });

    // The time is already 20 ms when the first callback runs, so net.time() + 100ms there means
    // 120 ms, not 110 ms.
    net.setTime(t0 + 20ms);
    QCOMPARE(fired,
        (QStringList { QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("15 added"), QStringLiteral("20") }));
    net.setTime(t0 + 119ms);
    QCOMPARE(fired.size(), 4);
    net.setTime(t0 + 120ms);
    QCOMPARE(fired.last(), QStringLiteral("later"));
}

QTEST_GUILESS_MAIN(TestNetwork)
#include "tst_network.moc"
