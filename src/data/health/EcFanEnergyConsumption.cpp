/*
 * Turns the fan power reading into a running energy total. Each step closes the elapsed interval,
 * adds its energy and publishes the result, then chooses what triggers the next step: the timer
 * while the power is positive, the reading's change signal otherwise. The total is restored before
 * the first step, so that publishing starts from the stored value, and store() writes it back on
 * request and on destruction.
 */
#include "data/health/EcFanEnergyConsumption.h"

#include "data/SqliteConnection.h"
#include "data/health/ControllerRecord.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "util/Logging.h"

#include <QDateTime>

#include <cmath>
#include <utility>

namespace Data::Health {

using Data::Tree::Float64ProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;

namespace {

// Milliseconds to hours.
constexpr double hoursPerMillisecond = 2.7777777777777776e-07;

} // namespace

EcFanEnergyConsumption::EcFanEnergyConsumption(std::shared_ptr<Data::Tree::Node> node, SqliteConnection *connection,
    std::chrono::milliseconds updateInterval)
    : TreeProcessor(std::move(node))
    , m_fanPower(Data::Tree::dataPointOf<Float64ProcessData>(this->node(), Data::Tree::Paths::heatExchangerFans(),
          ParamClass::FanPower))
    , m_energyConsumption(Data::Tree::dataPointOf<Int64ProcessData>(this->node(), ParamClass::EnergyConsumption))
    , m_energyConsumptionWattHour(
          Data::Tree::dataPointOf<Int64ProcessData>(this->node(), ParamClass::EnergyConsumptionWattHour))
    , m_connection(connection)
{
    connect(&m_updateTimer, &QTimer::timeout, this, &EcFanEnergyConsumption::updateEnergyConsumption);
    restore();
    m_updateTimer.setInterval(updateInterval);
    // The first step publishes the restored total, takes the present power as the previous reading
    // for the next trapezoid and chooses between timer and waiting.
    updateEnergyConsumption();
}

EcFanEnergyConsumption::~EcFanEnergyConsumption()
{
    store();
}

void EcFanEnergyConsumption::store()
{
    // A total of 0 leaves the row untouched, as after a restore that found no record when no
    // energy has been counted since.
    if (m_total == 0.0 || !m_connection)
        return;
    if (!m_dao.storeEnergyConsumption(m_connection->database(), HealthDao::controllerId, m_total,
            QDateTime::currentDateTime()))
        qCWarning(logCategoryDataHealth) << "Energy consumption could not be saved.";
}

void EcFanEnergyConsumption::updateEnergyConsumption()
{
    m_elapsed.pause();
    integrate(m_elapsed.elapsed());
    m_elapsed.reset(std::chrono::milliseconds::zero());
    if (isFanRunning()) {
        // While the timer drives the steps the change signal is cut; otherwise each new power
        // reading would add a step of its own.
        QObject::disconnect(m_powerChangeConnection);
        m_updateTimer.start();
        m_elapsed.resume();
    } else {
        // The stopwatch stays paused at zero while the fans stand still. If it ran on, an hour's
        // standstill ending with a reading of 500 W would add 250 Wh, half of 500 W over that
        // hour.
        m_updateTimer.stop();
        waitForPowerChange();
    }
}

void EcFanEnergyConsumption::restore()
{
    const auto record = m_connection ? m_dao.loadController(m_connection->database()) : nullptr;
    if (record)
        m_total = record->energyConsumption();
    qCDebug(logCategoryDataHealth) << "Saved energy consumption:" << m_total;
}

void EcFanEnergyConsumption::integrate(std::chrono::milliseconds elapsed)
{
    const double power = fanPower();
    const double previousPower = std::exchange(m_previousPower, power);
    // Mean power times hours: 400 W followed by 500 W after 1000 ms adds 450 W for 1/3600 h, which
    // is 0.125 Wh.
    m_total += double(elapsed.count()) * hoursPerMillisecond * (power + previousPower) * 0.5;
    publish();
    logStep(elapsed);
}

void EcFanEnergyConsumption::publish()
{
    // Both parts are truncated to 64 bits: a 32-bit watt-hour part would overflow above
    // 2,147,483,647 Wh.
    const auto wattHours = qint64(m_total);
    if (m_energyConsumption)
        m_energyConsumption->setContent(m_energyConsumption->unitTypeId() == UnitType::KilowattHour
                ? Int64ProcessData::ContentType(qint64(m_total * 0.001))
                : std::nullopt);
    // The remainder belongs to the kilowatt-hours above: a total of 12345.6 Wh is published as 12
    // kWh and 345 Wh.
    if (m_energyConsumptionWattHour)
        m_energyConsumptionWattHour->setContent(wattHours % 1000);
}

void EcFanEnergyConsumption::logStep(std::chrono::milliseconds elapsed) const
{
    // Returns early so that the strings are not built on each step when debug output is off.
    if (!logCategoryDataHealth().isDebugEnabled())
        return;
    const auto kilowattHours = m_energyConsumption ? m_energyConsumption->content() : std::nullopt;
    const auto wattHours = m_energyConsumptionWattHour ? m_energyConsumptionWattHour->content() : std::nullopt;
    const auto power = m_fanPower ? m_fanPower->content() : std::nullopt;
    const auto number = [](double value) { return QString::number(value, 'g', 9); };
    const QString precise
        = kilowattHours && wattHours ? QStringLiteral("%1,%2").arg(*kilowattHours).arg(*wattHours) : QString();
    qCDebug(logCategoryDataHealth).noquote()
        << "\nPrecise energy consumption (kWh):" << precise << "\nTotal energy consumption (Wh):    " << number(m_total)
        << "\nActual fan power:" << (power ? number(*power) : QString()) << "\nElapsed time:" << elapsed.count();
}

double EcFanEnergyConsumption::fanPower() const
{
    if (!m_fanPower || m_fanPower->unitTypeId() != UnitType::Watt)
        return 0.0;
    const auto power = m_fanPower->content();
    // A NaN or infinite reading must not get through: once added to m_total it would stay there
    // and spoil each later sum.
    return power && std::isfinite(*power) && *power > 0.0 ? *power : 0.0;
}

bool EcFanEnergyConsumption::isFanRunning() const
{
    return fanPower() > 0.0;
}

void EcFanEnergyConsumption::waitForPowerChange()
{
    // A change signal that still reads 0 W leads back here, so the old connection goes first;
    // otherwise connections would pile up and one change would cause several steps.
    QObject::disconnect(m_powerChangeConnection);
    if (m_fanPower)
        m_powerChangeConnection = connect(m_fanPower.get(), &Float64ProcessData::contentChanged, this,
            &EcFanEnergyConsumption::updateEnergyConsumption);
}

} // namespace Data::Health
