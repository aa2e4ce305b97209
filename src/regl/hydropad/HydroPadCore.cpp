#include "regl/hydropad/HydroPadCore.h"

#include "data/tree/ChildNode.h"
#include "data/tree/Node.h"
#include "regl/hydropad/PadDiagnosis.h"

namespace Regl::Hydropad {

HydroPadCore::HydroPadCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    Data::SqliteConnection *eternalLogConnection)
    : TreeProcessor(node)
    , m_padDiagnosis(std::make_unique<PadDiagnosis>(
          Data::Tree::childOf(Data::Tree::childOf(node, Data::Tree::NodeClass::Features), Data::Tree::NodeClass::Diagnosis),
          eventManager, eternalLogConnection))
{
}

HydroPadCore::~HydroPadCore() = default;

void HydroPadCore::writeBackPadServiceIntervals()
{
    m_padDiagnosis->padServiceIntervalManager()->writeBackAll();
}

} // namespace Regl::Hydropad
