#pragma once

#include "data/evt/Event.h"
#include "data/evt/EventManager.h"
#include "support/SqlRows.h"

#include <QString>
#include <QStringList>

namespace MonitorTest {

// The measure-monitor events in the event log, oldest first, each as
// "class coil|- started|- stopped|open", the coil counted from 0.
inline QStringList measureEvents(const QString &eventLog)
{
    QStringList events;
    const auto rows = TestSupport::sqlRows(eventLog,
        QStringLiteral("SELECT e.event_classes_id, m.measure_monitor_event_objects_coil_index, "
                       "e.event_objects_start IS NOT NULL, e.event_objects_stop IS NOT NULL "
                       "FROM event_objects e JOIN measure_monitor_event_objects m USING (event_objects_id) "
                       "ORDER BY e.event_objects_id"));
    for (const QVariantList &row : rows)
        events << QStringLiteral("%1 %2 %3 %4")
                      .arg(row[0].toInt())
                      .arg(row[1].isNull() ? QStringLiteral("-") : row[1].toString())
                      .arg(row[2].toBool() ? QStringLiteral("started") : QStringLiteral("-"))
                      .arg(row[3].toBool() ? QStringLiteral("stopped") : QStringLiteral("open"));
    return events;
}

// The messages of the events the manager holds, newest first as it lists them.
inline QStringList eventMessages(const Data::Evt::EventManager &manager)
{
    QStringList messages;
    for (int row = 0; row < manager.rowCount(); ++row) {
        const auto *event
            = manager.data(manager.index(row), Data::Evt::EventManager::EventRole).value<Data::Evt::Event *>();
        if (event)
            messages << event->message();
    }
    return messages;
}

} // namespace MonitorTest
