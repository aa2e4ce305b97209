#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "heatx/FanPositioner.h"
#include "regl/blocks/TrapezoidWeighting.h"

#include <QObject>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumProcessData;
class Float64Param;
class Float64ProcessData;
} // namespace Data::Tree

namespace Util {
class Disconnector;
}

namespace Regl {

class CoilCore;
class FanCvOutput;
class FanDriveCvCore;
class FanGroupSc;
class FanGroupState;
class FanView;
class MaintenanceRunCore;

// One fan group: whole fan rows that run on one control value. Motor management hands it the
// group's FanCv, the fans' rotation direction, a maximum and three blocks every 100 ms; the core
// turns FanCv, the system-wide takeover value and the maintenance run into OutputFanGroupCv and
// passes that to the state of its fan drive type (EC fans through their views and a balancer, an
// analog drive through one output, or nothing). It decides whether LCMM and the noise balancer
// run and publishes the group's FanActive, FanAirVolume and CurPolicyEcFanCvMin. Values in
// percent; a value in another unit counts as none. No timer: it reacts to calls and changes.
class FanGroupCore : public QObject, public Data::Tree::TreeProcessor
{
    friend class FanGroupState;

public:
    // Stands for a FanCv without a value; also the value of a group without coils.
    static constexpr double defaultFanCv = 0.0;
    // A group whose coils have all lost their values runs its fans at full speed.
    static constexpr double bypassEmcyFanCv = 100.0;
    static constexpr double maintenanceRunFanCv = 100.0;

    using FanRows = std::set<quint32>;
    using Coils = std::vector<CoilCore *>;

    // node: the group's ForFanGroup node below Regulation; its sub-index is the group. The coil
    // cores stay with their owner. Empty, with a warning, for a group outside the path catalogue.
    static std::unique_ptr<FanGroupCore> create(std::shared_ptr<Data::Tree::Node> node, FanRows fanRows, Coils coils,
        const HeatX::FanPositioner &positioner);
    // Empties the group's FanCv and the values it publishes; CurPolicyEcFanCvMin stays.
    ~FanGroupCore() override;

    // The group's own control value, written to its FanCv node.
    void setFanCv(double percent);
    // direction: a Data::Enum::FanRotationDirection value.
    void setInverse(int direction);
    // Limits the maintenance run's value; re-outputs only when it changes.
    void setMaxFanCv(std::optional<double> percent);
    std::optional<double> maxFanCv() const { return m_maxFanCv; }
    // The greatest valid FanCv of the group's coils; without one the group's own FanCv while a
    // coil's first value is awaited, else bypassEmcyFanCv.
    double coilFanCv() const;
    void setLcmmBlocked(bool blocked);
    void setNoiseBalancerBlocked(bool blocked);
    void setMaintenanceRunBlocked(bool blocked);
    bool lcmmBlocked() const { return m_lcmmBlocked; }
    bool noiseBalancerBlocked() const { return m_noiseBalancerBlocked; }
    bool maintenanceRunBlocked() const { return m_maintenanceRunBlocked; }
    bool anyCoilReleaseActive() const;

    int fanRowCount() const { return int(m_fanRows.size()); }
    // Never null.
    FanGroupState *state() const { return m_state.get(); }
    // Null only when the tree cannot make the group's maintenance-run node.
    MaintenanceRunCore *maintenanceRunCore() const { return m_maintenanceRunCore.get(); }
    bool isInMaintenanceRun() const;

private:
    FanGroupCore(std::shared_ptr<Data::Tree::Node> node, FanRows fanRows, Coils coils,
        const HeatX::FanPositioner &positioner);

    void updateMaintenanceRunEvents();
    void updateFanActive();
    void updateFanAirVolume();
    void updateCurPolicyEcFanCvMin();
    void onCurFanDriveTypeChanged();
    void onFanCvChanged();
    void onOutputFanSystemCvChanged();
    void onLcmmOnChanged();
    void onLcmmHystChanged();
    void onMaintenanceRunChanged(bool active);
    void onFirstRegulation();
    void onNoiseBalancerOnChanged();
    void onOneNoiseBalancerFanCvRampChanged();

    double fanCv() const;
    double outputFanGroupCv() const;
    void updateOutputFanGroupCv();
    bool isLcmmActive() const;
    void updateLcmmActive();
    bool isNoiseBalancerActive() const;
    void updateNoiseBalancerActive();
    void updateActivities();
    TrapezoidWeighting noiseBalancerWeighting() const;
    void updateNoiseBalancerWeighting();
    std::vector<std::unique_ptr<FanView>> createFanViews() const;
    std::unique_ptr<FanGroupState> createFanGroupState();
    void replaceFanGroupState();
    template<typename P>
    void watch(const std::shared_ptr<P> &dataPoint, void (FanGroupCore::*slot)());

    std::shared_ptr<Data::Tree::BoolProcessData> m_fanActive;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanAirVolume;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curPolicyEcFanCvMin;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_outputFanGroupCv;
    std::shared_ptr<Data::Tree::BoolProcessData> m_lcmmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_noiseBalancerActive;
    std::shared_ptr<Data::Tree::EnumProcessData> m_curFanDriveType;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanCv;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_outputFanSystemCv;
    std::shared_ptr<Data::Tree::BoolParam> m_lcmmOn;
    std::shared_ptr<Data::Tree::Float64Param> m_lcmmHyst;
    std::shared_ptr<Data::Tree::BoolParam> m_noiseBalancerOn;
    std::shared_ptr<Data::Tree::Float64Param> m_startRampBegin;
    std::shared_ptr<Data::Tree::Float64Param> m_startRampEnd;
    std::shared_ptr<Data::Tree::Float64Param> m_stopRampBegin;
    std::shared_ptr<Data::Tree::Float64Param> m_stopRampEnd;
    bool m_lcmmBlocked = false;
    bool m_maintenanceRunBlocked = false;
    bool m_noiseBalancerBlocked = false;
    TrapezoidWeighting m_noiseBalancerWeighting;
    FanRows m_fanRows;
    Coils m_coils;
    HeatX::FanPositioner m_positioner;
    std::unique_ptr<FanGroupState> m_state;
    std::unique_ptr<FanCvOutput> m_fanCvOutput;
    std::optional<double> m_maxFanCv;
    std::unique_ptr<MaintenanceRunCore> m_maintenanceRunCore;
    std::unique_ptr<FanGroupSc> m_chart;
    std::unique_ptr<FanDriveCvCore> m_fanDriveCvCore;
    std::unique_ptr<Util::Disconnector> m_firstRegulation;
    std::vector<std::unique_ptr<Util::Disconnector>> m_connections;
};

} // namespace Regl
