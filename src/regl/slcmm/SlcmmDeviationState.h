#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolProcessData;
class EnumProcessData;
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// The SLCMM control loop of coil 0. Every 100 ms a PID loop turns the coil's setpoint deviation
// into the SLCMM fan control value (FanCv of the SLCMM node): 0 % until the loop reaches
// FanCvStart, from there at least FanCvBase. While SLCMM is not active or the coil is not
// released, FanCv is 0 % and the loop restarts from 0 % on every tick, so it takes over
// bumplessly. The state also answers the deviation monitor's questions about the deviation
// against the SLCMM hysteresis and about the coil's release. The subclasses supply the quantity:
// the converted deviation and hysteresis, and the loop.
class SlcmmDeviationState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The value FanCv takes while the loop may not drive the fans, and the loop's restart value.
    static constexpr double startFanCv = 0.0;

    ~SlcmmDeviationState() override;

    const std::shared_ptr<Data::Tree::Float64Param> &valueMaxDataPoint() const { return m_valueMax; }
    const std::shared_ptr<Data::Tree::Float64ProcessData> &valueDataPoint() const { return m_value; }
    const QTimer &pidTimer() const { return m_pidTimer; }

    // ReleaseActive true and FanLockActive false; an empty flag counts as not released.
    bool isCoilReleased() const;
    // Inverse exactly in heating; an empty mode counts as cooling.
    void updatePidDirection();

    // The deviation at or above the hysteresis; false while either is unknown.
    virtual bool isAboveInterval() const = 0;
    // The deviation at or above zero; false while it is unknown.
    virtual bool isAboveHyst() const = 0;
    // The deviation below zero; false while it is unknown.
    virtual bool isBelowHyst() const = 0;
    virtual void updateValueMax() = 0;
    virtual void updateValue() = 0;
    // The next step restarts the loop from this output in percent.
    virtual void resetPid(double percent) = 0;
    virtual void setPidInverse(bool inverse) = 0;
    // One step of the loop in percent; empty while the deviation is unknown, the loop untouched.
    virtual std::optional<double> pidStep() = 0;

signals:
    // After every change of the deviation or the hysteresis, the caches already refreshed.
    void stateChanged();
    void coilReleasedChanged();

public slots:
    void onValueMaxChanged();
    void onValueChanged();
    void onReglModeChanged();
    void onFanCvBaseChanged();
    void onFanCvStartChanged();
    void onReleaseActiveChanged();
    void onFanLockActiveChanged();
    void onDeviationRangeValidChanged();
    void onSlcmmActiveChanged();
    // One step of the loop; the timer's.
    void onPidTimerTimeout();

protected:
    // node: the SLCMM node, whose sub-index is the coil; valueMaxId: the hysteresis parameter on
    // it; value: the coil's setpoint deviation. The timer runs from here on. The subclass fills its
    // caches and calls updatePidDirection() once its loop exists.
    SlcmmDeviationState(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueMaxId,
        std::shared_ptr<Data::Tree::Float64ProcessData> value);

private:
    bool isSlcmmActive() const;
    void updateFanCv();
    void connectDataPoints();

    std::shared_ptr<Data::Tree::Float64Param> m_valueMax;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_value;
    std::shared_ptr<Data::Tree::EnumProcessData> m_currentReglMode;
    std::shared_ptr<Data::Tree::Float64Param> m_fanCvBase;
    std::shared_ptr<Data::Tree::Float64Param> m_fanCvStart;
    std::shared_ptr<Data::Tree::BoolProcessData> m_releaseActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanLockActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_deviationRangeValid;
    std::shared_ptr<Data::Tree::BoolProcessData> m_slcmmActive;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanCv;
    std::optional<double> m_calculatedFanCv;
    QTimer m_pidTimer;
};

} // namespace Regl
