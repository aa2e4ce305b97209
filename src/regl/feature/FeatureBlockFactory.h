#pragma once

#include <memory>

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class Node;
}
namespace Regl::Hydropad {
class HydroPadCore;
}

namespace Regl {

class FeatureManager;
class MotorManagement;

// Builds the blocks of the unit's optional features for the feature manager; a test hands in its
// own blocks here. A block constructor may throw: the feature manager catches it.
class FeatureBlockFactory
{
public:
    virtual ~FeatureBlockFactory();

    virtual std::unique_ptr<MotorManagement> createMotorManagement(std::shared_ptr<Data::Tree::Node> node,
        FeatureManager *featureManager);
    virtual std::unique_ptr<Hydropad::HydroPadCore> createHydroPadCore(std::shared_ptr<Data::Tree::Node> node,
        Data::Evt::EventManager *eventManager, Data::SqliteConnection *eternalLogConnection);
};

} // namespace Regl
