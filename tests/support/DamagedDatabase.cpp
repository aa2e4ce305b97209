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

// A database whose one table no working database of the unit has.
bool writeOtherKind(const QString &path)
{
    if (!QFile::remove(path))
        return false;
    const QString name = QStringLiteral("other kind ") + path;
    bool written = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        written = database.open() && QSqlQuery(database).exec(QStringLiteral("CREATE TABLE other_kind (entry TEXT)"));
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
        break;
    case Damage::HeaderOverRandomPages:
        damaged = sound.left(sqliteHeaderBytes) + randomBytes(qMax(sound.size(), 8192) - sqliteHeaderBytes);
        break;
    }
    return file.resize(0) && file.seek(0) && file.write(damaged) == damaged.size();
}

} // namespace TestSupport
