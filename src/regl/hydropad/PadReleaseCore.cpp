#include "regl/hydropad/PadReleaseCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"

namespace Regl::Hydropad {

PadReleaseCore::PadReleaseCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_switch(Data::Tree::childOf(node, Data::Tree::NodeClass::SwitchPadRelease),
          Data::Tree::ParamClass::DigitalInputSrc, true, false)
    , m_link(Data::Tree::dataPointOf<const Data::Tree::BoolProcessData>(m_switch.node(),
                 Data::Tree::ParamClass::SignalActive),
          Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, Data::Tree::ParamClass::PadReleaseActive))
{
    m_link.connect();
}

// The link goes first and empties the output; the switch after it.
PadReleaseCore::~PadReleaseCore() = default;

} // namespace Regl::Hydropad
