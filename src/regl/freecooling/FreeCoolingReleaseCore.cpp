/*
 * Publishes the state of a release switch on the coil's node through a link; after construction
 * the two members do all the work. The link takes its source from the switch's own node, so the
 * switch must be declared, and thereby built, before it.
 */
#include "regl/freecooling/FreeCoolingReleaseCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"

namespace Regl {

FreeCoolingReleaseCore::FreeCoolingReleaseCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_releaseSwitch(Data::Tree::childOf(node, Data::Tree::NodeClass::SwitchFreeCoolingRelease),
          Data::Tree::ParamClass::DigitalInputSrc, true, false)
    , m_releaseLink(Data::Tree::dataPointOf<const Data::Tree::BoolProcessData>(m_releaseSwitch.node(),
                        Data::Tree::ParamClass::SignalActive),
          Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, Data::Tree::ParamClass::FreeCoolingReleaseActive))
{
    m_releaseLink.connect();
}

// The link goes first and empties the release; the switch after it.
FreeCoolingReleaseCore::~FreeCoolingReleaseCore() = default;

} // namespace Regl
