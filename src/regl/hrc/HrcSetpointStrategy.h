#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/Quantity.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolProcessData;
class EnumParam;
class Float64DataPoint;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Env::Sen {
class QuantityUnits;
}

namespace Regl {

// The PID loop of a coil's continuous heat-recovery control: publishes the setpoint deviation
// CurHrcSpDeviation (setpoint − process value, recomputed when either changes), steps a PID
// controller on it every 100 ms and signals each new control value (0 to 100 %). While heat
// recovery is not to be regulated (no request, manual mode, valve emergency, system alarm,
// start-up, inlet temperature not known to lie in the HRC range) the controller is reset to 0 %
// before every step, so that regulation resumes from 0 %. The error of each step is the published
// deviation read back, never a value kept aside.
class HrcSetpointStrategy : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static constexpr double ControlValueMin = 0.0;
    static constexpr double ControlValueMax = 100.0;

    // The strategy of a Data::Enum::HrcSetpointMode for the coil whose index is the node's
    // sub-index: HrcRelTempSetpoint the relative one, any other mode the absolute one. Empty for a
    // coil outside the path catalogue.
    static std::unique_ptr<HrcSetpointStrategy> create(int setpointMode, const std::shared_ptr<Data::Tree::Node> &node);

    // Leaves CurHrcSpDeviation empty.
    ~HrcSetpointStrategy() override;

    // The control value last signalled, ControlValueMin at first.
    Dimensionless controlValue() const { return Dimensionless::from_value(m_controlValue); }
    bool isProcessValueValid() const;

signals:
    // Only from the PID tick, and only when the control value changed.
    void controlValueChnaged(Regl::Dimensionless controlValue);

public slots:
    void onPidTimerTimeout();
    void onProcessValueChanged();
    void onSetpointChanged();
    void onWorkingDirectionChanged();

protected:
    // node: the coil's FlowControl/Regulation/HrcOperation/ForCoil node; valueUnits: the quantity
    // in which setpoint and process value are read.
    HrcSetpointStrategy(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<Data::Tree::Float64DataPoint> setpoint,
        std::shared_ptr<Data::Tree::Float64ProcessData> processValue, const Env::Sen::QuantityUnits &valueUnits);

    // The last steps of a derived constructor, once the controller exists: takes the working
    // direction and publishes the deviation of the current values.
    void startLoop();

    virtual void resetPid(Dimensionless resetValue) = 0;
    virtual std::optional<Dimensionless> pidStep() = 0;
    virtual void setPidInverse(bool inverse) = 0;
    // Setpoint − process value in kelvin; empty while either is missing or in a foreign unit.
    std::optional<double> setpointDeviation() const;

    // CurHrcSpDeviation read back in kelvin, the error of the next step.
    std::optional<double> publishedDeviation() const;
    // The node of the coil's PID parameters (Pid below the strategy's node).
    std::shared_ptr<Data::Tree::Node> pidNode() const;

private:
    bool isHeld() const;
    void connectSetpoint();
    void updateDeviation();

    std::shared_ptr<Data::Tree::Float64DataPoint> m_setpoint;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_processValue;
    const Env::Sen::QuantityUnits &m_valueUnits;
    std::shared_ptr<Data::Tree::EnumParam> m_workingDirection;
    QTimer m_pidTimer;
    double m_controlValue = ControlValueMin;
    std::shared_ptr<Data::Tree::BoolProcessData> m_hrcRequestActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_hrcValveEmcyAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_hrcSystemAlarmTempMaxActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_manualModeActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_hrcSystemStartupTimeActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_inletTempLessHrcValveTempMin;
    std::shared_ptr<Data::Tree::BoolProcessData> m_inletTempGreaterHrcValveTempMaxMinusHyst;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_deviation;
};

} // namespace Regl
