/*
 * Turns the fan events stored in an event log database into short text rows that a test can
 * compare as a list.
 */
#include "support/FanEvents.h"

#include "support/SqlRows.h"

#include <QVariantList>

namespace TestSupport {

QStringList fanEvents(const QString &eventLog)
{
    QStringList rows;
    // The inner join leaves out events without a fan row; an event with no stop value is open.
    // Class 12 on fan 3 without a stop gives "12 3 open".
    const auto stored = sqlRows(eventLog,
        QStringLiteral("SELECT e.event_classes_id, f.ec_fan_event_objects_fan_index, e.event_objects_stop IS NULL "
                       "FROM event_objects e JOIN ec_fan_event_objects f USING (event_objects_id) "
                       "ORDER BY e.event_objects_id"));
    for (const QVariantList &row : stored) {
        rows << QStringLiteral("%1 %2 %3")
                    .arg(row.value(0).toInt())
                    .arg(row.value(1).toInt())
                    .arg(row.value(2).toBool() ? QStringLiteral("open") : QStringLiteral("stopped"));
    }
    return rows;
}

} // namespace TestSupport
