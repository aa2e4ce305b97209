#include "regl/hydropad/PadSplitWaterFlowDeviationState.h"

#include "data/evt/EventClass.h"
#include "data/evt/PadWaterFlowSectionEventMonitor.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hydropad/PadWaterFlowDeviationCore.h"

namespace Regl::Hydropad {

using Data::Tree::dataPointOf;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

PadSplitWaterFlowDeviationState::PadSplitWaterFlowDeviationState(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *eventManager)
    : PadWaterFlowDeviationState(node)
    , m_padWarnActive(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::PadWaterFlowDeviationWarnActive))
{
    for (int i = 0; i < waterSectionCount; ++i) {
        m_cores.push_back(std::make_unique<PadWaterFlowDeviationCore>(node
                ? node->getNode(Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterFlowDeviation(i))
                : nullptr,
            dataPointOf<Float64ProcessData>(node,
                Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterMeter(i),
                ParamClass::PadCurWaterFlowPv),
            dataPointOf<Float64ProcessData>(node,
                Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterFlowSp(i),
                ParamClass::PadCurWaterFlowSp)));
        connect(m_cores.back().get(), &PadWaterFlowDeviationCore::warnActiveChanged, this,
            &PadSplitWaterFlowDeviationState::updatePadWaterFlowDeviationWarnActive);
    }
    updatePadWaterFlowDeviationWarnActive();
    // Connected after the pads' flag, so that a section's change reaches the flag first.
    for (int i = 0; i < waterSectionCount; ++i) {
        m_eventMonitors.push_back(std::make_unique<Data::Evt::PadWaterFlowSectionEventMonitor>(eventManager,
            Data::Evt::EventClass::PadWaterFlowSectionDeviationHigh, i));
        connect(m_cores[i].get(), &PadWaterFlowDeviationCore::warnActiveChanged, this,
            [this, i] { updatePadWaterFlowSectionDeviationHighEvent(i); });
        updatePadWaterFlowSectionDeviationHighEvent(i);
    }
}

PadSplitWaterFlowDeviationState::~PadSplitWaterFlowDeviationState()
{
    if (m_padWarnActive)
        m_padWarnActive->setContent(std::nullopt);
    m_eventMonitors.clear();
    m_cores.clear();
}

void PadSplitWaterFlowDeviationState::updatePadWaterFlowDeviationWarnActive()
{
    if (!m_padWarnActive)
        return;
    bool any = false;
    for (const auto &core : m_cores)
        any = any || core->warnActive().value_or(false);
    m_padWarnActive->setContent(any);
}

void PadSplitWaterFlowDeviationState::updatePadWaterFlowSectionDeviationHighEvent(int sectionIndex)
{
    m_eventMonitors[sectionIndex]->setEventActive(m_cores[sectionIndex]->warnActive().value_or(false));
}

} // namespace Regl::Hydropad
