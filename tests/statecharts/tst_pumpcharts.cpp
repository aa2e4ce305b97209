/*
 * Checks three charts that step through device requests or pump states, by sending events and
 * comparing active states and the entry and exit log. The MAGNA3 and GENIpro runs are long, so
 * their event lists and logs are built from shared lists at namespace scope, which are initialised
 * from top to bottom and must stay below what they use. Events and logs are built side by side,
 * and a change to a read list has to fit both. The pump head rows also pass data with an event,
 * and two extra tests cover an event without that data and the moment at which event subscribers
 * run.
 */
#include "ChartTable.h"

#include "DigitalSignalPumpHeadSc.h"
#include "GeniProModbusClientSc.h"
#include "Magna3TwinPumpSc.h"

using ChartTable::addRow;
using ChartTable::walk;

namespace {

// Returns the event count times in a row, or an empty list for a count of zero or less.
QStringList repeated(const QString &event, int count)
{
    QStringList events;
    for (int i = 0; i < count; ++i)
        events << event;
    return events;
}

// The MAGNA3 reads in the order in which the driver issues them.
const QStringList connectingReads { "connectingReadCimUnit", "connectingReadFeedbackSensor", "connectingReadStatusBits",
    "connectingReadHead", "connectingReadActualSetpoint", "connectingReadPower", "connectingReadOperationTime",
    "connectingReadEnergy", "connectingReadMediumTemp", "connectingReadPump1", "connectingReadPump2",
    "connectingReadTpMode", "connectingReadSpeed", "connectingReadProductName", "connectingReadDeviceProdNo",
    "connectingReadSerialNo" };

// One request sequence of the connected state: the compound state, the check state it starts in,
// the reads in order and the final state that ends it. The cycle helpers derive both the events
// and the log from it, so the two cannot drift apart.
struct Sequence
{
    QString name;
    QString check;
    QStringList reads;
    QString final;
};

// The order of the entries is the order in which the chart runs the sequences. Together they hold
// 3 + 6 + 4 + 3 = 16 reads, the same 16 quantities as connectingReads but grouped differently.
const QList<Sequence> sequences {
    { "connectedSequence1", "connectedCheckSequence1",
        { "connectedReadStatusBits", "connectedReadPump1", "connectedReadPump2" }, "Final_2" },
    { "connectedSequence2", "connectedCheckSequence2",
        { "connectedReadFeedbackSensor", "connectedReadHead", "connectedReadActualSetpoint", "connectedReadPower",
            "connectedReadMediumTemp", "connectedReadSpeed" },
        "Final_3" },
    { "connectedSequence3", "connectedCheckSequence3",
        { "connectedReadCimUnit", "connectedReadOperationTime", "connectedReadEnergy", "connectedReadTpMode" },
        "Final_4" },
    { "connectedSequence4", "connectedCheckSequence4",
        { "connectedReadProductName", "connectedReadDeviceProdNo", "connectedReadSerialNo" }, "Final_5" },
};

// startSequence moves from the check to the first read, 15 nextRequest events step on to the last
// one, and the 16th reaches Final_1. The 16 must equal the length of connectingReads, so adding a
// read there means raising it here.
const QStringList connectSteps = QStringList { "connect", "startSequence" } + repeated("nextRequest", 16);
// walk() gives the entries for passing through the states one after another, without leaving the
// last. "-Final_1" therefore has to be added by hand, followed by the move to connected, which
// needs no further event.
const QStringList connectLog = QStringList { "-unconnected", "+connecting" }
    + walk(QStringList { "connectingCheckModbusDevice" } + connectingReads + QStringList { "Final_1" })
    + QStringList { "-Final_1", "-connecting", "+connected", "+connectedIdle" };

// One pass of the request cycle from connectedIdle: every sequence read, or every sequence skipped.
QStringList cycleSteps(bool read)
{
    QStringList steps { "processRequests" };
    // A sequence with n reads takes one startSequence and n nextRequest events, the last of which
    // reaches its final state. A full reading pass is 1 + 4 + 16 = 21 events, a skipping pass 1 +
    // 4 = 5.
    for (const Sequence &sequence : sequences) {
        if (read)
            steps << "startSequence" << repeated("nextRequest", sequence.reads.size());
        else
            steps << "skipSequence";
    }
    return steps;
}

QStringList cycleLog(bool read)
{
    QStringList log { "-connectedIdle" };
    for (const Sequence &sequence : sequences) {
        log << "+" + sequence.name;
        // A skipped sequence passes from its check straight to its final state, so the reads drop
        // out of the walk. For the first one this gives "+connectedCheckSequence1",
        // "-connectedCheckSequence1", "+Final_2".
        log << walk(
            QStringList { sequence.check } + (read ? sequence.reads : QStringList {}) + QStringList { sequence.final });
        // Reaching the final state completes the sequence, and the chart goes on to the next one,
        // or to connectedIdle after the fourth, without an event from outside. That is why
        // cycleSteps() has no event for this step.
        log << "-" + sequence.final << "-" + sequence.name;
    }
    log << "+connectedIdle";
    return log;
}

const QStringList geniProStart { "-idle", "+processingGeniProRequest", "+sendingGeniProRequest",
    "+readGeniProRequestSeqNum" };
// Three nextModbusRequest events produce this part: to the write, to the submit, and to Final_1.
// The last one also carries the chart on into receivingGeniProReply, since the end of the sending
// state triggers that move itself.
const QStringList geniProSent { "-readGeniProRequestSeqNum", "+writeGeniProRequestContent",
    "-writeGeniProRequestContent", "+submitGeniProRequest", "-submitGeniProRequest", "+Final_1", "-Final_1",
    "-sendingGeniProRequest", "+receivingGeniProReply", "+awaitGeniProReply" };

} // namespace

