#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "env/io/interval/IntervalStateImpl.h"
#include "env/io/interval/ParamIntervalState.h"

#include <memory>
#include <optional>

namespace Env::Io {

// What the three parametrised interval states add to the shared part: the two limit parameters
// read in the unit of the quantity, with the interval over the physical measuring range. The
// concrete classes add the slots that follow the three data points.
template<typename Q>
class ParamIntervalStateImpl : public IntervalStateImpl<ParamIntervalState<Q>>
{
protected:
    struct Classes
    {
        Data::Tree::ParamClass::Id value;
        Data::Tree::ParamClass::Id max;
        Data::Tree::ParamClass::Id min;
    };

    ParamIntervalStateImpl(std::shared_ptr<Data::Tree::Node> node, const Classes &classes,
        Data::Tree::UnitType::Id unit, const Q &rangeMax, const Q &rangeMin, const Q &hysteresis, int highEventId,
        int lowEventId)
        : IntervalStateImpl<ParamIntervalState<Q>>(node, classes.value, unit, highEventId, lowEventId, rangeMax,
            rangeMin, hysteresis, std::optional<Q>(), std::optional<Q>())
        , m_max(node ? node->dataPoint<Data::Tree::Float64Param>(classes.max) : nullptr)
        , m_min(node ? node->dataPoint<Data::Tree::Float64Param>(classes.min) : nullptr)
    {
        this->readInto(&ParamIntervalState<Q>::max, m_max);
        this->readInto(&ParamIntervalState<Q>::min, m_min);
    }

    const std::shared_ptr<Data::Tree::Float64Param> &maxParam() const { return m_max; }
    const std::shared_ptr<Data::Tree::Float64Param> &minParam() const { return m_min; }

    void updateMax() { this->update(&ParamIntervalState<Q>::max, m_max); }
    void updateMin() { this->update(&ParamIntervalState<Q>::min, m_min); }

private:
    std::shared_ptr<Data::Tree::Float64Param> m_max;
    std::shared_ptr<Data::Tree::Float64Param> m_min;
};

} // namespace Env::Io
