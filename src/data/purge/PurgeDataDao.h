#pragma once

#include "data/Quantity.h"

#include <memory>

class QSqlDatabase;
class QString;

namespace Data::Purge {

class PurgeData;

// The statements on the permanent log's `automatic_purge` table. Holds no state; each statement
// stands alone on the given open database, and a failed one is logged and answers null or false.
class PurgeDataDao
{
public:
    PurgeDataDao();
    virtual ~PurgeDataDao();

    // The row with the highest id; null without one. A value of the wrong type reads as zero.
    std::unique_ptr<PurgeData> loadLatest(const QSqlDatabase &db) const;
    // Writes the meter's total in whole litres (wholeLitres). An index that names no
    // meter runs nothing and answers false.
    bool updateWaterConsumption(const QSqlDatabase &db, int id, int meter, Litres value) const;

    // The column of a meter's total; empty for an index that names no meter.
    static QString waterConsumptionColumn(int meter);
};

} // namespace Data::Purge
