#pragma once

#include "heatx/monitor/MeasureStateRows.h"
#include "heatx/monitor/SpreadConditionTerms.h"

namespace HeatX::Monitor {

// Monitors the spread between a coil's refrigerant temperature and the ambient temperature.
class SpreadRefrigTempAmbientTempMeasureState : public SpreadConditionMeasureState
{
    Q_OBJECT

public:
    SpreadRefrigTempAmbientTempMeasureState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context)
        : SpreadConditionMeasureState(std::move(node), context, spreadRefrigTempAmbientTempMeasure,
            spreadRefrigTempAmbientTempTerms)
    {
    }
};

} // namespace HeatX::Monitor
