/*
 * Provides database files in a temporary folder and fills them from SQL scripts, one connection
 * per script.
 */
#include "support/TempDatabase.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtDebug>

namespace TestSupport {

TempDatabase::TempDatabase()
{
    Q_ASSERT(m_dir.isValid());
}

QString TempDatabase::path(const QString &fileName) const
{
    return m_dir.filePath(fileName);
}

bool TempDatabase::runScript(const QString &fileName, const QString &script) const
{
    const QString connection = QUuid::createUuid().toString();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path(fileName));
        ok = db.open();
        // Splits only where a semicolon ends a line, so one inside a line stays in its statement.
        // The last statement needs no line break after it.
        const auto statements = script.split(QRegularExpression(QStringLiteral(";\\s*\\n")), Qt::SkipEmptyParts);
        for (const QString &statement : statements) {
            // After a failed open or statement the rest is skipped, but earlier statements are not
            // rolled back here.
            if (!ok || statement.trimmed().isEmpty())
                continue;
            QSqlQuery query(db);
            ok = query.exec(statement);
            if (!ok)
                qWarning() << "fixture statement failed:" << statement << query.lastError().text();
        }
        db.close();
    }
    // Has to follow the scope, whose end destroys the last database object using the connection.
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace TestSupport
