#pragma once

#include "regl/blocks/PidParameters.h"
#include "util/PidController.h"

#include <cmath>
#include <optional>

namespace Regl {

// A PID controller tuned by the parameters of its node: before every step it takes the gain and
// the integral and derivative times from there (see PidParameters), then runs the plain
// controller. The owner sets the sample time, the limits and the working direction through
// controller().
template<typename In, typename Out>
class ParamPidController : public PidParameters
{
public:
    using Controller = Util::PidController<In, Out>;

    ParamPidController(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id gainClassId,
        Data::Tree::ParamClass::Id integralTimeClassId, std::optional<Data::Tree::ParamClass::Id> derivativeTimeClassId)
        : PidParameters(std::move(node), gainClassId, integralTimeClassId, derivativeTimeClassId)
    {
    }

    Controller &controller() { return m_controller; }
    const Controller &controller() const { return m_controller; }

    // Empty, and the loop's state untouched, while there is no deviation. A deviation that is not
    // finite (computed from a broken reading) counts as none: one step with it would stay in the
    // integral part for good.
    std::optional<Out> step(const std::optional<In> &error)
    {
        if (!error || !std::isfinite(error->value()))
            return std::nullopt;
        m_controller.setGain(gain() * Controller::gainUnit);
        m_controller.setIntegralTime(integralTimeSeconds() * Controller::siTimeUnit);
        m_controller.setDerivativeTime(derivativeTimeSeconds() * Controller::siTimeUnit);
        return m_controller.step(*error);
    }

private:
    Controller m_controller;
};

} // namespace Regl
