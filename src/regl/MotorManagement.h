#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Regl {

class AnalogFanDrive;
class FeatureManager;

namespace Purge {
class PurgeMonitor;
}

// The unit's motor-side regulation on Server/MotorManagement, alive while its feature is active.
// It takes the server's shared services from the feature manager while it builds its parts.
// So far it holds the analogue fan drive's alarm inputs and the purge monitor; the fan control of
// the operating modes, the circulation pumps and the predictive maintenance come with the full
// block, which overrides the remaining saving and reset operations below. Until then they have
// nothing to save.
class MotorManagement : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    MotorManagement(std::shared_ptr<Data::Tree::Node> node, FeatureManager *featureManager);
    ~MotorManagement() override;

    FeatureManager *featureManager() const { return m_featureManager; }
    Purge::PurgeMonitor *purgeMonitor() const { return m_purgeMonitor.get(); }

    // The operating data saved when a software update starts installing.
    virtual void storePredictiveMaintenance();
    virtual void writeBackPurgeWaterConsumption();
    virtual void storePumpData();
    // Indices outside the circulation pumps are refused there.
    virtual void resetTwinPumpData(int coilIdx);
    virtual void resetPumpHeadData(int coilIdx, int pumpHeadIdx);

private:
    FeatureManager *m_featureManager;
    std::unique_ptr<AnalogFanDrive> m_analogFanDrive;
    std::unique_ptr<Purge::PurgeMonitor> m_purgeMonitor;
};

} // namespace Regl
