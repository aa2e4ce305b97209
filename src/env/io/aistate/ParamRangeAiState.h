#pragma once

#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/SignalMonitor.h"
#include "env/io/UnitMatched.h"
#include "env/io/aistate/AiStateKind.h"

#include <cmath>
#include <memory>

namespace Env::Io {

// A state whose range is set by two limit parameters of the input, read afresh at every
// computation. The measurement maps linearly from the lower limit (0) to the upper one (1),
// clamped; reversed limits give a falling mapping, equal ones no value. The signal monitor's
// thresholds follow the limits (the parametrised interval state). Base is AiState or
// UioAiState, Traits the constants of the quantity.
template<typename Base, typename Traits>
class ParamRangeAiState : public Base
{
public:
    void writeRawContent(const std::optional<double> &newContent) override
    {
        if (m_measurement)
            m_measurement->setContent(newContent);
    }

    std::optional<double> analogSignalValue() const override
    {
        const std::optional<double> x = unitMatched(m_measurement, Traits::unit);
        const std::optional<double> min = unitMatched(m_minParam, Traits::unit);
        const std::optional<double> max = unitMatched(m_maxParam, Traits::unit);
        if (!x || !min || !max || *min == *max)
            return std::nullopt;
        // A NaN would pass the clamp below unchanged.
        if (!std::isfinite(*x))
            return std::nullopt;
        const double s = (*x - *min) / (*max - *min) + 0.0;
        if (s < 0.0)
            return 0.0;
        if (s > 1.0)
            return 1.0;
        return s;
    }

    std::unique_ptr<SignalMonitor> createSignalMonitor() override
    {
        using Kind = AiStateKind<Base, Traits>;
        using Quantity = typename Traits::Quantity;
        auto intervalState = std::make_unique<typename Traits::ParamIntervalState>(this->node(),
            Quantity::from_value(Traits::rangeMax), Quantity::from_value(Traits::rangeMin), Kind::highEvent,
            Kind::lowEvent);
        auto high = this->createEventMonitor(Kind::highEvent);
        auto low = this->createEventMonitor(Kind::lowEvent);
        return std::make_unique<SignalMonitor>(this->node(), std::move(intervalState), std::move(high), std::move(low));
    }

protected:
    ParamRangeAiState(std::shared_ptr<Data::Tree::Node> node, typename Base::Owner *owner)
        : Base(node, owner)
        , m_maxParam(node ? node->dataPoint<Data::Tree::Float64Param>(Traits::maxParam) : nullptr)
        , m_minParam(node ? node->dataPoint<Data::Tree::Float64Param>(Traits::minParam) : nullptr)
        , m_measurement(node ? node->dataPoint<Data::Tree::Float64ProcessData>(Traits::measurement) : nullptr)
    {
        // Connected before the interval state exists, so the signal value is recomputed first
        // and a changed alarm recomputes it once more.
        if (m_maxParam)
            QObject::connect(m_maxParam.get(), &Data::Tree::Float64Param::contentChanged, this,
                &Base::updateAnalogSignalValue);
        if (m_minParam)
            QObject::connect(m_minParam.get(), &Data::Tree::Float64Param::contentChanged, this,
                &Base::updateAnalogSignalValue);
        this->rebuildSignalMonitor();
    }

    // The measured value goes with the state; the monitor still sees it emptied.
    ~ParamRangeAiState() override
    {
        if (m_measurement)
            m_measurement->setContent(std::nullopt);
        m_measurement.reset();
        m_minParam.reset();
        m_maxParam.reset();
    }

private:
    std::shared_ptr<Data::Tree::Float64Param> m_maxParam;
    std::shared_ptr<Data::Tree::Float64Param> m_minParam;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_measurement;
};

} // namespace Env::Io
