#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "env/io/point/AoCharacteristic.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Env::Io {

// An output state whose range is set by two limit parameters of the output: the minimum at signal
// 0, the maximum at signal 1, both read afresh at every computation. Base is AoState,
// UioVoltageAoState or UioCurrentAoState; the concrete class names the limits and their unit and
// connects its slots, which recompute the output at once when a limit changes.
template<typename Base>
class ParamRangeAoState : public Base
{
public:
    // Empty unless both limits hold a value in the unit.
    std::optional<double> updateOutput(const std::optional<double> &signal) override
    {
        const auto characteristic = AoCharacteristic::fromLimits(m_max, m_min, m_unit);
        return characteristic ? characteristic->output(signal) : std::nullopt;
    }

protected:
    template<typename Owner>
    ParamRangeAoState(const std::shared_ptr<Data::Tree::Node> &node, Owner *owner, Data::Tree::ParamClass::Id maxClass,
        Data::Tree::ParamClass::Id minClass, Data::Tree::UnitType::Id unit)
        : Base(node, owner)
        , m_max(node ? node->dataPoint<Data::Tree::Float64Param>(maxClass) : nullptr)
        , m_min(node ? node->dataPoint<Data::Tree::Float64Param>(minClass) : nullptr)
        , m_unit(unit)
    {
    }

    // Connects a change of the maximum and of the minimum to the concrete class's slots.
    template<typename Derived>
    void connectLimits(void (Derived::*onMaxChanged)(), void (Derived::*onMinChanged)())
    {
        auto *derived = static_cast<Derived *>(this);
        if (m_max)
            QObject::connect(m_max.get(), &Data::Tree::Float64Param::contentChanged, derived, onMaxChanged);
        if (m_min)
            QObject::connect(m_min.get(), &Data::Tree::Float64Param::contentChanged, derived, onMinChanged);
    }

private:
    std::shared_ptr<Data::Tree::Float64Param> m_max;
    std::shared_ptr<Data::Tree::Float64Param> m_min;
    Data::Tree::UnitType::Id m_unit;
};

} // namespace Env::Io
