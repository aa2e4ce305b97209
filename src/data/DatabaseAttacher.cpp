/*
 * Attaches on construction and detaches on destruction over the caller's connection, which is held
 * by reference and so must outlive the object.
 */
#include "data/DatabaseAttacher.h"

#include "data/SqlCheck.h"

#include <QSqlQuery>
#include <QVariant>

namespace Data {

DatabaseAttacher::DatabaseAttacher(QSqlDatabase &database, const QString &filePath, const QString &schemaName)
    : m_database(database)
    , m_schemaName(schemaName)
{
    QSqlQuery query(m_database);
    checkQuery(query, query.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(m_schemaName)));
    query.addBindValue(filePath);
    m_attached = query.exec();
    // A failure is logged, not thrown, so the caller asks isAttached() before using the schema.
    checkQuery(query, m_attached);
}

DatabaseAttacher::~DatabaseAttacher()
{
    if (!m_attached)
        return;
    QSqlQuery query(m_database);
    checkQuery(query, query.prepare(QStringLiteral("DETACH DATABASE %1").arg(m_schemaName)));
    checkQuery(query, query.exec());
}

} // namespace Data