// The pump and GENIpro charts.
class TestPumpCharts : public QObject
{
    Q_OBJECT

private slots:
    void pumpHead_data()
    {
        ChartTable::addColumns();
        const QStringList started { "monitorActive", "pumpStarted", "minRunTimeNotReached" };
        const QStringList stopped { "monitorActive", "pumpStopped", "maxStopTimeNotExceeded" };
        const QStringList enableStarted { "-monitorInactive", "+monitorActive", "+pumpStarted",
            "+minRunTimeNotReached" };
        // The braces carry the event's data. operationActive picks the branch under monitorActive:
        // true enters pumpStarted, false enters pumpStopped, each with its own time still running.
        addRow("enable while operating", { "monitor.enable{operationActive:true}" }, started, enableStarted);
        addRow("enable while not operating", { "monitor.enable{operationActive:false}" }, stopped,
            { "-monitorInactive", "+monitorActive", "+pumpStopped", "+maxStopTimeNotExceeded" });
        // The minimum run time does not block the stop in the chart: pump.stop leaves pumpStarted
        // even from minRunTimeNotReached. Holding the pump on for that time is up to whoever sends
        // the event.
        addRow("stop before the minimum run time", { "monitor.enable{operationActive:true}", "pump.stop" }, stopped,
            enableStarted
                + QStringList { "-minRunTimeNotReached", "-pumpStarted", "+pumpStopped", "+maxStopTimeNotExceeded" });
        // The last three entries show that a restart begins in minRunTimeNotReached again,
        // although the minimum had been reached in the previous run. Each start and each stop
        // begins its own time anew.
        addRow("minimum run time reached, stopped too long, restarted",
            { "monitor.enable{operationActive:true}", "minRunTime.expired", "pump.stop", "maxStopTime.expired",
                "pump.start" },
            started,
            enableStarted
                + QStringList { "-minRunTimeNotReached", "+minRunTimeReached", "-minRunTimeReached", "-pumpStarted",
                    "+pumpStopped", "+maxStopTimeNotExceeded", "-maxStopTimeNotExceeded", "+maxStopTimeExceeded",
                    "-maxStopTimeExceeded", "-pumpStopped", "+pumpStarted", "+minRunTimeNotReached" });
        // A repeated start must not enter pumpStarted again, as that would put the chart back into
        // minRunTimeNotReached and lose the run time already reached.
        addRow("start while started has no effect",
            { "monitor.enable{operationActive:true}", "minRunTime.expired", "pump.start" },
            { "monitorActive", "pumpStarted", "minRunTimeReached" },
            enableStarted + QStringList { "-minRunTimeNotReached", "+minRunTimeReached" });
        addRow("disable", { "monitor.enable{operationActive:false}", "monitor.disable" }, { "monitorInactive" },
            { "-monitorInactive", "+monitorActive", "+pumpStopped", "+maxStopTimeNotExceeded",
                "-maxStopTimeNotExceeded", "-pumpStopped", "-monitorActive", "+monitorInactive" });
        addRow("pump events while inactive are dropped", { "pump.start", "pump.stop", "minRunTime.expired" },
            { "monitorInactive" }, {});
    }
    void pumpHead() { ChartTable::checkRow<Env::Act::Pump::DigitalSignalPumpHeadSc>(); }

