/*
 * Sets up a data store inside a temporary directory. The default databases are copied in first,
 * then an optional schema statement runs on a copy, then the EEPROM files are written, and only
 * then is the store constructed on the finished folders. The smaller steps can also be used alone,
 * for tests that arrange the directory themselves.
 */
#include "support/DataStoreCopy.h"

#include "config/Config.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <stdexcept>

namespace TestSupport {

void copyDefaultDatabases(const QTemporaryDir &dir)
{
    // Walks the numeric range of ids; one that throws out_of_range is skipped and the loop goes on
    // with the next.
    for (int id = Data::EternalLog; id <= Data::DeviceData; ++id) {
        try {
            const auto databaseId = static_cast<Data::DatabaseId>(id);
            // QFile::copy() does not overwrite, so a database already placed in the directory
            // stays as it is.
            QFile::copy(Data::DataStore::defaultDatabaseFile(databaseId),
                dir.filePath(QFileInfo(Data::DataStore::databaseFile(databaseId)).fileName()));
        } catch (const std::out_of_range &) {
            // Not every id names a database with a default.
        }
    }
    for (const char *folder : { "spool", "sets", "usb" })
        QDir(dir.path()).mkpath(QString::fromLatin1(folder));
}

Data::DataStore::Folders dataStoreFolders(const QString &folder)
{
    // Only the paths are put together here; copyDefaultDatabases() creates "spool", "sets" and
    // "usb", but not "usb-device".
    const QDir dir(folder);
    return { folder, Config::defaultDir(), dir.filePath(QStringLiteral("spool")), dir.filePath(QStringLiteral("sets")),
        dir.filePath(QStringLiteral("usb")), dir.filePath(QStringLiteral("usb-device")),
        dir.filePath(QStringLiteral("board-eeprom")), dir.filePath(QStringLiteral("module-eeprom")) };
}

void copyMissingDatabases(const Data::DataStore::Folders &folders)
{
    for (const Data::DatabaseId id : { Data::NodeParam, Data::EternalLog, Data::EventLog }) {
        const QString file = QFileInfo(Data::DataStore::databaseFile(id)).fileName();
        Data::DataStore::copyMissingFile(QDir(folders.defaults).filePath(file), QDir(folders.data).filePath(file), id);
    }
}

bool changeSchema(const QTemporaryDir &dir, const QString &statement, Data::DatabaseId id)
{
    // A fresh connection name for each call keeps addDatabase() from replacing a connection in
    // use.
    const QString name = QUuid::createUuid().toString();
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir.filePath(QFileInfo(Data::DataStore::databaseFile(id)).fileName()));
        QString error;
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            done = query.exec(statement);
            // The error text is taken while the query still exists; the block then ends it and the
            // handle before the connection is removed.
            error = query.lastError().text();
        }
        if (!done)
            qWarning("schema change refused: %s: %s", qPrintable(statement), qPrintable(error));
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

std::unique_ptr<Data::DataStore> makeDataStore(const QTemporaryDir &dir)
{
    return std::make_unique<Data::DataStore>(dataStoreFolders(dir.path()));
}

std::unique_ptr<Data::DataStore> makeDataStoreCopy(const QTemporaryDir &dir, const QByteArray &boardEeprom,
    const QByteArray &moduleEeprom, const QString &schemaChange)
{
    copyDefaultDatabases(dir);
    // A fixture that cannot be prepared aborts the test program, so no test goes on with a
    // half-built store.
    if (!schemaChange.isEmpty() && !changeSchema(dir, schemaChange))
        qFatal("cannot change the schema of the data store fixture");
    const Data::DataStore::Folders folders = dataStoreFolders(dir.path());
    if (!EepromFiles::write(folders.boardEeprom, boardEeprom)
        || !EepromFiles::write(folders.moduleEeprom, moduleEeprom))
        qFatal("cannot write the EEPROM fixtures");
    // Lives until the function returns and so spans the construction of the store.
    LogCapture quiet;
    return makeDataStore(dir);
}

} // namespace TestSupport
