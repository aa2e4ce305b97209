/*
 * Computes a temperature from the resistance measured at a linked analog input. The selected
 * sensor type decides which converter turns ohms into degrees Celsius, and QuantityUnits then
 * converts to the unit of TempValue. A change of the type or of the resistance runs the same
 * update, which empties TempValue whenever a step yields nothing.
 */
#include "env/sen/ResistanceTempSensorState.h"

#include "data/enum/ResistanceTempSensor.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/Pt1000.h"
#include "env/sen/QuantityUnits.h"
#include "env/sen/Rsk210.h"

#include <cmath>

namespace Env::Sen {

using Data::Tree::dataPointOf;

namespace {

using Data::Tree::ParamClass;
using Data::Tree::UnitType;

} // namespace

// The node is copied into the base and not moved, because the initialisers after it still use it.
// The converter is chosen from m_resistanceTempSensor, which must therefore be initialised before
// it.
ResistanceTempSensorState::ResistanceTempSensorState(std::shared_ptr<Data::Tree::Node> node)
    : TempSensorState(node)
    , m_resistanceTempSensor(dataPointOf<Data::Tree::EnumParam>(node, ParamClass::ResistanceTempSensor))
    , m_resistance(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::AnalogInputSrc),
          ParamClass::AnalogInputResistance)
    , m_tempValue(dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::TempValue))
    , m_converter(createConverter(m_resistanceTempSensor ? m_resistanceTempSensor->content() : std::nullopt))
{
    if (m_resistanceTempSensor) {
        m_resistanceTempSensorConnection.emplace(connect(m_resistanceTempSensor.get(),
            &Data::Tree::EnumParam::contentChanged, this, &ResistanceTempSensorState::onResistanceTempSensorChanged));
    }
    m_resistanceConnection.emplace(connect(&m_resistance, &Data::Tree::LinkedFloat64Content::contentChanged, this,
        &ResistanceTempSensorState::onAnalogInputResistanceChanged));
    // Neither signal need fire after construction, so the first value is computed here.
    updateTempValue();
}

ResistanceTempSensorState::~ResistanceTempSensorState()
{
    // The data point is shared and can outlive this state, which will no longer update it.
    if (m_tempValue)
        m_tempValue->invalidate();
    m_resistanceTempSensorConnection.reset();
    m_resistanceConnection.reset();
    m_converter.reset();
}

std::unique_ptr<ResistanceTempConverter> ResistanceTempSensorState::createConverter(std::optional<int> type)
{
    // No type or an unknown one gives a null converter, which temperature() treats as no reading.
    if (!type)
        return nullptr;
    switch (*type) {
    case Data::Enum::ResistanceTempSensor::Rsk210:
        return std::make_unique<Rsk210>();
    case Data::Enum::ResistanceTempSensor::Pt1000:
        return std::make_unique<Pt1000>();
    default:
        return nullptr;
    }
}

void ResistanceTempSensorState::onResistanceTempSensorChanged()
{
    m_converter.reset();
    // The old converter is already gone, so a type without a converter cannot go on using the
    // previous characteristic.
    m_converter = createConverter(m_resistanceTempSensor ? m_resistanceTempSensor->content() : std::nullopt);
    updateTempValue();
}

void ResistanceTempSensorState::onAnalogInputResistanceChanged()
{
    updateTempValue();
}

void ResistanceTempSensorState::updateTempValue()
{
    if (!m_tempValue)
        return;
    const std::optional<double> celsius = temperature();
    // With a Pt1000, 1000 Ω gives 0 °C, written as 32 to a data point in °F. A data point in a
    // unit that is not a temperature is emptied.
    m_tempValue->setContent(
        celsius ? QuantityUnits::temperature().fromMetric(*celsius, m_tempValue->unitTypeId()) : std::nullopt);
}

std::optional<double> ResistanceTempSensorState::temperature() const
{
    const auto resistance = m_resistance.content();
    // The characteristics expect ohms, so content in another unit is refused and not converted.
    if (!m_converter || !resistance || m_resistance.unitTypeId() != UnitType::Ohm)
        return std::nullopt;
    // Can still be empty: a Pt1000 reading of 700 Ω lies below its lower limit of 803.1 Ω.
    return m_converter->temperature(*resistance);
}

} // namespace Env::Sen
