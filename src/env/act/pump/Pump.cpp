/*
 * Binds the data points of the pump's node and writes what a driver reports into them. The
 * operation flag also finds its way back out: a content change of its data point is forwarded as
 * operationActiveChanged, so setOperationActive() emits nothing itself. The warning flag is not a
 * data point; it is a cached copy of the driver's answer, renewed on request.
 */
#include "env/act/pump/Pump.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/pump/ValueWrites.h"

namespace Env::Act::Pump {

using Data::Tree::ParamClass;
using Data::Tree::UnitType;

namespace {

QMetaObject::Connection forward(Data::Tree::BoolProcessData *operationActive, Pump *pump)
{
    // An unbound flag gives an empty connection: the pump then never signals a change and reads as
    // not running.
    if (!operationActive)
        return {};
    return QObject::connect(operationActive, &Data::Tree::BoolProcessData::contentChanged, pump,
        &Pump::operationActiveChanged);
}

} // namespace

Pump::Pump(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
    , m_operationActive(
          this->node()->dataPoint<Data::Tree::BoolProcessData>(ParamClass::CirculationPumpOperationActive))
    , m_operatingTime(this->node()->dataPoint<Data::Tree::Int64ProcessData>(ParamClass::CirculationPumpOperatingTime))
    , m_motorSpeedRpm(this->node()->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::CirculationPumpMotorSpeedRpm))
    , m_motorSpeedPercent(
          this->node()->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::CirculationPumpMotorSpeedPercent))
    , m_operationActiveForwarding(forward(m_operationActive.get(), this))
{
}

Pump::~Pump()
{
    // Cut first: tearing a pump down is no change of its operation.
    m_operationActiveForwarding.disconnect();
    // The destructors of derived drivers have run by now, so they must empty their own points
    // themselves.
    clearValues({ m_operationActive.get(), m_operatingTime.get(), m_motorSpeedRpm.get(), m_motorSpeedPercent.get() });
}

bool Pump::operationActive() const
{
    return m_operationActive && m_operationActive->content().value_or(false);
}

void Pump::updateMonitorWarningActive()
{
    // This asks the derived driver, so it must not run while a base constructor or destructor is
    // at work.
    const bool active = warningActive();
    if (active == m_monitorWarningActive)
        return;
    // Stored before the signal, so a slot that reads the flag sees the new value.
    m_monitorWarningActive = active;
    emit monitorWarningActiveChanged();
}

void Pump::setOperationActive(const std::optional<bool> &active)
{
    if (m_operationActive)
        m_operationActive->setContent(active);
}

void Pump::setOperatingTime(const std::optional<qint64> &hours)
{
    writeInUnit(m_operatingTime.get(), hours, UnitType::Hour);
}

void Pump::setMotorSpeedRpm(const std::optional<double> &rpm)
{
    writeInUnit(m_motorSpeedRpm.get(), rpm, UnitType::Rpm);
}

void Pump::setMotorSpeedPercent(const std::optional<double> &percent)
{
    writeInUnit(m_motorSpeedPercent.get(), percent, UnitType::Percent);
}

} // namespace Env::Act::Pump
