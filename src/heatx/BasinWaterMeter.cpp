/*
 * Derives a current flow and a running total from the impulses of a digital input. The flow is
 * computed afresh from the impulse frequency when the frequency, the rate or the unit changes. The
 * total grows by the difference between the present counter reading and m_lastImpulseCounter,
 * which moves on with each booking attempt. It is kept in the consumption data point, starts from
 * the litres held by the purge data manager and is passed back there after a booking. A change of
 * rate or unit settles impulses still pending under the old setting.
 */
#include "heatx/BasinWaterMeter.h"

#include "data/enum/BasinWaterMeterImpulseUnit.h"
#include "data/purge/PurgeDataManager.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

#include <cmath>

namespace HeatX {

using Data::Tree::dataPointOf;

namespace {

using Data::Tree::ParamClass;
using Data::Tree::UnitType;

constexpr double secondsPerHour = 3600.0;
// One cubic metre in litres, in double arithmetic, and back.
constexpr double litresPerCubicMetre = 999.9999999999995;
constexpr double cubicMetresPerLitre = 0.001;

} // namespace

// The counter reading at the build becomes the base, so impulses counted earlier are not booked.
// validCounter() reads m_impulseCounter, which must therefore be initialised before
// m_lastImpulseCounter.
BasinWaterMeter::BasinWaterMeter(std::shared_ptr<Data::Tree::Node> node,
    Data::Purge::PurgeDataManager *purgeDataManager, ParamClass::Id impulseRateClass, ParamClass::Id impulseUnitClass,
    ParamClass::Id curWaterFlowClass, ParamClass::Id consumptionClass)
    : TreeProcessor(node)
    , m_impulseRate(dataPointOf<Data::Tree::Float64Param>(node, impulseRateClass))
    , m_impulseUnit(dataPointOf<Data::Tree::EnumParam>(node, impulseUnitClass))
    , m_curWaterFlow(dataPointOf<Data::Tree::Float64ProcessData>(node, curWaterFlowClass))
    , m_consumption(dataPointOf<Data::Tree::Float64ProcessData>(node, consumptionClass))
    , m_impulseFreq(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::ImpulseSrc),
          ParamClass::DigitalInputImpulseFreq)
    , m_impulseCounter(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::ImpulseSrc),
          ParamClass::DigitalInputImpulseCounter)
    , m_purgeDataManager(purgeDataManager)
    , m_lastImpulseCounter(validCounter())
{
    // The stored total has to be in place before the signals are connected: a booking on an empty
    // consumption is refused and its impulses are lost.
    initWaterMeter();
    if (m_impulseRate) {
        connect(m_impulseRate.get(), &Data::Tree::Float64Param::contentChanged, this,
            &BasinWaterMeter::onBasinWaterMeterImpulseRateChanged);
    }
    if (m_impulseUnit) {
        connect(m_impulseUnit.get(), &Data::Tree::EnumParam::contentChanged, this,
            &BasinWaterMeter::onBasinWaterMeterImpulseUnitChanged);
    }
    connect(&m_impulseFreq, &Data::Tree::LinkedFloat64Content::contentChanged, this,
        &BasinWaterMeter::onSrcDigitalInputImpulseFreqChanged);
    connect(&m_impulseCounter, &Data::Tree::LinkedInt64Content::linkChanged, this,
        &BasinWaterMeter::onImpulseCounterLinkChanged);
    connect(&m_impulseCounter, &Data::Tree::LinkedInt64Content::contentChanged, this,
        &BasinWaterMeter::onSrcDigitalInputImpulseCounterChanged);
    updateCurWaterFlowPv();
}

BasinWaterMeter::~BasinWaterMeter() = default;

// An unknown unit gives no factor, which leaves the flow empty and keeps impulses from being
// booked.
std::optional<double> BasinWaterMeter::litresPerImpulseUnit(int unit)
{
    switch (unit) {
    case Data::Enum::BasinWaterMeterImpulseUnit::PerLitre:
        return 1.0;
    case Data::Enum::BasinWaterMeterImpulseUnit::PerCubicMetre:
        return litresPerCubicMetre;
    case Data::Enum::BasinWaterMeterImpulseUnit::PerGallon:
        return 3.785412;
    case Data::Enum::BasinWaterMeterImpulseUnit::PerCubicFoot:
        return 28.31684659199998;
    default:
        return std::nullopt;
    }
}

