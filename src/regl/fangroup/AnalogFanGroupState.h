#pragma once

#include "regl/fangroup/FanGroupState.h"

namespace Data::Tree {
class Float64ProcessData;
}

namespace Util {
class Disconnector;
}

namespace Regl {

// The state of a group whose fans hang on one analog output: without feedback from the fans,
// the group runs while its OutputFanGroupCv is above 0 % and moves that much air. The output
// itself follows OutputFanGroupCv through the group's fan drive control value core.
class AnalogFanGroupState : public FanGroupState
{
public:
    static constexpr double activeFanCv = 0.0;

    AnalogFanGroupState(std::shared_ptr<Data::Tree::Node> node, FanGroupCore *core);
    ~AnalogFanGroupState() override;

    bool isFanActive() const override;
    std::optional<double> fanAirVolume() const override;
    std::optional<double> curPolicyEcFanCvMin() const override;
    void setInverse(int direction) override;
    void setFanCv(double percent) override;

    // The air volume first, so that a group reported running has its volume already.
    void onOutputFanGroupCvChanged();

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_outputFanGroupCv;
    std::unique_ptr<Util::Disconnector> m_outputFanGroupCvConnection;
};

} // namespace Regl
