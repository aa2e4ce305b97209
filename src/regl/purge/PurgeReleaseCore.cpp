/*
 * Feeds a release flag from a switch input through a data point link; once connected, no code here
 * takes part in passing changes on.
 */
#include "regl/purge/PurgeReleaseCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/blocks/SwitchCore.h"

namespace Regl::Purge {

using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;

// The link's source lies on the switch's own node, so m_switch must be declared, and thereby
// built, before m_releaseLink.
PurgeReleaseCore::PurgeReleaseCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_switch(std::make_unique<SwitchCore>(Data::Tree::childOf(node, Data::Tree::NodeClass::SwitchPurgeRelease),
          ParamClass::DigitalInputSrc, true, false))
    , m_releaseLink(Data::Tree::dataPointOf<BoolProcessData>(m_switch->node(), ParamClass::SignalActive),
          Data::Tree::dataPointOf<BoolProcessData>(node, ParamClass::PurgeReleaseActive))
{
    m_releaseLink.connect();
}

// The link goes first and empties the release; the switch after it.
PurgeReleaseCore::~PurgeReleaseCore() = default;

} // namespace Regl::Purge
