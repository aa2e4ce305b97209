/*
 * Keeps a list of setpoints as long as the count parameter says and links the chosen one's value
 * to the output. A new count rebuilds the list and then selects again; a switch change only
 * selects again. The choice is always worked out from the present switch states, with no memory of
 * the previous one.
 */
#include "regl/setpoint/SetpointSelector.h"

#include "data/enum/MediumDimension.h"
#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/setpoint/Setpoint.h"

#include <algorithm>

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;

// Has to split the media as SetpointFactory does, so that the output matches the quantity of the
// setpoints.
ParamClass::Id outputClassId(int mediumDimension)
{
    return mediumDimension == Data::Enum::MediumDimension::Pressure ? ParamClass::NoOffsetPressSp
                                                                    : ParamClass::NoOffsetTempSp;
}

} // namespace

SetpointSelector::SetpointSelector(std::shared_ptr<Data::Tree::Node> node, int mediumDimension, int operatingMode)
    : TreeProcessor(node)
    , m_factory(node, mediumDimension, operatingMode)
    , m_setpointCount(dataPointOf<Data::Tree::Int64Param>(node, ParamClass::SetpointCount))
    , m_output(dataPointOf<Float64ProcessData>(node, outputClassId(mediumDimension)))
{
    createSetpoints();
    if (m_setpointCount) {
        connect(m_setpointCount.get(), &Data::Tree::Int64Param::contentChanged, this,
            &SetpointSelector::onSetpointCountChanged);
    }
    // Needs the finished list, so it follows createSetpoints().
    selectSetpoint();
}

SetpointSelector::~SetpointSelector()
{
    deleteSetpoints();
}

void SetpointSelector::onSetpointCountChanged()
{
    createSetpoints();
    selectSetpoint();
}

void SetpointSelector::onSwitchSignalActiveChanged()
{
    selectSetpoint();
}

int SetpointSelector::setpointCount() const
{
    // A missing parameter or an empty content also ends up as 0, which leaves the list empty and
    // the output without a link.
    const auto content = m_setpointCount ? m_setpointCount->content() : std::nullopt;
    // A negative count, which the schema's limits keep out, counts as none.
    return int(std::max(content.value_or(0LL), 0LL));
}

void SetpointSelector::deleteSetpoints()
{
    // In list order; each leaves its value empty.
    for (auto &setpoint : m_setpoints)
        setpoint.reset();
    m_setpoints.clear();
}

void SetpointSelector::createSetpoints()
{
    // Rebuilt whole: no setpoint survives a change of the count.
    deleteSetpoints();
    const int count = setpointCount();
    for (int i = 0; i < count; ++i) {
        m_setpoints.push_back(m_factory.createSetpoint(i));
        // Connected anew for each setpoint, as the connections of the deleted ones ended with
        // them.
        connect(m_setpoints.back().get(), &Setpoint::switchSignalActiveChanged, this,
            &SetpointSelector::onSwitchSignalActiveChanged);
    }
}

std::shared_ptr<const Float64ProcessData> SetpointSelector::activeSetpointDataPoint() const
{
    if (m_setpoints.empty())
        return nullptr;
    // The lowest index wins when several switches are active: with three setpoints and switches 1
    // and 2 on, setpoint 1 is taken. With none on, the front one serves as default, which is why
    // it can do without a switch.
    const auto active = std::find_if(m_setpoints.begin(), m_setpoints.end(),
        [](const auto &setpoint) { return setpoint->switchSignalActive(); });
    return (active != m_setpoints.end() ? *active : m_setpoints.front())->setpointDataPoint();
}

void SetpointSelector::selectSetpoint()
{
    const auto chosen = activeSetpointDataPoint();
    // Reached with an empty list, and also when the chosen setpoint's node holds no value data
    // point.
    if (!chosen) {
        m_outputLink.reset();
        return;
    }
    // The new link empties the output, and so does the old one as it goes.
    m_outputLink = std::make_unique<OutputLink>(chosen, m_output);
    // Must come after the assignment, which destroys the old link: connected any earlier, the new
    // value would be wiped when the old link empties the output.
    m_outputLink->connect();
}

} // namespace Regl
