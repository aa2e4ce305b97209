#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "timers/ParamTimer.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace Data::Tree {
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl::Hydropad {

class PadWaterFlowSpModeState;

// The factor by which the base water-flow setpoint is scaled: under full load it rises by one
// step per delay period up to its maximum, under partial load it returns step by step to 1.0.
// The wetted-pad core tells it the load; a new core starts again from 1.0.
class PadWaterFlowSpModeCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // HydroPad/Regulation/PadWaterFlowSp. Publishes the factor and starts the step timer.
    explicit PadWaterFlowSpModeCore(std::shared_ptr<Data::Tree::Node> node);
    // Leaves the factor at 1.0 (empty when its data point is not a factor).
    ~PadWaterFlowSpModeCore() override;

    void setPartialLoad();
    void setFullLoad();
    // 1 full load, any other value partial load. A change keeps the step count and publishes.
    void setLoadMode(int loadMode);
    // The step timer's expiry: one step in the direction of the load, then the next period.
    void applyNextStep(bool expired);
    void publishFactor();

    // Steps the factor stands above 1.0.
    qint64 stepCount() const { return m_stepCount; }

public slots:
    void onPadWaterFlowSpModeFactorStepChanged();
    void onPadWaterFlowSpModeFactorMaxChanged();

private:
    double stepSize() const;
    double factorMax() const;
    double rawFactor() const;
    void applyStep();
    void onStepTimerTick();
    void onStepTimerDurationChanged();
    bool hasZeroDelay() const;

    std::shared_ptr<Data::Tree::Float64Param> m_factorStep;
    std::shared_ptr<Data::Tree::Float64Param> m_factorMax;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_factor;
    int m_loadMode = 0;
    qint64 m_stepCount = 0;
    Util::ParamTimer m_stepTimer;
    std::unique_ptr<PadWaterFlowSpModeState> m_loadState;
    // Where the last step stood on the step timer while its delay is 0.
    std::chrono::milliseconds m_zeroDelayStepElapsed { 0 };
};

} // namespace Regl::Hydropad
