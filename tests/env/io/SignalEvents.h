/*
 * Turns the rows of an event log file into short strings that a test can compare with a literal
 * list. It works on the file's path alone, so it shows what has been stored, not what an event
 * manager holds in memory.
 */
#pragma once

#include "support/SqlRows.h"

#include <QString>
#include <QStringList>

namespace IoTest {

// The signal events in the event log, oldest first, each as "class index [module] start|open stop|open".
inline QStringList signalEvents(const QString &eventLog)
{
    QStringList events;
    // The left joins keep an event that has no row in a detail table; its columns are then NULL.
    // The module index comes from whichever of the two module tables has one.
    const auto rows = TestSupport::sqlRows(eventLog,
        QStringLiteral("SELECT e.event_classes_id, a.local_analog_input_event_objects_ai_index, "
                       "COALESCE(t.txio_event_objects_txio_index, u.txio_event_objects_txio_index), "
                       "u.universal_input_output_event_objects_io_index, "
                       "e.event_objects_start IS NOT NULL, e.event_objects_stop IS NOT NULL "
                       "FROM event_objects e "
                       "LEFT JOIN local_analog_input_event_objects a USING (event_objects_id) "
                       "LEFT JOIN txio_event_objects t USING (event_objects_id) "
                       "LEFT JOIN universal_input_output_event_objects u USING (event_objects_id) "
                       "ORDER BY e.event_objects_id"));
    for (const QVariantList &row : rows) {
        QString event = row[0].toString();
        // Parts are left out on NULL only, so a module index of 0 still appears as "module0".
        if (!row[1].isNull())
            event += QStringLiteral(" ai%1").arg(row[1].toInt());
        if (!row[2].isNull())
            event += QStringLiteral(" module%1").arg(row[2].toInt());
        if (!row[3].isNull())
            event += QStringLiteral(" io%1").arg(row[3].toInt());
        event += row[4].toBool() ? QStringLiteral(" started") : QStringLiteral(" -");
        event += row[5].toBool() ? QStringLiteral(" stopped") : QStringLiteral(" open");
        events << event;
    }
    return events;
}

} // namespace IoTest