std::optional<double> BasinWaterMeter::curWaterFlow() const
{
    const auto frequency = m_impulseFreq.content();
    if (!frequency || m_impulseFreq.unitTypeId() != UnitType::Hertz || !std::isfinite(*frequency))
        return std::nullopt;
    const auto rate = currentImpulseRate();
    const auto unit = currentImpulseUnit();
    const auto litres = unit ? litresPerImpulseUnit(*unit) : std::nullopt;
    if (!rate || !litres)
        return std::nullopt;
    // The rate counts impulses per unit of volume, so it divides: 2 Hz at 10 impulses per litre
    // give 2 / 10 * 1 * 3600 = 720 litres per hour. A tiny rate can still overflow to infinity,
    // which the next check refuses.
    const double flow = *frequency / *rate * *litres * secondsPerHour;
    if (!std::isfinite(flow))
        return std::nullopt;
    return flow;
}

void BasinWaterMeter::updateCurWaterFlowPv()
{
    if (!m_curWaterFlow)
        return;
    const auto flow = curWaterFlow();
    // No conversion is made here, so an output in a unit other than litres per hour is emptied
    // instead of showing a wrong number.
    m_curWaterFlow->setContent(flow && m_curWaterFlow->unitTypeId() == UnitType::LitrePerHour ? flow : std::nullopt);
}

// Books the impulses since the last reading with the unit and rate passed in, which may be the
// previous ones and not those now stored.
void BasinWaterMeter::updateBasinWaterMeterConsumptionAbs(std::optional<int> unit, std::optional<double> rate)
{
    // The difference must be taken before the base moves on below; the other way round it would be
    // 0.
    const auto delta = calcCounterDeltaImpulses();
    // Impulses that cannot be booked below are dropped, not kept for later.
    m_lastImpulseCounter = validCounter();
    if (!delta) {
        qCWarning(logCategoryHeatxBasinWaterMeter) << "updateBasinWaterMeterConsumptionAbs: invalid impulse counter!";
        return;
    }
    const auto litresPerUnit = unit ? litresPerImpulseUnit(*unit) : std::nullopt;
    if (!litresPerUnit) {
        qCWarning(logCategoryHeatxBasinWaterMeter)
            << "updateBasinWaterMeterConsumptionAbs: failed to calculate litre per impulse!";
        return;
    }
    const auto oldConsumption = consumption();
    if (!oldConsumption) {
        qCWarning(logCategoryHeatxBasinWaterMeter) << "updateBasinWaterMeterConsumptionAbs: invalid water consumption!";
        return;
    }
    if (!validImpulseRate(m_impulseRate.get(), rate)) {
        qCWarning(logCategoryHeatxBasinWaterMeter) << "updateBasinWaterMeterConsumptionAbs: invalid impulse rate!";
        return;
    }
    // The check above guarantees a finite rate above 0 for this division. For example, 250
    // impulses at 10 per litre are 0.1 litres each, so 250 * 0.1 * 0.001 = 0.025 cubic metres are
    // added.
    const double litresPerImpulse = *litresPerUnit / *rate;
    const double added = double(*delta) * litresPerImpulse * cubicMetresPerLitre;
    // A delta of 0 is normal, for instance when the rate changes with no impulses pending, and
    // needs no write.
    if (!(added > 0.0))
        return;
    updateWaterConsumption(*oldConsumption + added);
    qCDebug(logCategoryHeatxBasinWaterMeter)
        << "updateBasinWaterMeterConsumptionAbs: adding" << *delta << "impulses with rating" << litresPerImpulse
        << "per impulse give" << added << "+" << *oldConsumption << "=" << m_consumption->content();
}

void BasinWaterMeter::updateWaterConsumption(std::optional<double> cubicMetres)
{
    if (!m_consumption)
        return;
    qCDebug(logCategoryHeatxBasinWaterMeter)
        << "Updating water consumption:" << m_consumption->content() << "->" << cubicMetres;
    // An empty or non-finite total empties the data point but is not passed to the purge data
    // manager, so a failed load does not overwrite what is stored there.
    const bool valid = cubicMetres && std::isfinite(*cubicMetres);
    m_consumption->setContent(
        valid && m_consumption->unitTypeId() == UnitType::CubicMetre ? cubicMetres : std::nullopt);
    if (valid && m_purgeDataManager)
        m_purgeDataManager->updateWaterConsumption(Data::litres(*cubicMetres * litresPerCubicMetre));
}

void BasinWaterMeter::onBasinWaterMeterImpulseRateChanged(const std::optional<double> &newContent,
    const std::optional<double> &oldContent)
{
    updateCurWaterFlowPv();
    qCDebug(logCategoryHeatxBasinWaterMeter) << "onBasinWaterMeterImpulseRateChanged:" << newContent;
    // Pending impulses were produced under the old rate: 30 of them at a change from 10 to 20 per
    // litre are 3 litres, not 1.5. The old content arrives unchecked and so passes through
    // validImpulseRate first.
    updateBasinWaterMeterConsumptionAbs(currentImpulseUnit(), validImpulseRate(m_impulseRate.get(), oldContent));
}

