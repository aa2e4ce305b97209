/*
 * Fixes the starting total at construction and publishes the sum that the subclass forms.
 * Subclasses call updateWaterConsumption whenever their meters move, and it asks the virtual
 * waterConsumption for the litres.
 */
#include "heatx/PadWaterMeterState.h"

#include "data/hydropad/PadServiceIntervalManager.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"

namespace HeatX {

namespace {

constexpr double padCubicMetresPerLitre = 0.001;

std::optional<double> padInitialLitres(const Data::Hydropad::PadServiceIntervalManager *manager)
{
    const auto total = manager ? manager->waterConsumption() : std::nullopt;
    return total ? std::optional<double>(total->value()) : std::nullopt;
}

} // namespace

// The starting total is read once. The manager's total later includes this state's own litres, so
// reading it again would count them twice.
PadWaterMeterState::PadWaterMeterState(std::shared_ptr<Data::Tree::Node> node,
    Data::Hydropad::PadServiceIntervalManager *manager)
    : TreeProcessor(node)
    , m_manager(manager)
    , m_initialWaterConsumption(padInitialLitres(manager))
    , m_consumption(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node,
          Data::Tree::ParamClass::PadWaterMeterConsumptionAbs))
{
}

PadWaterMeterState::~PadWaterMeterState() = default;

void PadWaterMeterState::updateWaterConsumption()
{
    const auto litres = waterConsumption();
    if (m_consumption) {
        // Example: 1500 litres are written as 1.5 cubic metres.
        m_consumption->setContent(litres && m_consumption->unitTypeId() == Data::Tree::UnitType::CubicMetre
                ? std::optional<double>(*litres * padCubicMetresPerLitre)
                : std::nullopt);
    }
    // Independent of the data point: the manager gets the litres even when that is absent or has
    // another unit.
    if (litres && m_manager)
        m_manager->updateWaterConsumption(Data::litres(*litres));
}

} // namespace HeatX
