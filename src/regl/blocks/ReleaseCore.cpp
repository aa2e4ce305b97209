#include "regl/blocks/ReleaseCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"

namespace Regl {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

} // namespace

ReleaseCore::ReleaseCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    // Default true: without a release signal the coil runs.
    , m_releaseSwitch(Data::Tree::childOf(node, NodeClass::SwitchRelease), ParamClass::DigitalInputSrc, true, false)
    , m_releaseActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::ReleaseActive))
{
    onSignalActiveChanged();
    connect(&m_releaseSwitch, &SwitchCore::signalActiveChanged, this, &ReleaseCore::onSignalActiveChanged);
}

ReleaseCore::~ReleaseCore() = default;

bool ReleaseCore::releaseActive() const
{
    const auto content = m_releaseActive ? m_releaseActive->content() : std::nullopt;
    return content.value_or(true);
}

void ReleaseCore::onSignalActiveChanged()
{
    // Without its data point the core counts as released and writes nothing.
    if (m_releaseActive)
        m_releaseActive->setContent(m_releaseSwitch.signalActive());
    emit releaseActiveChanged(releaseActive());
}

} // namespace Regl