    // Event subscribers run when the event is submitted, before the chart processes it.
    void pumpHeadSubscriberSeesTheStateBeforeTheEvent()
    {
        Env::Act::Pump::DigitalSignalPumpHeadSc chart;
        TestSupport::ChartRecorder recorder(chart);
        QVERIFY(recorder.start());
        QVERIFY(recorder.run({ "monitor.enable{operationActive:true}" }));
        QStringList seen;
        // The lambda notes the event's name and, if still active, the state from before the event.
        // Subscribers that read the chart's state thus get the old one, and need another hook to
        // see the result.
        chart.connectToEvent(QStringLiteral("pump.stop"), &chart, [&chart, &seen](const QScxmlEvent &event) {
            seen << event.name();
            if (chart.isActive(QStringLiteral("minRunTimeNotReached")))
                seen << QStringLiteral("minRunTimeNotReached");
        });
        QVERIFY(recorder.submit(QStringLiteral("pump.stop")));
        QCOMPARE(seen, (QStringList { "pump.stop", "minRunTimeNotReached" }));
        // Once submit() has returned, the chart has handled the event. The subscriber saw
        // minRunTimeNotReached, and the stopped state is active only now.
        QVERIFY(chart.isActive(QStringLiteral("maxStopTimeNotExceeded")));
    }

    void pumpHeadWithoutDataMap()
    {
        // monitor.enable is sent without operationActive, so the chart has nothing to choose a
        // branch by. The expected result is that it stays in monitorInactive and does not fall
        // into either pump state.
        ChartTable::checkMissingData<Env::Act::Pump::DigitalSignalPumpHeadSc>({}, QStringLiteral("monitor.enable"),
            { "monitorInactive" });
    }

    void magna3_data()
    {
        ChartTable::addColumns();
        const QStringList idle { "connected", "connectedIdle" };
        addRow("connect reads everything in order", connectSteps, idle, connectLog);
        addRow("a cycle with every sequence skipped", connectSteps + cycleSteps(false), idle,
            connectLog + cycleLog(false));
        addRow("a cycle reading every sequence", connectSteps + cycleSteps(true), idle, connectLog + cycleLog(true));
        // startSequence acts in a check state and nextRequest in a read state. In connectedIdle
        // both are dropped, so a cycle can begin only with processRequests.
        addRow("start in connectedIdle has no effect", connectSteps + QStringList { "startSequence", "nextRequest" },
            idle, connectLog);
        // From connected the chart passes through disconnecting and reaches unconnected on the
        // same event. While connecting, as in the next row, it goes to unconnected directly, so
        // work tied to disconnecting does not run there.
        addRow("disconnect from connected passes disconnecting", connectSteps + QStringList { "disconnect" },
            { "unconnected" },
            connectLog
                + QStringList { "-connectedIdle", "-connected", "+disconnecting", "-disconnecting", "+unconnected" });
        addRow("disconnect while connecting", { "connect", "startSequence", "disconnect" }, { "unconnected" },
            { "-unconnected", "+connecting", "+connectingCheckModbusDevice", "-connectingCheckModbusDevice",
                "+connectingReadCimUnit", "-connectingReadCimUnit", "-connecting", "+unconnected" });
        addRow("error while connecting, disconnect from the error", { "connect", "error", "disconnect" },
            { "unconnected" },
            { "-unconnected", "+connecting", "+connectingCheckModbusDevice", "-connectingCheckModbusDevice",
                "-connecting", "+connectError", "-connectError", "+unconnected" });
        // The first sequence is skipped, the second started and moved on to connectedReadHead,
        // where the error strikes. The retry starts over at connectingCheckModbusDevice and so
        // repeats all connecting reads; the interrupted read is not resumed.
        addRow("error while reading, retry connects again from the check",
            connectSteps
                + QStringList { "processRequests", "skipSequence", "startSequence", "nextRequest", "error",
                    "retryConnect" },
            { "connecting", "connectingCheckModbusDevice" },
            connectLog
                + QStringList { "-connectedIdle", "+connectedSequence1", "+connectedCheckSequence1",
                    "-connectedCheckSequence1", "+Final_2", "-Final_2", "-connectedSequence1", "+connectedSequence2",
                    "+connectedCheckSequence2", "-connectedCheckSequence2", "+connectedReadFeedbackSensor",
                    "-connectedReadFeedbackSensor", "+connectedReadHead", "-connectedReadHead", "-connectedSequence2",
                    "-connected", "+connectError", "-connectError", "+connecting", "+connectingCheckModbusDevice" });
        addRow("only retry or disconnect leave the error",
            { "connect", "error", "connect", "startSequence", "nextRequest" }, { "connectError" },
            { "-unconnected", "+connecting", "+connectingCheckModbusDevice", "-connectingCheckModbusDevice",
                "-connecting", "+connectError" });
    }
    void magna3() { ChartTable::checkRow<Env::Act::Pump::Magna3TwinPumpSc>(); }

