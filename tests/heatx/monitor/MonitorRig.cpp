/*
 * Drives inlet-temperature monitors through the data tree: parameters go to a coil's monitor node,
 * the temperature to the coil's inlet-temperature node, and the outcome is read back as flags,
 * remaining delay, logged events and messages. inletState() writes the parameters first and only
 * then builds the state on the same node. The state works on queued events, so a test calls
 * settle() between a change and the reading of its result.
 */
#include "MonitorRig.h"

#include "MonitorEvents.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "heatx/monitor/InletTempMeasureState.h"

#include <QTest>

using namespace Data::Tree;

namespace MonitorTest {

MonitorRig::MonitorRig(const TestSupport::UnitTree::Prepare &prepare)
    : m_tree(prepare)
{
}

MonitorRig::~MonitorRig() = default;

std::shared_ptr<Node> MonitorRig::monitorNode(int coil) const
{
    return m_tree.node(Paths::motorManagementFeaturesMonitorsForCoilForInletTemp(coil));
}

std::unique_ptr<HeatX::Monitor::InletTempMeasureState> MonitorRig::inletState(int coil, const Limits &limits)
{
    // The chain stops at the first rejected write, and "on" comes last, so the monitor is switched
    // on only once its limits and delay were accepted. QString::number keeps six significant
    // digits of a double: a limit of 100.1234 is written as 100.123.
    const bool written = setParam(coil, "max", QString::number(limits.max))
        && setParam(coil, "min", QString::number(limits.min)) && setParam(coil, "hyst", QString::number(limits.hyst))
        && setParam(coil, "delay", QString::number(limits.delaySeconds)) && setParam(coil, "on", "1");
    if (!written)
        return nullptr;
    return std::make_unique<HeatX::Monitor::InletTempMeasureState>(monitorNode(coil), m_tree.eventManager());
}

bool MonitorRig::setParam(int coil, const QString &name, const QString &content) const
{
    const auto node = monitorNode(coil);
    const bool empty = content == QLatin1String("-");
    if (name == QLatin1String("on"))
        return node->dataPoint<BoolParam>(ParamClass::MonitorOn)->setContent(content == QLatin1String("1"))
            == DataPointError::None;
    // This is process data and not a parameter: "-" empties it, "1" sets true, other text sets
    // false, and the result is true without a look at the write.
    if (name == QLatin1String("condi")) {
        node->dataPoint<BoolProcessData>(ParamClass::MonitorCondiDisableActive)
            ->setContent(empty ? std::nullopt : std::optional<bool>(content == QLatin1String("1")));
        return true;
    }
    if (name == QLatin1String("delay"))
        return node->dataPoint<Int64Param>(ParamClass::MonitorInletTempDuration)->setContent(content.toLongLong())
            == DataPointError::None;
    // Any name not handled by now, other than "max" and "min", selects the hysteresis.
    const ParamClass::Id id = name == QLatin1String("max") ? ParamClass::MonitorInletTempMax
        : name == QLatin1String("min")                     ? ParamClass::MonitorInletTempMin
                                                           : ParamClass::MonitorInletTempHyst;
    return node->dataPoint<Float64Param>(id)->setContent(content.toDouble()) == DataPointError::None;
}

std::shared_ptr<Float64ProcessData> MonitorRig::value(int coil) const
{
    return m_tree.point<Float64ProcessData>(Paths::heatExchangerCoilsCoilInletTemp(coil), ParamClass::TempValue);
}

QString MonitorRig::flags(int coil) const
{
    QString digits;
    // The order fixes what each position means: active and high set with low and alarm clear reads
    // "1100", and with high empty it reads "1-00".
    for (const auto id : { ParamClass::SignalMonitorStateActive, ParamClass::SignalMonitorStateHigh,
             ParamClass::SignalMonitorStateLow, ParamClass::SignalMonitorStateAlarm }) {
        const auto content = monitorNode(coil)->dataPoint<BoolProcessData>(id)->content();
        digits += content ? (*content ? QLatin1Char('1') : QLatin1Char('0')) : QLatin1Char('-');
    }
    return digits;
}

std::optional<qint64> MonitorRig::remaining(int coil) const
{
    return monitorNode(coil)->dataPoint<Int64ProcessData>(ParamClass::MonitorAlarmDelayRemaining)->content();
}

QStringList MonitorRig::events() const
{
    return measureEvents(m_tree.eventLogPath());
}

QStringList MonitorRig::messages() const
{
    return eventMessages(*m_tree.eventManager());
}

void settle()
{
    // Each wait runs the event loop, so an event queued while one round is handled still gets its
    // turn in a later round.
    for (int round = 0; round < 5; ++round)
        QTest::qWait(2);
}

} // namespace MonitorTest
