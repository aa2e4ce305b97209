/*
 * Copies the values of one `controller` row and hands them out unchanged; EcFanEnergyConsumption
 * takes its starting total from energyConsumption().
 */
#include "data/health/ControllerRecord.h"

namespace Data::Health {

ControllerRecord::ControllerRecord(int id, double energyConsumption, qint64 motorReglOperationActiveTime,
    const QDateTime &timestampStart, const QDateTime &timestampStop)
    : m_id(id)
    , m_energyConsumption(energyConsumption)
    , m_motorReglOperationActiveTime(motorReglOperationActiveTime)
    , m_timestampStart(timestampStart)
    , m_timestampStop(timestampStop)
{
}

ControllerRecord::~ControllerRecord() = default;

} // namespace Data::Health
