/*
 * Builds the analogue fan drive and the purge monitor on nodes looked up from the tree's root, and
 * passes the saving of the purge water consumption on to the monitor. The other saving and reset
 * operations have empty bodies.
 */
#include "regl/MotorManagement.h"

#include "data/DataStore.h"
#include "data/tree/Node.h"
#include "data/tree/Paths.h"
#include "regl/AnalogFanDrive.h"
#include "regl/FeatureManager.h"
#include "regl/purge/PurgeMonitor.h"

namespace Regl {

MotorManagement::MotorManagement(std::shared_ptr<Data::Tree::Node> node, FeatureManager *featureManager)
    : TreeProcessor(node)
    , m_featureManager(featureManager)
{
    Data::DataStore *dataStore = featureManager ? featureManager->dataStore() : nullptr;
    const auto root = node ? node->rootNode() : nullptr;
    // Both parts are built even without a node or a feature manager and then receive null
    // pointers, so writeBackPurgeWaterConsumption() can use the monitor without a check.
    m_analogFanDrive = std::make_unique<AnalogFanDrive>(
        root ? root->getNode(Data::Tree::Paths::motorManagementFeaturesAnalogFanDrive()) : nullptr,
        dataStore ? dataStore->eventManager() : nullptr);
    m_purgeMonitor = std::make_unique<Purge::PurgeMonitor>(root ? root->getNode(Data::Tree::Paths::automaticPurge()) : nullptr,
        dataStore ? dataStore->eventManager() : nullptr, dataStore ? &dataStore->eternalLogConnection() : nullptr);
}

// Defined here, where both part classes are complete: the header only declares them, and a
// unique_ptr cannot delete an incomplete type.
MotorManagement::~MotorManagement() = default;

void MotorManagement::storePredictiveMaintenance() {}

void MotorManagement::writeBackPurgeWaterConsumption()
{
    m_purgeMonitor->writeBackWaterConsumption();
}

void MotorManagement::storePumpData() {}

void MotorManagement::resetTwinPumpData(int) {}

void MotorManagement::resetPumpHeadData(int, int) {}

} // namespace Regl
