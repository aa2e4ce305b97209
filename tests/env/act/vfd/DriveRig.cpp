/*
 * Supplies drive tests with short delays, a simulated drive set up to operate, and drive events as
 * lines of text, read either from the event log's database or from a running event manager.
 */
#include "DriveRig.h"

#include "data/evt/Event.h"
#include "data/evt/EventManager.h"
#include "support/SimulatedFrequencyDrive.h"
#include "support/SqlRows.h"

namespace DriveRig {

Env::Act::Vfd::FrequencyDriveTiming shortTiming()
{
    Env::Act::Vfd::FrequencyDriveTiming timing;
    timing.cycleMs = 1;
    timing.pollAgainMs = 2;
    timing.retryMs = 5;
    timing.reinitMs = 10;
    timing.faultMs = 100;
    timing.errorMs = 150;
    timing.refreshDivisor = 50;
    return timing;
}

void benchDrive(TestSupport::SimulatedFrequencyDrive &drive)
{
    drive.setIdentification("FAW01234");
    // Both frequencies are in tenths of a hertz: 500 is 50 Hz and 600 is 60 Hz.
    drive.setHolding(9602, 500);
    drive.setHolding(3104, 600);
    drive.setHolding(8423, 10);
    drive.setStatus(TestSupport::SimulatedFrequencyDrive::operationEnabled);
}

QStringList eventRows(const QString &eventLog)
{
    // Events without a relayed value get NULL in its place, so that both halves of the union have
    // the same columns. The final ORDER BY sorts the whole union by event id.
    const auto rows = TestSupport::sqlRows(eventLog,
        QStringLiteral(
            "SELECT e.event_objects_id, e.event_classes_id, v.vfd_event_objects_vfd_index, NULL, "
            "e.event_objects_stop IS NULL FROM event_objects e JOIN vfd_event_objects v "
            "USING (event_objects_id) "
            "UNION ALL SELECT e.event_objects_id, e.event_classes_id, r.vfd_relayed_event_objects_vfd_index, "
            "r.vfd_relayed_event_objects_relayed_value, e.event_objects_stop IS NULL FROM event_objects e "
            "JOIN vfd_relayed_event_objects r USING (event_objects_id) ORDER BY 1"));
    QStringList texts;
    for (const auto &row : rows) {
        // Column 0, the event id, serves only for sorting. A row may read "12 3 - open".
        texts << QStringLiteral("%1 %2 %3 %4")
                     .arg(row.at(1).toInt())
                     .arg(row.at(2).toInt())
                     .arg(row.at(3).isNull() ? QStringLiteral("-") : row.at(3).toString())
                     .arg(row.at(4).toBool() ? QStringLiteral("open") : QStringLiteral("stopped"));
    }
    return texts;
}

QStringList messages(Data::Evt::EventManager *events)
{
    QStringList texts;
    // A null manager gives an empty list, since the pointer is tested before rowCount() is called.
    for (int row = 0; events && row < events->rowCount(); ++row) {
        const auto *event
            = events->data(events->index(row), Data::Evt::EventManager::EventRole).value<Data::Evt::Event *>();
        if (event)
            texts << event->message();
    }
    return texts;
}

} // namespace DriveRig
