#pragma once

#include "regl/hrc/HrcControlStrategy.h"
#include "timers/ParamTimer.h"

namespace Data::Tree {
class Int64Param;
}

namespace Regl {

// Step control of the heat-recovery valve: 0 % outside the temperature window, 100 % inside it,
// the minimum position in the band below its upper limit. A new step is output only once it has
// stood for the whole valve control delay; every change of the step restarts the delay, and a
// first step of 0 % needs none.
class HrcControlStep : public HrcControlStrategy
{
    Q_OBJECT

public:
    // node: the coil's FlowControl/Regulation/HrcOperation/ForCoil node.
    explicit HrcControlStep(std::shared_ptr<Data::Tree::Node> node);
    ~HrcControlStep() override;

    bool isProcessValueValid() const override;

public slots:
    void onValveDelayTimerExpiredChanged(bool expired);
    void onValveDelayChanged();

protected:
    void updateRawControlValvePos() override;

private:
    std::shared_ptr<Data::Tree::Int64Param> m_valveControlDelay;
    Util::ParamTimer m_valveDelayTimer;
    bool m_delayRunning = false;
    std::optional<double> m_targetPos;
};

} // namespace Regl
