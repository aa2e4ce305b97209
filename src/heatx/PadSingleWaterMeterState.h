#pragma once

#include "heatx/PadBasicWaterMeter.h"
#include "heatx/PadWaterMeterState.h"

namespace HeatX {

// Single wetting: one meter on the pad water meter node, whose flow is the node's flow.
class PadSingleWaterMeterState : public PadWaterMeterState
{
    Q_OBJECT

public:
    PadSingleWaterMeterState(std::shared_ptr<Data::Tree::Node> node,
        Data::Hydropad::PadServiceIntervalManager *manager);
    // Hands the final total on.
    ~PadSingleWaterMeterState() override;

    std::optional<double> waterConsumption() const override;

private:
    PadBasicWaterMeter m_meter;
};

} // namespace HeatX
