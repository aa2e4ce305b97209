/*
 * Adds the litres of a single meter to the starting total held by the base. Each change the meter
 * reports makes the base write the new sum, and the constructor and destructor write it once more
 * at either end.
 */
#include "heatx/PadSingleWaterMeterState.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"

namespace HeatX {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

PadSingleWaterMeterState::PadSingleWaterMeterState(std::shared_ptr<Data::Tree::Node> node,
    Data::Hydropad::PadServiceIntervalManager *manager)
    : PadWaterMeterState(node, manager)
    , m_meter(node, dataPointOf<Data::Tree::NodeParam>(node, ParamClass::ImpulseSrc),
          dataPointOf<Data::Tree::Float64Param>(node, ParamClass::PadWaterMeterImpulseRate),
          dataPointOf<Data::Tree::EnumParam>(node, ParamClass::PadWaterMeterImpulseUnit))
{
    connect(&m_meter, &PadBasicWaterMeter::waterConsumptionChanged, this, &PadWaterMeterState::updateWaterConsumption);
    // Called here and not in the base constructor, because the sum needs this class's override and
    // a finished meter.
    updateWaterConsumption();
}

PadSingleWaterMeterState::~PadSingleWaterMeterState()
{
    // The last point at which this works: after this body the meter is destroyed and the override
    // is no longer reached.
    updateWaterConsumption();
}

std::optional<double> PadSingleWaterMeterState::waterConsumption() const
{
    const auto initial = initialWaterConsumption();
    const auto counted = m_meter.waterConsumption();
    // Example: 500 litres at the start and 20 counted give 520; if either is missing there is no
    // total.
    if (!initial || !counted)
        return std::nullopt;
    return *initial + *counted;
}

} // namespace HeatX
