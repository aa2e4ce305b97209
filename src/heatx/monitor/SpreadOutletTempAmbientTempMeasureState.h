#pragma once

#include "heatx/monitor/MeasureStateRows.h"
#include "heatx/monitor/SpreadConditionTerms.h"

namespace HeatX::Monitor {

// Monitors the spread between a coil's outlet temperature and the ambient temperature.
class SpreadOutletTempAmbientTempMeasureState : public SpreadConditionMeasureState
{
    Q_OBJECT

public:
    SpreadOutletTempAmbientTempMeasureState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context)
        : SpreadConditionMeasureState(std::move(node), context, spreadOutletTempAmbientTempMeasure,
            spreadOutletTempAmbientTempTerms)
    {
    }
};

} // namespace HeatX::Monitor
