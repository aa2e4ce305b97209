#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace Data::Health {
class PredictiveMaintenance;
}
namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumParam;
class Float64Param;
class Float64ProcessData;
class Int64Param;
class Int64ProcessData;
class Node;
} // namespace Data::Tree
namespace Env::Act::Fan {
class FanDriveManager;
}
namespace HeatX::Monitor {
class MonitorManager;
}
namespace Net::Canbus::Canopen {
class DawSpray;
}

namespace Regl {

class AnalogFanDrive;
class CirculationPumpMonitorCore;
class CoilCore;
class FanGroupCore;
class FeatureManager;
class FlowControl;
class InverseRunCore;
class ManualModeCore;
class MotorDiagnosis;
class MotorManagementSc;
class NightSetbackCore;
class ReglModeCore;
class SlcmmCore;
class SubcoolerCore;

namespace Purge {
class PurgeMonitor;
}

// The fan side of the unit on Server/MotorManagement, alive while its feature is active. Its chart
// holds the operating mode (start-up, then regulation, inverse run, SLCMM or manual mode); every
// step hands each fan group the control value and rotation direction of that mode and publishes
// the takeover value for the whole fan system (OutputFanSystemCv). It owns the mode cores, one
// coil core per coil, the fan groups formed from the coils' fan rows, and the motor-side parts:
// fan drives, flow control, monitors, the spray-water device, predictive maintenance, the purge
// monitor and the circulation-pump monitor.
class MotorManagement : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Percent.
    static constexpr double idleFanCv = 0.0;
    static constexpr double startupFanCv = 0.0;
    static constexpr double defaultManualModeFanCv = 0.0;
    static constexpr double defaultInverseRunFanCv = 100.0;
    static constexpr double defaultSlcmmFanCv = 0.0;

    // node: Server/MotorManagement. The feature manager hands on the server's services; a part
    // whose service is missing (a test's) is left out. Coils and fan groups exist on return; the
    // chart starts from the event loop.
    MotorManagement(std::shared_ptr<Data::Tree::Node> node, FeatureManager *featureManager);
    // Empties OutputFanSystemCv; the fan groups go before the coil cores they refer to.
    ~MotorManagement() override;

    void process() override;
    void updateEvents();
    void updateInverseRunEvents();

    FeatureManager *featureManager() const { return m_featureManager; }
    Env::Act::Fan::FanDriveManager *fanDriveManager() const { return m_fanDriveManager.get(); }
    Data::Health::PredictiveMaintenance *predictiveMaintenance() const { return m_predictiveMaintenance.get(); }
    Purge::PurgeMonitor *purgeMonitor() const { return m_purgeMonitor.get(); }
    CirculationPumpMonitorCore *circulationPumpMonitorCore() const { return m_circulationPumpMonitorCore.get(); }
    MotorManagementSc *chart() const { return m_chart.get(); }
    const std::vector<std::unique_ptr<CoilCore>> &coils() const { return m_coils; }
    // Fan group g at index g; an entry is null only for a group the catalogue cannot hold.
    const std::vector<std::unique_ptr<FanGroupCore>> &fanGroups() const { return m_fanGroups; }

    // The operating data saved when a software update starts installing.
    virtual void storePredictiveMaintenance();
    virtual void writeBackPurgeWaterConsumption();
    virtual void storePumpData();
    // Indices outside the circulation pumps are refused there. True when the data were reset.
    virtual bool resetTwinPumpData(int coilIdx);
    virtual bool resetPumpHeadData(int coilIdx, int pumpHeadIdx);
    bool isCirculationPumpMonitorOn(int coilIdx) const;

