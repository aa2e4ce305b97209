#pragma once

#include "heatx/PadWaterMeterState.h"

#include <vector>

namespace HeatX {

class PadBasicWaterMeter;

// Split wetting: one meter per wetting section on the section's water meter node. Section 0
// counts the input selected at the pad water meter node, every further section the input
// selected at its own node; all use the pad water meter node's rate and unit. The node's flow is
// the sum of the sections' flows.
class PadSplitWaterMeterState : public PadWaterMeterState
{
    Q_OBJECT

public:
    static constexpr int basicWaterMeterCount = 2;

    PadSplitWaterMeterState(std::shared_ptr<Data::Tree::Node> node, Data::Hydropad::PadServiceIntervalManager *manager);
    // Hands the final total on; the flows end empty.
    ~PadSplitWaterMeterState() override;

    std::optional<double> waterConsumption() const override;
    // Writes the sum of the sections' flows, empty when one of them has none.
    void updatePadCurWaterFlowPv();

private:
    void createBasicWaterMeters();

    std::shared_ptr<Data::Tree::Float64ProcessData> m_totalFlow;
    std::vector<std::unique_ptr<PadBasicWaterMeter>> m_meters;
};

} // namespace HeatX
