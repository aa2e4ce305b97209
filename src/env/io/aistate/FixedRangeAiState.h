#pragma once

#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/SignalMonitor.h"
#include "env/io/UnitMatched.h"
#include "env/io/aistate/AiStateKind.h"

#include <cmath>
#include <memory>

namespace Env::Io {

// A state with a fixed nominal range and fixed signal limits, set by the owner for the input's
// profile: the nominal range is normalised to [0, 1] with clamping, the limits are the thresholds
// of the signal monitor. Base is AiState or UioAiState, Traits the constants of the quantity.
template<typename Base, typename Traits>
class FixedRangeAiState : public Base
{
public:
    using Quantity = typename Traits::Quantity;

    void writeRawContent(const std::optional<double> &newContent) override
    {
        if (m_measurement)
            m_measurement->setContent(newContent);
    }

    std::optional<double> analogSignalValue() const override
    {
        const std::optional<double> x = unitMatched(m_measurement, Traits::unit);
        if (!x || !std::isfinite(*x))
            return std::nullopt;
        double s = (*x - m_nominalMin.value()) / (m_nominalMax.value() - m_nominalMin.value());
        if (s < 0.0)
            s = 0.0;
        else if (s > 1.0)
            s = 1.0;
        return s;
    }

    std::unique_ptr<SignalMonitor> createSignalMonitor() override
    {
        using Kind = AiStateKind<Base, Traits>;
        auto intervalState = std::make_unique<typename Traits::FixedIntervalState>(this->node(), m_upperLimit,
            m_lowerLimit, Kind::highEvent, Kind::lowEvent);
        auto high = this->createEventMonitor(Kind::highEvent);
        auto low = this->createEventMonitor(Kind::lowEvent);
        return std::make_unique<SignalMonitor>(this->node(), std::move(intervalState), std::move(high), std::move(low));
    }

    Quantity nominalMax() const { return m_nominalMax; }
    Quantity nominalMin() const { return m_nominalMin; }
    Quantity upperLimit() const { return m_upperLimit; }
    Quantity lowerLimit() const { return m_lowerLimit; }

protected:
    FixedRangeAiState(std::shared_ptr<Data::Tree::Node> node, typename Base::Owner *owner, const Quantity &nominalMax,
        const Quantity &nominalMin, const Quantity &upperLimit, const Quantity &lowerLimit)
        : Base(node, owner)
        , m_measurement(node ? node->dataPoint<Data::Tree::Float64ProcessData>(Traits::measurement) : nullptr)
        , m_nominalMax(nominalMax)
        , m_nominalMin(nominalMin)
        , m_upperLimit(upperLimit)
        , m_lowerLimit(lowerLimit)
    {
        this->rebuildSignalMonitor();
    }

    // The measured value goes with the state; the monitor still sees it emptied.
    ~FixedRangeAiState() override
    {
        if (m_measurement)
            m_measurement->setContent(std::nullopt);
        m_measurement.reset();
    }

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_measurement;
    Quantity m_nominalMax;
    Quantity m_nominalMin;
    Quantity m_upperLimit;
    Quantity m_lowerLimit;
};

} // namespace Env::Io
