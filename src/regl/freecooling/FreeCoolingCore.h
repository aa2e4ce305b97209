#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/Quantity.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumParam;
class EnumProcessData;
class Float64Param;
class Float64ProcessData;
} // namespace Data::Tree

namespace Regl {

class FlowControl;
class FreeCoolingFanLockCore;
class FreeCoolingReleaseCore;
class FreeCoolingSc;
class FreeCoolingState;
class FreeCoolingValveCore;

// The free cooling of one coil (the node's sub-index). While the ambient air is cold enough the
// coil is cooled through its free-cooling valve alone; the fans are brought in only once the
// valve's loop is at its maximum and the coil is still warmer than its setpoint. A chart keeps the
// phase (start-up, automatic, slave, manual, emergency; idle, valve, fans), driven on every 500 ms
// step and on every change it follows; its active state chooses the valve's control value. While
// the valve manages alone the coil's fans are locked, and FreeCoolingActive says the valve is open.
class FreeCoolingCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    FreeCoolingCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node);
    // Leaves FreeCoolingActive empty.
    ~FreeCoolingCore() override;

    bool startupActive() const;
    bool manualModeActive() const;
    // FreeCoolingOn; empty is off.
    bool freeCoolingOn() const;
    // The valve's current control value in percent; empty while it has none.
    std::optional<Dimensionless> freeCoolingValveCv() const;
    bool isControlValveActive() const;
    bool isControlFanActive() const;
    // Free cooling runs: its own loop drives the valve alone, or a master holds the valve open.
    bool isRunning() const;
    // OperatingMode; empty is AutoInternal.
    int operatingMode() const;

    // For a look from outside: the chart the core drives and its current operating state.
    FreeCoolingSc &stateChart() const { return *m_chart; }
    const FreeCoolingState *operatingState() const { return m_state.get(); }

public slots:
    void onStartupActiveChanged();
    void onManualModeActiveChanged();
    void onFreeCoolingReleaseActiveChanged();
    void onMotorManagementReleaseActiveChanged();
    void onOperatingModeChanged();
    void onCurrentReglModeChanged();
    void onEmcyAlarmActiveChanged();
    void onFreeCoolingValveAvailableChanged();
    void onStartupChanged(bool);
    void onModeManualChanged(bool);
    void onModeSlaveChanged(bool);
    void onEmcyChanged(bool);
    void onControlFanChanged(bool);
    void onControlValveChanged(bool);
    // The 500 ms step.
    void onUpdateTimerTimeout();

private:
    bool freeCoolingRequested() const;
    bool isAutomaticOperatingMode() const;
    bool emcyAlarmActive() const;
    bool isActive(const QString &state) const;
    void submit(const QString &event);

    void updateStateMachine();
    // Runs the drive from "modeAuto" on: emergency, then the cycle of idle, valve and fans.
    void driveModeAuto();
    void driveControl();
    void updateAmbientTempAboveMax();

    bool condiControlValveStart() const;
    bool condiControlValveStop() const;
    bool condiControlFanStart() const;
    bool condiControlFanStop() const;
    bool condiControlValveResume() const;

    // The terms of the conditions. A condition parameter without a value lets no start term hold
    // and every stop term hold.
    // Temperatures in °C, differences in K, control values in %.
    std::optional<double> ambientTemp() const;
    std::optional<double> spread() const;
    std::optional<double> deviation() const;
    std::optional<double> valveCvPid() const;
    std::optional<double> fanCv() const;
    bool ambientAllowsStart() const;
    bool ambientForcesStop() const;
    bool deviationAllowsStart() const;
    bool spreadAllowsStart() const;
    bool spreadForcesStop() const;
    bool valveAtMaximum() const;
    bool deviationStillWarm() const;
    bool fanAtBase() const;
    bool deviationColdEnough() const;

    void updateFreeCoolingValveCv();
    std::optional<Dimensionless> selectValveCv() const;
    void updateState();
    void replaceState(int operatingMode);

    FlowControl *m_flowControl;
    std::shared_ptr<Data::Tree::BoolProcessData> m_freeCoolingReleaseActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_emcyAlarmActive;
    std::shared_ptr<Data::Tree::BoolParam> m_freeCoolingOn;
    std::shared_ptr<Data::Tree::EnumParam> m_operatingMode;
    std::shared_ptr<Data::Tree::EnumProcessData> m_currentReglMode;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_outletTemp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_ambientTemp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curTempSpDeviation;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanCv;
    std::shared_ptr<Data::Tree::Float64Param> m_fanCvBase;
    std::shared_ptr<Data::Tree::Float64Param> m_ambientTempMin;
    std::shared_ptr<Data::Tree::Float64Param> m_ambientTempMax;
    std::shared_ptr<Data::Tree::Float64Param> m_ambientTempHyst;
    std::shared_ptr<Data::Tree::Float64Param> m_spreadMin;
    std::shared_ptr<Data::Tree::Float64Param> m_spreadHyst;
    std::shared_ptr<Data::Tree::Float64Param> m_deviationMin;
    std::shared_ptr<Data::Tree::Float64Param> m_deviationHyst;
    std::shared_ptr<Data::Tree::Float64Param> m_fanLockValveCvMax;
    std::shared_ptr<Data::Tree::Float64Param> m_valveManualPos;
    std::shared_ptr<Data::Tree::Float64Param> m_valveEmcyPos;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_valveCvPid;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_masterValveCv;
    std::shared_ptr<Data::Tree::BoolProcessData> m_freeCoolingActive;
    std::unique_ptr<FreeCoolingValveCore> m_valveCore;
    std::unique_ptr<FreeCoolingReleaseCore> m_releaseCore;
    std::unique_ptr<FreeCoolingFanLockCore> m_fanLockCore;
    std::unique_ptr<FreeCoolingSc> m_chart;
    // A child of the core, so a test can find and stop it and step the core itself.
    QTimer m_updateTimer { this };
    bool m_ambientTempAboveMax = false;
    std::unique_ptr<FreeCoolingState> m_state;
};

} // namespace Regl
