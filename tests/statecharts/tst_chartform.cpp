/*
 * Holds every compiled chart to one common form through a single data-driven test. Each table row
 * pairs a factory function with the expected class name, data model, state list and initial
 * states. The test body builds a fresh chart from the row and first checks what its meta-object
 * declares, then starts it and follows it through a ChartRecorder. The static checks come first
 * because the later loops look up properties by state name and rely on those properties existing.
 * State lists are compared as ordered lists, so reordering states in a chart breaks its row just
 * as renaming one does.
 */
#include "support/ChartRecorder.h"

#include "ClockMonitorSc.h"
#include "CountingRunSc.h"
#include "DigitalSignalPumpHeadSc.h"
#include "ExtDeviceMonitorSc.h"
#include "FanGroupSc.h"
#include "FreeCoolingSc.h"
#include "GeniProModbusClientSc.h"
#include "HydroPadSc.h"
#include "Magna3TwinPumpSc.h"
#include "MeasureMonitorSc.h"
#include "MenuStateChart.h"
#include "MotorManagementSc.h"
#include "PadDeviationMonitorSc.h"
#include "PurgeDeviationMonitorSc.h"
#include "PurgeSc.h"
#include "ServiceMonitorSc.h"
#include "SignalMonitorSc.h"
#include "SlcmmDeviationMonitorSc.h"
#include "ThresholdMonitorSc.h"
#include "WatchdogMonitorSc.h"

#include <QScxmlEcmaScriptDataModel>
#include <QScxmlNullDataModel>
#include <QTest>

#include <memory>

using ChartFactory = QScxmlStateMachine *(*)();
// Qt Test stores table cells as meta-type values, so the function pointer type has to be declared
// before it can serve as a column.
Q_DECLARE_METATYPE(ChartFactory)

template<typename Chart>
QScxmlStateMachine *makeChart()
{
    // The caller takes ownership; the chart is created without a parent object.
    return new Chart;
}

