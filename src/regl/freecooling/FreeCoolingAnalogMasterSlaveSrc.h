#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/freecooling/FreeCoolingSlaveSrc.h"

#include <memory>
#include <optional>

namespace Env::Sen {
class FreeCoolingValveCvSignal;
}

namespace Regl {

// The master's valve control value from an analog input: scaled by the sensor on the
// FreeCoolingValveCvSignal child and passed on through a switching filter, so that the noise of
// an idle signal does not open the valve.
class FreeCoolingAnalogMasterSlaveSrc : public FreeCoolingSlaveSrc
{
    Q_OBJECT

public:
    // Passes values from 1.0 % upwards and down to 0.7 %, 0 below; an empty or non-percent value
    // passes as empty and leaves the filter switched on, so the next value is judged against
    // 0.7 %.
    class FilteredValveCvLink
        : public Data::Tree::DataPointLink<const Data::Tree::Float64ProcessData, Data::Tree::Float64ProcessData>
    {
    public:
        static constexpr double ValueBelowThreshold = 0.0;
        static constexpr double SwitchOffThreshold = 0.7;
        static constexpr double SwitchOnThreshold = 1.0;

        using DataPointLink::DataPointLink;

    protected:
        void update(const Data::Tree::Float64ProcessData &source) override;
        std::optional<double> convert(const Data::Tree::Float64ProcessData &source) override;

    private:
        bool m_switchedOn = false;
        std::optional<double> m_filteredValue;
    };

    explicit FreeCoolingAnalogMasterSlaveSrc(std::shared_ptr<Data::Tree::Node> node);
    ~FreeCoolingAnalogMasterSlaveSrc() override;

private:
    std::unique_ptr<Env::Sen::FreeCoolingValveCvSignal> m_signal;
    std::unique_ptr<FilteredValveCvLink> m_filteredLink;
};

} // namespace Regl
