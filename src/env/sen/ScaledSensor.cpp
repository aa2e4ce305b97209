/*
 * Interpolates linearly between two bounds and refreshes the output whenever a bound, the
 * inversion or the linked signal changes. Each such change runs updateOutputValue, which goes
 * through the derived kind's scale() and back into scaleIn() with the units of that kind's
 * quantity. A run reads all contents afresh, so nothing is carried over from the one before. The
 * first run must wait until the derived object is complete, because scale() is pure virtual here.
 */
#include "env/sen/ScaledSensor.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Env::Sen {

using Data::Tree::dataPointOf;

namespace {

using Data::Tree::ParamClass;
using Data::Tree::UnitType;

} // namespace

ScaledSensor::ScaledSensor(std::shared_ptr<Data::Tree::Node> node, ParamClass::Id maxClass, ParamClass::Id minClass,
    ParamClass::Id outputClass)
    : Sensor(node)
    , m_max(dataPointOf<Data::Tree::Float64Param>(node, maxClass))
    , m_min(dataPointOf<Data::Tree::Float64Param>(node, minClass))
    , m_invert(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::SignalInvert))
    , m_source(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::AnalogInputSrc), ParamClass::AnalogSignalValue)
    , m_output(dataPointOf<Data::Tree::Float64ProcessData>(node, outputClass))
{
    if (m_max) {
        connect(m_max.get(), &Data::Tree::Float64Param::contentChanged, this, &ScaledSensor::updateOutputValue);
    }
    if (m_min) {
        connect(m_min.get(), &Data::Tree::Float64Param::contentChanged, this, &ScaledSensor::updateOutputValue);
    }
    if (m_invert) {
        connect(m_invert.get(), &Data::Tree::BoolParam::contentChanged, this, &ScaledSensor::updateOutputValue);
    }
    connect(&m_source, &Data::Tree::LinkedFloat64Content::contentChanged, this, &ScaledSensor::updateOutputValue);
}

ScaledSensor::~ScaledSensor()
{
    // Nothing may reach the kind's computation any more: the kind's part is already gone.
    if (m_max)
        m_max->disconnect(this);
    if (m_min)
        m_min->disconnect(this);
    if (m_invert)
        m_invert->disconnect(this);
    m_source.disconnect(this);
    // No stale value stays behind.
    if (m_output)
        m_output->invalidate();
}

void ScaledSensor::updateOutputValue()
{
    scale();
}

void ScaledSensor::scaleIn(const QuantityUnits &units)
{
    if (!m_output)
        return;

    std::optional<double> lo = boundIn(m_min, units);
    std::optional<double> hi = boundIn(m_max, units);
    const auto inverted = m_invert ? m_invert->content() : std::nullopt;
    // Inversion swaps the bounds, not the signal: for 0 to 50 and a signal of 0.2 the result is 50
    // + (0 - 50) * 0.2 = 40 instead of 10. An empty flag counts as not inverted.
    if (inverted.value_or(false))
        std::swap(lo, hi);
    const std::optional<double> s = signal();

    std::optional<double> shown;
    if (s && lo && hi) {
        const double v = *lo + (*hi - *lo) * *s;
        // After the swap lo may lie above hi, so the limit needs the two in order. A signal of 1.1
        // on 0 to 50 gives 55 and is held at 50.
        const double low = std::min(*lo, *hi);
        const double high = std::max(*lo, *hi);
        const double limited = v < low ? low : (v <= high ? v : high);
        // A non-finite step would end up as the upper bound in the limit above.
        if (std::isfinite(v))
            shown = units.fromMetric(limited, m_output->unitTypeId());
    }
    // The empty value is written too, so an input that becomes unusable clears the previous
    // result.
    m_output->setContent(shown);
}

std::optional<double> ScaledSensor::boundIn(const std::shared_ptr<Data::Tree::Float64Param> &bound,
    const QuantityUnits &units) const
{
    if (!bound)
        return std::nullopt;
    const auto content = bound->content();
    if (!content)
        return std::nullopt;
    // Each bound is converted from its own unit, so the two may be set in different ones.
    return units.toMetric(*content, bound->unitTypeId());
}

std::optional<double> ScaledSensor::signal() const
{
    const auto content = m_source.content();
    if (!content || m_source.unitTypeId() != UnitType::Factor || !std::isfinite(*content))
        return std::nullopt;
    return content;
}

} // namespace Env::Sen