    void geniPro_data()
    {
        ChartTable::addColumns();
        const QStringList idle { "idle" };
        const QStringList toReceiving = QStringList { "processGeniProRequest" } + repeated("nextModbusRequest", 3);
        // Each geniProReplyNotReady sends the chart back to awaitGeniProReply, here twice, and the
        // next nextModbusRequest reads the sequence number again. mid(1) drops the walk's first
        // "+awaitGeniProReply", since geniProSent already ends with that entry.
        addRow("a request waits for its reply and completes",
            toReceiving
                + QStringList { "nextModbusRequest", "geniProReplyNotReady", "nextModbusRequest",
                    "geniProReplyNotReady", "nextModbusRequest", "nextModbusRequest", "nextModbusRequest" },
            idle,
            geniProStart + geniProSent
                + walk({ "awaitGeniProReply", "readGeniProReplySeqNum", "awaitGeniProReply", "readGeniProReplySeqNum",
                           "awaitGeniProReply", "readGeniProReplySeqNum", "readGeniProReplyContent", "Final_2" })
                      .mid(1)
                + QStringList { "-Final_2", "-receivingGeniProReply", "+Final_3", "-Final_3",
                    "-processingGeniProRequest", "+idle" });
        // processingGeniProRequest is missing from the log because it is not left: the retry swaps
        // receiving for sending inside it. The request stays open and is sent again from its first
        // step.
        addRow("retry while waiting for the reply stays in the request",
            toReceiving + QStringList { "retryGeniProRequest" },
            { "processingGeniProRequest", "sendingGeniProRequest", "readGeniProRequestSeqNum" },
            geniProStart + geniProSent
                + QStringList { "-awaitGeniProReply", "-receivingGeniProReply", "+sendingGeniProRequest",
                    "+readGeniProRequestSeqNum" });
        addRow("retry while sending restarts the sending",
            { "processGeniProRequest", "nextModbusRequest", "retryGeniProRequest" },
            { "processingGeniProRequest", "sendingGeniProRequest", "readGeniProRequestSeqNum" },
            geniProStart
                + QStringList { "-readGeniProRequestSeqNum", "+writeGeniProRequestContent",
                    "-writeGeniProRequestContent", "-sendingGeniProRequest", "+sendingGeniProRequest",
                    "+readGeniProRequestSeqNum" });
        // The error skips the rest of the sending and goes to the outer final state, which takes
        // the chart back to idle. Success ends through Final_3 as well, so that state alone does
        // not tell how a request went.
        addRow("an error ends the request through Final_3",
            { "processGeniProRequest", "nextModbusRequest", "errorOccurred" }, idle,
            geniProStart
                + QStringList { "-readGeniProRequestSeqNum", "+writeGeniProRequestContent",
                    "-writeGeniProRequestContent", "-sendingGeniProRequest", "+Final_3", "-Final_3",
                    "-processingGeniProRequest", "+idle" });
        addRow("request events while idle are dropped", { "nextModbusRequest", "errorOccurred", "retryGeniProRequest" },
            idle, {});
    }
    void geniPro() { ChartTable::checkRow<Net::GeniPro::GeniProModbusClientSc>(); }
};

QTEST_GUILESS_MAIN(TestPumpCharts)
#include "tst_pumpcharts.moc"
