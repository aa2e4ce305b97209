#include "regl/blocks/FanLockCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"

namespace Regl {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

} // namespace

FanLockCore::FanLockCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_fanLockActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::FanLockActive))
    , m_fanLockSwitch(Data::Tree::childOf(node, NodeClass::SwitchFanLock), ParamClass::FanLockSignalSrc, false, false)
{
    // The start value reaches no receiver yet: no signal for it.
    publish(m_fanLockSwitch.signalActive());
    connect(&m_fanLockSwitch, &SwitchCore::signalActiveChanged, this, &FanLockCore::onFanLockSignalActiveChanged);
}

FanLockCore::~FanLockCore() = default;

bool FanLockCore::fanLockActive() const
{
    // Without its data point the lock still follows the signal: a lock is never ignored.
    if (!m_fanLockActive)
        return m_fanLockSwitch.signalActive();
    return m_fanLockActive->content().value_or(false);
}

void FanLockCore::onFanLockSignalActiveChanged(bool active)
{
    publish(active);
    emit fanLockActiveChanged(active);
}

void FanLockCore::publish(bool active)
{
    if (m_fanLockActive)
        m_fanLockActive->setContent(active);
}

} // namespace Regl
