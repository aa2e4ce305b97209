/*
 * Publishes the readings and identity of a coil's pump system on the coil's node. The setters
 * differ in how they treat units: pressures and the medium temperature are converted to the unit
 * the point shows, flow, power and energy are written only when the unit matches, and texts have
 * no unit at all. An empty reading empties its point in all three cases, so a lost value does not
 * linger.
 */
#include "env/act/pump/TwinPump.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "env/act/pump/ValueWrites.h"

namespace Env::Act::Pump {

using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::StringProcessData;
using Data::Tree::UnitType;

namespace {

// Passes an empty text on as no content, which replaces an earlier text.
void writeText(StringProcessData *point, const std::optional<QString> &text)
{
    if (point)
        point->setContent(text);
}

} // namespace

TwinPump::TwinPump(std::shared_ptr<Data::Tree::Node> node)
    : Pump(std::move(node))
    , m_pressure(this->node()->dataPoint<Float64ProcessData>(ParamClass::CirculationPumpPressure))
    , m_pressureSp(this->node()->dataPoint<Float64ProcessData>(ParamClass::CirculationPumpPressureSp))
    , m_volumeFlow(this->node()->dataPoint<Float64ProcessData>(ParamClass::CirculationPumpVolumeFlow))
    , m_mediumTemp(this->node()->dataPoint<Float64ProcessData>(ParamClass::CirculationPumpMediumTemp))
    , m_power(this->node()->dataPoint<Float64ProcessData>(ParamClass::CirculationPumpPower))
    , m_energy(this->node()->dataPoint<Data::Tree::Int64ProcessData>(ParamClass::CirculationPumpEnergy))
    , m_serialNumber(this->node()->dataPoint<StringProcessData>(ParamClass::CirculationPumpSerialNumber))
    , m_productName(this->node()->dataPoint<StringProcessData>(ParamClass::CirculationPumpProductName))
    , m_productNumber(this->node()->dataPoint<StringProcessData>(ParamClass::CirculationPumpProductNumber))
{
}

TwinPump::~TwinPump()
{
    // Only the points bound here are listed; the Pump destructor runs afterwards and empties the
    // common ones. A point added to this class belongs in this list too, or its last value
    // outlives the pump.
    clearValues({ m_pressure.get(), m_pressureSp.get(), m_volumeFlow.get(), m_mediumTemp.get(), m_power.get(),
        m_energy.get(), m_serialNumber.get(), m_productName.get(), m_productNumber.get() });
}

void TwinPump::setPressure(const std::optional<double> &bar)
{
    // The caller must give bar whatever unit the point shows, since the conversion starts from it.
    writeConverted(m_pressure.get(), bar, UnitType::Bar);
}

void TwinPump::setPressureSp(const std::optional<double> &bar)
{
    writeConverted(m_pressureSp.get(), bar, UnitType::Bar);
}

void TwinPump::setVolumeFlow(const std::optional<double> &cubicMetresPerHour)
{
    // A point that shows another flow unit loses its content, even when a reading is present.
    writeInUnit(m_volumeFlow.get(), cubicMetresPerHour, UnitType::CubicMetrePerHour);
}

void TwinPump::setMediumTemp(const std::optional<double> &degC)
{
    // For example, 25 degrees Celsius appear as 77 on a point in Fahrenheit.
    writeConverted(m_mediumTemp.get(), degC, UnitType::DegC);
}

void TwinPump::setPower(const std::optional<double> &watt)
{
    writeInUnit(m_power.get(), watt, UnitType::Watt);
}

void TwinPump::setEnergy(const std::optional<qint64> &kilowattHours)
{
    writeInUnit(m_energy.get(), kilowattHours, UnitType::KilowattHour);
}

void TwinPump::setSerialNumber(const std::optional<QString> &text)
{
    writeText(m_serialNumber.get(), text);
}

void TwinPump::setProductName(const std::optional<QString> &text)
{
    writeText(m_productName.get(), text);
}

void TwinPump::setProductNumber(const std::optional<QString> &text)
{
    writeText(m_productNumber.get(), text);
}

int TwinPump::coilIndex() const
{
    // Here the coil's number is on the pump's own node, while a PumpHead takes it from its parent.
    return nodeSubidx();
}

} // namespace Env::Act::Pump
