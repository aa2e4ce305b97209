/*
 * Scales the analog input with a sensor and hands its percent value through a hysteresis filter to
 * the master valve value. The link's update() judges a source value and stores the result, and
 * convert() merely returns it, so convert() relies on update() having run for the same value.
 */
#include "regl/freecooling/FreeCoolingAnalogMasterSlaveSrc.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "env/sen/FreeCoolingValveCvSignal.h"
#include "regl/blocks/UnitValues.h"

namespace Regl {

FreeCoolingAnalogMasterSlaveSrc::FreeCoolingAnalogMasterSlaveSrc(std::shared_ptr<Data::Tree::Node> node)
    : FreeCoolingSlaveSrc(node)
{
    const auto signalNode = Data::Tree::childOf(node, Data::Tree::NodeClass::FreeCoolingValveCvSignal);
    if (signalNode) {
        // The sensor computes its output before the link is connected, so the link starts from a
        // current reading.
        m_signal = std::make_unique<Env::Sen::FreeCoolingValveCvSignal>(signalNode);
        m_signal->updateOutputValue();
    }
    m_filteredLink
        = std::make_unique<FilteredValveCvLink>(Data::Tree::dataPointOf<const Data::Tree::Float64ProcessData>(
                                                    signalNode, Data::Tree::ParamClass::AnalogMasterFreeCoolingValveCv),
            masterValveCv());
    m_filteredLink->connect();
}

// The link goes first and empties the master value; the sensor after it.
FreeCoolingAnalogMasterSlaveSrc::~FreeCoolingAnalogMasterSlaveSrc() = default;

void FreeCoolingAnalogMasterSlaveSrc::FilteredValveCvLink::update(const Data::Tree::Float64ProcessData &source)
{
    const auto value = percentValue(&source);
    if (!value) {
        m_switchedOn = true;
        m_filteredValue.reset();
        return;
    }
    // Starting switched off, the readings 0.8, 1.0, 0.8 and 0.6 pass as 0, 1.0, 0.8 and 0.
    m_switchedOn = *value >= (m_switchedOn ? SwitchOffThreshold : SwitchOnThreshold);
    m_filteredValue = m_switchedOn ? *value : ValueBelowThreshold;
}

std::optional<double> FreeCoolingAnalogMasterSlaveSrc::FilteredValveCvLink::convert(
    const Data::Tree::Float64ProcessData &)
{
    return m_filteredValue;
}

} // namespace Regl
