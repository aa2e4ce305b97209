/*
 * Owns the metering state for the current split wetting setting and swaps it when the setting
 * changes. The total is not passed from state to state directly; it travels through the service
 * interval manager, so two states must not exist at the same time.
 */
#include "heatx/PadWaterMeter.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "heatx/PadSingleWaterMeterState.h"
#include "heatx/PadSplitWaterMeterState.h"

namespace HeatX {

// createState reads the node, the manager and the setting, so those are initialised before
// m_state. The connection comes last, once there is a state to replace.
PadWaterMeter::PadWaterMeter(std::shared_ptr<Data::Tree::Node> node, Data::Hydropad::PadServiceIntervalManager *manager)
    : TreeProcessor(node)
    , m_manager(manager)
    , m_padSplitWettingOn(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node,
          Data::Tree::Paths::hydroPadFeaturesPadSplitWetting(), Data::Tree::ParamClass::PadSplitWettingOn))
    , m_state(createState())
    , m_padSplitWettingOnConnection(m_padSplitWettingOn
              ? connect(m_padSplitWettingOn.get(), &Data::Tree::BoolParam::contentChanged, this,
                  &PadWaterMeter::onPadSplitWettingOnChanged)
              : QMetaObject::Connection())
{
}

PadWaterMeter::~PadWaterMeter()
{
    // Disconnected first, so that a change of the setting during teardown cannot build a new
    // state.
    m_padSplitWettingOnConnection.disconnect();
    m_state.reset();
}

void PadWaterMeter::onPadSplitWettingOnChanged()
{
    // Deleted first: its final total must reach the manager before the new state reads it.
    m_state.reset();
    m_state = createState();
}

std::unique_ptr<PadWaterMeterState> PadWaterMeter::createState() const
{
    const auto split = m_padSplitWettingOn ? m_padSplitWettingOn->content() : std::nullopt;
    if (split.value_or(false))
        return std::make_unique<PadSplitWaterMeterState>(node(), m_manager);
    return std::make_unique<PadSingleWaterMeterState>(node(), m_manager);
}

} // namespace HeatX
