#pragma once

#include "util/Logging.h"
#include "util/QuantityDebug.h"

#include <boost/units/absolute.hpp>
#include <boost/units/quantity.hpp>
#include <boost/units/systems/si/time.hpp>

#include <algorithm>
#include <cmath>

namespace Util {

// The unit of a difference of two values of Unit: the unit itself, or for an absolute unit (a
// temperature on a scale with an offset) the unit without the offset.
template<typename Unit>
struct DeviationUnitOf
{
    using type = Unit;
};

template<typename Unit>
struct DeviationUnitOf<boost::units::absolute<Unit>>
{
    using type = Unit;
};

// A discrete PID controller over physical quantities: In is the quantity of the control
// deviation, Out that of the output. The integral part follows the trapezoidal rule and is
// limited so that it never drives the output past its limits (anti-windup); the derivative part
// can be filtered by a first-order lag. Inverse action negates the gain. The owner calls step()
// from its own periodic timer, every sample time.
//
// The state is kept as plain numbers in the units of In and Out, which lets In be an absolute
// temperature as well as a difference.
template<typename In, typename Out>
class PidController
{
public:
    using ErrorUnit = typename In::unit_type;
    using OutputUnit = typename Out::unit_type;
    using GainUnit =
        typename boost::units::divide_typeof_helper<OutputUnit, typename DeviationUnitOf<ErrorUnit>::type>::type;
    using SiTimeUnit = boost::units::si::time;
    using Gain = boost::units::quantity<GainUnit>;
    using Time = boost::units::quantity<SiTimeUnit>;

    static constexpr ErrorUnit errorUnit {};
    static constexpr OutputUnit outputUnit {};
    static constexpr GainUnit gainUnit {};
    static constexpr SiTimeUnit siTimeUnit {};

    // Gain 1, no integral or derivative part, output 0 to 100 sampled every 0.1 s; the first step
    // resets to 0.
    PidController() = default;
    virtual ~PidController() = default;
    PidController(const PidController &) = default;
    PidController &operator=(const PidController &) = default;

    Gain gain() const { return Gain::from_value(m_gain); }
    void setGain(Gain gain) { m_gain = gain.value(); }
    // 0 or less switches the integral part off.
    Time integralTime() const { return Time::from_value(m_integralTime); }
    void setIntegralTime(Time time) { m_integralTime = time.value(); }
    // 0 or less switches the derivative part off.
    Time derivativeTime() const { return Time::from_value(m_derivativeTime); }
    void setDerivativeTime(Time time) { m_derivativeTime = time.value(); }
    Time sampleTime() const { return Time::from_value(m_sampleTime); }
    // The step divides by the sample time: a time that is not positive is ignored.
    void setSampleTime(Time time)
    {
        if (time.value() > 0.0)
            m_sampleTime = time.value();
    }
    Time filterTime() const { return Time::from_value(m_filterTime); }
    void setFilterTime(Time time) { m_filterTime = std::max(time.value(), 0.0); }

    Out outputMin() const { return Out::from_value(m_outputMin); }
    Out outputMax() const { return Out::from_value(m_outputMax); }
    void setOutputLimits(Out min, Out max)
    {
        m_outputMin = min.value();
        m_outputMax = max.value();
    }
    Out outputOffset() const { return Out::from_value(m_outputOffset); }
    void setOutputOffset(Out offset) { m_outputOffset = offset.value(); }

    // The next step continues from this output instead of from the loop's state.
    void reset(Out value)
    {
        m_resetValue = value.value();
        m_resetPending = true;
    }
    bool isResetPending() const { return m_resetPending; }
    bool isInverse() const { return m_inverse; }
    void setInverse(bool inverse) { m_inverse = inverse; }

    In lastError() const { return In::from_value(m_lastError); }
    Out integralPart() const { return Out::from_value(m_integralPart); }

    Out step(In error);

private:
    double m_gain = 1.0;
    double m_integralTime = 0.0;
    double m_derivativeTime = 0.0;
    double m_sampleTime = 0.1;
    double m_filterTime = 0.0;
    double m_lastError = 0.0;
    double m_integralPart = 0.0;
    double m_lastDerivativePart = 0.0;
    double m_outputMin = 0.0;
    double m_outputMax = 100.0;
    double m_outputOffset = 0.0;
    double m_resetValue = 0.0;
    bool m_resetPending = true;
    bool m_inverse = false;
};

template<typename In, typename Out>
Out PidController<In, Out>::step(In error)
{
    const double e = error.value();
    const double k = m_inverse ? -m_gain : m_gain;
    if (m_resetPending) {
        m_resetPending = false;
        m_lastError = 0.0;
        m_lastDerivativePart = 0.0;
        m_integralPart = m_resetValue - k * e - m_outputOffset;
    }
    qCDebug(logCategoryUtilPidController) << "errorValue: " << error;

    const double p = k * e;
    double i = 0.0;
    if (m_integralTime > 0.0)
        i = m_integralPart + (m_sampleTime / m_integralTime) * k * (e + m_lastError) * 0.5;
    double d = 0.0;
    if (m_derivativeTime > 0.0) {
        d = (m_filterTime * m_lastDerivativePart + k * m_derivativeTime * (e - m_lastError))
            / (m_filterTime + m_sampleTime);
    }
    qCDebug(logCategoryUtilPidController)
        << "outP: " << Out::from_value(p) << ", outI: " << Out::from_value(i) << ", outD: " << Out::from_value(d);

    // Anti-windup: the integral part keeps P + I inside the output range and within its span.
    const double lower = m_outputMin - p - m_outputOffset;
    const double upper = m_outputMax - p - m_outputOffset;
    if (i < lower)
        i = lower;
    else if (i > upper)
        i = upper;
    const double span = std::abs(m_outputMax - m_outputMin);
    i = std::clamp(i, -span, span);

    double result = p + i + d + m_outputOffset;
    qCDebug(logCategoryUtilPidController) << "outI (after antiWindupReset): " << Out::from_value(i)
                                          << ", result (before clamp): " << Out::from_value(result);
    if (result < m_outputMin)
        result = m_outputMin;
    else if (result > m_outputMax)
        result = m_outputMax;

    m_lastError = e;
    m_integralPart = i;
    m_lastDerivativePart = d;
    return Out::from_value(result);
}

} // namespace Util
