#include "support/DamagedDatabase.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace TestSupport {

namespace {

constexpr int sqliteHeaderBytes = 100;

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// The statement that created the file's first table; empty when it has none.
QString firstTableStatement(const QString &path)
{
    const QString name = QStringLiteral("first table ") + path;
    QString statement;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        QSqlQuery query(database);
        if (database.open()
            && query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid LIMIT 1"))
            && query.next())
            statement = query.value(0).toString();
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return statement;
}

// A database with a table that no working database of the unit has, after the shared table's
// statement if one is given.
bool writeOtherKind(const QString &path, const QString &sharedTable = {})
{
    if (!QFile::remove(path))
        return false;
    const QString name = QStringLiteral("other kind ") + path;
    bool written = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        written = database.open() && (sharedTable.isEmpty() || QSqlQuery(database).exec(sharedTable))
            && QSqlQuery(database).exec(QStringLiteral("CREATE TABLE other_kind (entry TEXT)"));
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return written;
}

} // namespace

bool damageDatabase(const QString &path, Damage damage)
{
    if (damage == Damage::Folder)
        return QFile::remove(path) && QDir().mkpath(path);
    if (damage == Damage::OtherKind)
        return writeOtherKind(path);
    if (damage == Damage::OtherKindSharingATable) {
        const QString sharedTable = firstTableStatement(path);
        return !sharedTable.isEmpty() && writeOtherKind(path, sharedTable);
    }
    QFile file(path);
    if (!file.setPermissions(file.permissions() | QFile::WriteOwner) || !file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray sound = file.readAll();
    QByteArray damaged;
    switch (damage) {
    case Damage::CutShort:
        damaged = sound.left(sound.size() / 3);
        break;
    case Damage::RandomBytes:
        damaged = randomBytes(qMax(sound.size(), 8192));
        break;
    case Damage::Empty:
    case Damage::Folder:
    case Damage::OtherKind:
    case Damage::OtherKindSharingATable:
        break;
    case Damage::HeaderOverRandomPages:
        damaged = sound.left(sqliteHeaderBytes) + randomBytes(qMax(sound.size(), 8192) - sqliteHeaderBytes);
        break;
    }
    return file.resize(0) && file.seek(0) && file.write(damaged) == damaged.size();
}

} // namespace TestSupport
