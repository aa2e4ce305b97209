#include "regl/feature/FeatureBlockFactory.h"

#include "data/tree/node/Node.h"
#include "regl/hydropad/HydroPadCore.h"
#include "regl/motor/MotorManagement.h"

namespace Regl {

FeatureBlockFactory::~FeatureBlockFactory() = default;

std::unique_ptr<MotorManagement> FeatureBlockFactory::createMotorManagement(std::shared_ptr<Data::Tree::Node> node,
    FeatureManager *featureManager)
{
    return std::make_unique<MotorManagement>(std::move(node), featureManager);
}

std::unique_ptr<Hydropad::HydroPadCore> FeatureBlockFactory::createHydroPadCore(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *eventManager, Data::SqliteConnection *eternalLogConnection)
{
    return std::make_unique<Hydropad::HydroPadCore>(std::move(node), eventManager, eternalLogConnection);
}

} // namespace Regl
