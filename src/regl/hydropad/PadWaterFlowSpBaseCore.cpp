/*
 * Computes the base water-flow setpoint from the ambient air and the pad fan, and decides with a
 * hysteresis whether the full-load bypass is active. An update writes the bypass flag to its data
 * point and then reads it back from there to choose whether the minimum flow applies. Inputs are
 * converted to fixed units before the calculation, and one unusable input leaves the setpoint
 * without a value.
 */
#include "regl/hydropad/PadWaterFlowSpBaseCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/hydropad/PadEvaporation.h"
#include "regl/hydropad/PadWaterFlowUnits.h"
#include "util/Logging.h"

#include <algorithm>
#include <cmath>

namespace Regl::Hydropad {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

std::shared_ptr<Data::Tree::Node> spBaseFullLoadNodeOf(const std::shared_ptr<Data::Tree::Node> &node)
{
    return Data::Tree::childOf(node, NodeClass::PadFullLoad);
}

// A Bool input without a value counts as false.
template<typename Flag>
bool spBaseIsTrue(const std::shared_ptr<Flag> &flag)
{
    return flag && flag->content().value_or(false);
}

} // namespace

PadWaterFlowSpBaseCore::PadWaterFlowSpBaseCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_ambientTemp(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, Paths::heatExchangerAmbientTemp(),
          ParamClass::TempValue))
    , m_ambientHumidity(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node,
          Paths::heatExchangerAmbientHumidity(), ParamClass::HumidityValue))
    , m_airVolumeFlowMax(
          Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, Paths::heatExchanger(), ParamClass::AirVolumeFlowMax))
    , m_elevation(
          Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, Paths::heatExchanger(), ParamClass::Elevation))
    , m_waterFlowSpMin(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node, ParamClass::PadWaterFlowSpMin))
    , m_fullLoadReleaseActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(
          Data::Tree::childOf(spBaseFullLoadNodeOf(node), NodeClass::PadFullLoadRelease),
          ParamClass::PadFullLoadReleaseActive))
    , m_fullLoadCondiFanCvMin(Data::Tree::dataPointOf<Data::Tree::Float64Param>(spBaseFullLoadNodeOf(node),
          ParamClass::PadFullLoadCondiFanCvMin))
    , m_fullLoadBypassOn(
          Data::Tree::dataPointOf<Data::Tree::BoolParam>(spBaseFullLoadNodeOf(node), ParamClass::PadFullLoadBypassOn))
    , m_padFanCv(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, Paths::hydroPadRegulation(),
          ParamClass::PadFanCv))
    , m_waterFlowSpBase(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::PadWaterFlowSpBase))
    , m_fullLoadBypassActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(spBaseFullLoadNodeOf(node),
          ParamClass::PadFullLoadBypassActive))
{
    // Clears what an earlier core left behind, as the destructor does not. The emptied bypass flag
    // also makes the hysteresis start from off.
    invalidateOutputs();
}

PadWaterFlowSpBaseCore::~PadWaterFlowSpBaseCore() = default;

void PadWaterFlowSpBaseCore::update()
{
    updateFullLoadBypassActive();
    updateWaterFlowSpBase();
}

void PadWaterFlowSpBaseCore::invalidateOutputs()
{
    if (m_fullLoadBypassActive)
        m_fullLoadBypassActive->setContent(std::nullopt);
    if (m_waterFlowSpBase)
        m_waterFlowSpBase->setContent(std::nullopt);
}

// Returns true or false where the flag is decided, and an empty result where the caller has to
// keep the present state.
std::optional<bool> PadWaterFlowSpBaseCore::newFullLoadBypassActive() const
{
    // Checked before the fan value, so that a bypass that is switched off or not released ends at
    // once, even when the fan value or the threshold is unusable.
    if (!spBaseIsTrue(m_fullLoadBypassOn) || !spBaseIsTrue(m_fullLoadReleaseActive))
        return false;
    const auto fanCv = percentValue(m_padFanCv.get());
    const auto threshold = percentValue(m_fullLoadCondiFanCvMin.get());
    // Without a usable fan control value or threshold nothing switches.
    if (!fanCv || !threshold)
        return std::nullopt;
    // One percentage point of hysteresis between switching off and on.
    const double rounded = std::round(*fanCv);
    // The rounded value is compared, which shifts the real limits by half a point. With a
    // threshold of 80 the flag turns on from 79.5 (rounded 80) and off below 78.5 (rounded 78); in
    // between it rounds to 79 and the flag stays.
    if (rounded < *threshold - 1.0)
        return false;
    if (rounded >= *threshold)
        return true;
    return std::nullopt;
}

void PadWaterFlowSpBaseCore::updateFullLoadBypassActive()
{
    // The flag's own data point is the memory of the hysteresis: an undecided result repeats its
    // content, and an empty content counts as off.
    const bool flag = newFullLoadBypassActive().value_or(spBaseIsTrue(m_fullLoadBypassActive));
    qCDebug(logCategoryReglHydropadPadWaterFlowSpBaseCore) << m_fullLoadBypassActive << "-->" << flag;
    if (m_fullLoadBypassActive)
        m_fullLoadBypassActive->setContent(flag);
}

std::optional<double> PadWaterFlowSpBaseCore::evaporationEstimate() const
{
    const auto temp = celsiusValue(m_ambientTemp.get());
    const auto humidity = percentValue(m_ambientHumidity.get());
    const auto fanCv = percentValue(m_padFanCv.get());
    const auto airVolumeFlowMax = metricValue(m_airVolumeFlowMax.get(), padCubicMetrePerHourUnits);
    const auto elevation = metricValue(m_elevation.get(), padMetreUnits);
    // There is no substitute for an unusable input: a single one makes the whole estimate empty.
    if (!temp || !humidity || !fanCv || !airVolumeFlowMax || !elevation)
        return std::nullopt;
    // Percentages become fractions here. A fan value of 50 % with a maximum of 20000 cubic metres
    // per hour gives an air flow of 10000, and a humidity of 40 % is passed as 0.4.
    return evaporationRate(*fanCv * *airVolumeFlowMax / 100.0, *elevation, *temp, *humidity / 100.0);
}

void PadWaterFlowSpBaseCore::updateWaterFlowSpBase()
{
    std::optional<double> base = evaporationEstimate();
    // An empty estimate stays empty even with the bypass active; the minimum raises a computed
    // value but does not replace a missing one.
    if (base && spBaseIsTrue(m_fullLoadBypassActive)) {
        const auto minimum = metricValue(m_waterFlowSpMin.get(), padLitrePerHourUnits);
        // With a minimum of 500 l/h an estimate of 300 becomes 500 and one of 700 stays. An
        // unusable minimum empties the setpoint rather than letting a possibly too low estimate
        // through.
        base = minimum ? std::optional(std::max(*base, *minimum)) : std::nullopt;
    }
    setMetricValue(m_waterFlowSpBase.get(), base, padLitrePerHourUnits);
}

} // namespace Regl::Hydropad
