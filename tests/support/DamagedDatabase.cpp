/*
 * Replaces a sound database file by one of several kinds of damage. Kinds that are no regular
 * file, links and foreign databases are made at the path itself and return early. The others read
 * the old content, build the damaged bytes from it and rewrite the file in place. A false result
 * can leave the path already removed or changed, since the steps are not undone.
 */
#include "support/DamagedDatabase.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
    // The inner block destroys the query and the database handle before removeDatabase(), which
    // requires that no handle still uses the connection.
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
    // SQLite would otherwise open the existing file and keep its tables. A missing file fails here
    // too.
    if (!QFile::remove(path))
        return false;
    const QString name = QStringLiteral("other kind ") + path;
    bool written = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        // The shared table is created first, so it is also the first table of the new file.
        written = database.open() && (sharedTable.isEmpty() || QSqlQuery(database).exec(sharedTable))
            && QSqlQuery(database).exec(QStringLiteral("CREATE TABLE other_kind (entry TEXT)"));
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return written;
}

// What is no file at the path, made by the system call that makes it.
bool replaceByNonFile(const QString &path, Damage damage)
{
    const QByteArray name = QFile::encodeName(path);
    if (!QFile::remove(path))
        return false;
    switch (damage) {
    case Damage::Folder:
        return QDir().mkpath(path);
    case Damage::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case Damage::DeviceLink:
        return QFile::link(QStringLiteral("/dev/null"), path);
    case Damage::DanglingLink:
        return QFile::link(path + QStringLiteral(".missing"), path);
    // Damage::Socket is the kind that goes on below the switch.
    default:
        break;
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // An equal length is refused as well, because the zeroed address must keep a terminating null
    // byte after the path.
    if (name.size() >= int(sizeof address.sun_path))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind() creates the socket's entry in the file system, and it stays there after the
    // descriptor is closed.
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (socket >= 0)
        ::close(socket);
    return bound;
}

} // namespace

bool damageDatabase(const QString &path, Damage damage)
{
    if (damage == Damage::Folder || damage == Damage::Fifo || damage == Damage::Socket || damage == Damage::DeviceLink
        || damage == Damage::DanglingLink)
        return replaceByNonFile(path, damage);
    if (damage == Damage::LinkToFile) {
        const QString target = path + QStringLiteral(".linked");
        // The rename fails when the ".linked" file already exists, so a second call on the same
        // path returns false.
        return QFile::rename(path, target) && QFile::link(target, path);
    }
    if (damage == Damage::OtherKind)
        return writeOtherKind(path);
    if (damage == Damage::OtherKindSharingATable) {
        // The statement must be read before writeOtherKind() removes the file.
        const QString sharedTable = firstTableStatement(path);
        return !sharedTable.isEmpty() && writeOtherKind(path, sharedTable);
    }
    QFile file(path);
    // A read-only file is made writable for its owner first, and keeps that permission afterwards.
    if (!file.setPermissions(file.permissions() | QFile::WriteOwner) || !file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray sound = file.readAll();
    QByteArray damaged;
    switch (damage) {
    case Damage::CutShort:
        // A file of 12288 bytes keeps its first 4096.
        damaged = sound.left(sound.size() / 3);
        break;
    case Damage::RandomBytes:
        // At least 8192 bytes, so that even an empty file becomes one full of random content.
        damaged = randomBytes(qMax(sound.size(), 8192));
        break;
    case Damage::Empty:
    case Damage::Folder:
    case Damage::Fifo:
    case Damage::Socket:
    case Damage::DeviceLink:
    case Damage::DanglingLink:
    case Damage::LinkToFile:
    case Damage::OtherKind:
    case Damage::OtherKindSharingATable:
        break;
    case Damage::HeaderOverRandomPages:
        // With a 4096-byte file, 100 header bytes are followed by 8192 - 100 = 8092 random ones.
        damaged = sound.left(sqliteHeaderBytes) + randomBytes(qMax(sound.size(), 8192) - sqliteHeaderBytes);
        break;
    }
    // Truncating first leaves no old tail behind shorter content, and the seek is needed because
    // readAll() moved the position to the end.
    return file.resize(0) && file.seek(0) && file.write(damaged) == damaged.size();
}

} // namespace TestSupport
