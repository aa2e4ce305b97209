#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64Param;
class Node;
} // namespace Data::Tree

namespace Regl {

// The tuning of a PID loop as the operator sets it on the loop's node: the gain and the integral
// and derivative times, the times in any duration unit. Read afresh before every step, so that a
// changed parameter takes effect at the next one.
class PidParameters : public Data::Tree::TreeProcessor
{
public:
    // The times used while a time parameter is missing, empty or in a unit that is no duration:
    // 0 s switches that part off.
    static constexpr double defaultIntegralTime = 0.0;
    static constexpr double defaultDerivativeTime = 0.0;

    // Finds or creates the parameters on the node; a loop without a derivative part passes no
    // derivative-time class.
    PidParameters(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id gainClassId,
        Data::Tree::ParamClass::Id integralTimeClassId,
        std::optional<Data::Tree::ParamClass::Id> derivativeTimeClassId);
    ~PidParameters() override;

    // Writes a tuning into PidGain, PidTi and PidTd of a loop's Pid node, each in its own unit. A
    // parameter in a unit that fits no value gets an empty one, which a parameter refuses: it keeps
    // what it holds, and the loop reads it as no value anyway.
    static void writeTuning(const std::shared_ptr<Data::Tree::Node> &pidNode, double gain, double integralTimeSeconds,
        double derivativeTimeSeconds);

    // 1.0 while the gain is empty or not a Factor.
    double gain() const;
    double integralTimeSeconds() const;
    double derivativeTimeSeconds() const;

private:
    std::shared_ptr<Data::Tree::Float64Param> m_gain;
    std::shared_ptr<Data::Tree::Float64Param> m_integralTime;
    std::shared_ptr<Data::Tree::Float64Param> m_derivativeTime;
};

} // namespace Regl
