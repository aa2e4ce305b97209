#pragma once

#include "regl/motor/CountingRunCore.h"

#include <memory>

namespace Regl {

// Whether the fans of one fan group are due for a maintenance run after standing still, and when
// that run is over. It counts the group's uninterrupted standstill; the run is enabled while
// MaintenanceRunOn is on and the motor alarm summary is off. The fan group core owns it and
// drives the fans.
class MaintenanceRunCore : public CountingRunCore
{
    Q_OBJECT

public:
    // node: the group's ForFanGroup node below MaintenanceRun; its sub-index is the group. Empty,
    // with a warning, for a group outside the path catalogue.
    static std::unique_ptr<MaintenanceRunCore> create(std::shared_ptr<Data::Tree::Node> node);
    // Writes nothing.
    ~MaintenanceRunCore() override;

public slots:
    void onMaintenanceRunOnChanged();

private:
    explicit MaintenanceRunCore(std::shared_ptr<Data::Tree::Node> node);
};

} // namespace Regl
