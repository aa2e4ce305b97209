#pragma once

#include "data/Quantity.h"

#include <QObject>

class QDebug;

namespace Data::Purge {

// The `automatic_purge` row in memory: the running totals of the basin inlet (meter 0) and
// outlet (meter 1) water meters.
class PurgeData : public QObject
{
    Q_OBJECT

public:
    static constexpr int basinInlet = 0;
    static constexpr int basinOutlet = 1;

    PurgeData(int id, Litres inletWaterConsumption, Litres outletWaterConsumption);
    ~PurgeData() override;

    int id() const { return m_id; }
    // Zero litres for an index that names no meter.
    Litres waterConsumption(int meter) const;
    // An index that names no meter changes nothing.
    void setWaterConsumption(Litres value, int meter);

private:
    int m_id;
    Litres m_inletWaterConsumption;
    Litres m_outletWaterConsumption;
};

QDebug operator<<(QDebug debug, const PurgeData &data);

} // namespace Data::Purge
