/*
 * Specialises the counting run for the inverse run, counting the operating time of the heat
 * exchanger fans. It adds two conditions, a daily time window and the absence of a deviation
 * alarm; a change of either, or of the feature switch, makes the base class recompute both
 * requests.
 */
#include "regl/motor/InverseRunCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/TimeParam.h"
#include "regl/monitor/DeviationCore.h"
#include "regl/unit/ClockMonitor.h"
#include "util/Logging.h"

namespace Regl {

using Data::Tree::ParamClass;

InverseRunCore::InverseRunCore(std::shared_ptr<Data::Tree::Node> node)
    : CountingRunCore(node, Counted::OperatingTime,
        Classes { ParamClass::InverseRunInterval, ParamClass::InverseRunDuration,
            Data::Tree::NodeClass::StartInverseRun, ParamClass::InverseRunOn, ParamClass::InverseRunActive,
            ParamClass::InverseRunIntervalRemaining },
        node ? node->getNode(Data::Tree::Paths::heatExchangerFans()) : nullptr, logCategoryReglInverseRun)
    , m_clockMonitor(std::make_unique<ClockMonitor>(featureOn(),
          Data::Tree::dataPointOf<Data::Tree::TimeParam>(node, ParamClass::InverseRunStartTime),
          Data::Tree::dataPointOf<Data::Tree::TimeParam>(node, ParamClass::InverseRunStopTime), true))
    , m_deviationCore(std::make_unique<DeviationCore>(node))
{
    // Connected only now that both monitors exist, since each of these slots ends in
    // ownConditionsHold, which reads them.
    connectInputs([this] { onInverseRunOnChanged(); });
    keep(connect(m_deviationCore.get(), &DeviationCore::alarmActiveChanged, this,
        &InverseRunCore::onDeviationCoreAlarmActiveChanged));
    keep(connect(m_clockMonitor.get(), &ClockMonitor::insideIntervalChanged, this,
        &InverseRunCore::onInsideIntervalChanged));
    startChart();
}

InverseRunCore::~InverseRunCore()
{
    // Needed here, because the base destructor runs only after both monitors are destroyed.
    disconnectInputs();
}

void InverseRunCore::onInverseRunOnChanged()
{
    updateRequests();
}

void InverseRunCore::onDeviationCoreAlarmActiveChanged()
{
    updateRequests();
}

void InverseRunCore::onInsideIntervalChanged(bool /*inside*/)
{
    updateRequests();
}

bool InverseRunCore::ownConditionsHold() const
{
    // When either fails, a run gets its stop request before the duration is over, unless the start
    // contact holds it.
    return m_clockMonitor->isInsideInterval() && !m_deviationCore->alarmActive();
}

} // namespace Regl
