#include "regl/freecooling/FreeCoolingFanLockCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "regl/blocks/UnitValues.h"
#include "regl/freecooling/FreeCoolingCore.h"

namespace Regl {

using Data::Tree::BoolProcessData;
using Data::Tree::dataPointOf;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

FreeCoolingFanLockCore::FreeCoolingFanLockCore(std::shared_ptr<Data::Tree::Node> node, FreeCoolingCore *core)
    : TreeProcessor(node)
    , m_valveCvMax(dataPointOf<Data::Tree::Float64Param>(node, ParamClass::FreeCoolingFanLockCondiValveCvMax))
    , m_fanLockActive(dataPointOf<BoolProcessData>(node, ParamClass::FreeCoolingFanLockActive))
    , m_fanLockLink(m_fanLockActive,
          dataPointOf<BoolProcessData>(Data::Tree::childOf(node, NodeClass::FreeCoolingFanLockActive),
              ParamClass::DigitalSignalValue))
    , m_freeCoolingCore(core)
{
    m_fanLockLink.connect();
}

// The lock is emptied while the link still follows it; the link then empties its mirror.
FreeCoolingFanLockCore::~FreeCoolingFanLockCore()
{
    if (m_fanLockActive)
        m_fanLockActive->setContent(std::nullopt);
}

void FreeCoolingFanLockCore::process()
{
    if (m_fanLockActive)
        m_fanLockActive->setContent(fanLockCondition());
}

// A missing maximum locks nothing: the fans stay free unless a limit says otherwise. Nor does a
// valve that stands shut because free cooling waits or may not run (the ambient too warm): only
// free cooling that runs manages without the fans.
bool FreeCoolingFanLockCore::fanLockCondition() const
{
    const auto *core = m_freeCoolingCore;
    if (core->startupActive() || core->manualModeActive() || !core->freeCoolingOn() || !core->isRunning())
        return false;
    const auto valveCv = core->freeCoolingValveCv();
    const auto valveCvMax = percentValue(m_valveCvMax.get());
    return valveCv && valveCvMax && valveCv->value() < *valveCvMax;
}

} // namespace Regl
