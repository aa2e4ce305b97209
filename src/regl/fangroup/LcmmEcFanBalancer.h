#pragma once

#include "regl/fangroup/EcFanBalancer.h"

#include <optional>
#include <vector>

namespace Data::Tree {
class BoolParam;
class EnumParam;
class Float64Param;
class Float64ProcessData;
class Int64Param;
class Int64ProcessData;
} // namespace Data::Tree

namespace Util {
class Disconnector;
}

namespace Regl {

// Low-capacity motor management: at a low group value only as many fans run as the value needs,
// each at N / n times the group value so that the group delivers the same share, and the others
// stand. Fans start and stop in steps, with a hysteresis between the two thresholds; whole fan
// columns can be kept together, and fan cycling picks the fan to switch by its operating hours.
// Fans switch only while a value is balanced. Any change of a parameter or of the group's
// minimum control value stops all fans and balances the current value afresh.
class LcmmEcFanBalancer : public EcFanBalancer
{
public:
    // node: the group's ForFanGroup node below Lcmm; fanRowCount: the group's rows, which is the
    // number of fans in each fan column (below 1 counts as 1).
    LcmmEcFanBalancer(std::shared_ptr<Data::Tree::Node> node, EcFanGroupState *state, int fanRowCount);
    // Empties LcmmEffectiveFanStep; the fans keep their values until the next balancer writes.
    ~LcmmEcFanBalancer() override;

    void balance(const Dimensionless &cv) override;

    int fanRowCount() const { return int(m_fanRowCount); }

private:
    void onLcmmHystChanged();
    void onLcmmFanCyclingOnChanged();
    void onLcmmFanStepFactorChanged();
    void onLcmmFanColumnModeChanged();
    void onCurPolicyEcFanCvMinChanged();

    void updateEffectiveFanStep();
    void updateThresholds();
    void resetFans();
    void restart();
    // Whether a fan was switched.
    bool switchFan(bool stop);
    std::optional<quint32> partialColumn() const;
    quint32 runningFanCount() const;
    quint32 effectiveFanStep() const;
    int columnMode() const;

    std::shared_ptr<Data::Tree::Float64Param> m_lcmmHyst;
    std::shared_ptr<Data::Tree::BoolParam> m_lcmmFanCyclingOn;
    std::shared_ptr<Data::Tree::Int64Param> m_lcmmFanStepFactor;
    std::shared_ptr<Data::Tree::EnumParam> m_lcmmFanColumnMode;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curPolicyEcFanCvMin;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_lcmmEffectiveFanStep;
    quint32 m_fanRowCount;
    double m_startThreshold = 0.0;
    double m_stopThreshold = 0.0;
    std::vector<std::unique_ptr<Util::Disconnector>> m_connections;
};

} // namespace Regl
