/*
 * Compares a coil's inlet temperature with the heat-recovery limits and its outlet temperature
 * with the bypass limits, and publishes the results as flags that are true, false or empty when an
 * operand is missing. The two groups are independent, each with its own update, reset and
 * connection list. A changed limit or request refreshes its group at once, but the temperatures
 * are not connected: a new reading counts at the next process() or the next such change.
 */
#include "regl/hrc/HrcDiagnosisCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilNode.h"

namespace Regl {

namespace {

using Data::Tree::BoolProcessData;
using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// A comparison that needs every operand: empty unless all are present.
template<typename Compare>
std::optional<bool> hrcDiagnosisCompared(std::optional<double> a, std::optional<double> b, Compare compare)
{
    if (!a || !b)
        return std::nullopt;
    return compare(*a, *b);
}

} // namespace

HrcDiagnosisCore::HrcDiagnosisCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
{
    const int coil = nodeSubidx();
    // Resolves a path function for this coil, so that the temperatures, limits and request below
    // belong to the same coil.
    const auto at = [&](const Data::Tree::PurePath &(*path)(int)) { return coilNode(node, path, coil); };
    m_inletTemp = dataPointOf<Float64ProcessData>(at(Paths::heatExchangerCoilsCoilInletTemp), ParamClass::TempValue);
    m_outletTemp = dataPointOf<Float64ProcessData>(at(Paths::heatExchangerCoilsCoilOutletTemp), ParamClass::TempValue);
    const auto bypassValve = at(Paths::flowControlRegulationForBypassValve);
    m_bypassTempMin = dataPointOf<Float64Param>(bypassValve, ParamClass::BypassValveTempMin);
    m_bypassTempHyst = dataPointOf<Float64Param>(bypassValve, ParamClass::BypassValveTempHyst);
    const auto hrcValve = at(Paths::flowControlRegulationForHrcValve);
    m_hrcTempMin = dataPointOf<Float64Param>(hrcValve, ParamClass::HrcValveTempMin);
    m_hrcTempMax = dataPointOf<Float64Param>(hrcValve, ParamClass::HrcValveTempMax);
    m_hrcTempHyst = dataPointOf<Float64Param>(hrcValve, ParamClass::HrcValveTempHyst);
    m_hrcSystemAlarmTempMax
        = dataPointOf<Float64Param>(at(Paths::flowControlFeaturesHrcSystemForCoil), ParamClass::HrcSystemAlarmTempMax);
    m_hrcRequestActive = dataPointOf<BoolProcessData>(at(Paths::flowControlRegulationHrcOperationForCoilHrcRequest),
        ParamClass::HrcRequestActive);

    // The results lie on this processor's own node, unlike the inputs above, which are gathered
    // from other nodes of the coil.
    const auto flag = [&](ParamClass::Id id) { return dataPointOf<BoolProcessData>(node, id); };
    m_outletLessBypassMin = flag(ParamClass::OutletTempLessBypassValveTempMin);
    m_outletLessBypassMinPlusHyst = flag(ParamClass::OutletTempLessBypassValveTempMinPlusBypassValveTempHyst);
    m_outletLessBypassMinMinusHyst = flag(ParamClass::OutletTempLessBypassValveTempMinMinusBypassValveTempHyst);
    m_inletLessHrcMinAndRequest = flag(ParamClass::InletTempLessHrcValveTempMinAndHrcRequestActive);
    m_inletGreaterHrcMaxAndRequest = flag(ParamClass::InletTempGreaterHrcValveTempMaxAndHrcRequestActive);
    m_inletGreaterAlarmMaxAndRequest = flag(ParamClass::InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive);
    m_inletGreaterHrcMaxMinusHyst = flag(ParamClass::InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst);
    m_inletLessHrcMin = flag(ParamClass::InletTempLessHrcValveTempMin);
    m_inletGreaterHrcMax = flag(ParamClass::InletTempGreaterHrcValveTempMax);

    // Connecting computes nothing; the flags are first written by process() or by a change of a
    // connected input.
    connectBypassValveParams();
    connectHrcParams();
}

HrcDiagnosisCore::~HrcDiagnosisCore()
{
    // The flags are emptied so that no result outlives the object that keeps it current.
    resetInletTempFlags();
    resetOutletTempFlags();
}

void HrcDiagnosisCore::process()
{
    // The groups share no inputs or flags, so their order does not matter.
    updateInletTempFlags();
    updateOutletTempFlags();
}

// Like the slots below, this one ignores the value passed and reads the operands again, because
// one limit can feed several flags; this minimum feeds all three outlet flags.
void HrcDiagnosisCore::onBypassTempMinChanged(const std::optional<double> &)
{
    updateOutletTempFlags();
}

void HrcDiagnosisCore::onBypassTempHystChanged(const std::optional<double> &)
{
    updateOutletTempFlags();
}

void HrcDiagnosisCore::onHrcTempMinChanged(const std::optional<double> &)
{
    updateInletTempFlags();
}

void HrcDiagnosisCore::onHrcTempMaxChanged(const std::optional<double> &)
{
    updateInletTempFlags();
}

void HrcDiagnosisCore::onHrcTempHystChanged(const std::optional<double> &)
{
    updateInletTempFlags();
}

void HrcDiagnosisCore::onHrcSystemAlarmTempMaxChanged(const std::optional<double> &)
{
    updateInletTempFlags();
}

// The request enters three of the inlet flags; the others are recomputed from unchanged rules
// along with them.
void HrcDiagnosisCore::onHrcRequestActiveChanged(const std::optional<bool> &)
{
    updateInletTempFlags();
}

void HrcDiagnosisCore::updateInletTempFlags()
{
    const auto inlet = celsiusValue(m_inletTemp.get());
    const auto min = celsiusValue(m_hrcTempMin.get());
    const auto max = celsiusValue(m_hrcTempMax.get());
    const auto hyst = kelvinValue(m_hrcTempHyst.get());
    const auto alarmMax = celsiusValue(m_hrcSystemAlarmTempMax.get());
    // An empty request counts as no request, so it makes the combined flags false rather than
    // empty.
    const bool request = Data::Tree::contentOf(m_hrcRequestActive).value_or(false);
    // A comparison that could not be made stays empty even without a request. With a minimum of 20
    // °C and an inlet of 15 °C the plain flag is true, and the combined one is true or false with
    // the request; without an inlet temperature both are empty.
    const auto andRequest
        = [request](std::optional<bool> value) { return value ? std::optional(request && *value) : std::nullopt; };
    const auto less = std::less<double>();
    const auto greater = std::greater<double>();

    // Strict, so an inlet temperature exactly on the limit does not count as below it; this agrees
    // with the valve strategies, whose window includes its limits.
    const auto belowMin = hrcDiagnosisCompared(inlet, min, less);
    setFlag(m_inletLessHrcMin, belowMin);
    setFlag(m_inletLessHrcMinAndRequest, andRequest(belowMin));
    // With a maximum of 60 °C and a hysteresis of 5 K, 57 °C leaves this false but sets the flag
    // for maximum minus hysteresis. Exactly 55 °C does not set that flag, although the valve
    // strategies' band already includes it.
    const auto aboveMax = hrcDiagnosisCompared(inlet, max, greater);
    setFlag(m_inletGreaterHrcMax, aboveMax);
    setFlag(m_inletGreaterHrcMaxAndRequest, andRequest(aboveMax));
    // The hysteresis is taken as it stands, also when negative.
    setFlag(m_inletGreaterHrcMaxMinusHyst,
        hrcDiagnosisCompared(inlet, max && hyst ? std::optional(*max - *hyst) : std::nullopt, greater));
    // The alarm limit has no plain flag of its own: without a request, an inlet temperature above
    // it shows as false here.
    setFlag(m_inletGreaterAlarmMaxAndRequest, andRequest(hrcDiagnosisCompared(inlet, alarmMax, greater)));
}

void HrcDiagnosisCore::updateOutletTempFlags()
{
    const auto outlet = celsiusValue(m_outletTemp.get());
    const auto min = celsiusValue(m_bypassTempMin.get());
    const auto hyst = kelvinValue(m_bypassTempHyst.get());
    const auto less = std::less<double>();
    // Moves the bypass minimum by the hysteresis, up for 1.0 and down for -1.0. With 10 °C and 2 K
    // the thresholds are 12 and 8 °C, so an outlet of 9 °C is below the first two limits, 10 and
    // 12, but not below 8.
    const auto shifted = [&](double sign) { return min && hyst ? std::optional(*min + sign * *hyst) : std::nullopt; };

    // Needs no hysteresis, so this flag can hold a result while the two shifted ones are empty.
    setFlag(m_outletLessBypassMin, hrcDiagnosisCompared(outlet, min, less));
    setFlag(m_outletLessBypassMinPlusHyst, hrcDiagnosisCompared(outlet, shifted(1.0), less));
    setFlag(m_outletLessBypassMinMinusHyst, hrcDiagnosisCompared(outlet, shifted(-1.0), less));
}

void HrcDiagnosisCore::resetInletTempFlags()
{
    // Disconnected before the flags are emptied; otherwise a limit that changes in response to an
    // emptied flag would fill the group again.
    for (auto &connection : m_hrcConnections)
        disconnect(connection);
    m_hrcConnections.clear();
    for (const Flag *flag :
        { &m_inletLessHrcMinAndRequest, &m_inletGreaterHrcMaxAndRequest, &m_inletGreaterAlarmMaxAndRequest,
            &m_inletGreaterHrcMaxMinusHyst, &m_inletLessHrcMin, &m_inletGreaterHrcMax })
        setFlag(*flag, std::nullopt);
}

void HrcDiagnosisCore::resetOutletTempFlags()
{
    // The same order as for the inlet group, on a separate list, so that one group can be reset
    // while the other stays connected.
    for (auto &connection : m_bypassConnections)
        disconnect(connection);
    m_bypassConnections.clear();
    for (const Flag *flag : { &m_outletLessBypassMin, &m_outletLessBypassMinPlusHyst, &m_outletLessBypassMinMinusHyst })
        setFlag(*flag, std::nullopt);
}

void HrcDiagnosisCore::connectBypassValveParams()
{
    connectParam(m_bypassTempMin, &HrcDiagnosisCore::onBypassTempMinChanged, m_bypassConnections);
    connectParam(m_bypassTempHyst, &HrcDiagnosisCore::onBypassTempHystChanged, m_bypassConnections);
}

void HrcDiagnosisCore::connectHrcParams()
{
    connectParam(m_hrcTempMin, &HrcDiagnosisCore::onHrcTempMinChanged, m_hrcConnections);
    connectParam(m_hrcTempMax, &HrcDiagnosisCore::onHrcTempMaxChanged, m_hrcConnections);
    connectParam(m_hrcTempHyst, &HrcDiagnosisCore::onHrcTempHystChanged, m_hrcConnections);
    connectParam(m_hrcSystemAlarmTempMax, &HrcDiagnosisCore::onHrcSystemAlarmTempMaxChanged, m_hrcConnections);
    if (m_hrcRequestActive) {
        // Connected apart from the limits because connectParam() takes Float64Param; the handle
        // still joins the same list, so the reset of the inlet group drops it too.
        m_hrcConnections.push_back(connect(m_hrcRequestActive.get(), &BoolProcessData::contentChanged, this,
            &HrcDiagnosisCore::onHrcRequestActiveChanged));
    }
}

void HrcDiagnosisCore::connectParam(const std::shared_ptr<Float64Param> &param,
    void (HrcDiagnosisCore::*slot)(const std::optional<double> &), std::vector<QMetaObject::Connection> &connections)
{
    // The handle is kept because the reset ends connections one by one, before QObject's own
    // destructor would do it.
    if (param)
        connections.push_back(connect(param.get(), &Float64Param::contentChanged, this, slot));
}

void HrcDiagnosisCore::setFlag(const Flag &flag, std::optional<bool> value)
{
    // A flag whose data point was not found is passed over here, so the update and reset methods
    // can treat every flag alike.
    if (flag)
        flag->setContent(value);
}

} // namespace Regl
