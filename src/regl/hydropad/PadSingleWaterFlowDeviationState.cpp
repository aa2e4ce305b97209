#include "regl/hydropad/PadSingleWaterFlowDeviationState.h"

#include "data/evt/BasicEventMonitor.h"
#include "data/evt/EventClass.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hydropad/PadWaterFlowDeviationCore.h"

namespace Regl::Hydropad {

using Data::Tree::dataPointOf;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

PadSingleWaterFlowDeviationState::PadSingleWaterFlowDeviationState(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *eventManager)
    : PadWaterFlowDeviationState(node)
    , m_core(std::make_unique<PadWaterFlowDeviationCore>(node,
          dataPointOf<Float64ProcessData>(node, Paths::heatExchangerPadWaterMeter(), ParamClass::PadCurWaterFlowPv),
          dataPointOf<Float64ProcessData>(node, Paths::hydroPadRegulationPadWaterFlowSp(),
              ParamClass::PadCurWaterFlowSp)))
    , m_eventMonitor(std::make_unique<Data::Evt::BasicEventMonitor>(eventManager,
          Data::Evt::EventClass::PadWaterFlowDeviationHigh))
{
    connect(m_core.get(), &PadWaterFlowDeviationCore::warnActiveChanged, this,
        &PadSingleWaterFlowDeviationState::updatePadWaterFlowDeviationHighEvent);
    updatePadWaterFlowDeviationHighEvent();
}

PadSingleWaterFlowDeviationState::~PadSingleWaterFlowDeviationState()
{
    m_eventMonitor.reset();
    m_core.reset();
}

void PadSingleWaterFlowDeviationState::updatePadWaterFlowDeviationHighEvent()
{
    m_eventMonitor->setEventActive(m_core->warnActive().value_or(false));
}

} // namespace Regl::Hydropad
