/*
 * Holds the two purge water totals in memory and picks one by meter index, for reading, writing
 * and debug output. Reader and writer treat an unknown index alike: neither touches a stored
 * total, so a wrong index cannot mix up the two meters.
 */
#include "data/purge/PurgeData.h"

#include <QDebug>

namespace Data::Purge {

PurgeData::PurgeData(int id, Litres inletWaterConsumption, Litres outletWaterConsumption)
    : m_id(id)
    , m_inletWaterConsumption(inletWaterConsumption)
    , m_outletWaterConsumption(outletWaterConsumption)
{
}

PurgeData::~PurgeData() = default;

Litres PurgeData::waterConsumption(int meter) const
{
    switch (meter) {
    case basinInlet:
        return m_inletWaterConsumption;
    case basinOutlet:
        return m_outletWaterConsumption;
    default:
        return litres(0.0);
    }
}

void PurgeData::setWaterConsumption(Litres value, int meter)
{
    // The value is kept as given, fractions included; rounding to whole litres happens only when
    // PurgeDataDao writes it.
    if (meter == basinInlet)
        m_inletWaterConsumption = value;
    else if (meter == basinOutlet)
        m_outletWaterConsumption = value;
}

QDebug operator<<(QDebug debug, const PurgeData &data)
{
    // Restores the caller's stream settings on return, since nospace() would otherwise stay in
    // force for whatever is printed next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "PurgeData(id: " << data.id() << ", inlet_water_consumption: \""
                    << data.waterConsumption(PurgeData::basinInlet).value() << " L\", outlet_water_consumption: \""
                    << data.waterConsumption(PurgeData::basinOutlet).value() << " L\")";
    return debug;
}

} // namespace Data::Purge
