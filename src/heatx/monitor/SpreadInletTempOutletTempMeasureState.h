#pragma once

#include "heatx/monitor/MeasureStateRows.h"
#include "heatx/monitor/SpreadConditionTerms.h"

namespace HeatX::Monitor {

// Monitors the spread between a coil's inlet and outlet temperature, the drop across the coil.
class SpreadInletTempOutletTempMeasureState : public SpreadConditionMeasureState
{
    Q_OBJECT

public:
    SpreadInletTempOutletTempMeasureState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context)
        : SpreadConditionMeasureState(std::move(node), context, spreadInletTempOutletTempMeasure,
            spreadInletTempOutletTempTerms)
    {
    }
};

} // namespace HeatX::Monitor
