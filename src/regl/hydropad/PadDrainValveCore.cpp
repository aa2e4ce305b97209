/*
 * Stores the drain-valve command in one data point; a link takes it from there to the signal value
 * of a child node.
 */
#include "regl/hydropad/PadDrainValveCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"

namespace Regl::Hydropad {

using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;

PadDrainValveCore::PadDrainValveCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_drainValveClose(Data::Tree::dataPointOf<BoolProcessData>(node, ParamClass::PadDrainValveClose))
    , m_outputLink(Data::Tree::dataPointOf<const BoolProcessData>(node, ParamClass::PadDrainValveClose),
          Data::Tree::dataPointOf<BoolProcessData>(Data::Tree::childOf(node, Data::Tree::NodeClass::PadDrainValveClose),
              ParamClass::DigitalSignalValue))
{
    // The link's source is the same data point that the setter writes, so the setter need not
    // address the output itself.
    m_outputLink.connect();
}

PadDrainValveCore::~PadDrainValveCore() = default;

void PadDrainValveCore::setPadDrainValveClose(std::optional<bool> close)
{
    // An empty command replaces the previous one rather than keeping it.
    if (m_drainValveClose)
        m_drainValveClose->setContent(close);
}

} // namespace Regl::Hydropad
