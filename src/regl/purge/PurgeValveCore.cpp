/*
 * Takes the valve command through one setter and lets a link carry it on to the signal node, so
 * callers write only the command data point.
 */
#include "regl/purge/PurgeValveCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"

namespace Regl::Purge {

using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;

// m_signalLink takes m_purgeValveOpen as its source, so that member has to be declared first.
PurgeValveCore::PurgeValveCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_purgeValveOpen(Data::Tree::dataPointOf<BoolProcessData>(node, ParamClass::PurgeValveOpen))
    , m_signalLink(m_purgeValveOpen,
          Data::Tree::dataPointOf<BoolProcessData>(Data::Tree::childOf(node, Data::Tree::NodeClass::PurgeValveOpen),
              ParamClass::DigitalSignalValue))
{
    m_signalLink.connect();
}

PurgeValveCore::~PurgeValveCore() = default;

void PurgeValveCore::setPurgeValveOpen(std::optional<bool> open)
{
    // An empty command is stored as empty, not turned into false.
    if (m_purgeValveOpen)
        m_purgeValveOpen->setContent(open);
}

} // namespace Regl::Purge
