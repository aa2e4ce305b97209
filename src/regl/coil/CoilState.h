#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/FanLockCore.h"
#include "regl/blocks/ReleaseCore.h"
#include "regl/coil/FanCvOutput.h"
#include "regl/coil/ProcessValueSelector.h"
#include "regl/monitor/ThresholdCore.h"
#include "util/Clock.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// The base of a coil's regulation strategies. A strategy only supplies a regulated control value
// in percent; the base turns it into the coil's FanCv: 0 % without release or with the fan lock,
// else 0 % below FanCvStart and at least FanCvBase, and never below the threshold emergency
// value. The value before the emergency floor is published as NoEmcyFanCv, so that the threshold
// condition that watches it is not fed by its own floor. The base owns the coil's process-value
// selector, release, fan lock and threshold function, so they exist exactly as long as the strategy.
class CoilState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool releaseActive READ releaseActive NOTIFY releaseActiveChanged)
    Q_PROPERTY(bool fanLockActive READ fanLockActive NOTIFY fanLockActiveChanged)

public:
    // Empties FanCv, AnalogSignalValue and NoEmcyFanCv: no stale value outlives its strategy.
    ~CoilState() override;

    // True while ReleaseActive is empty.
    bool releaseActive() const;
    // False while FanLockActive is empty.
    bool fanLockActive() const;
    // The published FanCv in percent.
    std::optional<double> fanCv() const;
    // True while FanCv is empty only because the strategy has delivered no value yet since the
    // build: that value is not there yet, not lost. A value that has not come within
    // firstValueDelay counts as lost.
    bool fanCvAwaited() const;

    // As long as a measured value may take to become lost (a monitor's no-value delay).
    static constexpr std::chrono::seconds firstValueDelay { 5 };

signals:
    void releaseActiveChanged(bool isActive);
    void fanLockActiveChanged(bool isActive);

public slots:
    void onFanCvBaseChanged();
    void onFanCvStartChanged();
    void onThresholdActiveChanged();
    void onThresholdEmcyFanOnChanged();
    void onThresholdEmcyFanCvChanged();
    void onReleaseActiveChanged();
    void onFanLockActiveChanged();

protected:
    // node: the coil's regulation node; heatExchanger a Data::Enum::HeatExchanger value,
    // mediumDimension a Data::Enum::MediumDimension value, both for the process-value selector.
    CoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension);

    // Recomputes only when the value differs from the last one.
    void setRegulatedFanCv(std::optional<double> percent);

private:
    void updateFanCv();
    std::optional<double> calculateNoEmcyFanCv() const;
    std::optional<double> emergencyFanCv() const;
    void publishNoEmcyFanCv(std::optional<double> percent);

    std::shared_ptr<Data::Tree::Float64Param> m_fanCvBase;
    std::shared_ptr<Data::Tree::Float64Param> m_fanCvStart;
    std::shared_ptr<Data::Tree::BoolParam> m_thresholdEmcyFanOn;
    std::shared_ptr<Data::Tree::Float64Param> m_thresholdEmcyFanCv;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_noEmcyFanCv;
    std::optional<double> m_regulatedFanCv;
    bool m_hadRegulatedFanCv = false;
    Util::Clock::TimePoint m_firstValueDeadline;
    ProcessValueSelector m_processValueSelector;
    ReleaseCore m_releaseCore;
    FanLockCore m_fanLockCore;
    ThresholdCore m_thresholdCore;
    FanCvOutput m_fanCvOutput;
};

} // namespace Regl