void BasinWaterMeter::onBasinWaterMeterImpulseUnitChanged(const std::optional<int> &newContent,
    const std::optional<int> &oldContent)
{
    Q_UNUSED(newContent)
    updateCurWaterFlowPv();
    if (!oldContent) {
        qCWarning(logCategoryHeatxBasinWaterMeter)
            << "onBasinWaterMeterImpulseUnitChanged: failed to read impulse unit!";
        return;
    }
    qCDebug(logCategoryHeatxBasinWaterMeter) << "onBasinWaterMeterImpulseUnitChanged";
    // Pending impulses were counted in the previous unit.
    updateBasinWaterMeterConsumptionAbs(oldContent, currentImpulseRate());
}

void BasinWaterMeter::onSrcDigitalInputImpulseFreqChanged()
{
    updateCurWaterFlowPv();
}

void BasinWaterMeter::onSrcDigitalInputImpulseCounterChanged(const std::optional<long long> &newContent,
    const std::optional<long long> &oldContent)
{
    qCDebug(logCategoryHeatxBasinWaterMeter)
        << "onSrcDigitalInputImpulseCounterChanged:" << oldContent << "->" << newContent;
    // The signal's contents serve only for the log; the booking reads the counter itself and
    // compares it with m_lastImpulseCounter.
    updateBasinWaterMeterConsumptionAbs(currentImpulseUnit(), currentImpulseRate());
}

std::optional<BasinWaterMeter::Count> BasinWaterMeter::calcCounterDeltaImpulses()
{
    const auto current = validCounter();
    if (!current) {
        qCDebug(logCategoryHeatxBasinWaterMeter) << "Invalid new counter value.";
        return std::nullopt;
    }
    if (!m_lastImpulseCounter) {
        qCDebug(logCategoryHeatxBasinWaterMeter) << "Invalid old counter value.";
        return std::nullopt;
    }
    const Count delta = *current - *m_lastImpulseCounter;
    // A counter that restarts, say from 1000 to 5, gives -995. Nothing is booked, the caller sets
    // the base to 5, and counting goes on from there.
    if (delta < 0) {
        qCDebug(logCategoryHeatxBasinWaterMeter)
            << "Invalid delta counter value:" << *current << "-" << *m_lastImpulseCounter << "=" << delta;
        return std::nullopt;
    }
    return delta;
}

void BasinWaterMeter::onImpulseCounterLinkChanged()
{
    qCDebug(logCategoryHeatxBasinWaterMeter) << "Linked impulse counter changed.";
    // Readings of two different inputs cannot be subtracted from each other, so the next reading
    // only sets a new base and books nothing.
    m_lastImpulseCounter.reset();
}

void BasinWaterMeter::initWaterMeter()
{
    const auto stored = m_purgeDataManager ? m_purgeDataManager->waterConsumption() : std::nullopt;
    if (!stored) {
        qCWarning(logCategoryHeatxBasinWaterMeter) << "Init water meter: failed to load water consumption!";
    }
    // Without a stored total the consumption stays empty: bookings would start from nothing.
    updateWaterConsumption(stored ? std::optional<double>(stored->value() * cubicMetresPerLitre) : std::nullopt);
    qCDebug(logCategoryHeatxBasinWaterMeter)
        << "Init water meter: water consumption =" << (stored ? std::optional<double>(stored->value()) : std::nullopt)
        << "and impulse counter =" << m_lastImpulseCounter;
}

std::optional<BasinWaterMeter::Count> BasinWaterMeter::validCounter() const
{
    const auto counter = m_impulseCounter.content();
    if (!counter || m_impulseCounter.unitTypeId() != UnitType::Count)
        return std::nullopt;
    return counter;
}

std::optional<double> BasinWaterMeter::currentImpulseRate() const
{
    return validImpulseRate(m_impulseRate.get(), m_impulseRate ? m_impulseRate->content() : std::nullopt);
}

std::optional<double> BasinWaterMeter::validImpulseRate(const Data::Tree::Float64Param *rateParam,
    std::optional<double> rate)
{
    // The rate is a divisor: 0 would give no finite volume per impulse, and a negative rate would
    // give a negative volume.
    if (!rateParam || !rate || rateParam->unitTypeId() != UnitType::Factor || !std::isfinite(*rate) || *rate <= 0.0)
        return std::nullopt;
    return rate;
}

std::optional<int> BasinWaterMeter::currentImpulseUnit() const
{
    return m_impulseUnit ? m_impulseUnit->content() : std::nullopt;
}

std::optional<double> BasinWaterMeter::consumption() const
{
    // The data point itself is the running total, so once it is empty, bookings are refused until
    // it holds a value in cubic metres again.
    const auto value = m_consumption ? m_consumption->content() : std::nullopt;
    if (!value || m_consumption->unitTypeId() != UnitType::CubicMetre)
        return std::nullopt;
    return value;
}

} // namespace HeatX