// The common form of every compiled chart: its name, data model, one bool property and one change
// signal per state in document order, its meta-type name, and the start behaviour.
class TestChartForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with form() by its name and runs it first, then calls form() once
    // per row. Only pointers to the factories are stored here, so no chart is constructed while
    // the table is being filled.
    void form_data()
    {
        // The cells of a row are streamed in the order of these columns and must have exactly
        // their types. The names and types must also match the QFETCH lines in form().
        QTest::addColumn<ChartFactory>("factory");
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("ecmaScript");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("initial");

        // Shared by the rows whose chart starts in a state of exactly this name. The start state
        // is given separately because it can't be derived from the state list: it comes first in
        // WatchdogMonitorSc but last in ClockMonitorSc.
        const QStringList monitorInactive { "monitorInactive" };
        QTest::newRow("WatchdogMonitorSc")
            << &makeChart<Net::Modbus::WatchdogMonitorSc> << "Net::Modbus::WatchdogMonitorSc" << false
            << QStringList { "monitorInactive", "monitorActive", "alarm", "monitoring" } << monitorInactive;
        QTest::newRow("SignalMonitorSc") << &makeChart<Env::Io::SignalMonitorSc> << "Env::Io::SignalMonitorSc" << false
                                         << QStringList { "monitorInactive", "monitorActive", "insideInterval",
                                                "aboveInterval", "preAlarmHigh", "alarmHigh", "belowInterval",
                                                "preAlarmLow", "alarmLow" }
                                         << monitorInactive;
        // Document order is not the same between similar charts: here alarmLow stands before
        // preAlarmLow, while SignalMonitorSc has them the other way round. Copying a list from one
        // row to another would fail.
        QTest::newRow("MeasureMonitorSc")
            << &makeChart<HeatX::Monitor::MeasureMonitorSc> << "HeatX::Monitor::MeasureMonitorSc" << false
            << QStringList { "monitorInactive", "monitorActive", "validValue", "insideInterval", "aboveInterval",
                   "preAlarmHigh", "alarmHigh", "belowInterval", "alarmLow", "preAlarmLow", "invalidValue",
                   "preAlarmNoValue", "alarmNoValue" }
            << monitorInactive;
        QTest::newRow("ThresholdMonitorSc")
            << &makeChart<Regl::ThresholdMonitorSc> << "Regl::ThresholdMonitorSc" << false
            << QStringList { "monitorInactive", "monitorActive", "aboveInterval", "insideInterval" } << monitorInactive;
        QTest::newRow("SlcmmDeviationMonitorSc")
            << &makeChart<Regl::SlcmmDeviationMonitorSc> << "Regl::SlcmmDeviationMonitorSc" << false
            << QStringList { "monitorInactive", "monitorActive", "aboveInterval", "belowHyst", "aboveHyst",
                   "insideInterval" }
            << monitorInactive;
        QTest::newRow("PadDeviationMonitorSc")
            << &makeChart<Regl::Hydropad::PadDeviationMonitorSc> << "Regl::Hydropad::PadDeviationMonitorSc" << false
            << QStringList { "monitorInactive", "monitorActive", "insideInterval", "outsideInterval", "preAlarm",
                   "alarm" }
            << monitorInactive;
        QTest::newRow("PurgeDeviationMonitorSc")
            << &makeChart<Regl::Purge::PurgeDeviationMonitorSc> << "Regl::Purge::PurgeDeviationMonitorSc" << false
            << QStringList { "monitorInactive", "monitorActive", "aboveInterval", "preWarning", "warning",
                   "insideInterval" }
            << monitorInactive;
        QTest::newRow("ClockMonitorSc") << &makeChart<Regl::ClockMonitorSc> << "Regl::ClockMonitorSc" << false
                                        << QStringList { "monitorActive", "insideInterval", "outsideInterval",
                                               "monitorInactive" }
                                        << monitorInactive;
        QTest::newRow("ServiceMonitorSc")
            << &makeChart<Regl::Hydropad::ServiceMonitorSc> << "Regl::Hydropad::ServiceMonitorSc" << false
            << QStringList { "monitorActive", "noWarning", "preWarningEntered", "preWarningActive",
                   "preWarningConfirmed", "warningActive", "monitorInactive" }
            << monitorInactive;
        // The state names of this chart begin with a capital and the comparison is case-sensitive,
        // so the shared monitorInactive list does not fit. The expected signals follow the same
        // spelling, for example MonitorInactiveChanged(bool).
        QTest::newRow("ExtDeviceMonitorSc")
            << &makeChart<Env::Dev::ExtDeviceMonitorSc> << "Env::Dev::ExtDeviceMonitorSc" << true
            << QStringList { "MonitorInactive", "MonitorActive", "SignalInactive", "SignalActive", "IndicationSignals",
                   "AlarmRegion", "AlarmInactive", "AlarmActive", "WarningRegion", "WarningInactive", "WarningActive" }
            << QStringList { "MonitorInactive" };
        QTest::newRow("MotorManagementSc") << &makeChart<Regl::MotorManagementSc> << "Regl::MotorManagementSc" << false
                                           << QStringList { "startup", "commissioned", "autoMode", "inverseRun",
                                                  "regulation", "defrost", "slcmm", "manualMode" }
                                           << QStringList { "startup" };
        // Two states are active together after the start. Their order matters, since the expected
        // entry log is built from this list: first +waiting, then +notCounting.
        QTest::newRow("CountingRunSc") << &makeChart<Regl::CountingRunSc> << "Regl::CountingRunSc" << false
                                       << QStringList { "waiting", "notCounting", "counting", "running" }
                                       << QStringList { "waiting", "notCounting" };
        QTest::newRow("FanGroupSc") << &makeChart<Regl::FanGroupSc> << "Regl::FanGroupSc" << false
                                    << QStringList { "maintenanceRun", "regulation" } << QStringList { "regulation" };
        // Final_1 is listed like any other state, so it too must have its own property and change
        // signal.
        QTest::newRow("HydroPadSc") << &makeChart<Regl::Hydropad::HydroPadSc> << "Regl::Hydropad::HydroPadSc" << true
                                    << QStringList { "startup", "commissioned", "modeAuto", "drainable", "wetting",
                                           "wettingSurge", "wettingAuto", "wettingAutoPartial", "wettingAutoFull",
                                           "Final_1", "idle", "idleDry", "idleWet", "drainingExt", "modeManualOutputs" }
                                    << QStringList { "startup" };
        QTest::newRow("PurgeSc") << &makeChart<Regl::Purge::PurgeSc> << "Regl::Purge::PurgeSc" << false
                                 << QStringList { "startup", "commissioned", "modeManualOutput", "modeAuto", "purgeExt",
                                        "purgeable", "purge", "activePurge", "pausedPurge", "idle" }
                                 << QStringList { "startup" };
        QTest::newRow("FreeCoolingSc") << &makeChart<Regl::FreeCoolingSc> << "Regl::FreeCoolingSc" << true
                                       << QStringList { "startup", "commissioned", "modeAuto", "control", "controlFan",
                                              "idle", "controlValve", "emcy", "modeSlave", "modeManual" }
                                       << QStringList { "startup" };
        QTest::newRow("DigitalSignalPumpHeadSc")
            << &makeChart<Env::Act::Pump::DigitalSignalPumpHeadSc> << "Env::Act::Pump::DigitalSignalPumpHeadSc" << true
            << QStringList { "monitorActive", "pumpStarted", "minRunTimeNotReached", "minRunTimeReached", "pumpStopped",
                   "maxStopTimeExceeded", "maxStopTimeNotExceeded", "monitorInactive" }
            << monitorInactive;
        QTest::newRow("Magna3TwinPumpSc")
            << &makeChart<Env::Act::Pump::Magna3TwinPumpSc> << "Env::Act::Pump::Magna3TwinPumpSc" << false
            << QStringList { "unconnected", "connecting", "connectingReadCimUnit", "connectingReadFeedbackSensor",
                   "connectingReadStatusBits", "connectingReadHead", "connectingReadActualSetpoint",
                   "connectingReadPower", "connectingReadOperationTime", "connectingReadEnergy",
                   "connectingReadMediumTemp", "connectingReadPump1", "connectingReadPump2", "Final_1",
                   "connectingCheckModbusDevice", "connectingReadDeviceProdNo", "connectingReadSpeed",
                   "connectingReadTpMode", "connectingReadSerialNo", "connectingReadProductName", "connectError",
                   "connected", "connectedIdle", "connectedSequence1", "connectedReadStatusBits", "connectedReadPump1",
                   "connectedReadPump2", "Final_2", "connectedCheckSequence1", "connectedSequence2",
                   "connectedCheckSequence2", "connectedReadFeedbackSensor", "Final_3", "connectedReadHead",
                   "connectedReadActualSetpoint", "connectedReadPower", "connectedReadMediumTemp", "connectedReadSpeed",
                   "connectedSequence3", "connectedReadTpMode", "connectedReadEnergy", "Final_4",
                   "connectedCheckSequence3", "connectedReadCimUnit", "connectedReadOperationTime",
                   "connectedSequence4", "connectedReadDeviceProdNo", "connectedReadProductName",
                   "connectedReadSerialNo", "Final_5", "connectedCheckSequence4", "disconnecting" }
            << QStringList { "unconnected" };
        // The numbers in the Final_ names do not follow document order in this chart: Final_2
        // comes first, then Final_1 and Final_3.
        QTest::newRow("GeniProModbusClientSc")
            << &makeChart<Net::GeniPro::GeniProModbusClientSc> << "Net::GeniPro::GeniProModbusClientSc" << false
            << QStringList { "idle", "processingGeniProRequest", "receivingGeniProReply", "readGeniProReplyContent",
                   "awaitGeniProReply", "readGeniProReplySeqNum", "Final_2", "sendingGeniProRequest",
                   "writeGeniProRequestContent", "Final_1", "submitGeniProRequest", "readGeniProRequestSeqNum",
                   "Final_3" }
            << QStringList { "idle" };
        // The start state, version, is the last of the 18 states in the list.
        QTest::newRow("MenuStateChart") << &makeChart<Menu::Models::MenuStateChart> << "Menu::Models::MenuStateChart"
                                        << true
                                        << QStringList { "regular", "info", "navigation", "startup", "startupAgreement",
                                               "startupDateTime", "startupFans", "startupDone", "startupHeatExchanger",
                                               "Final_1", "startupFinal", "startupLanguage", "startupMode",
                                               "startupParamSetLoad", "startupFanScan", "startupSystem",
                                               "startupHydroPad", "version" }
                                        << QStringList { "version" };
    }

    void form()
    {
        QFETCH(ChartFactory, factory);
        QFETCH(QString, className);
        QFETCH(bool, ecmaScript);
        QFETCH(QStringList, states);
        QFETCH(QStringList, initial);

        // A failing QCOMPARE or QVERIFY returns from the function at once, so the smart pointer is
        // what frees the chart on every path. The recorder is declared later and is therefore
        // destroyed before the chart it refers to.
        std::unique_ptr<QScxmlStateMachine> chart(factory());
        // The chart's own name carries no namespace: Net::Modbus::WatchdogMonitorSc is cut to its
        // last section, WatchdogMonitorSc.
        QCOMPARE(chart->name(), className.section(QStringLiteral("::"), -1));
        // A lookup by string finds only types that have been registered at run time. The name
        // searched is the pointer type with a leading scope, such as ::Regl::PurgeSc... written
        // with the trailing asterisk.
        QVERIFY(QMetaType::type(("::" + className + "*").toLatin1()) != QMetaType::UnknownType);
        // qobject_cast gives null for a model of another class, so a chart whose data model
        // changes kind fails here. The model object is expected to be there before the chart is
        // started.
        if (ecmaScript)
            QVERIFY(qobject_cast<QScxmlEcmaScriptDataModel *>(chart->dataModel()));
        else
            QVERIFY(qobject_cast<QScxmlNullDataModel *>(chart->dataModel()));

        // One read-only bool property per state, in document order, notified by <state>Changed(bool active).
        const QMetaObject *meta = chart->metaObject();
        // Subtracting the offset leaves out the properties inherited from the base classes. The
        // exact match also keeps the index loop below in range: with the four states of
        // WatchdogMonitorSc it reads offset + 0 to offset + 3.
        QCOMPARE(meta->propertyCount() - meta->propertyOffset(), states.size());
        // With false, the list also holds states that have child states; the default would return
        // only the leaf states.
        QCOMPARE(chart->stateNames(false), states);
        for (int i = 0; i < states.size(); ++i) {
            const QMetaProperty property = meta->property(meta->propertyOffset() + i);
            QCOMPARE(QString::fromLatin1(property.name()), states.at(i));
            QCOMPARE(property.type(), QVariant::Bool);
            QVERIFY(property.isReadable());
            QVERIFY(!property.isWritable());
            QVERIFY(property.hasNotifySignal());
            const QMetaMethod notify = property.notifySignal();
            QCOMPARE(QString::fromLatin1(notify.methodSignature()), states.at(i) + "Changed(bool)");
            // The parameter name is checked on its own because a method signature contains types
            // only.
            QCOMPARE(notify.parameterNames(), QList<QByteArray> { "active" });
        }

        // Nothing is active until the event loop has run once after start().
        TestSupport::ChartRecorder recorder(*chart);
        // The chart is started directly, without the recorder's start(), so that the moment before
        // the event loop runs can be examined.
        chart->start();
        // Reading a property that does not exist would also give false. The meta-object checks
        // above rule that out, so false here does mean inactive.
        for (const QString &state : states) {
            QVERIFY2(!chart->isActive(state), qPrintable(state));
            QVERIFY(!chart->property(state.toLatin1()).toBool());
        }
        QVERIFY(recorder.log().isEmpty());
        QVERIFY(recorder.waitForStable());
        QCOMPARE(recorder.activeStates(), initial);
        QStringList entries;
        for (const QString &state : initial)
            entries << "+" + state;
        // The whole log must consist of these entries, so a chart that passed through another
        // state on its way to the initial ones would fail. Taking the log here also clears the way
        // for the emptiness check after the unknown event.
        QCOMPARE(recorder.takeLog(), entries);
        // Covers the inactive states as well: for CountingRunSc, waiting and notCounting must read
        // true, counting and running false.
        for (const QString &state : states)
            QCOMPARE(chart->property(state.toLatin1()).toBool(), initial.contains(state));

        // An event that the chart does not know changes nothing and emits nothing.
        QVERIFY(recorder.submit(QStringLiteral("no.such.event")));
        // A wildcard transition that leads to another state would show up here, since it matches
        // any event name.
        QCOMPARE(recorder.activeStates(), initial);
        QVERIFY(recorder.takeLog().isEmpty());
    }
};

// The charts need an event loop but no windows, so a main function with a plain QCoreApplication
// is enough.
QTEST_GUILESS_MAIN(TestChartForm)
#include "tst_chartform.moc"
