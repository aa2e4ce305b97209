#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/flow/FlowControlCoreFactory.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Data {
class DataStore;
}
namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolProcessData;
class Int64Param;
} // namespace Data::Tree

namespace Regl {

// The hydraulics of the coils: per coil the heat-recovery diagnosis and operation, the bypass
// valve, two circulation pumps, free cooling and the free-cooling valve's emergency operation,
// and the unit's free-cooling operation message. All are rebuilt with the coil count and stepped
// with motor management, and at once when manual mode or start-up changes, so the valves take
// their positions without waiting. It publishes a pump warning and a valve-emergency message for
// the whole unit.
class FlowControl : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit FlowControl(Data::DataStore *dataStore, FlowControlCoreFactory factory = FlowControlCoreFactory::real());
    ~FlowControl() override;

    void process() override;
    void rebuildCores();
    // Any valve's emergency alarm, over every valve emergency node of the tree.
    void updateOneValveEmcyAlarmActive();

    // Manual mode while ManualModeActive holds true.
    bool manualModeActive() const;
    // Start-up while StartupReallyDone holds false; an unknown state is no start-up.
    bool startupActive() const;
    Data::Evt::EventManager *eventManager() const;

signals:
    void startupChanged(bool startup);
    void autoModeChanged(bool autoMode);
    void manualModeChanged(bool manualMode);

public slots:
    void onCoilCountChanged();

private:
    // The coil count the path catalogue can serve: none for an empty or negative count, at most
    // the catalogue's coils.
    int servedCoilCount() const;
    void buildCoil(int coil);
    bool anyPumpAlarm() const;
    bool anyValveEmcyAlarm() const;

    Data::DataStore *m_dataStore;
    FlowControlCoreFactory m_factory;
    std::shared_ptr<Data::Tree::BoolProcessData> m_manualModeActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_startupReallyDone;
    std::shared_ptr<Data::Tree::Int64Param> m_coilCount;
    std::shared_ptr<Data::Tree::BoolProcessData> m_oneCirculationPumpWarningActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_oneValveEmcyAlarmActive;
    std::vector<std::unique_ptr<HrcOperationCore>> m_hrcOperationCores;
    std::vector<std::unique_ptr<BypassValveCore>> m_bypassValveCores;
    std::vector<std::unique_ptr<HrcDiagnosisCore>> m_hrcDiagnosisCores;
    std::vector<std::unique_ptr<CirculationPumpCore>> m_circulationPumpCores;
    std::vector<std::unique_ptr<FreeCoolingCore>> m_freeCoolingCores;
    std::vector<std::unique_ptr<FreeCoolingValveEmcyCore>> m_freeCoolingValveEmcyCores;
    std::unique_ptr<FreeCoolingOperationActiveCore> m_operationActiveCore;
};

} // namespace Regl
