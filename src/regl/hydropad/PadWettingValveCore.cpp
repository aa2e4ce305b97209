/*
 * Caps a requested valve position at a configured maximum and writes it in percent to the control
 * value.
 */
#include "regl/hydropad/PadWettingValveCore.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/UnitValues.h"

#include <algorithm>

namespace Regl::Hydropad {

using Data::Tree::ParamClass;

PadWettingValveCore::PadWettingValveCore(std::shared_ptr<Data::Tree::Node> valveNode,
    std::shared_ptr<Data::Tree::Float64Param> maximumControlValue)
    : TreeProcessor(valveNode)
    , m_maximumControlValue(std::move(maximumControlValue))
    , m_controlValue(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(valveNode, ParamClass::PadWettingValveCv))
    , m_analogSignal(valveNode, ParamClass::PadWettingValveCv, Data::Tree::NodeClass::PadWettingValveCv)
{
    // Clears a position still held by the data point, so none stands before the first request.
    setValveCv(std::nullopt);
}

PadWettingValveCore::~PadWettingValveCore() = default;

void PadWettingValveCore::setValveCv(std::optional<double> position)
{
    if (position) {
        // With a maximum of 80, a request of 95 becomes 80 and one of 60 stays. An empty request
        // skips the cap and empties the output.
        if (const auto maximum = percentValue(m_maximumControlValue.get()))
            position = std::min(*position, *maximum);
    }
    setMetricValue(m_controlValue.get(), position, Env::Sen::QuantityUnits::percent());
}

} // namespace Regl::Hydropad
