#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

namespace IoTest {

// The signal events in the event log, oldest first, each as "class index [module] start|open stop|open".
inline QStringList signalEvents(const QString &eventLog)
{
    QStringList rows;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(eventLog);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral(
            "SELECT e.event_classes_id, a.local_analog_input_event_objects_ai_index, "
            "COALESCE(t.txio_event_objects_txio_index, u.txio_event_objects_txio_index), "
            "u.universal_input_output_event_objects_io_index, "
            "e.event_objects_start IS NOT NULL, e.event_objects_stop IS NOT NULL "
            "FROM event_objects e "
            "LEFT JOIN local_analog_input_event_objects a USING (event_objects_id) "
            "LEFT JOIN txio_event_objects t USING (event_objects_id) "
            "LEFT JOIN universal_input_output_event_objects u USING (event_objects_id) "
            "ORDER BY e.event_objects_id"));
        while (query.next()) {
            QString row = query.value(0).toString();
            if (!query.value(1).isNull())
                row += QStringLiteral(" ai%1").arg(query.value(1).toInt());
            if (!query.value(2).isNull())
                row += QStringLiteral(" module%1").arg(query.value(2).toInt());
            if (!query.value(3).isNull())
                row += QStringLiteral(" io%1").arg(query.value(3).toInt());
            row += query.value(4).toBool() ? QStringLiteral(" started") : QStringLiteral(" -");
            row += query.value(5).toBool() ? QStringLiteral(" stopped") : QStringLiteral(" open");
            rows << row;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

} // namespace IoTest
