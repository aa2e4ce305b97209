/*
 * Builds a unit from a data point and its run of registers, with one constructor for each kind of
 * record. Each constructor stores the run's count twice: as the published count, which the map may
 * change later, and as the reserved count, which has no setter and stays.
 */
#include "maps/next/DataUnit.h"

#include "data/tree/point/DataPoint.h"
#include "maps/next/SourceRegistry.h"

#include <utility>

namespace Net::Modbus::Next {

// A unit without a registry of its own points to the empty one, so registry() can dereference the
// pointer without a check.
DataUnit::DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, Run run, int unsignedValue)
    : m_dataPoint(std::move(dataPoint))
    , m_type(run.type)
    , m_startAddress(run.start)
    , m_registerCount(run.count)
    , m_registry(&emptySourceRegistry())
    , m_unsignedValue(unsignedValue)
    , m_reservedRegisters(run.count)
{
}

DataUnit::DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, Run run, int unsignedValue, float scaleSi,
    float scaleIp, int twoRegisters16)
    : m_dataPoint(std::move(dataPoint))
    , m_type(run.type)
    , m_startAddress(run.start)
    , m_registerCount(run.count)
    , m_scaleSi(scaleSi)
    , m_scaleIp(scaleIp)
    , m_registry(&emptySourceRegistry())
    , m_unsignedValue(unsignedValue)
    , m_twoRegisters16(twoRegisters16)
    , m_reservedRegisters(run.count)
{
}

DataUnit::DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, Run run, const SourceRegistry &registry)
    : m_dataPoint(std::move(dataPoint))
    , m_type(run.type)
    , m_startAddress(run.start)
    , m_registerCount(run.count)
    , m_registry(&registry)
    , m_reservedRegisters(run.count)
{
}

DataUnit::~DataUnit() = default;

} // namespace Net::Modbus::Next