    void buildCoils();
    void buildFanGroups();

signals:
    void startupChanged(bool active);
    void autoModeChanged(bool active);
    void manualModeChanged(bool active);

public slots:
    void onDefrostChanged(bool active);
    void onInverseRunChanged(bool active);
    void onManualModeChanged(bool active);
    void onRegulationChanged(bool active);
    void onSlcmmChanged(bool active);
    void onStartupChanged(bool active);
    void onManualFanCvChanged();
    void onManualFanInverseChanged();
    void onNightSetbackActiveChanged();
    void onNightSetbackFanCvMaxChanged();
    void onCoilCountChanged();
    void onFanCountChanged();
    void onFanRowCountChanged();
    void onFanLayoutChanged();
    void onInverseRunCondiFanCvMaxChanged();
    void onInverseRunFanCvChanged();
    void onBelongsToFanRowChanged();
    void onSlcmmActiveChanged();
    void onSlcmmFanCvChanged();
    void onSlcmmFanCvMaxChanged();
    void onFanInverseAvailChanged();
    void onStartupReallyDoneChanged();

private:
    void buildParts(FeatureManager *featureManager);
    void connectInputs();
    void connectChart();
    // The chart's state and event names come as literals: no string is built in the step.
    bool isActive(const QString &state) const;
    void submit(const QString &event);

    void setControlValues();
    void setManualModeValues();
    void setRegulationValues();
    void setAllFanGroups(double percent, int direction);
    void setOutputFanSystemCv(std::optional<double> percent);
    double limitByNightSetback(double percent) const;
    bool fanInverseAvail() const;
    bool nightSetbackActive() const;
    bool slcmmActive() const;
    bool coilConditionHolds() const;
    bool inverseRunEnableHolds() const;
    bool inverseRunDisableHolds() const;

    // The three blocks of a special mode, and the maintenance-run block of manual mode.
    void setSpecialModeBlocks(bool blocked);
    void setBlocksFromChart();
    void rebuildFanGroups();
    void deleteFanGroups();
    int servedFanRowCount() const;

    FeatureManager *m_featureManager;
    std::shared_ptr<Data::Tree::Node> m_regulationNode;
    std::unique_ptr<ManualModeCore> m_manualMode;
    std::unique_ptr<ReglModeCore> m_reglMode;
    std::unique_ptr<NightSetbackCore> m_nightSetback;
    std::unique_ptr<InverseRunCore> m_inverseRun;
    std::unique_ptr<SlcmmCore> m_slcmm;
    std::unique_ptr<AnalogFanDrive> m_analogFanDrive;
    std::unique_ptr<SubcoolerCore> m_subcooler;
    // Declared before the fan groups, so that the groups go first.
    std::vector<std::unique_ptr<CoilCore>> m_coils;
    std::vector<std::unique_ptr<FanGroupCore>> m_fanGroups;
    std::unique_ptr<MotorDiagnosis> m_motorDiagnosis;
    std::unique_ptr<MotorManagementSc> m_chart;
    std::shared_ptr<Data::Tree::Float64Param> m_manualFanCv;
    std::shared_ptr<Data::Tree::BoolParam> m_manualFanInvert;
    std::shared_ptr<Data::Tree::Int64Param> m_coilCount;
    std::shared_ptr<Data::Tree::Int64Param> m_fanCount;
    std::shared_ptr<Data::Tree::Int64Param> m_fanRowCount;
    std::shared_ptr<Data::Tree::EnumParam> m_fanLayout;
    std::shared_ptr<Data::Tree::Float64Param> m_nightSetbackFanCvMax;
    std::shared_ptr<Data::Tree::Float64Param> m_inverseRunCondiFanCvMax;
    std::shared_ptr<Data::Tree::Float64Param> m_inverseRunFanCv;
    std::shared_ptr<Data::Tree::BoolProcessData> m_startupReallyDone;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_slcmmFanCv;
    std::shared_ptr<Data::Tree::Float64Param> m_slcmmFanCvMax;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanInverseAvail;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_fanGroupCount;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_outputFanSystemCv;
    std::unique_ptr<Env::Act::Fan::FanDriveManager> m_fanDriveManager;
    std::unique_ptr<FlowControl> m_flowControl;
    std::unique_ptr<HeatX::Monitor::MonitorManager> m_monitorManager;
    std::unique_ptr<Net::Canbus::Canopen::DawSpray> m_dawSpray;
    std::unique_ptr<Data::Health::PredictiveMaintenance> m_predictiveMaintenance;
    std::unique_ptr<Purge::PurgeMonitor> m_purgeMonitor;
    std::unique_ptr<CirculationPumpMonitorCore> m_circulationPumpMonitorCore;
};

} // namespace Regl
